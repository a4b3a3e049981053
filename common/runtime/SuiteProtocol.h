// What passes between the programs of the suite: the folder layout by which
// they find each other, the command lines, the trainers' answer file
// "Return.ret" and the player-name file "Gamer.nam".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Runtime.h"

namespace common {

// ---- folders ------------------------------------------------------------------

// The program's own folder: its executable's path up to and including the
// last "\" or "/". The current directory is never used.
using cl::OwnFolder;
// The suite folder of a program that lives in a sub folder of it (a game, a
// trainer): the parent of its own folder, ending with a separator. The
// launcher lives in the suite folder itself, so its OwnFolder() is it.
cl::String SuiteFolder();

// The programs, relative to the suite folder, spelt as the command lines
// carry them ("\" is a separator like "/").
inline constexpr const char* MazeGameProgram = "Wimbrel\\Wimbrel.exe";
inline constexpr const char* ThreeInLineGameProgram = "Trevast\\Trevast.exe";
inline constexpr const char* LcmGcfTrainerProgram = "Dovrane\\Dovrane.exe";
inline constexpr const char* FractionsTrainerProgram = "Pellix\\Pellix.exe";
inline constexpr const char* SignedNumbersTrainerProgram = "Sarnoth\\Sarnoth.exe";

inline constexpr const char* AnswerFileName = "Return.ret";
inline constexpr const char* PlayerNameFileName = "Gamer.nam";

// ---- texts every program shows ------------------------------------------------

// A game or trainer started without its arguments shows this and ends.
inline constexpr const char* NotStandAloneText =
    "This program is a part of the ZENTIVO software. It can not run by itself.";
inline constexpr const char* TerminationCaption = "Program termination";
// The question before a program or an exercise is left.
inline constexpr const char* ExitQuestion = "Are You sure You want to exit?";
inline constexpr const char* ExitCaption = "Confirm exit";

// ---- switches -------------------------------------------------------------------

inline constexpr const char* SoundOn = "SOUND";
inline constexpr const char* SoundOff = "NOSOUND";  // the only word that silences
inline constexpr const char* MazeOpen = "OPEN";
inline constexpr const char* MazeHidden = "HIDDEN";

// ---- launcher to game -------------------------------------------------------

// One item of the launcher's "Math" list: the trainer whose presence is
// checked when it is chosen and the topic word after it; the two are the
// first two words of the game's command line.
struct MathTopic {
    const char* Item;
    const char* Program;
    const char* TopicWord;
};
inline constexpr std::array<MathTopic, 5> MathTopics = {{
    {"Greatest Common Factor", LcmGcfTrainerProgram, "GCF"},
    {"Least Common Multiple", LcmGcfTrainerProgram, "LCM"},
    {"Both GCF and LCM", LcmGcfTrainerProgram, "BOTH"},
    {"Fractions", FractionsTrainerProgram, "FRACTIONS"},
    // The signed-numbers trainer takes no topic word either.
    {"Signed Numbers", SignedNumbersTrainerProgram, "FRACTIONS"},
}};

// The topic's literal: "Dovrane\\Dovrane.exe GCF" and so on.
cl::String TopicLiteral(const MathTopic& topic);

// The game's argument text: the topic's literal, the sound switch and the
// maze mode ("OPEN" for the three-in-line game too).
cl::String GameCommandLine(const cl::String& topicLiteral, bool soundOn, bool hiddenMaze);

// ---- game to trainer ----------------------------------------------------------

// The trainer program a game starts: the suite folder + its argument 1.
cl::String TrainerProgram(const cl::String& trainerPath);
// The first trainer argument for one question, from the game's topic:
// "BOTH" draws "LCM" (Random(1000) < 500) or "GCF" anew for every question,
// "FRACTIONS" gives no word, any other word passes unchanged. The games draw
// it before the question's level.
cl::String TrainerTopic(const cl::String& gameTopic);
// The trainer's argument text: topic + " " + level + " " + sound switch. With
// no topic word it begins with a blank, so the level is the first argument.
cl::String TrainerCommandLine(const cl::String& topic, int level, const cl::String& soundMode);
// One question of a game: the trainer named by the game's argument 1 is
// started through start with the topic word drawn from argument 2 (kept in
// topic), the level drawn after it and the sound switch (argument 3), and its
// answer is read in every case, so that the answer file never outlives its
// question. Solved when the trainer started and its answer says solved.
using TrainerStart = std::function<bool(const cl::String& program, const cl::String& arguments)>;
struct TrainerQuestion {
    int Level = 0;
    bool Solved = false;
};
TrainerQuestion AskTrainer(cl::String& topic, const std::function<int()>& drawLevel, const TrainerStart& start);
// The trainer's command line as it came: arguments 1 .. n.
std::vector<cl::String> Arguments();

// ---- the answer file --------------------------------------------------------------

// "Return.ret" in the given folder (which ends with a separator).
cl::String AnswerFileIn(const cl::String& folder);
// "Return.ret" beside a program.
cl::String AnswerFileOf(const cl::String& programPath);

// A trainer's answer: "Return.ret" in the program's own folder rewritten
// with the single byte 1 (any non-zero flag) or 0. A file that cannot be
// opened is left as it was, silently; a failing write raises EInOutError.
void WriteReturnFile(uint8_t flag);
// The LCM & GCF trainer's long answer: the flag byte as above, then the
// answer's digits (its first 255 bytes), as ReadLcmAnswer reads them.
void WriteLcmAnswer(uint8_t flag, const cl::String& answer);

// A game's reading of a trainer's answer: solved only when the file opens
// and its first byte is 1. The file is erased afterwards in every case, so
// it never outlives its question.
bool ReadTrainerAnswer(const cl::String& trainerProgramPath);

// The LCM & GCF trainer's long answer as the fractions trainer reads it: the
// flag byte, then the digits folded into a number. A missing or empty file
// gives 0 and 0; a byte after the flag that is no digit, or more than nine
// digits, gives the number 0. The file stays in place.
struct LcmAnswer {
    uint8_t Flag = 0;
    int32_t Number = 0;
};
LcmAnswer ReadLcmAnswer(const cl::String& lcmTrainerProgramPath);

// ---- the player's name --------------------------------------------------------------

// A player's name is at most this long: the launcher's name edit takes no
// more, and the file is read and written no further.
inline constexpr size_t MaxPlayerName = 255;

// "Gamer.nam" in the suite folder: the name's bytes without line end.
cl::String PlayerNameFileIn(const cl::String& suiteFolder);
// The file's first MaxPlayerName bytes; a missing file gives "" (the
// launcher greets "Guest" then, the games keep the empty name).
cl::String ReadPlayerName(const cl::String& suiteFolder);
// Rewrites the file with the name (its first MaxPlayerName bytes) as
// cl::ReplaceFile does: a file that cannot be written is left as it was, a
// failed write is raised and leaves the old name (or no file).
void WritePlayerName(const cl::String& suiteFolder, const cl::String& name);

}  // namespace common
