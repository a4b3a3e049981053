/*
 * Builds the About dialog and fills it from the maker's contacts, which come from three build
 * defines with defaults used when the build sets none. The constructor only lays out the panel,
 * logo, labels and OK button; FormCreate, run when the application creates the form, sets the
 * notice and loads the logo. Clicks on the two link labels hand the web address, or a mail link
 * built by MailLink, to the desktop.
 */
#include "About.h"

#include "Labels.h"
#include "Process.h"
#include "SuiteProtocol.h"

#ifndef ZENTIVO_MAKER_URL
// The tests compare the captions against these same macros, so a build override changes both sides
// at once.
#define ZENTIVO_MAKER_URL "https://example.org/zentivo"
#endif
#ifndef ZENTIVO_MAKER_MAIL
#define ZENTIVO_MAKER_MAIL "support@example.org"
#endif
#ifndef ZENTIVO_MAKER_NOTICE
#define ZENTIVO_MAKER_NOTICE "Made for pupils who like mathematics."
#endif

namespace zentivo {

// Set by Application->CreateForm in MainBlock; the main window's About link dereferences it, so it
// must not be clicked before that.
TAboutBox* AboutBox = nullptr;

const MakerContacts& Maker() {
    // A function-local static, built once on first call; it holds pointers to the string literals
    // of the defines.
    static const MakerContacts maker{ZENTIVO_MAKER_URL, ZENTIVO_MAKER_MAIL, ZENTIVO_MAKER_NOTICE};
    return maker;
}

// Example: an address "a@b" gives "mailto:a@b?Subject=Question about the software"; the tests
// expect this exact text.
cl::String MailLink(const cl::String& address) { return "mailto:" + address + "?Subject=Question about the software"; }

TAboutBox::TAboutBox() {
    SetCaption("About");
    SetBorderStyle(cl::bsDialog);
    Position = cl::poScreenCenter;
    Font().SetName("MS Sans Serif");
    Font().SetHeight(11);
    SetClientWidth(398);
    SetClientHeight(176);

    Panel1 = new cl::TPanel(this);
    Panel1->SetBounds(0, 0, 400, 145);
    Panel1->SetBevels(cl::bvRaised, cl::bvLowered);

    ProgramIcon = new cl::TImage(Panel1);
    ProgramIcon->SetBounds(8, 8, 128, 128);
    ProgramIcon->SetCenter(true);
    ProgramIcon->SetTransparent(true);

    ProductName = common::MakeLabel(Panel1, "Zentivo", 152, 8);
    ProductName->Font().SetHeight(16);
    ProductName->Font().SetStyle(cl::fsBold);
    Version = common::MakeLabel(Panel1, "Version 1.0.1.3", 288, 13);

    // Empty until FormCreate puts the maker's notice in.
    Notice = common::MakeLabel(Panel1, "", 152, 28);
    Notice->Font().SetName("Times New Roman");
    Notice->Font().SetStyle(cl::fsItalic);
    // Turning autosize off and fixing a 240×37 box makes a long notice wrap onto more lines
    // instead of widening the label.
    Notice->SetAutoSize(false);
    Notice->SetWordWrap(true);
    Notice->SetBounds(152, 28, 240, 37);

    Label1 = common::MakeLabel(Panel1, "For more information visit", 152, 66);
    Label2 = MakeLink(Maker().webAddress, 152, 80);
    Label2->OnClick = [this](cl::TObject* s) { Label2Click(s); };

    Label3 = common::MakeLabel(Panel1, "If you have any questions or comments for us, please let us know at", 152, 104);
    Label3->SetWidth(240);  // wraps after "for us,"; the mail link ends its second line
    Label3->SetWordWrap(true);
    Label4 = MakeLink(Maker().mailAddress, 256, 116);
    // The link lies inside Label3's box, which starts at left 152 and top 104 and is 240 wide, so
    // transparency keeps it from painting over the sentence.
    Label4->SetTransparent(true);
    Label4->OnClick = [this](cl::TObject* s) { Label4Click(s); };

    OKButton = new cl::TButton(this);
    OKButton->SetCaption("OK");
    OKButton->SetBounds(167, 148, 75, 25);
    // This modal result alone closes the box when it is shown modally; OK has no click handler.
    OKButton->ModalResult = cl::mrOk;
    OKButton->SetDefault(true);

    OnCreate = [this](cl::TObject* s) { FormCreate(s); };
}

cl::TLabel* TAboutBox::MakeLink(const cl::String& caption, int left, int top) {
    cl::TLabel* link = common::MakeLabel(Panel1, caption, left, top);
    link->Font().SetColor(cl::clBlue);
    link->Font().SetStyle(cl::fsUnderline);
    link->SetCursor(cl::crHandPoint);
    return link;
}

// A missing logo raises here; the error is reported and the launcher runs
// on with an empty logo.
void TAboutBox::FormCreate(cl::TObject*) {
    Notice->SetCaption(Maker().notice);
    ProgramIcon->Picture().LoadFromFile(common::OwnFolder() + "Images/Logo.bmp");
}

// Both links go through OpenWithDesktop, which the tests journal as "Shell" instead of opening
// anything.
void TAboutBox::Label2Click(cl::TObject*) { cl::OpenWithDesktop(Maker().webAddress); }

void TAboutBox::Label4Click(cl::TObject*) { cl::OpenWithDesktop(MailLink(Maker().mailAddress)); }

}  // namespace zentivo
