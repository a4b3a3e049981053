// The screen: the size of the one the programs' windows are shown on.
#pragma once

#include "Controls.h"

namespace cl {

class TScreen : public TObject {
public:
    int Width() const;
    int Height() const;
};
extern TScreen* Screen;

}  // namespace cl
