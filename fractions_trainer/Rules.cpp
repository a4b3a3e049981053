/*
 * Sets up the definitions box with a 10-point font and three labels: the word before the term, the
 * term, and its definition.
 */
#include "Rules.h"

#include "Labels.h"

namespace pellix {

TDefBox* DefBox = nullptr;

TDefBox::TDefBox() : TDefinitionsBox(553, 127, 92) {
    Font().SetSize(10);

    Label1 = common::MakeLabel(this, "The", 8, 8);
    Label1->Font().SetStyle(0);
    LCM = common::MakeLabel(this, "Least Common Denominator (LCD)", 36, 8);
    LCMDef = common::MakeLabel(this,
                               "The smallest whole number that can be used as a denominator for two or more "
                               "fractions.  The least common denominator is the least common multiple of the "
                               "original denominators.",
                               24, 24);
    LCMDef->Font().SetStyle(0);
    // Auto-size goes off before the bounds are set, so the label keeps its 520-wide area and wraps
    // the long text inside it.
    LCMDef->SetAutoSize(false);
    LCMDef->SetWordWrap(true);
    LCMDef->SetTransparent(true);
    LCMDef->SetBounds(24, 24, 520, 48);
}

}  // namespace pellix
