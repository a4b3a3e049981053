// A temporary suite with the launcher in it, the stand-in program installed
// in the places of the games and trainers, and helpers to drive the main
// window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "TestKit.h"

namespace zentivo::testing {

using cl::String;

// One start of the stand-in program, as it recorded it.
struct StartRecord {
    std::vector<String> args;
    String folder;      // its current directory
    String playerName;  // "Gamer.nam" when it started ("<missing>" if none)
};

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

    // The stand-in program at this place (relative to the suite folder).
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
    std::vector<StartRecord> StartsOf(const String& relative) const;

    testkit::TempSuite suite;
};

// Clicks an item of a radio group as a user would.
void ChooseItem(cl::TRadioGroup* list, int item);

// Widths of the game pictures WriteGamePictures makes, by "Games" item.
inline constexpr int kGamePictureWidth[] = {11, 12, 13};

}  // namespace zentivo::testing
