#include "puzzle_store.h"

#include "game_store.h"

#include "puzzles/kept_puzzle.h"
#include "record/quoted_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quaddig {
namespace {

const QString keptFileName = QStringLiteral("puzzle-in-progress.txt");
constexpr qint64 mostKeptBytes = qint64(maxTextBytes);

std::string unreadable(const QString& path, const std::string& why)
{
    return "cannot read " + escapedForOneLine(QDir::toNativeSeparators(path).toStdString()) + ": " + why;
}

} // namespace

PuzzleStore::PuzzleStore(QString filePath) : filePath_(std::move(filePath)) {}

PuzzleStore PuzzleStore::forProgram(const ProgramDescription& program)
{
    return PuzzleStore(QDir(programDataFolder(program)).filePath(keptFileName));
}

std::optional<KeptPuzzleLoading> PuzzleStore::kept()
{
    const QFileInfo info(filePath_);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    std::optional<std::string> why;
    QByteArray bytes;
    QFile file(filePath_);
    // A pipe or a device could block the program or never end.
    if (!info.isFile())
        why = "it is not a file";
    else if (!file.open(QIODevice::ReadOnly))
        why = file.errorString().toStdString();
    else if (bytes = file.read(mostKeptBytes + 1); file.error() != QFileDevice::NoError)
        why = file.errorString().toStdString();
    if (!why) {
        KeptPuzzleReading reading = readKeptPuzzle(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (auto* record = std::get_if<PuzzleRecord>(&reading)) {
            held_ = bytes;
            return std::move(*record);
        }
        why = escapedForOneLine(std::get<TextError>(reading).text());
    }
    file.close();
    moveAside(filePath_, unreadablePath());
    return unreadable(filePath_, *why);
}

std::optional<std::string> PuzzleStore::keepPuzzle(const PuzzleRecord& record)
{
    const std::string text = writeKeptPuzzle(record);
    if (const std::optional<QString> problem = replaceFileAtomically(filePath_, text))
        return problem->toStdString();
    held_ = QByteArray::fromStdString(text);
    return std::nullopt;
}

void PuzzleStore::forgetPuzzle()
{
    if (!held_)
        return;
    QFile file(filePath_);
    const bool ours = file.open(QIODevice::ReadOnly) && file.read(mostKeptBytes + 1) == *held_;
    file.close();
    if (ours)
        QFile::remove(filePath_);
    held_.reset();
}

} // namespace quaddig
