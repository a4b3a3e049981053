/*
 * Builds the paths and argument texts by which the launcher, games and trainers start one another,
 * and reads and writes the small files they pass along. A game's question runs through AskTrainer.
 * It names the trainer from the suite folder and argument 1, draws the topic and then the level,
 * and starts the trainer through the caller's callback. It then reads and erases the answer file
 * that the trainer wrote beside its executable with WriteReturnFile or WriteLcmAnswer.
 */
#include "SuiteProtocol.h"

namespace common {

cl::String SuiteFolder() { return cl::ParentFolder(OwnFolder()); }

cl::String TopicLiteral(const MathTopic& topic) { return cl::String(topic.Program) + " " + topic.TopicWord; }

cl::String GameCommandLine(const cl::String& topicLiteral, bool soundOn, bool hiddenMaze) {
    // Single blanks separate the parts, for example "Dovrane\\Dovrane.exe GCF SOUND OPEN", so the
    // game gets the trainer as argument 1, the topic word as 2 and the sound switch as 3, which is
    // how AskTrainer reads them.
    return topicLiteral + " " + (soundOn ? SoundOn : SoundOff) + " " + (hiddenMaze ? MazeHidden : MazeOpen);
}

// trainerPath is relative, for example "Dovrane\\Dovrane.exe", and SuiteFolder ends with a
// separator, so a plain join gives the full path.
cl::String TrainerProgram(const cl::String& trainerPath) { return SuiteFolder() + trainerPath; }

cl::String TrainerTopic(const cl::String& gameTopic) {
    if (gameTopic == "BOTH") return cl::Random(1000) < 500 ? "LCM" : "GCF";
    if (gameTopic == "FRACTIONS") return "";
    return gameTopic;
}

cl::String TrainerCommandLine(const cl::String& topic, int level, const cl::String& soundMode) {
    return topic + " " + cl::IntToStr(level) + " " + soundMode;
}

TrainerQuestion AskTrainer(cl::String& topic, const std::function<int()>& drawLevel, const TrainerStart& start) {
    const cl::String trainer = TrainerProgram(cl::ParamStr(1));
    topic = TrainerTopic(cl::ParamStr(2));
    TrainerQuestion question;
    question.Level = drawLevel();
    // The call's success is kept apart here so that ReadTrainerAnswer stands first in the && below
    // and still reads and erases the file when the start failed.
    const bool started = start(trainer, TrainerCommandLine(topic, question.Level, cl::ParamStr(3)));
    question.Solved = ReadTrainerAnswer(trainer) && started;
    return question;
}

std::vector<cl::String> Arguments() {
    std::vector<cl::String> args;
    // Argument 0, the program itself, is left out; with no arguments the vector is empty.
    for (int i = 1; i <= cl::ParamCount(); ++i) args.push_back(cl::ParamStr(i));
    return args;
}

cl::String AnswerFileIn(const cl::String& folder) { return folder + AnswerFileName; }

cl::String AnswerFileOf(const cl::String& programPath) { return AnswerFileIn(cl::ExtractFilePath(programPath)); }

void WriteReturnFile(uint8_t flag) { WriteLcmAnswer(flag, ""); }

void WriteLcmAnswer(uint8_t flag, const cl::String& answer) {
    cl::File file;
    if (!file.OpenRewrite(AnswerFileIn(OwnFolder()))) return;
    file.WriteByte(flag != 0 ? 1 : 0);
    // WriteReturnFile passes "", so its file is the flag byte alone.
    file.Write(answer.substr(0, 255));
    file.Finish();
}

bool ReadTrainerAnswer(const cl::String& trainerProgramPath) {
    const cl::String path = AnswerFileOf(trainerProgramPath);
    bool solved = false;
    {
        // The inner block closes the file before EraseFile removes it; an empty file leaves solved
        // false.
        cl::File file;
        if (file.OpenRead(path) && !file.Eof()) solved = file.ReadByte() == 1;
    }
    cl::EraseFile(path);
    return solved;
}

// The digits are folded as the answer's writer wrote them. A damaged file
// (a byte that is no digit, more digits than any answer has) gives no
// number rather than a wrong one.
LcmAnswer ReadLcmAnswer(const cl::String& lcmTrainerProgramPath) {
    constexpr int MostDigits = 9;  // every nine-digit number fits 32 bits
    LcmAnswer answer;
    cl::File file;
    if (!file.OpenRead(AnswerFileOf(lcmTrainerProgramPath)) || file.Eof()) return answer;
    answer.Flag = file.ReadByte();
    int32_t number = 0;
    for (int digits = 0; !file.Eof(); ++digits) {
        const uint8_t c = file.ReadByte();
        // A tenth digit ends the read with Number still 0: for "1234567890", nine digits are
        // folded, then digits == 9 at the last byte returns.
        if (c < '0' || c > '9' || digits == MostDigits) return answer;
        number = number * 10 + (c - '0');
    }
    answer.Number = number;
    return answer;
}

cl::String PlayerNameFileIn(const cl::String& suiteFolder) { return suiteFolder + PlayerNameFileName; }

cl::String ReadPlayerName(const cl::String& suiteFolder) {
    cl::String name;
    cl::ReadFileStart(PlayerNameFileIn(suiteFolder), MaxPlayerName, name);
    return name;
}

void WritePlayerName(const cl::String& suiteFolder, const cl::String& name) {
    cl::ReplaceFile(PlayerNameFileIn(suiteFolder), name.substr(0, MaxPlayerName));
}

}  // namespace common
