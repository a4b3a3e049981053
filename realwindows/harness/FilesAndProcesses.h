// The files of a copied suite, and the processes the programs start, read
// from /proc.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace realx {

bool CopyTree(const QString& from, const QString& to);
QByteArray ReadFile(const QString& path);
// The first child process of a process, from /proc.
std::optional<qint64> ChildOf(qint64 parent);
QStringList CommandLineOf(qint64 pid);
QString FolderOf(qint64 pid);

}  // namespace realx
