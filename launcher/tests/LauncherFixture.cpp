#include "LauncherFixture.h"

#include "ProgramMain.h"
#include "SuiteProtocol.h"
#include "Unit1.h"

namespace zentivo::testing {

// A launcher started afresh in this test process, as a new process would
// start it: no form, no end and no journal left from an earlier test.
void LauncherTest::SetUp() {
    testkit::ResetProgram();
    testkit::ClearJournal();
    WritePicture("Images/Logo.bmp", 128);
}

// The player's name file, as the stand-in in a program folder reaches it.
const String kPlayerNameBeside = String("../") + common::PlayerNameFileName;

void LauncherTest::InstallProgram(const String& relative) {
    testkit::StandInPlan plan;
    plan.filesToRead = {kPlayerNameBeside};
    testkit::InstallStandIn(suite.Path(relative), plan);
}

void LauncherTest::InstallAllPrograms() {
    for (const char* program : {kMazeGame, kThreeInLine, kLcmGcf, kFractions, kSignedNumbers}) InstallProgram(program);
}

void LauncherTest::WritePicture(const String& relative, int width) {
    suite.MakeFolder(cl::ExtractFilePath(relative));
    cl::TBitmap picture;
    picture.SetSize(width, 10);
    picture.SaveToFile(suite.Path(relative));
}

void LauncherTest::WriteGamePictures() {
    WritePicture("Images/Tumbul_open.bmp", kGamePictureWidth[0]);
    WritePicture("Images/Tumbul_hidden.bmp", kGamePictureWidth[1]);
    WritePicture("Images/Three_in_line.bmp", kGamePictureWidth[2]);
}

void LauncherTest::StartLauncher() { testkit::StartProgram(MainBlock, suite.Path("Zentivo.exe"), {}); }

void ChooseItem(cl::TRadioGroup* list, int item) {
    cl::TRadioButton* button = list->Button(item);
    testkit::Click(button, 8, button->Height() / 2);  // on the round mark, where a user clicks
}

void LauncherTest::ChooseGame(int item) { ChooseItem(Form1->RadioGroup1, item); }

void LauncherTest::ChooseTopic(int item) { ChooseItem(Form1->RadioGroup2, item); }

void LauncherTest::PressStart() { testkit::Click(Form1->Button1); }

std::vector<testkit::StandInStart> LauncherTest::StartsOf(const String& relative) const {
    return testkit::StandInStarts(suite.Path(relative));
}

String PlayerNameSeenBy(const testkit::StandInStart& start) {
    const auto found = start.filesFound.find(kPlayerNameBeside);
    return found == start.filesFound.end() ? "<missing>" : found->second;
}

}  // namespace zentivo::testing
