#include "random_play.h"

#include "display/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <sstream>

namespace quaddig::soak {
namespace {

constexpr std::size_t recentEventsKept = 12;
constexpr QSize normalWindowSize{962, 887};

// Characters a user may type or paste: digits most of all, the placeholder's X, Latin, Cyrillic
// and CJK letters, full-width and Arabic-Indic digits, a combining accent, an emoji beyond the
// 16-bit range, the replacement character and a space.
constexpr std::u32string_view typedCharacters = U"01234567890123456789XxaZ!БКя数１٣\u0301\U0001F600\uFFFD ";

bool isCodeOf(CodeSet set, Code code)
{
    return code.number() >= 0 && code.number() <= 9999 && (set == CodeSet::anyDigits || hasDistinctDigits(code));
}

bool sameState(const GameState& first, const GameState& second)
{
    const auto sameList = [](const CodeList& a, const CodeList& b) {
        return std::ranges::equal(a.firstSlots(a.capacity()), b.firstSlots(b.capacity()));
    };
    return first.guess == second.guess && first.secret == second.secret && first.respBulls == second.respBulls
        && first.respCows == second.respCows && first.scoreBulls == second.scoreBulls
        && first.scoreCows == second.scoreCows && first.turnIndex == second.turnIndex
        && first.customMode == second.customMode && first.pendingNote == second.pendingNote
        && first.guessDigits == second.guessDigits && first.candidateCount == second.candidateCount
        && first.survivorCount == second.survivorCount && sameList(first.candidateList, second.candidateList)
        && sameList(first.survivorList, second.survivorList);
}

Colour cellCentre(const QImage& image, int codeNumber)
{
    const int x = 8 * (codeNumber / 100) + 10 + 3;
    const int y = 8 * (codeNumber % 100) + 10 + 3;
    const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

QString responseCaption(Score response)
{
    return QStringLiteral("Б= %1  К= %2").arg(response.bulls).arg(response.cows);
}

std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

} // namespace

RandomPlay::RandomPlay(const ProgramDescription& program, std::uint64_t seed)
    : program_(program),
      seed_(seed),
      gameRandom_(seed),
      eventRandom_(seed ^ 0x5eed5eed5eed5eedULL),
      window_(program, gameRandom_, [this] { ++quitCount_; })
{
}

std::optional<std::string> RandomPlay::play(long eventCount)
{
    if (!start())
        return failure_;
    for (eventNumber_ = 1; eventNumber_ <= eventCount && !failure_; ++eventNumber_) {
        playOneEvent();
        if (!failure_)
            checkInvariants();
    }
    return failure_;
}

bool RandomPlay::start()
{
    note("start", "show the window");
    window_.show();
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_))
        fail("the window never became active");
    settle();
    if (QApplication::focusWidget() != window_.responseButton(1))
        fail("at start the focus is not on \"Б= 0  К= 0\"");
    checkInvariants();
    return !failure_;
}

void RandomPlay::playOneEvent()
{
    // Weights of the kinds of event, in the order of the cases below.
    static const std::discrete_distribution<int> kinds{40, 6, 5, 3, 8, 2, 8, 6, 3, 2};
    switch (std::discrete_distribution<int>(kinds)(eventRandom_)) {
    case 0: return answerEvent();
    case 1: return clickEvent(window_.newGameButton());
    case 2: return clickEvent(window_.randomButton());
    case 3: return clickEvent(window_.customToggle());
    case 4: return typeSecretEvent();
    case 5: return pasteEvent();
    case 6: return keyEvent();
    case 7: return repaintEvent();
    case 8: return resizeEvent();
    default: return minimiseAndRestoreEvent();
    }
}

// Mostly the honest answer while the secret is a code; else any of the fourteen.
void RandomPlay::answerEvent()
{
    const auto honest = honestScore(window_.game().state());
    int number = 1 + draw(MainWindow::responseButtonCount);
    if (honest && draw(4) != 0) {
        for (int candidate = 1; candidate <= MainWindow::responseButtonCount; ++candidate)
            if (window_.responseButton(candidate)->text() == responseCaption(*honest))
                number = candidate;
    }
    clickEvent(window_.responseButton(number));
}

void RandomPlay::clickEvent(QPushButton* button)
{
    note("click", quoted(button->text()));
    if (reachable(button))
        useButton(button, false);
}

void RandomPlay::useButton(QPushButton* button, bool byKeyboard)
{
    const Snapshot before = snapshot();
    const bool enabled = button->isEnabled();
    if (byKeyboard)
        QTest::keyClick(button, Qt::Key_Space);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    settle();
    if (enabled)
        expectButtonEffect(button, before);
    else
        expectGameUnchanged(before, "a click on a disabled button");
}

void RandomPlay::expectButtonEffect(QPushButton* button, const Snapshot& before)
{
    const GameState& state = window_.game().state();
    if (const int number = buttonNumber(button); number == MainWindow::responseButtonCount) {
        expectGameUnchanged(before, "\"Б= 4  К= 0\"");
        if (honestScore(before.state) == Score{4, 0} && model_.honest)
            ++honestVictories_;
    } else if (number != 0) {
        const Score answer{state.respBulls, state.respCows};
        if (state.turnIndex != before.state.turnIndex + 1 || button->text() != responseCaption(answer))
            fail("an answer did not make one turn with the answer clicked");
        model_.honest = model_.honest && honestScore(before.state) == answer;
        ++model_.turnIndex;
    } else if (button == window_.newGameButton()) {
        if (state.turnIndex != 0 || state.secret != ShortText(window_.entryField()->text().toStdU32String()))
            fail("\"New game\" did not start a game with the entry field's text as the secret");
        model_ = {0, true};
    } else if (button == window_.randomButton()) {
        if (state.customMode || window_.entryField()->text().toStdU32String() != state.secret.characters()
            || !window_.newGameButton()->isEnabled() || !codeOfSecret(state.secret))
            fail("\"Random\" did not show a secret code in the entry field, custom mode off");
        model_.honest = model_.honest && model_.turnIndex == 0;
    } else if (button == window_.customToggle()) {
        if (state.customMode == before.state.customMode
            || button->text() != (state.customMode ? QStringLiteral("Custom on") : QStringLiteral("Custom off"))
            || window_.entryField()->isEnabled() == state.customMode)
            fail("the toggle did not switch custom mode with its caption and the entry field");
    }
}

void RandomPlay::typeSecretEvent()
{
    const std::u32string characters = drawSecretText();
    note("type", quoted(QString::fromStdU32String(characters)) + " into the entry field");
    QLineEdit* entry = window_.entryField();
    if (!reachable(entry))
        return;
    const Snapshot before = snapshot();
    QTest::mouseClick(entry, Qt::LeftButton);
    if (QApplication::focusWidget() == entry) {
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        if (draw(4) == 0)
            QTest::keyClick(entry, Qt::Key_Backspace);
        typeCharacters(characters);
    }
    settle();
    expectGameUnchanged(before, "typing");
}

void RandomPlay::pasteEvent()
{
    std::u32string characters;
    for (int length = draw(12); length > 0; --length)
        characters += typedCharacters[std::size_t(draw(int(typedCharacters.size())))];
    note("paste", quoted(QString::fromStdU32String(characters)));
    QLineEdit* entry = window_.entryField();
    if (!reachable(entry))
        return;
    const Snapshot before = snapshot();
    QApplication::clipboard()->setText(QString::fromStdU32String(characters));
    QTest::mouseClick(entry, Qt::LeftButton);
    if (QApplication::focusWidget() == entry)
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    settle();
    expectGameUnchanged(before, "pasting");
}

// Half of the time a code of the program's set, else up to six characters of any kind.
std::u32string RandomPlay::drawSecretText()
{
    if (draw(2) == 0) {
        const auto codes = codesOf(program_.rules.codeSet);
        return codes[std::size_t(draw(int(codes.size())))].text().characters();
    }
    std::u32string characters;
    for (int length = draw(7); length > 0; --length)
        characters += typedCharacters[std::size_t(draw(int(typedCharacters.size())))];
    return characters;
}

void RandomPlay::typeCharacters(const std::u32string& characters)
{
    QLineEdit* entry = window_.entryField();
    for (char32_t character : characters) {
        const QString text = QString::fromStdU32String(std::u32string(1, character));
        const bool digit = character >= U'0' && character <= U'9';
        const auto key = digit ? Qt::Key(Qt::Key_0 + int(character - U'0')) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, entry, key, text, Qt::NoModifier);
    }
}

// Escape, Space, Tab or Shift+Tab where the focus is.
void RandomPlay::keyEvent()
{
    static constexpr std::array keys{Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab};
    const Qt::Key key = keys[std::size_t(draw(int(keys.size())))];
    QWidget* focused = QApplication::focusWidget();
    note("key", QKeySequence(key).toString().toStdString() + " on "
                    + (focused ? focused->objectName().toStdString() : std::string("the window")));
    if (QApplication::activeWindow() != &window_)
        return;
    QWidget* receiver = focused ? focused : &window_;
    auto* focusedButton = qobject_cast<QPushButton*>(focused);
    if (key == Qt::Key_Space && focusedButton)
        return useButton(focusedButton, true);
    const Snapshot before = snapshot();
    const int quitsBefore = quitCount_;
    QTest::keyClick(receiver, key);
    settle();
    if (key == Qt::Key_Escape) {
        const bool ends = receiver == &window_ || receiver == window_.responseButton(1)
            || receiver == window_.responseButton(MainWindow::responseButtonCount)
            || receiver == window_.newGameButton();
        if ((quitCount_ - quitsBefore == 1) != ends)
            fail(ends ? "Escape did not end the program" : "Escape ended the program");
    }
    expectGameUnchanged(before, "a key");
}

void RandomPlay::repaintEvent()
{
    const QRect area(draw(1000), draw(900), 1 + draw(1000), 1 + draw(900));
    note("repaint", std::to_string(area.width()) + "x" + std::to_string(area.height()));
    const Snapshot before = snapshot();
    if (draw(2) == 0)
        window_.repaint(area);
    else
        window_.repaint();
    settle();
    expectGameUnchanged(before, "a repaint");
    expectPictureUnchanged(before, "a repaint");
}

void RandomPlay::resizeEvent()
{
    const QSize size = draw(2) == 0 ? normalWindowSize : QSize(100 + draw(1400), 100 + draw(1100));
    note("resize", std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const Snapshot before = snapshot();
    window_.resize(size);
    settle();
    expectGameUnchanged(before, "a resize");
    expectPictureUnchanged(before, "a resize");
}

void RandomPlay::minimiseAndRestoreEvent()
{
    note("minimise and restore", "");
    const Snapshot before = snapshot();
    window_.showMinimized();
    settle();
    window_.showNormal();
    window_.activateWindow();
    settle();
    expectGameUnchanged(before, "minimising and restoring");
    expectPictureUnchanged(before, "minimising and restoring");
}

// A person can click only what the window shows.
bool RandomPlay::reachable(const QWidget* widget) const
{
    return window_.rect().contains(widget->geometry().center());
}

void RandomPlay::settle()
{
    QCoreApplication::processEvents();
}

RandomPlay::Snapshot RandomPlay::snapshot() const
{
    return {window_.game().state(), window_.canvas().image().cacheKey()};
}

void RandomPlay::expectGameUnchanged(const Snapshot& before, const char* event)
{
    if (!sameState(before.state, window_.game().state()))
        fail(std::string(event) + " changed the game");
}

void RandomPlay::expectPictureUnchanged(const Snapshot& before, const char* event)
{
    // An image that nothing wrote to keeps its cache key.
    if (window_.canvas().image().cacheKey() != before.pictureKey)
        fail(std::string(event) + " drew on the picture");
}

void RandomPlay::checkInvariants()
{
    const GameState& state = window_.game().state();
    if (state.turnIndex != model_.turnIndex)
        fail("the game lost count of its turns: " + std::to_string(state.turnIndex) + " instead of "
             + std::to_string(model_.turnIndex));
    if (window_.entryField()->text().toStdU32String().size() > 4)
        fail("the entry field holds more than four characters");
    checkLists();
    checkPicture();
}

void RandomPlay::checkLists()
{
    const GameState& state = window_.game().state();
    const CodeSet set = program_.rules.codeSet;
    const int capacity = program_.rules.listCapacity;
    if (state.turnIndex == 0) {
        if (state.candidateCount != codeSetSize(set) || state.survivorCount != codeSetSize(set))
            fail("before the first answer the counts are not the size of the code set");
        return;
    }
    if (state.candidateCount < 0 || state.candidateCount > capacity || state.survivorCount != state.candidateCount)
        fail("counts outside the lists: " + std::to_string(state.candidateCount) + " and "
             + std::to_string(state.survivorCount) + " of " + std::to_string(capacity));
    const auto inPlayOrder = [set](std::span<const Code> codes) {
        const auto notAscending = [](Code a, Code b) { return a.number() >= b.number(); };
        return std::ranges::all_of(codes, [set](Code code) { return isCodeOf(set, code); })
            && std::ranges::adjacent_find(codes, notAscending) == codes.end();
    };
    const auto candidates = state.candidateList.firstSlots(state.candidateCount);
    if (!inPlayOrder(candidates))
        fail("the codes in play are not codes of the set in ascending order");
    // Quaddig's first turn fills candidateList alone; survivorList holds the codes in play from the
    // second turn on.
    const int firstTurnFillingBoth = set == CodeSet::distinctDigits ? 2 : 1;
    if (state.turnIndex >= firstTurnFillingBoth && !inPlayOrder(state.survivorList.firstSlots(state.survivorCount)))
        fail("survivorList does not hold codes of the set in ascending order");
    const auto secret = codeOfSecret(state.secret);
    if (model_.honest && secret
        && !std::ranges::binary_search(candidates, secret->number(), {}, [](Code code) { return code.number(); }))
        fail("after honest answers the secret " + secret->text().utf8() + " is out of play");
}

// Before the first answer the board is the code set in sky blue; after the answer to each of the
// first eight guesses the cells of that turn's colour are exactly the codes in play.
void RandomPlay::checkPicture()
{
    const GameState& state = window_.game().state();
    const QImage& image = window_.canvas().image();
    std::vector<bool> expected(10000);
    Colour colour = palette::skyBlue;
    if (state.turnIndex == 0) {
        for (Code code : codesOf(program_.rules.codeSet))
            expected[std::size_t(code.number())] = true;
    } else if (const auto turnColour = turnColourOf(state.turnIndex - 1)) {
        colour = *turnColour;
        for (Code code : state.candidateList.firstSlots(state.survivorCount))
            expected[std::size_t(code.number())] = true;
    } else {
        return;
    }
    for (int number = 0; number < 10000; ++number) {
        const Colour seen = cellCentre(image, number);
        const bool wrong = state.turnIndex == 0 ? seen != (expected[std::size_t(number)] ? colour : palette::black)
                                                : (seen == colour) != expected[std::size_t(number)];
        if (wrong) {
            fail("the cell of " + codeText(number).utf8() + " does not show whether the code is in play");
            return;
        }
    }
}

void RandomPlay::fail(const std::string& rule)
{
    if (failure_)
        return;
    std::ostringstream report;
    report << program_.title << ", seed " << seed_ << ", event " << eventNumber_ << ": " << rule
           << "\n  state: turn " << window_.game().state().turnIndex << ", secret "
           << window_.game().state().secret << ", guess " << window_.game().state().guess << ", counts "
           << window_.game().state().candidateCount << '/' << window_.game().state().survivorCount
           << "\n  events up to it:";
    for (const std::string& event : recentEvents_)
        report << "\n    " << event;
    failure_ = report.str();
}

std::optional<Code> RandomPlay::codeOfSecret(const ShortText& secret) const
{
    if (secret.length() != 4)
        return std::nullopt;
    int number = 0;
    for (int position = 1; position <= 4; ++position) {
        const char32_t character = secret.at(position);
        if (character < U'0' || character > U'9')
            return std::nullopt;
        number = number * 10 + int(character - U'0');
    }
    if (!isCodeOf(program_.rules.codeSet, Code(number)))
        return std::nullopt;
    return Code(number);
}

std::optional<Score> RandomPlay::honestScore(const GameState& state) const
{
    const auto secret = codeOfSecret(state.secret);
    if (!secret)
        return std::nullopt;
    return scoreCodes(state.guess, *secret);
}

int RandomPlay::buttonNumber(const QPushButton* button) const
{
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
        if (window_.responseButton(number) == button)
            return number;
    return 0;
}

void RandomPlay::note(const std::string& kind, const std::string& detail)
{
    ++eventCounts_[kind == "click" ? kind + ' ' + detail : kind];
    recentEvents_.push_back(std::to_string(eventNumber_) + ": " + kind + ' ' + detail);
    if (recentEvents_.size() > recentEventsKept)
        recentEvents_.pop_front();
}

} // namespace quaddig::soak
