#include "SuiteProtocol.h"

namespace common {

cl::String SuiteFolder() { return cl::ParentFolder(OwnFolder()); }

cl::String TopicLiteral(const MathTopic& topic) { return cl::String(topic.Program) + " " + topic.TopicWord; }

cl::String GameCommandLine(const cl::String& topicLiteral, bool soundOn, bool hiddenMaze) {
    return topicLiteral + " " + (soundOn ? SoundOn : SoundOff) + " " + (hiddenMaze ? MazeHidden : MazeOpen);
}

cl::String TrainerProgram(const cl::String& trainerPath) { return SuiteFolder() + trainerPath; }

cl::String TrainerTopic(const cl::String& gameTopic) {
    if (gameTopic == "BOTH") return cl::Random(1000) < 500 ? "LCM" : "GCF";
    if (gameTopic == "FRACTIONS") return "";
    return gameTopic;
}

cl::String TrainerCommandLine(const cl::String& topic, int level, const cl::String& soundMode) {
    return topic + " " + cl::IntToStr(level) + " " + soundMode;
}

cl::String AnswerFileIn(const cl::String& folder) { return folder + AnswerFileName; }

cl::String AnswerFileOf(const cl::String& programPath) { return AnswerFileIn(cl::ExtractFilePath(programPath)); }

bool ReadTrainerAnswer(const cl::String& trainerProgramPath) {
    const cl::String path = AnswerFileOf(trainerProgramPath);
    bool solved = false;
    {
        cl::File file;
        if (file.OpenRead(path) && !file.Eof()) solved = file.ReadByte() == 1;
    }
    cl::EraseFile(path);
    return solved;
}

// The digits are folded as the answer's writer wrote them; a damaged file
// only wraps the number around instead of overflowing it. No more is read
// than the flag and the digits of the largest answer.
LcmAnswer ReadLcmAnswer(const cl::String& lcmTrainerProgramPath) {
    LcmAnswer answer;
    cl::String bytes;
    if (!cl::ReadFileStart(AnswerFileOf(lcmTrainerProgramPath), 1 + MaxAnswerDigits, bytes) || bytes.empty())
        return answer;
    answer.Flag = static_cast<uint8_t>(bytes[0]);
    uint32_t number = 0;
    for (size_t i = 1; i < bytes.size(); ++i) number = number * 10u + static_cast<uint8_t>(bytes[i]) - 48u;
    answer.Number = static_cast<int32_t>(number);
    return answer;
}

cl::String PlayerNameFileIn(const cl::String& suiteFolder) { return suiteFolder + PlayerNameFileName; }

cl::String ReadPlayerName(const cl::String& suiteFolder) {
    cl::String name;
    cl::ReadFileStart(PlayerNameFileIn(suiteFolder), MaxPlayerName, name);
    return name;
}

void WritePlayerName(const cl::String& suiteFolder, const cl::String& name) {
    cl::File file;
    if (!file.OpenRewrite(PlayerNameFileIn(suiteFolder))) return;
    file.Write(name.substr(0, MaxPlayerName));
    file.Finish();
}

}  // namespace common
