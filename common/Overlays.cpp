#include "Overlays.h"

#include <algorithm>

namespace common {

namespace {

// The text of the sentence's line (0-based) holding the character at `at`,
// from the line's first character up to `at`, and that line's number.
struct LinePart {
    cl::String textBefore;
    int line = 0;
};

class WrappedSentence {
public:
    explicit WrappedSentence(const cl::TLabel& sentence) : sentence_(sentence) {
        int width = 0;
        cl::CaptionExtent(sentence.Font(), "Xg", false, 0, width, lineHeight_);
        if (lineHeight_ <= 0) lineHeight_ = 1;
    }

    // The line the word starting at `at` lies on: the lines the caption
    // needs up to the end of that word, less one. A greedy wrap breaks the
    // text before a word in the same places, whatever follows it.
    int LineOfWordAt(size_t at) const {
        return std::max(0, (HeightThroughWordAt(at) + lineHeight_ / 2) / lineHeight_ - 1);
    }

    // How far below the sentence's top the line of the word at `at` starts,
    // in the platform's own line spacing.
    int LineTopOfWordAt(size_t at) const { return std::max(0, HeightThroughWordAt(at) - lineHeight_); }

    LinePart PartBefore(size_t at) const {
        const cl::String& caption = sentence_.Caption();
        const int line = LineOfWordAt(at);
        size_t lineStart = at;  // the word itself starts the line unless a word before it is on it
        for (size_t p = 0; p < at; ++p) {
            const bool wordStart = p == 0 || caption[p - 1] == ' ' || caption[p - 1] == '\r' || caption[p - 1] == '\n';
            if (!wordStart || caption[p] == ' ') continue;
            if (LineOfWordAt(p) == line) {
                lineStart = p;
                break;
            }
        }
        return {caption.substr(lineStart, at - lineStart), line};
    }

private:
    int HeightThroughWordAt(size_t at) const {
        const cl::String& caption = sentence_.Caption();
        size_t end = caption.find_first_of(" \r\n", at);
        if (end == cl::String::npos) end = caption.size();
        int width = 0, height = 0;
        cl::CaptionExtent(sentence_.Font(), caption.substr(0, end), sentence_.WordWrap(), sentence_.Width(), width,
                          height);
        return height;
    }

    const cl::TLabel& sentence_;
    int lineHeight_ = 0;
};

}  // namespace

void LayOver(cl::TLabel* word, const cl::TLabel* sentence, const cl::String& textBefore, int top) {
    cl::String before = textBefore;
    const size_t at = sentence->Caption().find(textBefore + word->Caption());
    if (at != cl::String::npos) {
        // The designed top counts lines of the design's spacing; the word
        // goes where the platform's font really puts its line.
        const WrappedSentence wrapped(*sentence);
        before = wrapped.PartBefore(at + textBefore.size()).textBefore;
        top = sentence->Top() + wrapped.LineTopOfWordAt(at + textBefore.size());
    }
    cl::TCanvas measure;
    measure.Font.Assign(sentence->Font());
    const int left = sentence->Left() + measure.TextWidth(before);
    // No wider than the word itself, so it leaves the next character alone.
    measure.Font.Assign(word->Font());
    word->SetAutoSize(false);
    word->SetBounds(left, top, measure.TextWidth(word->Caption()), word->Height());
}

}  // namespace common
