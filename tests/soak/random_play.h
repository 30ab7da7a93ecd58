#pragma once

#include "window/main_window.h"
#include "window/program.h"

#include "core/random.h"
#include "core/scoring.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

class QPushButton;

namespace quaddig::soak {

// Plays the real window (headless) with user events drawn at random from a seed, and checks
// after each event that the game is whole: counts and lists, the secret still in play after
// honest answers, the picture agreeing with the codes in play, Escape ending the program only
// where it should, and repaints, resizes and minimising changing nothing.
class RandomPlay {
public:
    RandomPlay(const ProgramDescription& program, std::uint64_t seed);

    // Plays `eventCount` events or up to the first broken rule; the rule broken, if any, with the
    // event that broke it and the events before it.
    std::optional<std::string> play(long eventCount);
    // How many events of each kind were played.
    const std::map<std::string, long>& eventCounts() const { return eventCounts_; }
    long honestVictories() const { return honestVictories_; }
    long eventsPlayed() const { return eventNumber_ - 1; }

private:
    struct Snapshot {
        GameState state;
        qint64 pictureKey;
    };

    // What the player knows about the game in progress.
    struct Model {
        int turnIndex = 0;
        // Every answer since the new game was the score of the guess against the current secret.
        bool honest = true;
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

    void useButton(QPushButton* button, bool byKeyboard);
    void expectButtonEffect(QPushButton* button, const Snapshot& before);
    void typeCharacters(const std::u32string& characters);
    std::u32string drawSecretText();
    bool reachable(const QWidget* widget) const;
    void settle();

    Snapshot snapshot() const;
    void expectGameUnchanged(const Snapshot& before, const char* event);
    void expectPictureUnchanged(const Snapshot& before, const char* event);
    void checkInvariants();
    void checkLists();
    void checkPicture();
    void fail(const std::string& rule);

    std::optional<Code> codeOfSecret(const ShortText& secret) const;
    std::optional<Score> honestScore(const GameState& state) const;
    int buttonNumber(const QPushButton* button) const;
    int draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(eventRandom_); }
    void note(const std::string& kind, const std::string& detail);

    const ProgramDescription& program_;
    const std::uint64_t seed_;
    FixedSeedRandom gameRandom_;
    std::mt19937_64 eventRandom_;
    int quitCount_ = 0;
    MainWindow window_;
    Model model_;

    long eventNumber_ = 0;
    std::deque<std::string> recentEvents_;
    std::map<std::string, long> eventCounts_;
    long honestVictories_ = 0;
    std::optional<std::string> failure_;
};

} // namespace quaddig::soak
