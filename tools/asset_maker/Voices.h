// The trainers' voice files: a table of texts spoken by espeak-ng.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace art {

struct VoiceLine {
    QString folder;  // program folder inside the suite folder
    QString file;
    QString text;
};

// Reads "folder<TAB>file<TAB>text" lines; blank lines and "#" comments are
// skipped. Throws on a malformed line.
std::vector<VoiceLine> ReadVoiceTable(const QString& path);

// Problems of the table against the programs' lists of voice files: rows for
// files no program names, and named files without a row.
QStringList CheckVoiceTable(const std::vector<VoiceLine>& table);

bool SpeechSynthesiserInstalled();

// Speaks every line into suiteDir/folder/Sounds/file. Throws when the
// synthesiser fails.
void SpeakVoices(const std::vector<VoiceLine>& table, const QString& suiteDir);

}  // namespace art
