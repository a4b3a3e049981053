/*
 * Builds the definitions box out of two definitions. Each opens with a plain "The" and a bold
 * name, followed by a plain sentence. Each sentence has a key word drawn again in bold on top of
 * it.
 */
#include "Rules.h"

#include "Labels.h"
#include "Overlays.h"

namespace dovrane {

TDefBox* DefBox = nullptr;

TDefBox::TDefBox() : TDefinitionsBox(553, 127, 92) {
    Font().SetHeight(13);

    Label1 = MakeLabel("The", 8, 8, false);
    GCF = MakeLabel("Greatest Common Factor (GCF)", 36, 8, true);
    Label2 = MakeLabel("for a set of numbers is the largest number that divides each   number in a set of numbers.", 24,
                       24, false);
    // The key words are laid over the same words of the sentences, in bold.
    Label5 = MakeLabel("each", 340, 24, true);
    // LayOver measures the text before "each" in the sentence's font and moves the bold copy
    // there, so the fixed left of 340 is replaced and the copy covers the plain word whatever font
    // the platform gives.
    common::LayOver(Label5, Label2, "for a set of numbers is the largest number that divides ", 24);
    Label3 = MakeLabel("The", 8, 48, false);
    LCM = MakeLabel("Least Common Multiple (LCM)", 36, 48, true);
    Label4 = MakeLabel("for a set of numbers is the smallest number divisible by all  the numbers.", 24, 64, false);
    Label6 = MakeLabel("all", 348, 64, true);
    common::LayOver(Label6, Label4, "for a set of numbers is the smallest number divisible by ", 64);
}

cl::TLabel* TDefBox::MakeLabel(const cl::String& caption, int left, int top, bool bold) {
    cl::TLabel* label = common::MakeLabel(this, caption, left, top);
    // A plain label gets an empty style set, which clears any bold it might have had.
    label->Font().SetStyle(bold ? static_cast<cl::TFontStyles>(cl::fsBold) : 0u);
    return label;
}

}  // namespace dovrane
