/*
 * Copies a suite's folder tree and reads facts about processes from /proc: a process's child,
 * command line and working folder. Every read goes through ReadFile, which gives an empty array
 * when a file can't be opened.
 */
#include "FilesAndProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace realx {

// Recursive, and stops at the first folder or file that fails, leaving what was already copied;
// QFile::copy does not overwrite an existing target.
bool CopyTree(const QString& from, const QString& to) {
    QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !CopyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<qint64> ChildOf(qint64 parent) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after ")".
        const QByteArray stat = ReadFile("/proc/" + entry + "/stat");
        const int close = stat.lastIndexOf(')');
        if (close < 0) continue;
        // Skipping close + 2 passes ") ", so fields[0] is the state and fields[1] the parent pid.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        // This is the first match in the listing's order, not necessarily the oldest child.
        if (fields.size() > 1 && fields[1].toLongLong() == parent) return pid;
    }
    return std::nullopt;
}

QStringList CommandLineOf(qint64 pid) {
    QStringList words;
    for (const QByteArray& word : ReadFile(QString("/proc/%1/cmdline").arg(pid)).split('\0'))
        words << QString::fromLocal8Bit(word);
    // Each word in cmdline ends with a NUL, so "a\0b\0" splits into "a", "b", "" and the trailing
    // empty word is dropped.
    if (!words.isEmpty() && words.last().isEmpty()) words.removeLast();
    return words;
}

QString FolderOf(qint64 pid) { return QFile::symLinkTarget(QString("/proc/%1/cwd").arg(pid)); }

}  // namespace realx
