// Under openbox, a modal box minimised from its title bar takes its owner
// along, and both come back when the owner is restored.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList ModalMinimisedWithItsOwner(const Bench& bench);

}  // namespace realwindows
