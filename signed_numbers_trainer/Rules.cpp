/*
 * Builds the definitions box: a three-line label defining elementary arithmetic, with four bold,
 * underlined link labels laid over its words. A click on a link appends that operation's page path
 * to EncyclopediaAddress and opens the result with the desktop.
 */
#include "Rules.h"

#include "Overlays.h"
#include "Process.h"

#ifndef SARNOTH_ENCYCLOPEDIA_ADDRESS
// This is used only when the build supplies no address of its own.
#define SARNOTH_ENCYCLOPEDIA_ADDRESS "https://en.wikipedia.org"
#endif

namespace sarnoth {

TDefBox* DefBox = nullptr;

namespace {

// The links stand on the definition's second line ("addition",
// "subtraction", "multiplication") and its third ("division"), so its lines
// break there whatever the platform's font.
constexpr const char* FirstLine = "Elementary arithmetic is the most basic kind of mathematics: it";
constexpr const char* SecondLineStart = "concerns the operations of ";
constexpr const char* ThirdLineStart = "and ";
constexpr int SecondLineTop = 24;
constexpr int ThirdLineTop = 40;

void Open(const char* path) { cl::OpenWithDesktop(cl::String(EncyclopediaAddress()) + path); }

}  // namespace

const char* EncyclopediaAddress() { return SARNOTH_ENCYCLOPEDIA_ADDRESS; }

TDefBox::TDefBox() : TDefinitionsBox(457, 104, 68) {
    Font().SetHeight(13);

    Label1 = new cl::TLabel(this);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetBounds(8, 8, 435, 48);
    // The caption's line breaks must agree with SecondLineStart and ThirdLineStart, because each
    // link is placed by the text that comes before it on its line.
    Label1->SetCaption(cl::String(FirstLine) + "\r" + SecondLineStart + "addition, subtraction, multiplication,\r" +
                       ThirdLineStart + "division. ");

    addition = MakeLink("addition", SecondLineStart, SecondLineTop, &TDefBox::additionClick);
    // These text-before strings repeat the caption's second line up to the linked word, so a
    // change to the caption means changing them too.
    subtraction =
        MakeLink("subtraction", "concerns the operations of addition, ", SecondLineTop, &TDefBox::subtractionClick);
    multiplication = MakeLink("multiplication", "concerns the operations of addition, subtraction, ", SecondLineTop,
                              &TDefBox::multiplicationClick);
    division = MakeLink("division", ThirdLineStart, ThirdLineTop, &TDefBox::divisionClick);
}

cl::TLabel* TDefBox::MakeLink(const char* word, const char* textBefore, int top, void (TDefBox::*click)(cl::TObject*)) {
    auto* link = new cl::TLabel(this);
    link->SetCaption(word);
    link->Font().SetColor(cl::clBlue);
    link->Font().SetStyle(cl::fsBold | cl::fsUnderline);
    link->SetTransparent(true);
    link->SetCursor(cl::crHandPoint);
    // The lambda calls the member handler on this box, so each link's click reaches its own
    // handler, with the sender passed on.
    link->OnClick = [this, click](cl::TObject* s) { (this->*click)(s); };
    common::LayOver(link, Label1, textBefore, top);
    return link;
}

void TDefBox::additionClick(cl::TObject*) { Open("/wiki/Addition"); }
void TDefBox::subtractionClick(cl::TObject*) { Open("/wiki/Subtraction"); }
void TDefBox::multiplicationClick(cl::TObject*) { Open("/wiki/Multiplication"); }
void TDefBox::divisionClick(cl::TObject*) { Open("/wiki/Division_(mathematics)"); }

}  // namespace sarnoth
