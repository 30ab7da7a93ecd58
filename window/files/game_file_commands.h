#pragma once

#include "saved_games/game_store.h"

#include "record/log_text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QDate;
class QMimeData;
class QWidget;

namespace quaddig {

// The MIME type of a saved game, on the clipboard and on the desktop.
inline constexpr char gameMimeType[] = "application/x-quaddig-game";

// Qt's file dialogs for a saved game: where to save it (with ".quaddig" added when the name has no
// suffix), and which one to open. Nothing when the player cancels. Saving proposes the program's
// title and today's date as the name, in the Documents folder (the home folder where there is
// none); opening starts in the folder of the game last opened or saved, which the program's
// settings keep between runs. Saving remembers the folder chosen; the caller of opening remembers
// it once the game has opened (rememberGameFolder), so that a file that cannot be read does not
// move it.
std::optional<QString> askWhereToSaveGame(QWidget* parent, const QString& programTitle);
std::optional<QString> askForGameToOpen(QWidget* parent);

// "Quaddig 2026-12-16.quaddig" in `folder`.
QString proposedGamePath(const QString& programTitle, QDate day, const QString& folder);
// The first of `folders` that exists, or else the last: a file dialog shows nothing useful in a
// folder that is not there.
QString firstExistingFolder(const QStringList& folders);
// Where "Open game…" starts: the folder remembered while it exists, else the Documents folder (or
// home).
QString folderToOpenGamesFrom();
// Remembers the folder of `gameFile` for the next "Open game…", in this run and the next ones.
void rememberGameFolder(const QString& gameFile);

// The text of a game for the clipboard: its log as plain text, and its game file under the game's
// MIME type.
QMimeData* gameForClipboard(const QString& logText, const GameRecord& record, const ProgramDescription& program);
// The game on the clipboard: its game file under the MIME type first, else the plain text as a game
// file, else as the log that Copy game gives, which names its strategy by its English title or
// by one of `translatedTitles`. When none of them reads, the player hears what is wrong with the
// game file if there is one that begins as a game file, else with the log.
GameOpening gameOnClipboard(const ProgramDescription& program, std::span<const StrategyTitle> translatedTitles = {});

// The game file of `record` written to `path`, all or nothing; the reason when it cannot be.
std::optional<QString> saveGameFile(const QString& path, const GameRecord& record, const ProgramDescription& program);

// Tells the player why a game could not be opened or saved, in a message box beside the window
// that leaves the game playable.
void showGameFileProblem(QWidget* parent, const QString& title, const QString& message);

} // namespace quaddig
