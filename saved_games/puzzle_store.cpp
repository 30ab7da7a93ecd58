#include "puzzle_store.h"

#include "game_store.h"
#include "statistics_file.h"

#include "puzzles/kept_puzzle.h"
#include "record/quoted_text.h"

#include <QDir>
#include <QFile>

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
    const FileReading file = readRegularFile(filePath_);
    if (const auto* bytes = std::get_if<std::optional<QByteArray>>(&file); bytes != nullptr && !*bytes)
        return std::nullopt;
    std::string why;
    if (const auto* problem = std::get_if<QString>(&file)) {
        why = problem->toStdString();
    } else {
        const QByteArray& bytes = **std::get_if<std::optional<QByteArray>>(&file);
        KeptPuzzleReading reading = readKeptPuzzle(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (auto* record = std::get_if<PuzzleRecord>(&reading)) {
            held_ = bytes;
            return std::move(*record);
        }
        why = escapedForOneLine(std::get<TextError>(reading).text());
    }
    moveAside(filePath_, unreadablePath());
    return unreadable(filePath_, why);
}

std::optional<QString> PuzzleStore::keepAside()
{
    held_.reset();
    return moveAside(filePath_, unreadablePath());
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
