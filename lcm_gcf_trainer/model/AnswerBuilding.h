// The rules of Step 3 and the finish: the pupil drags factor chips down into
// the answer row, one place after the other. A chip whose value the answer
// still needs is copied into the next place; any other is refused with an
// explanation of how often that factor goes into the answer, which counts
// as a mistake. When nothing more is needed the exercise is finished.
#pragma once

#include "Exercise.h"

namespace dovrane {

// The factor values the answer row still lacks (one per slot, 0 for an
// empty slot), worked out from the chips, and the answer itself.
struct StillNeeded {
    FactorSlots slots{};
    int answer = 0;
};
StillNeeded WorkOutStillNeeded(const TrainerState& state);

// How often p goes into the answer, from the answer and the numbers (0 for
// a number that is not there). Both count as a mistake and show the links.
Saying ExplainLcmCount(TrainerState& state, int answer, int p, int32_t first, int32_t second, int32_t third);
Saying ExplainGcfCount(TrainerState& state, int answer, int p);

// A release in Step 3 on (x, y). The answer is worked out afresh first;
// then a chip dropped on the next free place is copied there, or refused
// with its explanation (empty when the drop is ignored).
Saying DropIntoAnswerRow(TrainerState& state, int x, int y);

// Once nothing more is needed in Step 3: the congratulation, spoken and
// shown; the flag and the answer's digits go into the answer file.
struct Finish {
    bool finished = false;
    Saying congratulation;
    int answerLeft = 0;  // where the answer stands, right of the row
};
Finish FinishWhenComplete(const TrainerState& state);

}  // namespace dovrane
