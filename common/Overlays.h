// Words laid over the same words of a sentence, to show them in another
// colour or weight. Where a word stands depends on the font the platform
// gives the sentence, so its place is measured, not fixed.
#pragma once

#include "StdCtrls.h"

namespace common {

// Puts `word` over the same word of the sentence: as far right of the
// sentence's left edge as the text before it on its line is wide in the
// sentence's font, and as far down as that line starts in the font's own
// line spacing. textBefore is the text before the word as designed; when the
// font wraps the sentence so that the word starts another line or stands
// after other text, the text really before it counts. `top` is the designed
// top, kept only for a sentence that does not hold the word. The word keeps
// its caption's width.
void LayOver(cl::TLabel* word, const cl::TLabel* sentence, const cl::String& textBefore, int top);

}  // namespace common
