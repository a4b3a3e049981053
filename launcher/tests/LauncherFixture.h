// A temporary suite with the launcher in it, the stand-in program installed
// in the places of the games and trainers, and helpers to drive the main
// window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "TestKit.h"

namespace zentivo::testing {

using cl::String;

// The suite's programs, relative to the suite folder.
inline const char* const kMazeGame = "Wimbrel/Wimbrel.exe";
inline const char* const kThreeInLine = "Trevast/Trevast.exe";
inline const char* const kLcmGcf = "Dovrane/Dovrane.exe";
inline const char* const kFractions = "Pellix/Pellix.exe";
inline const char* const kSignedNumbers = "Sarnoth/Sarnoth.exe";

class LauncherTest : public ::testing::Test {
protected:
    // The suite in a temporary folder of this name ("" for the default one).
    explicit LauncherTest(const String& suiteFolderName = "") : suite(suiteFolderName) {}

    // Every suite has the logo; the rest is up to each test.
    void SetUp() override;

    // The test kit's stand-in program at this place (relative to the suite
    // folder); it records the player's name file it finds when started.
    void InstallProgram(const String& relative);
    void InstallAllPrograms();
    // A picture whose width tells which file it was.
    void WritePicture(const String& relative, int width);
    void WriteGamePictures();

    void StartLauncher();
    void ChooseGame(int item);
    void ChooseTopic(int item);
    void PressStart();
    // The starts the stand-in at this place recorded, oldest first.
    std::vector<testkit::StandInStart> StartsOf(const String& relative) const;

    testkit::TempSuite suite;
};

// The player's name file ("Gamer.nam") as a start found it ("<missing>" if none).
String PlayerNameSeenBy(const testkit::StandInStart& start);

// Clicks an item of a radio group as a user would.
void ChooseItem(cl::TRadioGroup* list, int item);

// Widths of the game pictures WriteGamePictures makes, by "Games" item.
inline constexpr int kGamePictureWidth[] = {11, 12, 13};

}  // namespace zentivo::testing
