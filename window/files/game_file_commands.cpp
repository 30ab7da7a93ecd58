#include "game_file_commands.h"

#include "x11_clipboard.h"

#include "strategy/strategies.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>

#include <string_view>
#include <variant>
#include <vector>

namespace quaddig {
namespace {

QString gameFileFilter()
{
    return QCoreApplication::translate("GameFiles", "Saved games (*.quaddig)");
}

const QString gameFolderKey = QStringLiteral("files/gameFolder");

QString startFolder()
{
    return firstExistingFolder({QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()});
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// What a reader of games needs of a clipboard's bytes: as far as one byte past the largest game,
// which the reader refuses as too large without looking further.
std::string_view boundedViewOf(const QByteArray& bytes)
{
    return viewOf(bytes).substr(0, maxGameFileBytes + 1);
}

// Whether another program's clipboard holds more under `target` than the largest game, asked before
// Qt fetches it: then it is not fetched.
bool largerThanAGameOnX11(const char* target)
{
    const std::optional<std::size_t> size = x11ClipboardSize(target);
    return size && *size > maxGameFileBytes;
}

// What the readers take for a clipboard too large to fetch: as many bytes as they refuse.
QByteArray standInForTooLarge()
{
    return QByteArray(qsizetype(maxGameFileBytes) + 1, ' ');
}

// The clipboard's game file, as far as a reader needs it.
QByteArray gameFileOnClipboard(const QMimeData& data, const QString& mimeType)
{
    if (!data.hasFormat(mimeType))
        return {};
    return largerThanAGameOnX11(gameMimeType) ? standInForTooLarge() : data.data(mimeType);
}

// The clipboard's plain text in UTF-8 as far as the largest game and a character more: a text of
// more characters than a game has bytes is larger than a game in any encoding, and only its
// beginning is converted.
QByteArray boundedPlainText(const QMimeData& data)
{
    if (data.hasText() && largerThanAGameOnX11("UTF8_STRING"))
        return standInForTooLarge();
    const QString text = data.text();
    return QStringView(text).left(qsizetype(maxGameFileBytes) + 1).toUtf8();
}

GameOpening openingOf(GameFileReading reading, const QString& source)
{
    if (auto* record = std::get_if<GameRecord>(&reading))
        return std::move(*record);
    return QString::fromStdString(gameFileMessage(std::get<GameFileError>(reading), source.toStdString()));
}

// Copy game names a strategy by its English title in every language.
std::vector<StrategyTitle> withEnglishTitles(std::span<const StrategyTitle> translatedTitles)
{
    std::vector<StrategyTitle> titles(translatedTitles.begin(), translatedTitles.end());
    for (const StrategyNames& names : strategyNames)
        titles.push_back({std::string(names.name), std::string(names.title)});
    return titles;
}

} // namespace

QString proposedGamePath(const QString& programTitle, QDate day, const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("%1 %2.quaddig").arg(programTitle, day.toString(Qt::ISODate)));
}

QString firstExistingFolder(const QStringList& folders)
{
    for (const QString& folder : folders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return folders.isEmpty() ? QString() : folders.back();
}

QString folderToOpenGamesFrom()
{
    return firstExistingFolder({QSettings().value(gameFolderKey).toString(), startFolder()});
}

void rememberGameFolder(const QString& gameFile)
{
    QSettings().setValue(gameFolderKey, QFileInfo(gameFile).absolutePath());
}

std::optional<QString> askWhereToSaveGame(QWidget* parent, const QString& programTitle)
{
    const QString title = QCoreApplication::translate("GameFiles", "Save game");
    const QString proposed = proposedGamePath(programTitle, QDate::currentDate(), startFolder());
    QString path = QFileDialog::getSaveFileName(parent, title, proposed, gameFileFilter());
    if (path.isEmpty())
        return std::nullopt;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".quaddig");
    rememberGameFolder(path);
    return path;
}

std::optional<QString> askForGameToOpen(QWidget* parent)
{
    const QString title = QCoreApplication::translate("GameFiles", "Open game");
    const QString path = QFileDialog::getOpenFileName(parent, title, folderToOpenGamesFrom(), gameFileFilter());
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QMimeData* gameForClipboard(const QString& logText, const GameRecord& record, const ProgramDescription& program)
{
    auto* data = new QMimeData;
    data->setText(logText);
    const std::string gameFile = writeGameFile(record, gameFileProgramOf(program));
    data->setData(QString::fromLatin1(gameMimeType), QByteArray::fromStdString(gameFile));
    return data;
}

GameOpening gameOnClipboard(const ProgramDescription& description, std::span<const StrategyTitle> translatedTitles)
{
    const GameFileProgram program = gameFileProgramOf(description);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString source = QStringLiteral("the clipboard");
    const QString mimeType = QString::fromLatin1(gameMimeType);
    const QByteArray gameFile = data != nullptr ? gameFileOnClipboard(*data, mimeType) : QByteArray();
    std::optional<GameFileReading> fromGameFile;
    if (data != nullptr && data->hasFormat(mimeType)) {
        fromGameFile = readGameFile(boundedViewOf(gameFile), program);
        if (std::holds_alternative<GameRecord>(*fromGameFile))
            return openingOf(std::move(*fromGameFile), source);
    }
    const QByteArray text = data != nullptr ? boundedPlainText(*data) : QByteArray();
    GameFileReading fromText = readPastedGame(viewOf(text), program, withEnglishTitles(translatedTitles));
    if (fromGameFile && std::holds_alternative<GameFileError>(fromText) && looksLikeGameFile(boundedViewOf(gameFile)))
        return openingOf(std::move(*fromGameFile), source);
    return openingOf(std::move(fromText), source);
}

std::optional<QString> saveGameFile(const QString& path, const GameRecord& record, const ProgramDescription& program)
{
    const std::string text = writeGameFile(record, gameFileProgramOf(program));
    return replaceFileAtomically(path, text);
}

void showGameFileProblem(QWidget* parent, const QString& title, const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("GameFileProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace quaddig
