#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace quaddig::testing {

// Whether `bytes` are now the whole file at `path`.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file at `path`, empty when it cannot be read.
inline QByteArray readAllOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the file at `path` `moment` as the time it was last written.
inline bool setModified(const QString& path, const QDateTime& moment)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.setFileTime(moment, QFileDevice::FileModificationTime);
}

} // namespace quaddig::testing
