// Words laid over the same words of a sentence, to show them in another
// colour or weight. Where a word stands depends on the font the platform
// gives the sentence, so its place is measured, not fixed.
#pragma once

#include "StdCtrls.h"

namespace common {

// Puts `word` over the same word of the sentence: as far right of the
// sentence's left edge as the text before it on its line is wide in the
// sentence's font. textBefore is that text as designed, with the line's top
// at `top`; when the font wraps the sentence so that the word starts another
// line or stands after other text, the word goes to the top and the place of
// the line it is really on. The word keeps its caption's width.
void LayOver(cl::TLabel* word, const cl::TLabel* sentence, const cl::String& textBefore, int top);

}  // namespace common
