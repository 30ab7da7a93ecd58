#include "code_breaking_store.h"

#include "game_store.h"
#include "statistics_file.h"

#include "codebreaking/kept_code_breaking.h"
#include "record/quoted_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace quaddig {
namespace {

const QString earlierFileName = QStringLiteral("guess-my-code-in-progress.txt");
const QString keptFolderName = QStringLiteral("kept-guess-my-code");
const QString gameSuffix = QStringLiteral(".txt");
const QString lockSuffix = QStringLiteral(".lock");

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the game of Guess my code from %1: %2")
        .arg(QString::fromStdString(escapedForOneLine(QDir::toNativeSeparators(path).toStdString())), why);
}

KeptCodeBreakingLoading readKeptFile(const QString& path)
{
    const FileReading read = readRegularFile(path);
    if (const auto* why = std::get_if<QString>(&read))
        return unreadable(path, *why);
    const std::optional<QByteArray>& found = std::get<std::optional<QByteArray>>(read);
    if (!found)
        return unreadable(path, QStringLiteral("it is no longer there"));
    const QByteArray& bytes = *found;
    KeptCodeBreakingReading reading =
        readKeptCodeBreaking(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto* record = std::get_if<CodeBreakingRecord>(&reading))
        return std::move(*record);
    const std::string why = escapedForOneLine(std::get<KeptCodeBreakingError>(reading).text());
    return unreadable(path, QString::fromStdString(why));
}

// A lock held for as long as the window lives: only a lock whose process has ended is stale.
std::unique_ptr<QLockFile> lockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

CodeBreakingStore::CodeBreakingStore(QString folder, QString earlierFile)
    : folder_(std::move(folder)), earlierFile_(std::move(earlierFile))
{
}

CodeBreakingStore::CodeBreakingStore(CodeBreakingStore&&) noexcept = default;

CodeBreakingStore::~CodeBreakingStore() = default;

CodeBreakingStore CodeBreakingStore::forProgram(const ProgramDescription& program)
{
    const QDir dataFolder(programDataFolder(program));
    return CodeBreakingStore(dataFolder.filePath(keptFolderName), dataFolder.filePath(earlierFileName));
}

QString CodeBreakingStore::filePath() const
{
    return name_.isEmpty() ? QString() : filePathOf(name_);
}

QString CodeBreakingStore::filePathOf(const QString& name) const
{
    return QDir(folder_).filePath(name + gameSuffix);
}

// The moment, the process and a count: no other window, here or in another run, has the same.
QString CodeBreakingStore::newName()
{
    for (;;) {
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++namesGiven_);
        if (!QFileInfo::exists(filePathOf(name)) && !QFileInfo::exists(filePathOf(name) + lockSuffix))
            return name;
    }
}

bool CodeBreakingStore::hold(const QString& name)
{
    std::unique_ptr<QLockFile> lock = lockOf(filePathOf(name) + lockSuffix);
    if (!lock->tryLock(0))
        return false;
    release();
    name_ = name;
    lock_ = std::move(lock);
    return true;
}

void CodeBreakingStore::release()
{
    lock_.reset();
    name_.clear();
}

std::optional<KeptCodeBreakingLoading> CodeBreakingStore::takeUpLatest()
{
    takeOverEarlierFile();
    removeLocksOfNoGame();
    QFileInfoList files = QDir(folder_).entryInfoList({QLatin1Char('*') + gameSuffix}, QDir::Files | QDir::System);
    std::sort(files.begin(), files.end(), [](const QFileInfo& one, const QFileInfo& other) {
        const QDateTime oneKept = one.lastModified();
        const QDateTime otherKept = other.lastModified();
        return oneKept != otherKept ? oneKept > otherKept : one.fileName() > other.fileName();
    });
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName();
        if (name == name_ || offered_.contains(name) || !hold(name))
            continue;
        offered_.insert(name);
        // Forgotten by its window between the look and the lock.
        if (!QFileInfo::exists(file.filePath()) && !QFileInfo(file.filePath()).isSymLink()) {
            release();
            continue;
        }
        return readKeptFile(file.filePath());
    }
    return std::nullopt;
}

std::optional<QString> CodeBreakingStore::keepAside()
{
    if (name_.isEmpty())
        return std::nullopt;
    std::optional<QString> problem = moveAside(filePath(), unreadablePath());
    release();
    return problem;
}

std::optional<std::string> CodeBreakingStore::keepGame(const CodeBreakingRecord& record)
{
    if (name_.isEmpty()) {
        if (!QDir().mkpath(folder_))
            return QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(folder_)).toStdString();
        if (!hold(newName()))
            return QStringLiteral("Cannot keep a game in %1").arg(QDir::toNativeSeparators(folder_)).toStdString();
    }
    if (const std::optional<QString> problem = replaceFileAtomically(filePath(), writeKeptCodeBreaking(record)))
        return problem->toStdString();
    return std::nullopt;
}

void CodeBreakingStore::forgetGame()
{
    if (name_.isEmpty())
        return;
    QFile::remove(filePath());
    release();
}

// The earlier file goes into the folder by rename(2), which keeps its date and which only one of
// two programs starting at once can do. What cannot be read there is then set aside as any other.
void CodeBreakingStore::takeOverEarlierFile()
{
    const QFileInfo earlier(earlierFile_);
    if (earlierFile_.isEmpty() || !(earlier.isFile() || earlier.isSymLink()) || !QDir().mkpath(folder_))
        return;
    QDir().rename(earlierFile_, filePathOf(newName()));
}

// A window killed after it forgot its game and before it let go of its name leaves a lock of no
// game; a lock that is held stays, as its window may be about to keep a game.
void CodeBreakingStore::removeLocksOfNoGame() const
{
    for (const QFileInfo& lock : QDir(folder_).entryInfoList({QLatin1Char('*') + lockSuffix}, QDir::Files)) {
        const QString game = filePathOf(lock.completeBaseName().chopped(gameSuffix.size()));
        if (!QFileInfo::exists(game))
            lockOf(lock.filePath())->tryLock(0); // and let go at once, which removes it
    }
}

} // namespace quaddig
