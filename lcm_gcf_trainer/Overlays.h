// Words laid over the same words of a sentence, to show them in another
// colour or weight. Where a word stands in its line depends on the font the
// platform gives the sentence, so its place is measured, not fixed.
#pragma once

#include "StdCtrls.h"

namespace dovrane {

// Puts `word` at `top` and as far right of the sentence's left edge as the
// text before it on its line is wide in the sentence's font; the word keeps
// its caption's width.
void LayOver(cl::TLabel* word, const cl::TLabel* sentence, const cl::String& textBefore, int top);

}  // namespace dovrane
