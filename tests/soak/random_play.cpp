/*
 * Plays a seeded random sequence of user events on the game's window and holds the window against
 * a reference model after each one. An event goes to the window first and is settled; then the
 * model makes the same move, or the game is required to have stayed as it was. That order matters
 * because window and model share one source of drawn numbers, and the model's move shows whether
 * the game drew what the rules ask. State, controls and pixels are then compared, with the
 * costlier checks at intervals. The first broken rule becomes the report that ends the run,
 * together with the latest events.
 */
#include "random_play.h"

#include "display/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace quaddig::soak {
namespace {

// The length of the event history in a failure report; note() drops the oldest event beyond it.
constexpr std::size_t recentEventsKept = 12;
// Half of the resizes come back to this size, so that a run does not stay in windows too small to
// reach the buttons.
constexpr QSize normalWindowSize{962, 887};
// The size of the model's picture. checkWholePicture reads it at each coordinate of the window's
// picture, so it must not be smaller than that one.
constexpr QSize pictureSize{1100, 1100};
// How often the whole picture and what the window shows are compared, in events.
constexpr long wholePictureInterval = 64;
// How often, on average, a few cells' tooltips are read, in events.
constexpr int toolTipInterval = 4;
// Counted in whole characters, not in QString's 16-bit units: an emoji takes one of the four
// places although QString stores it as two units.
constexpr int entryLength = 4;

// Characters a user may type or paste: digits most of all, the placeholder's X, Latin, Cyrillic
// and CJK letters, full-width and Arabic-Indic digits, a combining accent, an emoji beyond the
// 16-bit range, the replacement character and a space.
constexpr std::u32string_view typedCharacters = U"01234567890123456789XxaZ!БКя数１٣\u0301\U0001F600\uFFFD ";
// A paste may also bring control characters along: line breaks, a tab, DEL and a C1 control.
constexpr std::u32string_view pastedCharacters =
    U"01234567890123456789XxaZ!БКя数１٣\u0301\U0001F600\uFFFD \n\r\t\u007f\u0085";

// Any code set other than distinctDigits gets the second set of rules, so a new code set needs a
// case of its own here.
const ModelRules& modelRulesOf(const ProgramDescription& program)
{
    return program.rules.codeSet == CodeSet::distinctDigits ? quaddigModelRules : quaddig2ModelRules;
}

std::string describe(Colour colour)
{
    return '(' + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " + std::to_string(colour.blue)
        + ')';
}

// Drops the alpha byte, so two pixels that differ only in alpha compare as equal.
Colour colourOf(QRgb pixel)
{
    return {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))};
}

// Reads the pixels of a 32-bit image, looked up once: the checks read millions of them.
class Pixels {
public:
    // Keeps a bare pointer into the image's data: the image has to outlive this object and must
    // not be written to or reassigned meanwhile. Its pixels must be 32 bits wide, which is not
    // checked here.
    explicit Pixels(const QImage& image) : bits_(image.constBits()), stride_(image.bytesPerLine()) {}
    // The stride is in bytes, so the row is found on the byte pointer before the cast to whole
    // pixels. Nothing checks the range: x and y have to lie inside the image.
    Colour at(int x, int y) const { return colourOf(reinterpret_cast<const QRgb*>(bits_ + y * stride_)[x]); }

private:
    const uchar* bits_;
    qsizetype stride_;
};

// Whether a list slot holds the code that the model writes as `text`.
bool holds(Code code, const std::string& text)
{
    // Positions count from 1 and the text from 0, so position 1 is held against text[0]. The text
    // must have at least four characters.
    for (int position = 1; position <= 4; ++position)
        if (char('0' + code.digitAt(position)) != text[std::size_t(position - 1)])
            return false;
    return true;
}

std::string utf8(const std::u32string& text)
{
    return QString::fromStdU32String(text).toStdString();
}

bool isControlCharacter(char32_t character)
{
    // Two ranges: everything below the space, and DEL up to U+009F. The no-break space U+00A0 is
    // the first character after the second range and counts as text.
    return character < U' ' || (character >= U'\u007f' && character < U'\u00a0');
}

// The field's text once `inserted` replaces its selection, or goes in at the cursor: a typed
// character only when it fits, a paste as many of its characters as fit once its control
// characters are dropped.
std::u32string textAfterInsert(const QLineEdit* field, std::u32string inserted, bool paste)
{
    const QString text = field->text();
    // selectionStart() is -1 without a selection, hence the choice. Both positions count 16-bit
    // units, so the text is cut as a QString and only its parts are turned into whole characters
    // for counting.
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int replaced = field->hasSelectedText() ? int(field->selectedText().size()) : 0;
    const std::u32string before = text.left(start).toStdU32String();
    const std::u32string after = text.mid(start + replaced).toStdU32String();
    // The inner minimum keeps this unsigned subtraction from wrapping round if the field ever held
    // more than four characters. Example: with "12" in the field and nothing selected there is
    // room for 2, so pasting "3", a line break and "45" first becomes "345", then "34", and the
    // field ends as "1234".
    const std::size_t room = std::size_t(entryLength) - std::min(std::size_t(entryLength), before.size() + after.size());
    if (paste) {
        // Control characters go before the cut, so they take up none of the room.
        std::erase_if(inserted, isControlCharacter);
        inserted = inserted.substr(0, room);
    } else if (inserted.size() > room)
        return text.toStdU32String();
    // With nothing inserted this is the text without its selection, which is how a Backspace over
    // a selection is modelled.
    return before + inserted + after;
}

bool isCodeOf(CodeSet set, Code code)
{
    // The range is tested first, so that hasDistinctDigits only sees numbers of at most four
    // digits. 1123 passes for anyDigits and fails for a set of distinct digits.
    return code.number() >= 0 && code.number() <= 9999 && (set == CodeSet::anyDigits || hasDistinctDigits(code));
}

bool sameState(const GameState& first, const GameState& second)
{
    // Compares the lists over their whole capacity and not just up to their counts, so a write to
    // a slot beyond the count also shows as a change.
    const auto sameList = [](const CodeList& a, const CodeList& b) {
        return std::ranges::equal(a.firstSlots(a.capacity()), b.firstSlots(b.capacity()));
    };
    // The fields are listed by hand: one that is added to GameState goes unwatched by
    // expectGameUnchanged until it is added here.
    return first.guess == second.guess && first.secret == second.secret && first.respBulls == second.respBulls
        && first.respCows == second.respCows && first.scoreBulls == second.scoreBulls
        && first.scoreCows == second.scoreCows && first.turnIndex == second.turnIndex
        && first.customMode == second.customMode && first.pendingNote == second.pendingNote
        && first.guessDigits == second.guessDigits && first.candidateCount == second.candidateCount
        && first.survivorCount == second.survivorCount && sameList(first.candidateList, second.candidateList)
        && sameList(first.survivorList, second.survivorList);
}

QString responseCaption(Score response)
{
    // The two spaces before "К=" matter: answerEvent finds the honest button by comparing this
    // text with the button's caption.
    return QStringLiteral("Б= %1  К= %2").arg(response.bulls).arg(response.cows);
}

// Whether `keys` are among the platform's keys of `commands`, which a focused entry field keeps.
bool isStandardKey(const QKeySequence& keys, std::initializer_list<QKeySequence::StandardKey> commands)
{
    // The bindings depend on the platform, so the same keys can belong to the entry field on one
    // system and to the game on another.
    return std::ranges::any_of(commands, [&keys](QKeySequence::StandardKey command) {
        return QKeySequence::keyBindings(command).contains(keys);
    });
}

std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

} // namespace

// Two random streams come from the one seed: draws_ feeds the game and the model, eventRandom_
// picks the events, so choosing an event does not use up a number meant for the game. The callback
// only counts requests to quit, which lets keyEvent check Escape and the run go on after it.
RandomPlay::RandomPlay(const ProgramDescription& program, std::uint64_t seed, StrategyKind strategy)
    : program_(program),
      seed_(seed),
      draws_(seed),
      eventRandom_(seed ^ 0x5eed5eed5eed5eedULL),
      window_(program, draws_, [this] { ++quitCount_; }),
      expectedPicture_(pictureSize, palette::silver),
      model_(modelRulesOf(program), draws_, expectedPicture_),
      strategy_(strategy)
{
    // Window and model must guess by the same strategy, or their guesses part ways; both are told
    // before start() shows the window.
    window_.chooseStrategy(strategy);
    model_.useStrategy(strategy);
}

// Gives nothing when all events passed, else the report of the first failure. fail() writes the
// event's number into the report at once, so the loop's last increment does not change it.
std::optional<std::string> RandomPlay::play(long eventCount)
{
    if (!start())
        return failure_;
    for (eventNumber_ = 1; eventNumber_ <= eventCount && !failure_; ++eventNumber_) {
        const Snapshot before = snapshot();
        // Cleared before each event; a handler sets them only when its move made the model paint.
        // If modelDrew_ stays false, checkAgainstModel requires the window's picture to be
        // untouched.
        modelDrew_ = modelDrewAgain_ = false;
        playOneEvent();
        if (!failure_)
            checkAgainstModel(before);
        if (!failure_ && draw(toolTipInterval) == 0)
            checkToolTips();
        // After an undo or redo that moved, the whole picture is compared at once: checkDrawnMove
        // looks at one pixel per cell and the texts of the last move, and would miss something
        // left standing elsewhere.
        if (!failure_ && (modelDrewAgain_ || eventNumber_ % wholePictureInterval == 0))
            checkWholePicture();
        if (!failure_ && eventNumber_ % wholePictureInterval == 0)
            checkWhatTheWindowShows();
    }
    // Covers the events since the last full comparison: of 100 events, the loop compares
    // everything after number 64 and this does it after number 100.
    if (!failure_) {
        checkWholePicture();
        checkWhatTheWindowShows();
    }
    return failure_;
}

bool RandomPlay::start()
{
    note("start", "show the window");
    window_.show();
    window_.activateWindow();
    // The key events send nothing while the window is inactive, so a run without activation would
    // test much less than it seems to.
    if (!QTest::qWaitForWindowActive(&window_))
        fail("the window never became active");
    settle();
    if (QApplication::focusWidget() != window_.responseButton(1))
        fail("at start the focus is not on \"Б= 0  К= 0\"");
    // The model paints only after the window has, as it does for every later move.
    model_.firstPaint();
    modelDrew_ = true;
    // The snapshot is read only when the model drew nothing. modelDrew_ is set here, so one taken
    // after the first paint will do.
    checkAgainstModel(snapshot());
    checkWholePicture();
    return !failure_;
}

void RandomPlay::playOneEvent()
{
    // Weights of the kinds of event, in the order of the cases below.
    static const std::discrete_distribution<int> kinds{40, 6, 5, 3, 8, 2, 8, 6, 3, 2, 6, 4, 2, 3};
    // Drawing changes a distribution, so each call draws from a copy of the constant one. The
    // weights add up to 98, which makes an answer come up 40 times in 98. A weight added without a
    // case would fall to the default.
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
    case 9: return minimiseAndRestoreEvent();
    case 10: return undoEvent();
    case 11: return redoEvent();
    case 12: return copyEvent();
    default: return changeAnswerEvent();
    }
}

// Mostly the honest answer while the secret is a code; else any of the fourteen.
void RandomPlay::answerEvent()
{
    const auto honest = honestScore(window_.game().state());
    // Button numbers start at 1. This random pick stays when the secret is no code, in one of four
    // cases when it is, and when no caption matches the honest score.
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
    // Noted before the test of reach, so the counts include clicks that a small window kept from
    // happening.
    note("click", quoted(button->text()));
    if (reachable(button))
        useButton(button, false);
}

void RandomPlay::useButton(QPushButton* button, bool byKeyboard)
{
    const Snapshot before = snapshot();
    // Read before the press, because the press itself may enable or disable the button.
    const bool enabled = button->isEnabled();
    if (byKeyboard)
        QTest::keyClick(button, Qt::Key_Space);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    // The window has to finish its move before the model makes the same one, as both work on the
    // numbers in draws_.
    settle();
    if (enabled) {
        moveModel(button);
        expectButtonEffect(button, before);
    } else {
        expectGameUnchanged(before, "a click on a disabled button");
    }
}

// Repeats on the model what the press did to the window. Only victory, an answer and a new game
// set modelDrew_; a random secret or a switch of custom mode must leave the picture alone.
void RandomPlay::moveModel(QPushButton* button)
{
    if (const int number = buttonNumber(button); number == MainWindow::responseButtonCount) {
        model_.victory();
        modelDrew_ = true;
    } else if (number != 0) {
        // The answer is read from the caption itself. Split at single spaces, "Б= 1  К= 2" gives
        // "Б=", "1", an empty part, "К=" and "2": part 1 is the bulls and the last part the cows.
        const QString caption = button->text();
        model_.answer(caption.section(' ', 1, 1).toInt(), caption.section(' ', -1).toInt());
        modelDrew_ = true;
    } else if (button == window_.newGameButton()) {
        // The model's own copy of the entry text is used, which insertIntoEntry keeps in step with
        // the field.
        model_.newGame(model_.entryText);
        modelDrew_ = true;
    } else if (button == window_.randomButton()) {
        model_.randomSecret();
    } else if (button == window_.customToggle()) {
        model_.toggleCustomMode();
    }
}

void RandomPlay::expectButtonEffect(QPushButton* button, const Snapshot& before)
{
    // Counts a victory only if the guess on show before the press was the secret itself and all
    // answers of the game fit that secret. The score has to come from the earlier state, as the
    // press has already changed the game.
    if (buttonNumber(button) == MainWindow::responseButtonCount && honestScore(before.state) == Score{4, 0} && honest())
        ++honestVictories_;
}

void RandomPlay::typeSecretEvent()
{
    const std::u32string characters = drawSecretText();
    note("type", quoted(QString::fromStdU32String(characters)) + " into the entry field");
    QLineEdit* entry = window_.entryField();
    if (!reachable(entry))
        return;
    const Snapshot before = snapshot();
    // The click is there to give the field the focus. If the focus does not arrive, nothing is
    // typed and the event only checks that the game stayed the same.
    QTest::mouseClick(entry, Qt::LeftButton);
    if (QApplication::focusWidget() == entry) {
        // Selects the old text, so that the first character typed replaces it.
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        if (draw(4) == 0)
            insertIntoEntry(U"", Insertion::selectionDeleted, [entry] { QTest::keyClick(entry, Qt::Key_Backspace); });
        typeCharacters(characters);
    }
    settle();
    // Typing may change the field but not the game: the model takes the text over only when a new
    // game starts.
    expectGameUnchanged(before, "typing");
}

void RandomPlay::pasteEvent()
{
    std::u32string characters;
    // 0 to 11 characters, so a paste may be empty or far longer than the field takes.
    for (int length = draw(12); length > 0; --length)
        characters += pastedCharacters[std::size_t(draw(int(pastedCharacters.size())))];
    note("paste", quoted(QString::fromStdU32String(characters)));
    QLineEdit* entry = window_.entryField();
    if (!reachable(entry))
        return;
    const Snapshot before = snapshot();
    QApplication::clipboard()->setText(QString::fromStdU32String(characters));
    QTest::mouseClick(entry, Qt::LeftButton);
    if (QApplication::focusWidget() == entry) {
        // Where the paste goes: at the start, at the end, or over the whole text.
        static constexpr std::array places{Qt::Key_Home, Qt::Key_End, Qt::Key_A};
        const Qt::Key place = places[std::size_t(draw(int(places.size())))];
        // Only Ctrl+A selects, so the paste replaces the text there; after Home or End it can only
        // fill the room that is left.
        QTest::keyClick(entry, place, place == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
        insertIntoEntry(characters, Insertion::pasted,
                        [entry] { QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier); });
    }
    settle();
    expectGameUnchanged(before, "pasting");
}

// Half of the time a code of the program's set, else up to six characters of any kind.
std::u32string RandomPlay::drawSecretText()
{
    // Whole codes are drawn half of the time because honest answers, and the checks that rest on
    // them, need a secret that is a code.
    if (draw(2) == 0) {
        const auto codes = codesOf(program_.rules.codeSet);
        return codes[std::size_t(draw(int(codes.size())))].text().characters();
    }
    std::u32string characters;
    // 0 to 6 characters: more than four make the field refuse the rest, and none leaves the old
    // text selected.
    for (int length = draw(7); length > 0; --length)
        characters += typedCharacters[std::size_t(draw(int(typedCharacters.size())))];
    return characters;
}

void RandomPlay::typeCharacters(const std::u32string& characters)
{
    QLineEdit* entry = window_.entryField();
    // Each character is a keystroke with its own check. For "12345" in an emptied field, four go
    // in and the fifth has to leave "1234" as it is.
    for (char32_t character : characters) {
        const QString text = QString::fromStdU32String(std::u32string(1, character));
        const bool digit = character >= U'0' && character <= U'9';
        // Only digits are sent with their real key; for the others the event's text carries the
        // character. A character beyond 16 bits travels as one keystroke with a text of two units.
        const auto key = digit ? Qt::Key(Qt::Key_0 + int(character - U'0')) : Qt::Key_unknown;
        insertIntoEntry(std::u32string(1, character), Insertion::typed,
                        [&] { QTest::sendKeyEvent(QTest::Click, entry, key, text, Qt::NoModifier); });
    }
}

// Checks one keystroke that changes the entry field against the field's rule: at most four
// characters, a refused keystroke changing nothing and a paste inserting what fits. A keystroke
// that goes in, and any paste, is an edit: what was taken back can no longer be given again.
void RandomPlay::insertIntoEntry(const std::u32string& characters, Insertion insertion,
                                 const std::function<void()>& keystroke)
{
    QLineEdit* entry = window_.entryField();
    // Worked out before the keystroke, because it depends on the selection and cursor that the
    // keystroke changes.
    const std::u32string expected = textAfterInsert(entry, characters, insertion != Insertion::typed);
    const std::u32string before = entry->text().toStdU32String();
    // Comparing texts is not enough: typing "5" over a selected "5" leaves the same text and is
    // still an edit.
    const bool edits = insertion == Insertion::pasted || entry->hasSelectedText() || expected != before;
    keystroke();
    if (entry->text().toStdU32String() != expected)
        fail("the entry field went from \"" + utf8(before) + "\" to \"" + entry->text().toStdString() + "\" instead of \""
             + utf8(expected) + '"');
    // The model gets the expected text and not the one seen, so it stays independent of the field.
    model_.entryText = expected;
    if (edits)
        model_.entryEdited();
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
    // Space on a button presses it and may change the game, so it goes the way of a click, with
    // the model moving too.
    if (key == Qt::Key_Space && focusedButton)
        return useButton(focusedButton, true);
    const Snapshot before = snapshot();
    const int quitsBefore = quitCount_;
    // In the entry field a Space is a typed character and falls under the field's rule: it goes in
    // when there is room and is refused otherwise.
    if (key == Qt::Key_Space && focused == window_.entryField())
        insertIntoEntry(U" ", Insertion::typed, [receiver, key] { QTest::keyClick(receiver, key); });
    else
        QTest::keyClick(receiver, key);
    settle();
    if (key == Qt::Key_Escape) {
        // Escape has to end the program from the window itself, the first and the last answer
        // button and "New game", and from nowhere else.
        const bool ends = receiver == &window_ || receiver == window_.responseButton(1)
            || receiver == window_.responseButton(MainWindow::responseButtonCount)
            || receiver == window_.newGameButton();
        // Where Escape is to end the program, exactly one call of the quit callback is required.
        if ((quitCount_ - quitsBefore == 1) != ends)
            fail(ends ? "Escape did not end the program" : "Escape ended the program");
    }
    expectGameUnchanged(before, "a key");
}

void RandomPlay::repaintEvent()
{
    // Width and height start at 1, so the area is never empty; it may reach past the window's
    // edge.
    const QRect area(draw(1000), draw(900), 1 + draw(1000), 1 + draw(900));
    note("repaint", std::to_string(area.width()) + "x" + std::to_string(area.height()));
    const Snapshot before = snapshot();
    if (draw(2) == 0)
        window_.repaint(area);
    else
        window_.repaint();
    settle();
    expectGameUnchanged(before, "a repaint");
    // A repaint may only show the stored picture again. Drawing into it, even with equal pixels,
    // would fail here.
    expectPictureUnchanged(before, "a repaint");
}

void RandomPlay::resizeEvent()
{
    // The random sizes run from 100 to 1499 wide and 100 to 1199 high: small ones put buttons out
    // of reach, and large ones show background beyond the 1100 pixels of the model's picture.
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
    // Asks for activation again after the restore, since later key events are dropped while the
    // window is inactive.
    window_.activateWindow();
    settle();
    expectGameUnchanged(before, "minimising and restoring");
    expectPictureUnchanged(before, "minimising and restoring");
}

void RandomPlay::undoEvent()
{
    historyKeyEvent("undo", QKeySequence(Qt::CTRL | Qt::Key_Z), &ReferenceModel::undo);
}

void RandomPlay::redoEvent()
{
    const QKeySequence keys = draw(2) == 0 ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) : QKeySequence(Qt::CTRL | Qt::Key_Y);
    historyKeyEvent("redo", keys, &ReferenceModel::redo);
}

// Undo or redo by its keys. In the entry field the platform's keys of undo and redo are the
// field's own: they may change its text, which is an edit, and leave the game alone.
void RandomPlay::historyKeyEvent(const char* kind, const QKeySequence& keys, bool (ReferenceModel::*moveModel)())
{
    // Null means that the window is not active: no key is sent and the model must not move either.
    QWidget* receiver = keyReceiver(kind, keys);
    if (receiver == nullptr)
        return;
    const Snapshot before = snapshot();
    const std::u32string textBefore = model_.entryText;
    QTest::keySequence(receiver, keys);
    settle();
    if (receiver != window_.entryField() || !isStandardKey(keys, {QKeySequence::Undo, QKeySequence::Redo})) {
        // The model's own result says whether there was a move to take back or repeat. If there
        // was none, both flags are false and the picture has to stay untouched.
        modelDrew_ = modelDrewAgain_ = (model_.*moveModel)();
        return tally(std::string(kind) + (modelDrew_ ? ": a click moved" : ": nothing to move"));
    }
    tally(std::string(kind) + ": the entry field's own");
    expectGameUnchanged(before, "the entry field's own undo or redo");
    // Here the field's text is taken as it is, because the model does not follow the steps of the
    // field's own undo history.
    model_.entryText = window_.entryField()->text().toStdU32String();
    // An undo step that left the text as it was may still have been an edit: the model takes the
    // window's word for it.
    if (model_.entryText != textBefore || !window_.redoAction()->isEnabled())
        model_.entryEdited();
}

// A right-click on an answered log line, and one of the answers that "Change answer N" offers.
void RandomPlay::changeAnswerEvent()
{
    // A victory, kept as a move of kind 'v', answers one line more than the turn index counts:
    // turn index 3 with a victory gives 4 lines.
    const int answeredLines = model_.turnIndex + (std::ranges::count(model_.moves, 'v', &ModelMove::kind) > 0 ? 1 : 0);
    if (answeredLines == 0)
        return note("change answer", "no answer yet");
    const int line = 1 + draw(answeredLines);
    const QPoint point(850, 630 + 20 * (line - 1) + draw(20));
    note("change answer", std::to_string(line) + " at y " + std::to_string(point.y()));
    if (!window_.rect().contains(point) || window_.isMinimized())
        return;
    const Snapshot before = snapshot();
    QString chosen;
    const int pick = draw(1000);
    // Queued before the right-click is sent, because a menu that runs its own event loop holds up
    // sendEvent until it closes. The lambda writes to the local `chosen`, so it has to run before
    // this method returns.
    QTimer::singleShot(0, [&chosen, pick, line] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions())
            if (action->menu() != nullptr && action->text() == QStringLiteral("Change answer %1").arg(line)) {
                const QList<QAction*> choices = action->menu()->actions();
                // Wraps the pick into the list, which must hold at least one choice: pick 7 of
                // three choices takes index 1.
                QAction* choice = choices[pick % choices.size()];
                // The text is saved first, since triggering the choice changes the game.
                chosen = choice->text();
                choice->trigger();
            }
        // Closed whether or not the line was offered, so that the popup does not stay open for the
        // events that follow.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, window_.mapToGlobal(point));
    QApplication::sendEvent(&window_, &event);
    settle();
    window_.activateWindow();
    settle();
    // Nothing was chosen: no menu came up, or it had no submenu for this line. Then the game must
    // be as it was.
    if (chosen.isEmpty()) {
        tally("change answer: no other answer");
        return expectGameUnchanged(before, "a log line's menu without a change");
    }
    // A choice that starts with "Б= 1  К= 2: 37 " gives 1 bull and 2 cows here, and the count
    // further down reads 37, the first word after the colon.
    const QRegularExpressionMatch caption = QRegularExpression("^Б= (\\d)  К= (\\d): ").match(chosen);
    if (!caption.hasMatch())
        return fail("\"Change answer " + std::to_string(line) + "\" offers " + quoted(chosen));
    const int bulls = caption.captured(1).toInt();
    const int cows = caption.captured(2).toInt();
    note("changed to", quoted(chosen));
    // The window has already made the change; the model now makes it too and says whether it had
    // an answer on that line.
    if (!model_.changeAnswer(line, bulls, cows))
        return fail("the model has no answer on line " + std::to_string(line) + " to change");
    modelDrew_ = true;
    tally("change answer");
    // With no four bulls to stand beside them, the answers after the change leave exactly the
    // codes that the menu counted.
    const int counted = chosen.section(": ", 1).section(' ', 0, 0).toInt();
    if (std::ranges::count(model_.moves, 'v', &ModelMove::kind) == 0 && counted != model_.survivorCount)
        fail("the menu counted " + std::to_string(counted) + " codes for " + quoted(chosen) + ", the model keeps "
             + std::to_string(model_.survivorCount));
}

namespace {

// The game as Copy game gives it: the log's lines without the spaces at their ends, and
// "Victory!" as a last line while the victory text stands in the log.
QString copiedGame(const ModelState& model)
{
    QString text;
    // For a line of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the line
    // is copied as an empty one.
    for (const std::string& line : model.logLines)
        text += QString::fromStdString(line.substr(0, line.find_last_not_of(' ') + 1)) + u'\n';
    // The victory text is recognised by its place and its bold type, so moving it on the picture
    // means changing these numbers too.
    const bool victory = std::ranges::any_of(
        model.texts, [](const ModelText& written) { return written.x == 840 && written.y == 830 && written.bold; });
    return victory ? text + QStringLiteral("Victory!\n") : text;
}

} // namespace

// Ctrl+C: outside the entry field it copies the game, one line per guess and the victory; in the
// field it copies the field's selection, if any.
void RandomPlay::copyEvent()
{
    const QKeySequence keys(Qt::CTRL | Qt::Key_C);
    QWidget* receiver = keyReceiver("copy", keys);
    if (receiver == nullptr)
        return;
    const QLineEdit* entry = window_.entryField();
    // Put on the clipboard beforehand, so a copy that never happens is seen. The event number
    // makes it differ from the text of earlier events.
    const QString untouched = QStringLiteral("nothing copied yet %1").arg(eventNumber_);
    QApplication::clipboard()->setText(untouched);
    // The expectation for the field's own copy: its selection, or the untouched clipboard when
    // nothing is selected.
    QString expected = entry->hasSelectedText() ? entry->selectedText() : untouched;
    // Having the focus is not enough: where Ctrl+C is not the platform's copy key, the game's copy
    // is expected even from the entry field.
    const bool fieldsOwn = receiver == entry && isStandardKey(keys, {QKeySequence::Copy});
    tally(fieldsOwn ? "copy: the entry field's own" : "copy: the game");
    if (!fieldsOwn)
        expected = copiedGame(model_);
    // A game whose guesses a strategy picked says which.
    if (!fieldsOwn && strategy_ != StrategyKind::random)
        expected += QStringLiteral("Guessing: %1\n").arg(QString::fromUtf8(namesOf(strategy_).title));
    const Snapshot before = snapshot();
    QTest::keySequence(receiver, keys);
    settle();
    expectGameUnchanged(before, "copying");
    if (const QString copied = QApplication::clipboard()->text(); copied != expected)
        fail("the clipboard holds " + quoted(copied) + " instead of " + quoted(expected));
}

// Where a key goes: the widget with the focus, or the window when none has it; none while the
// window is not active.
QWidget* RandomPlay::keyReceiver(const char* kind, const QKeySequence& keys)
{
    QWidget* focused = QApplication::focusWidget();
    // Noted before the test for an active window, so a key that goes nowhere still shows in the
    // counts and the history.
    note(kind, keys.toString().toStdString() + " on "
                   + (focused ? focused->objectName().toStdString() : std::string("the window")));
    if (QApplication::activeWindow() != &window_)
        return nullptr;
    return focused ? focused : &window_;
}

// A person can click only what the window shows.
bool RandomPlay::reachable(const QWidget* widget) const
{
    // The centre is tested because QTest clicks there by default. A widget's geometry is relative
    // to its parent, so this holds only for direct children of the window.
    return window_.rect().contains(widget->geometry().center());
}

void RandomPlay::settle()
{
    // Handles the events that are waiting, so that callers look at the window after it has reacted
    // and not in the middle of it.
    QCoreApplication::processEvents();
}

RandomPlay::Snapshot RandomPlay::snapshot() const
{
    // The picture is remembered by its cache key and not by its pixels. That is cheap enough for
    // every event, and tells that something was written but not what.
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

void RandomPlay::checkAgainstModel(const Snapshot& before)
{
    // The drawn numbers come first because fail() keeps only the first rule broken, and a wrong
    // draw explains the differences that would follow from it.
    if (draws_.mismatch())
        fail(*draws_.mismatch());
    else if (!draws_.usedUp())
        fail("the game drew more numbers than the rules ask");
    checkState();
    checkControls();
    checkSecretInPlay();
    if (modelDrew_)
        checkDrawnMove();
    else
        expectPictureUnchanged(before, "an event that draws nothing");
}

void RandomPlay::checkState()
{
    const GameState& state = window_.game().state();
    // Compares values as text, so the same strings serve for the test and for the message.
    const auto differs = [this](const char* field, const std::string& seen, const std::string& modelled) {
        if (seen != modelled)
            fail(std::string(field) + " is " + seen + ", the model has " + modelled);
    };
    differs("the guess", state.guess.text().utf8(), model_.guess);
    differs("the secret", '"' + state.secret.utf8() + '"', '"' + utf8(model_.secret) + '"');
    differs("the answer", std::to_string(state.respBulls) + ':' + std::to_string(state.respCows),
            std::to_string(model_.respBulls) + ':' + std::to_string(model_.respCows));
    differs("the score", std::to_string(state.scoreBulls) + ':' + std::to_string(state.scoreCows),
            std::to_string(model_.scoreBulls) + ':' + std::to_string(model_.scoreCows));
    differs("the turn index", std::to_string(state.turnIndex), std::to_string(model_.turnIndex));
    differs("custom mode", state.customMode ? "on" : "off", model_.customMode ? "on" : "off");
    differs("the pending note", '"' + state.pendingNote + '"', '"' + model_.pendingNote + '"');
    differs("candidateCount", std::to_string(state.candidateCount), std::to_string(model_.candidateCount));
    differs("survivorCount", std::to_string(state.survivorCount), std::to_string(model_.survivorCount));
    if (state.guessDigits != model_.guessDigits)
        fail("the guess digits differ from the model's");
    // Compares only the slots in use, and no more than the list can hold, as the count may be
    // larger: with a count of 500 and a capacity of 300, it compares 300 slots. The model's list
    // must be at least that long.
    const auto checkList = [this](const char* name, const CodeList& list, int count,
                                  const std::vector<std::string>& modelled) {
        for (int slot = 1; slot <= std::min(count, list.capacity()) && !failure_; ++slot)
            if (!holds(list.slot(slot), modelled[std::size_t(slot - 1)]))
                fail(std::string(name) + " slot " + std::to_string(slot) + " holds " + list.slot(slot).text().utf8()
                     + ", the model has " + modelled[std::size_t(slot - 1)]);
    };
    checkList("candidateList", state.candidateList, state.candidateCount, model_.candidateList);
    checkList("survivorList", state.survivorList, state.survivorCount, model_.survivorList);
}

void RandomPlay::checkControls()
{
    const QString caption = model_.customMode ? QStringLiteral("Custom on") : QStringLiteral("Custom off");
    if (window_.entryField()->text().toStdU32String() != model_.entryText)
        fail("the entry field reads \"" + window_.entryField()->text().toStdString() + "\", the model has \""
             + utf8(model_.entryText) + '"');
    if (window_.entryField()->isEnabled() != model_.entryEnabled
        || window_.newGameButton()->isEnabled() != model_.newGameEnabled || window_.customToggle()->text() != caption)
        fail("the entry field, \"New game\" or the toggle is not as the model has it: the toggle reads "
             + quoted(window_.customToggle()->text()));
    // The actions have to be enabled exactly when the model has a move to take back or to repeat.
    if (window_.undoAction()->isEnabled() != model_.canUndo() || window_.redoAction()->isEnabled() != model_.canRedo())
        fail(std::string("undo is ") + (window_.undoAction()->isEnabled() ? "on" : "off") + " and redo "
             + (window_.redoAction()->isEnabled() ? "on" : "off") + ", the model has them "
             + (model_.canUndo() ? "on" : "off") + " and " + (model_.canRedo() ? "on" : "off"));
}

void RandomPlay::checkSecretInPlay()
{
    const GameState& state = window_.game().state();
    const auto secret = codeOfSecret(state.secret);
    // Before the first answer nothing has been struck out. honest() is true only when the secret
    // is a code, which is what allows `*secret` to be read below.
    if (state.turnIndex == 0 || !honest())
        return;
    const auto candidates = state.candidateList.firstSlots(state.candidateCount);
    // Answers that fit the secret can never strike it out, so it must still be among the
    // candidates.
    if (std::ranges::find(candidates, *secret) == candidates.end())
        fail("after honest answers the secret " + secret->text().utf8() + " is out of play");
}

// Every cell against the colour that the model painted it last, and the texts of the move
// against the model's picture.
void RandomPlay::checkDrawnMove()
{
    const Pixels image(window_.canvas().image());
    // The board has 100 columns of 100 cells, 8 pixels each, starting at 10. Code 1234 is in
    // column 12 and row 34, so it covers x 106 to 113 and y 282 to 289 and is read at (109, 285).
    // One pixel per cell keeps this quick enough for every move.
    for (int number = 0; number < 10000; ++number) {
        const Colour seen = image.at(8 * (number / 100) + 13, 8 * (number % 100) + 13);
        if (seen != model_.cellColours[std::size_t(number)]) {
            fail("the cell of " + codeText(number).utf8() + " is " + describe(seen) + ", the model has it "
                 + describe(model_.cellColours[std::size_t(number)]) + " from " + model_.cellPaintedBy[std::size_t(number)]);
            return;
        }
    }
    const Pixels expected(expectedPicture_.image());
    for (const ModelText& text : model_.textsOfLastMove) {
        // QRect's bottom() and right() are the last row and column inside the area, hence "<=".
        for (int y = text.area.top(); y <= text.area.bottom(); ++y)
            for (int x = text.area.left(); x <= text.area.right(); ++x)
                if (image.at(x, y) != expected.at(x, y)) {
                    fail("the picture does not show \"" + text.text + "\" at (" + std::to_string(text.x) + ", "
                         + std::to_string(text.y) + ") on " + describe(text.box) + (text.bold ? " in bold" : "")
                         + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs");
                    return;
                }
    }
}

// A cell anywhere, a code in play by the model's list, and the secret when it is a code.
void RandomPlay::checkToolTips()
{
    checkToolTip(draw(10000));
    // The count can be larger than the list, so the draw is limited to the smaller of the two.
    // std::stoi turns a code such as "0123" into 123, the number of its cell.
    if (model_.candidateCount > 0 && model_.turnIndex > 0)
        checkToolTip(std::stoi(model_.candidateList[std::size_t(draw(std::min(model_.candidateCount,
                                                                              int(model_.candidateList.size()))))]));
    if (const auto secret = codeOfSecret(window_.game().state().secret))
        checkToolTip(secret->number());
}

// The tooltip at a random pixel of the cell of `number`, against the model's answers; the cell's
// colour must tell the same: painted last by the last answer that the code fits.
void RandomPlay::checkToolTip(int number)
{
    // The same board layout as in checkDrawnMove, with draw(8) reaching every pixel of the cell
    // and none of its neighbours.
    const QPoint point(10 + 8 * (number / 100) + draw(8), 10 + 8 * (number % 100) + draw(8));
    const std::string expected = model_.cellDescription(number);
    if (const QString tip = window_.boardToolTip(point); tip.toStdString() != expected)
        fail("the tooltip at (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") reads "
             + quoted(tip) + ", the model has \"" + expected + '"');
    // Empty when the number is no code of the program, else how many answers it fitted before one
    // struck it out. With no answers yet, 0 of 0 counts as in play.
    const auto fitted = model_.answersFitted(number);
    const bool inPlay = fitted == int(model_.answers.size());
    tally(!fitted ? "tooltip: not a code" : inPlay ? "tooltip: in play" : "tooltip: struck out");
    if (expected.find('\n') != std::string::npos)
        tally("tooltip: no code fits");
    // With three answers given, a code that fitted two counts as struck out, and its cell must
    // have been painted last by "answer 2". This holds two parts of the model against each other,
    // not the window.
    const std::string paintedBy = !fitted    ? "the grid"
        : *fitted == 0                        ? "the code set"
                                              : "answer " + std::to_string(*fitted);
    if (model_.cellPaintedBy[std::size_t(number)] != paintedBy)
        fail("the model painted " + codeText(number).utf8() + " last by " + model_.cellPaintedBy[std::size_t(number)]
             + " but its answers say " + paintedBy);
}

void RandomPlay::checkWholePicture()
{
    const QImage& image = window_.canvas().image();
    const QImage& expected = expectedPicture_.image();
    for (int y = 0; y < image.height(); ++y) {
        // Equal rows are passed over in one comparison of four bytes per pixel. A row that differs
        // only in alpha bytes goes on to the loop below, which finds nothing there, since colours
        // leave alpha out.
        if (std::memcmp(image.constScanLine(y), expected.constScanLine(y), std::size_t(image.width()) * 4) == 0)
            continue;
        for (int x = 0; x < image.width(); ++x)
            if (Pixels(image).at(x, y) != Pixels(expected).at(x, y)) {
                fail("the picture differs from the model's at (" + std::to_string(x) + ", " + std::to_string(y)
                     + "): " + describe(Pixels(image).at(x, y)) + " instead of " + describe(Pixels(expected).at(x, y)));
                return;
            }
    }
}

// What the window shows, once its pending paints are done: the picture where it reaches, silver
// beyond it, apart from the controls.
void RandomPlay::checkWhatTheWindowShows()
{
    // A hidden or minimised window has nothing on the screen to compare.
    if (!window_.isVisible() || window_.isMinimized())
        return;
    QTest::qWait(10);
    // Reads the window back from the screen, so the painting itself is tested and not just the
    // stored picture. The conversion gives the 32-bit pixels that Pixels needs.
    const QImage shownImage = window_.screen()->grabWindow(window_.winId(), 0, 0, window_.width(), window_.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const Pixels shown(shownImage);
    const QImage& pictureImage = window_.canvas().image();
    const Pixels picture(pictureImage);
    // Starts with the whole window and takes away each visible direct child, whose pixels are not
    // part of the picture.
    QRegion uncovered(window_.rect());
    for (const QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            uncovered -= control->geometry();
    // Limited to the size of the grabbed image, which may differ from the window's, because Pixels
    // does not check its range.
    for (const QRect& area : uncovered & QRect(QPoint(), shownImage.size()))
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const bool inPicture = x < pictureImage.width() && y < pictureImage.height();
                const Colour expected = inPicture ? picture.at(x, y) : palette::silver;
                if (shown.at(x, y) != expected) {
                    fail("the window shows " + describe(shown.at(x, y)) + " at (" + std::to_string(x) + ", "
                         + std::to_string(y) + ") where its picture is " + describe(expected)
                         + (inPicture ? "" : " (the background beyond the picture)"));
                    return;
                }
            }
}

// Only the first failure is kept. The checks go on calling this after something has failed, and
// what they find then is often a result of the first fault.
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
    // Oldest first, so the last line is the event that broke the rule.
    for (const std::string& event : recentEvents_)
        report << "\n    " << event;
    failure_ = report.str();
}

// Reads the secret as a code, or gives nothing when it is not four ASCII digits or not in the
// program's set. "0427" builds up as 0, 4, 42 and 427; a full-width digit lies outside the range
// tested and makes the secret no code.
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

// The answer that a truthful player would give to the current guess; none while the secret is not
// a code.
std::optional<Score> RandomPlay::honestScore(const GameState& state) const
{
    const auto secret = codeOfSecret(state.secret);
    if (!secret)
        return std::nullopt;
    return scoreCodes(state.guess, *secret);
}

// The secret is a code that fits every answer given in this game.
bool RandomPlay::honest() const
{
    // Before the first answer, any secret that is a code counts as honest, since it fits 0 of 0
    // answers. For a secret that is no code of the model, the empty result never equals the count.
    const auto secret = codeOfSecret(window_.game().state().secret);
    return secret && model_.answersFitted(secret->number()) == int(model_.answers.size());
}

// Gives 0 for a button that is not an answer, which moveModel relies on to tell the other buttons
// apart.
int RandomPlay::buttonNumber(const QPushButton* button) const
{
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
        if (window_.responseButton(number) == button)
            return number;
    return 0;
}

void RandomPlay::tally(const std::string& outcome)
{
    ++eventCounts_[outcome];
}

void RandomPlay::note(const std::string& kind, const std::string& detail)
{
    // Clicks are counted by button caption and other events by kind alone; otherwise every random
    // size or pasted text would get a count of its own.
    ++eventCounts_[kind == "click" ? kind + ' ' + detail : kind];
    recentEvents_.push_back(std::to_string(eventNumber_) + ": " + kind + ' ' + detail);
    if (recentEvents_.size() > recentEventsKept)
        recentEvents_.pop_front();
}

} // namespace quaddig::soak
