#include "Overlays.h"

namespace dovrane {

void LayOver(cl::TLabel* word, const cl::TLabel* sentence, const cl::String& textBefore, int top) {
    cl::TCanvas measure;
    measure.Font.Assign(sentence->Font());
    const int left = sentence->Left() + measure.TextWidth(textBefore);
    // No wider than the word itself, so it leaves the next character alone.
    measure.Font.Assign(word->Font());
    word->SetAutoSize(false);
    word->SetBounds(left, top, measure.TextWidth(word->Caption()), word->Height());
}

}  // namespace dovrane
