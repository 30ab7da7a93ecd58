#include "game_store.h"

#include "session/program_description.h"
#include "strategy/strategies.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <tuple>

namespace quaddig {
namespace {

const QString earlierFileName = QStringLiteral("game-in-progress.quaddig");
const QString keptFolderName = QStringLiteral("kept-games");
const QString gameSuffix = QStringLiteral(".quaddig");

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
    // Qt reads a name that is not UTF-8 with U+FFFD in place of its bytes, and no file has
    // that name: the player hears why rather than of a file that is not there.
    if (!info.exists() && path.contains(QChar::ReplacementCharacter))
        return playerMessage(shownSource, QStringLiteral("its name is not valid UTF-8; rename the file to open it"));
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

std::optional<QString> moveAside(const QString& path, const QString& aside)
{
    const QFileInfo asideInfo(aside);
    if ((asideInfo.exists() || asideInfo.isSymLink()) && !QFile::remove(aside))
        return QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(aside));
    // rename(2), so that a folder or a pipe in the file's place moves aside as it is.
    if (!QDir().rename(path, aside))
        return QStringLiteral("cannot rename %1 to %2").arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    return std::nullopt;
}

std::optional<QString> replaceFileAtomically(const QString& path, std::string_view contents)
{
    return replaceFileAtomically(path, [contents](QIODevice& file) {
        return file.write(contents.data(), qint64(contents.size())) == qint64(contents.size());
    });
}

KeptGameFile::KeptGameFile(QString filePath, const GameFileProgram& program)
    : filePath_(std::move(filePath)), program_(program)
{
}

std::optional<QString> KeptGameFile::keep(const GameRecord& record) const
{
    // A game too long to be read back would take the place of one that can.
    if (record.moves.size() > std::size_t(maxGameFileMoves))
        return QStringLiteral("the game has more than %1 moves").arg(maxGameFileMoves);
    const std::string text = writeGameFile(record, program_);
    if (text.size() > maxGameFileBytes)
        return QString::fromStdString("the game is " + largerThanTheLimit());
    return replaceFileAtomically(filePath_, text);
}

std::optional<GameOpening> KeptGameFile::kept() const
{
    if (!QFileInfo::exists(filePath_))
        return std::nullopt;
    return readGameFileAt(filePath_, program_, QDir::toNativeSeparators(filePath_));
}

bool KeptGameFile::forget() const
{
    return !QFileInfo::exists(filePath_) || QFile::remove(filePath_);
}

QString programDataFolder(const ProgramDescription& program)
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataLocation).filePath(QString::fromUtf8(program.title));
}

int removeLeftoverTemporaryFiles(const QString& folder)
{
    static const QRegularExpression temporaryName(QStringLiteral("^.+\\.(quaddig|txt)\\.[A-Za-z0-9]{6}$"));
    const QDateTime lastMinute = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporaryName.match(file.fileName()).hasMatch() && file.lastModified().toUTC() <= lastMinute
            && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

GameStore::GameStore(QString folder, const GameFileProgram& program, QString earlierFile)
    : folder_(std::move(folder)), program_(program), earlierFile_(std::move(earlierFile))
{
}

GameStore GameStore::forProgram(const ProgramDescription& program)
{
    const QDir dataFolder(programDataFolder(program));
    return GameStore(dataFolder.filePath(keptFolderName), gameFileProgramOf(program), dataFolder.filePath(earlierFileName));
}

QString GameStore::filePathOf(const std::string& name) const
{
    return QDir(folder_).filePath(QString::fromStdString(name) + gameSuffix);
}

// The moment, the process and a count: no other window, here or in another run, has the same.
std::string GameStore::newName()
{
    for (;;) {
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++namesGiven_);
        if (!QFileInfo::exists(filePathOf(name.toStdString())))
            return name.toStdString();
    }
}

std::optional<std::string> GameStore::keepGame(const std::string& name, const GameRecord& record)
{
    const std::optional<QString> problem = KeptGameFile(filePathOf(name), program_).keep(record);
    return problem ? std::optional(problem->toStdString()) : std::nullopt;
}

std::optional<std::string> GameStore::restoreGame(const KeptGame& game)
{
    if (std::optional<std::string> problem = keepGame(game.name, game.record))
        return problem;
    QFile file(filePathOf(game.name));
    if (file.open(QIODevice::Append))
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(game.keptAt), QFileDevice::FileModificationTime);
    return std::nullopt;
}

void GameStore::forgetGame(const std::string& name)
{
    KeptGameFile(filePathOf(name), program_).forget();
}

std::vector<KeptGame> GameStore::keptGames()
{
    problems_.clear();
    takeOverEarlierFile();
    std::vector<KeptGame> games;
    const QFileInfoList files = QDir(folder_).entryInfoList({QLatin1Char('*') + gameSuffix}, QDir::Files);
    for (const QFileInfo& file : files) {
        const std::optional<GameOpening> opening = KeptGameFile(file.filePath(), program_).kept();
        if (!opening)
            continue;
        if (const auto* message = std::get_if<QString>(&*opening)) {
            problems_.push_back(message->toStdString());
            continue;
        }
        const QDateTime keptAt = file.lastModified();
        games.push_back({file.completeBaseName().toStdString(), std::get<GameRecord>(*opening),
                         keptAt.toMSecsSinceEpoch(), keptAt.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString()});
    }
    std::sort(games.begin(), games.end(), [](const KeptGame& a, const KeptGame& b) {
        return a.keptAt != b.keptAt ? a.keptAt > b.keptAt : a.name > b.name;
    });
    return games;
}

std::vector<std::string> GameStore::keptGameProblems()
{
    return problems_;
}

// The earlier file goes into the folder by rename(2), which keeps its date and which only one of
// two programs starting at once can do.
void GameStore::takeOverEarlierFile()
{
    if (earlierFile_.isEmpty() || !QFileInfo::exists(earlierFile_))
        return;
    const std::optional<GameOpening> opening = KeptGameFile(earlierFile_, program_).kept();
    if (opening && std::holds_alternative<QString>(*opening)) {
        problems_.push_back(std::get<QString>(*opening).toStdString());
        return;
    }
    if (!QDir().mkpath(folder_))
        return;
    QDir().rename(earlierFile_, filePathOf(newName()));
}

std::string GameStore::place() const
{
    return QDir::toNativeSeparators(folder_).toStdString();
}

} // namespace quaddig
