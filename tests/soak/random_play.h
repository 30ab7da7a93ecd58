#pragma once

#include "reference_model.h"

#include "window/shared/image_canvas.h"
#include "window/game/main_window.h"
#include "app/program.h"

#include "core/random.h"
#include "core/scoring.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

class QPushButton;

namespace quaddig::soak {

// Plays the real window (headless) with user events drawn at random from a seed, and checks
// after each event that the game agrees with a reference model of the rules that plays along
// with the same draws: the whole game state, the controls, the entry field's text, every cell
// of the board and every log text with its box. Every few dozen events and at the end the whole
// picture is compared with the model's and with what the window shows. It also checks that the
// secret stays in play after honest answers, that Escape ends the program only where it should,
// and that repaints, resizes and minimising draw nothing. Undo and redo are checked against the
// model's own history, the copied game against its log lines and the board's tooltips against
// its answers.
class RandomPlay {
public:
    // Plays with `strategy` chosen from the start.
    RandomPlay(const ProgramDescription& program, std::uint64_t seed, StrategyKind strategy = StrategyKind::random);

    // Plays `eventCount` events or up to the first broken rule; the rule broken, if any, with the
    // event that broke it and the events before it.
    std::optional<std::string> play(long eventCount);
    // How many events of each kind were played, and how some of them turned out.
    const std::map<std::string, long>& eventCounts() const { return eventCounts_; }
    long honestVictories() const { return honestVictories_; }
    long eventsPlayed() const { return eventNumber_ - 1; }

private:
    struct Snapshot {
        GameState state;
        qint64 pictureKey;
    };

    bool start();
    void playOneEvent();
    void answerEvent();
    void clickEvent(QPushButton* button);
    void typeSecretEvent();
    void pasteEvent();
    void keyEvent();
    void repaintEvent();
    void resizeEvent();
    void minimiseAndRestoreEvent();
    void undoEvent();
    void redoEvent();
    void historyKeyEvent(const char* kind, const QKeySequence& keys, bool (ReferenceModel::*moveModel)());
    void copyEvent();
    void changeAnswerEvent();

    void useButton(QPushButton* button, bool byKeyboard);
    void expectButtonEffect(QPushButton* button, const Snapshot& before);
    void moveModel(QPushButton* button);
    void typeCharacters(const std::u32string& characters);
    // How a keystroke changes the entry field: it types its characters if they fit, pastes as
    // many as fit, or deletes the selection.
    enum class Insertion { typed, pasted, selectionDeleted };
    void insertIntoEntry(const std::u32string& characters, Insertion insertion,
                         const std::function<void()>& keystroke);
    QWidget* keyReceiver(const char* kind, const QKeySequence& keys);
    std::u32string drawSecretText();
    bool reachable(const QWidget* widget) const;
    void settle();

    Snapshot snapshot() const;
    void expectGameUnchanged(const Snapshot& before, const char* event);
    void expectPictureUnchanged(const Snapshot& before, const char* event);
    void checkAgainstModel(const Snapshot& before);
    void checkState();
    void checkControls();
    void checkSecretInPlay();
    void checkDrawnMove();
    void checkWholePicture();
    void checkWhatTheWindowShows();
    void checkToolTips();
    void checkToolTip(int number);
    void fail(const std::string& rule);

    std::optional<Code> codeOfSecret(const ShortText& secret) const;
    std::optional<Score> honestScore(const GameState& state) const;
    bool honest() const;
    int buttonNumber(const QPushButton* button) const;
    int draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(eventRandom_); }
    void note(const std::string& kind, const std::string& detail);
    void tally(const std::string& outcome);

    const ProgramDescription& program_;
    const std::uint64_t seed_;
    SharedDraws draws_;
    std::mt19937_64 eventRandom_;
    int quitCount_ = 0;
    MainWindow window_;
    ImageCanvas expectedPicture_;
    ReferenceModel model_;
    const StrategyKind strategy_;
    // Whether the model's last move drew on the picture, and whether it drew all of it again.
    bool modelDrew_ = false;
    bool modelDrewAgain_ = false;

    long eventNumber_ = 0;
    std::deque<std::string> recentEvents_;
    std::map<std::string, long> eventCounts_;
    long honestVictories_ = 0;
    std::optional<std::string> failure_;
};

} // namespace quaddig::soak
