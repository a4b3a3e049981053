// Step 3 and the finish: the pupil drags factor chips down into the answer
// row, one place after the other. A chip whose value the answer still needs
// is copied into the next place; any other is refused with an explanation of
// how often that factor goes into the answer. When nothing more is needed
// the answer is shown, the pupil congratulated, "Return.ret" rewritten with
// the no-mistakes flag and the answer, and the program ends.
#pragma once

#include "Math_LCM.h"

namespace dovrane {

// The factor values the answer row still lacks (one per slot, 0 for an
// empty slot), worked out from the chips, and the answer itself.
struct StillNeeded {
    FactorSlots slots{};
    int answer = 0;
};
StillNeeded WorkOutStillNeeded(int level, Topic topic);

// How often p goes into the answer, told to the pupil; both count as a mistake.
void ExplainLcmCount(int answer, int p, const cl::String& first, const cl::String& second, const cl::String& third);
void ExplainGcfCount(int answer, int p);

// The Step 3 branch of a release on the drawing surface.
void DropIntoAnswerRow(TForm1& form, int x, int y);
// The last step of every release: the finish, once nothing is needed.
void FinishWhenComplete(TForm1& form);

}  // namespace dovrane
