#include "code_breaking_store.h"

#include "game_store.h"

#include "codebreaking/kept_code_breaking.h"
#include "record/quoted_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quaddig {
namespace {

const QString keptFileName = QStringLiteral("guess-my-code-in-progress.txt");

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the game of Guess my code from %1: %2")
        .arg(QString::fromStdString(escapedForOneLine(QDir::toNativeSeparators(path).toStdString())), why);
}

} // namespace

CodeBreakingStore::CodeBreakingStore(QString filePath) : filePath_(std::move(filePath)) {}

CodeBreakingStore CodeBreakingStore::forProgram(const ProgramDescription& program)
{
    return CodeBreakingStore(QDir(programDataFolder(program)).filePath(keptFileName));
}

std::optional<KeptCodeBreakingLoading> CodeBreakingStore::kept()
{
    const QFileInfo info(filePath_);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    // A pipe or a device could block the program or never end.
    if (!info.isFile())
        return unreadable(filePath_, QStringLiteral("it is not a file"));
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(filePath_, file.errorString());
    const QByteArray bytes = file.read(maxKeptCodeBreakingBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(filePath_, file.errorString());
    if (bytes.size() > maxKeptCodeBreakingBytes)
        return unreadable(filePath_, QStringLiteral("it is larger than 1 MiB"));
    KeptCodeBreakingReading reading =
        readKeptCodeBreaking(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* record = std::get_if<CodeBreakingRecord>(&reading)) {
        held_ = bytes;
        return std::move(*record);
    }
    const std::string why = escapedForOneLine(std::get<KeptCodeBreakingError>(reading).text());
    return unreadable(filePath_, QString::fromStdString(why));
}

std::optional<QString> CodeBreakingStore::keepAside() const
{
    return moveAside(filePath_, unreadablePath());
}

std::optional<std::string> CodeBreakingStore::keepGame(const CodeBreakingRecord& record)
{
    const std::string text = writeKeptCodeBreaking(record);
    const std::optional<QString> problem = replaceFileAtomically(filePath_, text);
    if (problem)
        return problem->toStdString();
    held_ = QByteArray::fromStdString(text);
    return std::nullopt;
}

void CodeBreakingStore::forgetGame()
{
    if (!held_)
        return;
    QFile file(filePath_);
    const bool ours = file.open(QIODevice::ReadOnly) && file.read(maxKeptCodeBreakingBytes + 1) == *held_;
    file.close();
    if (ours)
        QFile::remove(filePath_);
    held_.reset();
}

} // namespace quaddig
