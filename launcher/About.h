// The About box: the logo, the product's name and version, the maker's
// notice and the maker's web and mail links.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace zentivo {

// The maker's contacts, set by the build.
struct MakerContacts {
    const char* webAddress;
    const char* mailAddress;
    const char* notice;
};
const MakerContacts& Maker();

// What the mail link opens: a new message to the maker with a subject.
cl::String MailLink(const cl::String& address);

class TAboutBox : public cl::TForm {
public:
    TAboutBox();

    cl::TPanel* Panel1;
    cl::TImage* ProgramIcon;
    cl::TLabel* ProductName;
    cl::TLabel* Version;
    cl::TLabel* Notice;
    cl::TLabel* Label1;
    cl::TLabel* Label2;  // the web link
    cl::TLabel* Label3;
    cl::TLabel* Label4;  // the mail link
    cl::TButton* OKButton;

    void FormCreate(cl::TObject* sender);
    void Label2Click(cl::TObject* sender);
    void Label4Click(cl::TObject* sender);

private:
    cl::TLabel* MakeLink(const cl::String& caption, int left, int top);
};

extern TAboutBox* AboutBox;

}  // namespace zentivo
