#include "LauncherFixture.h"

#include <filesystem>
#include <sstream>

#include "ProgramMain.h"
#include "Unit1.h"

namespace zentivo::testing {

namespace fs = std::filesystem;

// A launcher started afresh in this test process, as a new process would
// start it: no form, no end and no journal left from an earlier test.
void LauncherTest::SetUp() {
    testkit::ResetProgram();
    testkit::ClearJournal();
    WritePicture("Images/Logo.bmp", 128);
}

void LauncherTest::InstallProgram(const String& relative) {
    const fs::path target(suite.Path(relative));
    fs::create_directories(target.parent_path());
    fs::copy_file(ZENTIVO_STAND_IN, target, fs::copy_options::overwrite_existing);
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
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

std::vector<StartRecord> LauncherTest::StartsOf(const String& relative) const {
    std::vector<StartRecord> starts;
    std::istringstream lines(suite.ReadFile(cl::ExtractFilePath(relative) + "started.txt"));
    StartRecord record;
    for (String line; std::getline(lines, line);) {
        if (line.rfind("arg=", 0) == 0)
            record.args.push_back(line.substr(4));
        else if (line.rfind("cwd=", 0) == 0)
            record.folder = line.substr(4);
        else if (line.rfind("name=", 0) == 0)
            record.playerName = line.substr(5);
        else if (line == "end")
            starts.push_back(std::exchange(record, {}));
    }
    return starts;
}

}  // namespace zentivo::testing
