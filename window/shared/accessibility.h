#pragma once

#include "core/game.h"
#include "session/game_session.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class QWidget;

namespace quaddig {

// What a screen reader says for the controls, whose captions are abbreviations ("Б= 1  К= 2").
namespace spoken {

// "0 bulls, 0 cows", "1 bull, 2 cows", "0 bulls, 1 cow".
QString responseName(Response response);
QString responseDescription(Response response);
// What the answer says of the guess, in words: "1 bull, 2 cows: one digit in its place, two
// elsewhere".
QString responseToolTip(Response response);
QString victoryDescription();
QString entryFieldName();
QString entryFieldDescription();
QString customToggleDescription();
QString newGameDescription();
QString randomDescription();

} // namespace spoken

// The board and the log as assistive technology reads them: the current guess, the number of
// codes still in play and the log's lines as text. It has no pixels, takes no focus and no place
// in the tab order; it stands as the last child of the window's accessible interface.
class AccessibleBoard final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(AccessibleBoard)

public:
    AccessibleBoard(const GameSession& session, QWidget* window);

    static QString name();
    // The state of the game in one sentence or two.
    QString description() const;
    // The log's lines, the first guess first, one line each.
    QString logText() const;
    // Tells assistive technology what changed since the last call, if anything did.
    void announceChange();

private:
    QWidget* window_;
    const GameSession& session_;
    // What assistive technology was last told.
    QString announcedDescription_;
    QString announcedLog_;
};

} // namespace quaddig
