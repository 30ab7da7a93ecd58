#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QFont;
class QTextDocument;
class QWidget;

namespace quaddig {

// The two dialogs open beside the game's window, not over its board, and leave the game and its
// menu usable while they are open; asking again brings the open dialog forward. When one closes,
// the focus goes back to the control of the game that had it. `parent` is the game's window.

// "How to play": the rules, the log and the colours, from the text that the README shows too.
QDialog* showHowToPlay(QWidget* parent);
inline constexpr QSize howToPlaySize{640, 560};
// Narrower than this, the text of How to play would read poorly.
inline constexpr QSize howToPlayMinimumSize{280, 240};
// The fixed-pitch runs of `document` (the log's lines, the keys) in a size whose ascent and
// descent fit within those of `textFont`, so that no line is taller for them: the number of a list's
// item is drawn at the top of its first line, and would stand above the text of a taller one.
void fitCodeToText(QTextDocument& document, const QFont& textFont);
// The program's name, version, licence and what it does; `note` below them, when there is one.
QDialog* showAbout(QWidget* parent, const QString& title, const QString& note = {});

} // namespace quaddig
