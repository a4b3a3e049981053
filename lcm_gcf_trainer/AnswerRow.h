// Step 3 and the finish on the form: a release over the answer row copies
// the chip there or explains the refusal; when nothing more is needed the
// answer is shown, the pupil congratulated, "Return.ret" rewritten with the
// no-mistakes flag and the answer, and the program ends. The rules are in
// AnswerBuilding.h.
#pragma once

#include "AnswerBuilding.h"
#include "Math_LCM.h"

namespace dovrane {

// The Step 3 branch of a release on the drawing surface.
void DropIntoAnswerRow(TForm1& form, int x, int y);
// The last step of every release: the finish, once nothing is needed.
void FinishWhenComplete(TForm1& form);

}  // namespace dovrane
