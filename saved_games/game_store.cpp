#include "game_store.h"

#include "session/program_description.h"
#include "strategy/strategies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <tuple>

namespace quaddig {
namespace {

const QString keptFileName = QStringLiteral("game-in-progress.quaddig");

QString playerMessage(const QString& source, const QString& what)
{
    return QString::fromStdString(gameFileMessage({0, what.toStdString()}, source.toStdString()));
}

} // namespace

GameFileProgram gameFileProgramOf(const ProgramDescription& program)
{
    // By the names the command line gives them; the program's own random pick comes first.
    static constexpr auto names =
        std::apply([](const auto&... strategy) { return std::array{strategy.name...}; }, strategyNames);
    static_assert(strategyNames.front().kind == StrategyKind::random);
    return {program.title, program.rules.codeSet, names, names.front()};
}

GameOpening readGameText(const QByteArray& bytes, const GameFileProgram& program, const QString& source)
{
    GameFileReading reading = readGameFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), program);
    if (auto* record = std::get_if<GameRecord>(&reading))
        return std::move(*record);
    return QString::fromStdString(gameFileMessage(std::get<GameFileError>(reading), source.toStdString()));
}

GameOpening readGameFileAt(const QString& path, const GameFileProgram& program, const QString& source)
{
    const QFileInfo info(path);
    const QString shownSource = source.isEmpty() ? info.fileName() : source;
    if (!info.exists())
        return playerMessage(shownSource, QStringLiteral("there is no such file"));
    // A pipe or a device could block the program or never end.
    if (!info.isFile())
        return playerMessage(shownSource, QStringLiteral("it is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return playerMessage(shownSource, file.errorString());
    // One byte past the limit is enough for the reader to tell that the file is too long.
    const QByteArray bytes = file.read(qint64(maxGameFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return playerMessage(shownSource, file.errorString());
    return readGameText(bytes, program, shownSource);
}

std::optional<QString> replaceFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot make the folder %1").arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile::write only fills a buffer, and commit() does not report a flush that failed: on a
    // full disk it would put an incomplete file in the place of a whole one.
    // Qt's own message for a write that failed is at times "Unknown error": errno says why.
    errno = 0;
    const bool written = writeContents(file) && file.flush() && file.error() == QFileDevice::NoError;
    const int writeErrno = errno;
    if (!written) {
        const QString reason = writeErrno != 0 ? qt_error_string(writeErrno) : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> replaceFileAtomically(const QString& path, std::string_view contents)
{
    return replaceFileAtomically(path, [contents](QIODevice& file) {
        return file.write(contents.data(), qint64(contents.size())) == qint64(contents.size());
    });
}

GameStore::GameStore(QString filePath, const GameFileProgram& program)
    : filePath_(std::move(filePath)), program_(program)
{
}

GameStore GameStore::forProgram(const ProgramDescription& program)
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return GameStore(QDir(dataLocation).filePath(QString::fromUtf8(program.title) + QLatin1Char('/') + keptFileName),
                     gameFileProgramOf(program));
}

std::optional<QString> GameStore::keep(const GameRecord& record) const
{
    // A game too long to be read back would take the place of one that can.
    if (record.moves.size() > std::size_t(maxGameFileMoves))
        return QStringLiteral("the game has more than %1 moves").arg(maxGameFileMoves);
    const std::string text = writeGameFile(record, program_);
    if (text.size() > maxGameFileBytes)
        return QStringLiteral("the game is larger than 1 MiB");
    return replaceFileAtomically(filePath_, text);
}

std::optional<GameOpening> GameStore::kept() const
{
    if (!QFileInfo::exists(filePath_))
        return std::nullopt;
    return readGameFileAt(filePath_, program_, QDir::toNativeSeparators(filePath_));
}

bool GameStore::forget() const
{
    return !QFileInfo::exists(filePath_) || QFile::remove(filePath_);
}

std::optional<std::string> GameStore::keepGame(const GameRecord& record) const
{
    const std::optional<QString> problem = keep(record);
    return problem ? std::optional(problem->toStdString()) : std::nullopt;
}

std::optional<GameRecord> GameStore::lastUnfinishedGame() const
{
    const std::optional<GameOpening> opening = kept();
    if (!opening || !std::holds_alternative<GameRecord>(*opening))
        return std::nullopt;
    return std::get<GameRecord>(*opening);
}

std::optional<std::string> GameStore::keptGameProblem() const
{
    const std::optional<GameOpening> opening = kept();
    if (!opening || !std::holds_alternative<QString>(*opening))
        return std::nullopt;
    return std::get<QString>(*opening).toStdString();
}

std::string GameStore::place() const
{
    return QDir::toNativeSeparators(filePath_).toStdString();
}

} // namespace quaddig
