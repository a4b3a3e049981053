// The trainers' hint box: a small tool window with a picture, a message and
// up to two buttons. Each trainer's own driver fills it (Prepare), places
// it and shows it modally or modeless; hiding it restores the design look.
#pragma once

#include <cstdint>
#include <functional>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace common {

// How a driver treats the button texts. The LCM & GCF trainer shows every
// non-empty text and leaves the height alone; the fractions and
// signed-numbers trainers take a second text "%" as "no button" and make
// the box 140 high whenever either text is not empty.
enum class HintButtonRule { ShowAnyText, PercentMeansTallBoxOnly };

inline constexpr const char* FindLcdCaption = "Find LCD";

class TForm4 : public cl::TForm {
public:
    TForm4();

    cl::TImage* Image1;
    cl::TLabel* Label1;
    cl::TButton* Button1;
    cl::TButton* Button2;

    void FormCreate(cl::TObject* sender);
    void FormHide(cl::TObject* sender);
    void Button1Click(cl::TObject* sender);
    void Button2Click(cl::TObject* sender);

    // The steps every trainer's driver takes before it places and shows the
    // box: the look with or without picture, the buttons and their widths
    // (7 per character + 20), the box's width, the message, HintButton := 0.
    void Prepare(bool withPicture, const cl::String& message, const cl::String& button1Text,
                 const cl::String& button2Text, HintButtonRule rule);

    // The text-only box is made for two lines of its font; a message that
    // needs more makes it taller, so that none of it is cut off. Run after
    // Prepare.
    void GrowToShowWholeMessage();

    // Where the fractions and signed-numbers trainers show the prepared box.
    // Modally: its corner `below` pixels under the top of the anchor (a
    // control of the main form) and 5 right of its left.
    void ShowModalBelow(const cl::TControl& mainForm, const cl::TControl& anchor, int below);
    // Without waiting: 5 right of the main form's left, at `top` on the
    // screen, the message 120 high and the box as tall as the whole message
    // needs.
    void ShowAtLeftEdge(const cl::TControl& mainForm, int top);

private:
    void LoadPicture();
};

extern TForm4* Form4;

// Which button closed the box: 0 none, 1 Button1, 2 Button2.
extern uint8_t HintButton;

// The fractions trainer's least-common-denominator request, run by Button2
// when its caption is "Find LCD"; the request closes the box itself once it
// has a usable number.
void SetFindLcdHandler(std::function<void()> handler);

}  // namespace common
