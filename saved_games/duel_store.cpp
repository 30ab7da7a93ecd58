#include "duel_store.h"

#include "game_store.h"
#include "statistics_file.h"

#include "duel/kept_duel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quaddig {
namespace {

const QString keptFolderName = QStringLiteral("kept-duels");
const QString nextStarterFileName = QStringLiteral("duel-next-starter.txt");
const QString duelSuffix = QStringLiteral(".txt");
constexpr std::string_view nextStarterFormatLine = "quaddig-duel-next-starter 1";

QString unreadable(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot read the duel from %1: %2").arg(pathInMessage(path), why);
}

// The moment, the process and a count: no other window, here or in another run, has the same.
std::string newName(const QString& folder)
{
    static int namesGiven = 0;
    for (;;) {
        const QString name = QStringLiteral("%1-%2-%3")
                                 .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++namesGiven);
        if (!QFileInfo::exists(QDir(folder).filePath(name + duelSuffix)))
            return name.toStdString();
    }
}

std::string_view sideWord(DuelSide side)
{
    return side == DuelSide::player ? "player" : "program";
}

} // namespace

DuelStore::DuelStore(QString folder, QString nextStarterFile)
    : folder_(std::move(folder)), nextStarterFile_(std::move(nextStarterFile)), ownName_(newName(folder_))
{
}

DuelStore DuelStore::forProgram(const ProgramDescription& program)
{
    const QDir dataFolder(programDataFolder(program));
    return DuelStore(dataFolder.filePath(keptFolderName), dataFolder.filePath(nextStarterFileName));
}

QString DuelStore::filePathOf(const std::string& name) const
{
    return QDir(folder_).filePath(QString::fromStdString(name) + duelSuffix);
}

std::variant<DuelRecord, QString> DuelStore::readDuelAt(const QString& path) const
{
    const FileReading file = readRegularFile(path);
    if (const auto* why = std::get_if<QString>(&file))
        return unreadable(path, *why);
    const std::optional<QByteArray>& bytes = std::get<std::optional<QByteArray>>(file);
    if (!bytes)
        return unreadable(path, QStringLiteral("it is gone"));
    KeptDuelReading reading = readKeptDuel(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (auto* record = std::get_if<DuelRecord>(&reading))
        return std::move(*record);
    return unreadable(path, oneLine(std::get<KeptDuelError>(reading).text()));
}

std::vector<KeptDuel> DuelStore::keptDuels()
{
    problems_.clear();
    std::vector<KeptDuel> duels;
    for (const QFileInfo& file : QDir(folder_).entryInfoList({QLatin1Char('*') + duelSuffix}, QDir::Files)) {
        const std::string name = file.completeBaseName().toStdString();
        if (name == ownName_)
            continue;
        std::variant<DuelRecord, QString> reading = readDuelAt(file.filePath());
        if (const auto* why = std::get_if<QString>(&reading)) {
            problems_.push_back(*why);
            continue;
        }
        duels.push_back({name, std::move(std::get<DuelRecord>(reading)), file.lastModified().toMSecsSinceEpoch()});
    }
    std::ranges::sort(duels, [](const KeptDuel& a, const KeptDuel& b) {
        return a.keptAt != b.keptAt ? a.keptAt > b.keptAt : a.name > b.name;
    });
    return duels;
}

// rename(2): of two windows taking the same duel at once, one does.
std::optional<DuelRecord> DuelStore::takeOver(const std::string& name)
{
    if (name == ownName_ || !QFileInfo::exists(filePathOf(name)))
        return std::nullopt;
    QFile::remove(ownFilePath());
    if (!QDir().rename(filePathOf(name), ownFilePath()))
        return std::nullopt;
    std::variant<DuelRecord, QString> reading = readDuelAt(ownFilePath());
    if (auto* record = std::get_if<DuelRecord>(&reading))
        return std::move(*record);
    return std::nullopt;
}

std::optional<QString> DuelStore::keepAside()
{
    return moveAside(ownFilePath(), ownFilePath() + QStringLiteral(".unreadable"));
}

std::optional<std::string> DuelStore::keepDuel(const DuelRecord& record)
{
    const std::string text = writeKeptDuel(record);
    // A duel too long to be read back would take the place of one that can.
    if (text.size() > maxTextBytes)
        return "the duel is " + largerThanTheLimit();
    if (const std::optional<QString> problem = replaceFileAtomically(ownFilePath(), text))
        return problem->toStdString();
    return std::nullopt;
}

void DuelStore::forgetDuel()
{
    QFile::remove(ownFilePath());
}

std::optional<DuelSide> DuelStore::nextStarter()
{
    const FileReading file = readRegularFile(nextStarterFile_);
    const auto* bytes = std::get_if<std::optional<QByteArray>>(&file);
    if (bytes == nullptr || !*bytes)
        return std::nullopt;
    TextLines lines(std::string_view((*bytes)->constData(), std::size_t((*bytes)->size())));
    const std::optional<NumberedLine> format = lines.next();
    const std::optional<NumberedLine> side = lines.next();
    if (!format || format->text != nextStarterFormatLine || !side || lines.next())
        return std::nullopt;
    for (DuelSide each : {DuelSide::player, DuelSide::program})
        if (side->text == sideWord(each))
            return each;
    return std::nullopt;
}

std::optional<std::string> DuelStore::keepNextStarter(DuelSide side)
{
    const std::string text = std::string(nextStarterFormatLine) + '\n' + std::string(sideWord(side)) + '\n';
    if (const std::optional<QString> problem = replaceFileAtomically(nextStarterFile_, text))
        return problem->toStdString();
    return std::nullopt;
}

} // namespace quaddig
