/*
 * Turns a tab-separated table of texts into the trainers' voice files by running espeak-ng.
 * ReadVoiceTable parses the table, and CheckVoiceTable compares its rows with the voice files
 * listed in common::SuitePrograms. SpeakVoices then runs the synthesiser in batches of
 * ParallelSpeakers processes. Each file is spoken into a ".part" name and renamed over its target
 * only after its process exits with code 0.
 */
#include "Voices.h"

#include "AssetNames.h"
#include "SuitePrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <memory>
#include <set>
#include <stdexcept>

namespace art {

namespace {
// Looked up on PATH by both SpeechSynthesiserInstalled and SpeakVoices.
const char* const Synthesiser = "espeak-ng";
// A slow, clear voice; the trainers speak to young pupils.
const QStringList VoiceOptions = {"-v", "en-us", "-s", "140", "-g", "4"};
// A batch of this many processes starts together, and the next starts only after all of them have
// been waited for; 20 rows run as batches of 8, 8 and 4.
constexpr int ParallelSpeakers = 8;

// Every voice file a program of the suite plays, as "Folder/File.wav".
std::set<QString> NamedVoiceFiles() {
    std::set<QString> named;
    for (const common::SuiteProgram& program : common::SuitePrograms)
        for (const char* file : program.Voices) named.insert(QString(program.Folder) + "/" + file);
    return named;
}

QString TargetPath(const QString& suiteDir, const VoiceLine& line) {
    return QDir(suiteDir).filePath(line.folder + "/" + assets::SoundsFolder + "/" + line.file);
}
}  // namespace

std::vector<VoiceLine> ReadVoiceTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream in(&file);
    std::vector<VoiceLine> table;
    // number counts every physical line, including skipped blank and "#" lines, so an error names
    // the file's real line.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('\t');
        // Only the text is trimmed and required to be non-empty. Folder and file are kept exactly
        // as written, so stray spaces in them make keys that CheckVoiceTable will not find among
        // the named files.
        if (fields.size() != 3 || fields[2].trimmed().isEmpty())
            throw std::runtime_error(path.toStdString() + ":" + std::to_string(number) +
                                     ": expected folder, file and text separated by tabs");
        table.push_back({fields[0], fields[1], fields[2].trimmed()});
    }
    return table;
}

QStringList CheckVoiceTable(const std::vector<VoiceLine>& table) {
    std::set<QString> named = NamedVoiceFiles();
    std::set<QString> rows;
    QStringList problems;
    for (const VoiceLine& line : table) {
        const QString key = line.folder + "/" + line.file;
        // Each extra row for a key is reported once; the set keeps only the first.
        if (!rows.insert(key).second) problems << "two rows for " + key;
        if (!named.count(key)) problems << "no program plays " + key;
    }
    // Runs over the named files, so a file with no row is reported even when the table is empty.
    for (const QString& key : named)
        if (!rows.count(key)) problems << "no text for " + key;
    return problems;
}

bool SpeechSynthesiserInstalled() { return !QStandardPaths::findExecutable(Synthesiser).isEmpty(); }

void SpeakVoices(const std::vector<VoiceLine>& table, const QString& suiteDir) {
    const QString program = QStandardPaths::findExecutable(Synthesiser);
    for (size_t first = 0; first < table.size(); first += ParallelSpeakers) {
        std::vector<std::unique_ptr<QProcess>> running;
        const size_t end = std::min(table.size(), first + ParallelSpeakers);
        for (size_t i = first; i < end; ++i) {
            const QString target = TargetPath(suiteDir, table[i]);
            QDir().mkpath(QFileInfo(target).path());
            // Clears a leftover ".part" from an earlier run, so a failed speaker cannot leave
            // stale output to be renamed.
            QFile::remove(target + ".part");
            auto speaker = std::make_unique<QProcess>();
            speaker->start(program, VoiceOptions + QStringList{"-w", target + ".part", table[i].text});
            running.push_back(std::move(speaker));
        }
        // Waits in start order. A process running past 60 seconds or exiting non-zero throws, and
        // the batch's remaining QProcess objects are then destroyed by their unique_ptrs.
        for (size_t i = first; i < end; ++i) {
            QProcess& speaker = *running[i - first];
            const QString target = TargetPath(suiteDir, table[i]);
            if (!speaker.waitForFinished(60000) || speaker.exitCode() != 0)
                throw std::runtime_error("espeak-ng failed for " + target.toStdString());
            // The old target is removed first because QFile::rename does not overwrite an existing
            // file.
            QFile::remove(target);
            if (!QFile::rename(target + ".part", target))
                throw std::runtime_error("cannot write " + target.toStdString());
        }
    }
}

}  // namespace art
