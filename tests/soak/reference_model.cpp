/*
 * Plays the rules of the game a second time, from the same random draws, and paints what should
 * appear on a picture. SharedDraws queues the draws and seedings the game takes, and the model
 * takes them from the front in the same order. A move first calls remember() to save the present
 * moment, then a play function that changes the state, picks the next guess and paints cells and
 * log texts. Undo and redo swap whole moments and repaint the difference, while changeAnswer goes
 * back to the start of the game and plays the recorded moves again.
 */
#include "reference_model.h"

#include "diagnosis/answer_diagnosis.h"
#include "display/palette.h"
#include "window/shared/image_canvas.h"

#include <QFontMetrics>

#include <algorithm>

namespace quaddig::soak {
namespace {

constexpr int pictureSize = 1100;
// playAnswer puts the newest answer at the front of the note, so this cut loses the oldest text.
constexpr std::size_t pendingNoteLimit = 256;
constexpr int pickDrawLimit = 200;
constexpr std::u32string_view victoryText = U"  Victory!  ";

// Outside Unicode: no character of a text can equal them.
constexpr char32_t probeBullMark = 0x110000;
// The two marks must differ. A probe position counted as a bull later searches the target for
// probeBullMark, and as used target positions hold targetUsedMark it finds nothing and is not
// counted as a cow too.
constexpr char32_t targetUsedMark = 0x110001;

std::u32string wide(const std::string& digits)
{
    return {digits.begin(), digits.end()};
}

// A code's four characters, without taking memory: the filters score thousands of codes a turn.
std::array<char32_t, 4> wideCode(const std::string& code)
{
    // Reads four characters without a check, so the code must have at least that many.
    return {char32_t(code[0]), char32_t(code[1]), char32_t(code[2]), char32_t(code[3])};
}

// The view points into the array, so the array must outlive it; keptBy holds its arrays in named
// variables for this reason.
std::u32string_view viewOf(const std::array<char32_t, 4>& characters)
{
    return {characters.data(), characters.size()};
}

std::string utf8(const std::u32string& text)
{
    return QString::fromStdU32String(text).toStdString();
}

// "0042" for 42.
std::string fourDigits(int number)
{
    std::string text = std::to_string(number);
    // The number must lie in 0 to 9999: with five digits 4 - text.size() would wrap round to a
    // huge unsigned count.
    return std::string(4 - text.size(), '0') + text;
}

bool allDigitsDiffer(const std::string& code)
{
    for (std::size_t i = 0; i < code.size(); ++i)
        for (std::size_t j = i + 1; j < code.size(); ++j)
            if (code[i] == code[j])
                return false;
    return true;
}

// The cell of the code `number`: 8 x 8 pixels in column number / 100 and row number % 100.
Rect cellOf(int number)
{
    // Code 1234 is in column 12 and row 34, so its cell runs from (106, 282) to (114, 290). The
    // last column ends at x = 810, the left edge of the area that wipeLog clears.
    const int left = 10 + 8 * (number / 100);
    const int top = 10 + 8 * (number % 100);
    return {left, top, left + 8, top + 8};
}

int lineTop(long long lineIndex)
{
    return int(std::clamp(630 + 20 * lineIndex, -(1LL << 20), 1LL << 20));
}

// The colour of the codes kept after the answer to each of the first eight guesses.
const std::vector<Colour> coloursOfTurns{palette::aqua, palette::white, palette::yellow, palette::red,
                                         palette::fuchsia, palette::lime, palette::teal, palette::green};

// What the window adds to the likely fixes: how to change an answer, in its words and keys.
LikelyFixesTexts windowsWords()
{
    LikelyFixesTexts texts;
    texts.noChangeHelps =
        "No change of one or two answers lets a code fit: take answers back with Ctrl+Z, or start a New game.";
    texts.changeIt = "%1 Right-click the log to change it.";
    texts.changeThem = "%1 Right-click the log to change them.";
    return texts;
}

} // namespace

// The real goes to the back of the record as it is handed out, and takeReal later reads the same
// value from the front.
double SharedDraws::nextReal()
{
    const double real = generator_.nextReal();
    record_.push_back(real);
    return real;
}

void SharedDraws::seedFromClock()
{
    generator_.seedFromClock();
    // An empty entry stands for a seeding, so the record also keeps where seedings fell among the
    // draws.
    record_.push_back(std::nullopt);
}

// The front entry must be a real. If the record is empty or a seeding comes first, the first such
// mismatch is kept, the record stays as it is and 0.5 is returned.
double SharedDraws::takeReal()
{
    if (record_.empty() || !record_.front()) {
        if (!mismatch_)
            mismatch_ = std::string("the rules ask for a draw where the game took ")
                + (record_.empty() ? "none" : "a seeding");
        return 0.5;
    }
    const double real = *record_.front();
    record_.pop_front();
    return real;
}

// The counterpart of takeReal: here the front entry must be empty, and a real at the front is the
// mismatch.
void SharedDraws::takeSeeding()
{
    if (record_.empty() || record_.front()) {
        if (!mismatch_)
            mismatch_ = std::string("the rules ask for a seeding where the game took ")
                + (record_.empty() ? "none" : "a draw");
        return;
    }
    record_.pop_front();
}

// Counts bulls first, then lets each remaining probe character use up one equal target character.
// For probe 1123 and target 2110 the second 1 is a bull; the first 1 then takes the target's third
// place and the 2 its first, which gives 1:2. Without the marks a target digit could be counted
// twice. Texts longer than four characters are cut, and shorter ones are compared over the length
// they have.
std::array<int, 2> markingScore(std::u32string_view probe, std::u32string_view target)
{
    const std::size_t probeLength = std::min<std::size_t>(probe.size(), 4);
    const std::size_t targetLength = std::min<std::size_t>(target.size(), 4);
    std::array<char32_t, 4> markedProbe{};
    std::array<char32_t, 4> markedTarget{};
    std::copy_n(probe.begin(), probeLength, markedProbe.begin());
    std::copy_n(target.begin(), targetLength, markedTarget.begin());
    int bulls = 0;
    int cows = 0;
    for (std::size_t i = 0; i < probeLength && i < targetLength; ++i) {
        if (probe[i] == target[i]) {
            ++bulls;
            markedProbe[i] = probeBullMark;
            markedTarget[i] = targetUsedMark;
        }
    }
    for (std::size_t i = 0; i < probeLength; ++i) {
        const auto* found = std::find(markedTarget.begin(), markedTarget.begin() + targetLength, markedProbe[i]);
        const std::size_t j = std::size_t(found - markedTarget.begin());
        if (j < targetLength && j != i) {
            ++cows;
            markedTarget[j] = targetUsedMark;
        }
    }
    return {bulls, cows};
}

// writeOutCodeSet reads rules_, so rules_ has to be initialised before codeSet_.
ReferenceModel::ReferenceModel(const ModelRules& rules, SharedDraws& draws, ImageCanvas& picture)
    : rules_(rules), codeSet_(writeOutCodeSet()), draws_(draws), picture_(picture)
{
    // Both lists have their full length from the start and are overwritten in place. Entries past
    // the current count are leftovers, and pickFrom can still read slot 1 when the count is 0.
    candidateList.assign(std::size_t(rules.listCapacity), "0000");
    survivorList.assign(std::size_t(rules.listCapacity), "0000");
    cellColours.assign(10000, palette::silver);
    cellPaintedBy.assign(10000, "nothing");
    candidateCount = codeSetSize();
    // The game must have recorded its own seeding before the model is built, or this reports a
    // mismatch.
    if (rules_.seedsAtCreation)
        draws_.takeSeeding();
    picture_.setPen(palette::gray);
    picture_.setFontSize(12);
}

// The new-game sequence, which the first paint of the window runs.
void ReferenceModel::firstPaint()
{
    // Copies the state as it is before the game is painted, for changeAnswer to return to. The
    // copy's own startOfGame is cleared so that the copies do not chain back through earlier
    // games.
    auto start = std::make_shared<ModelState>(static_cast<const ModelState&>(*this));
    start->startOfGame = nullptr;
    startOfGame = std::move(start);
    moves.clear();
    textsOfLastMove.clear();
    wipeLog();
    // The whole grid is painted black first and the codes over it, so numbers that are no code
    // stay black. With distinct digits 10 x 9 x 8 x 7 = 5040 cells turn sky blue.
    setBrush(palette::black);
    for (int column = 0; column < 100; ++column)
        for (int row = 0; row < 100; ++row)
            paintCell(fourDigits(column * 100 + row), "the grid");
    setBrush(palette::skyBlue);
    for (const std::string& code : codeSet_)
        paintCell(code, "the code set");
    regularFont();

    candidateCount = codeSetSize();
    guess = firstGuess();
    scoreTheGuess();
    answers.clear();
    if (customMode) {
        logLines = {lineStart()};
        // Uses the count held before this paint, as survivorCount is set only further down;
        // newGame sets it to the size of the code set beforehand.
        pendingNote = std::to_string(survivorCount);
    } else {
        logLines = {lineStart() + std::to_string(scoreBulls) + ':' + std::to_string(scoreCows) + " *"
                    + std::to_string(candidateCount)};
    }
    write(820, lineTop(turnIndex), logLines.back());
    survivorCount = candidateCount;
    respBulls = 0;
    respCows = 0;
}

void ReferenceModel::newGame(const std::u32string& entry)
{
    // Saved before anything changes, so that undo brings back the previous game. The turn index
    // must be 0 before firstPaint, which copies it into startOfGame and numbers the first line
    // from it.
    remember();
    regularFont();
    secret = entry.substr(0, 4);
    survivorCount = codeSetSize();
    turnIndex = 0;
    firstPaint();
}

void ReferenceModel::randomSecret()
{
    remember();
    playRandomSecret(std::nullopt);
}

// Without a given secret it takes a seeding and then digits, skipping repeated ones if they must
// differ: draws of 0.31, 0.37 and 0.52 give 3, a rejected 3, then 5. A move played again passes
// its recorded secret and takes no draws.
void ReferenceModel::playRandomSecret(std::optional<std::u32string> drawn)
{
    textsOfLastMove.clear();
    if (!drawn) {
        draws_.takeSeeding();
        std::string digits;
        while (digits.size() < 4) {
            const char digit = char('0' + drawBelow(10));
            if (!rules_.distinctDigits || digits.find(digit) == std::string::npos)
                digits += digit;
        }
        drawn = wide(digits);
    }
    moves.push_back({'r', guess, 0, 0, *drawn});
    // The open guess is not scored again here, so its log line and score stay as they were until a
    // later move scores a guess.
    secret = *drawn;
    customMode = false;
    regularFont();
    entryText = secret;
    newGameEnabled = true;
    entryEnabled = true;
}

void ReferenceModel::toggleCustomMode()
{
    remember();
    playToggle();
}

void ReferenceModel::playToggle()
{
    textsOfLastMove.clear();
    moves.push_back({'t', guess, 0, 0, {}});
    // Entering custom mode overwrites the entry text and disables the field. Leaving it enables
    // the field but keeps the text.
    customMode = !customMode;
    if (customMode)
        entryText = U"XXXX";
    newGameEnabled = true;
    entryEnabled = !customMode;
}

void ReferenceModel::answer(int bulls, int cows)
{
    remember();
    playAnswer(bulls, cows);
}

// The move and the answer are recorded first, while guess is still the one being answered.
// respBulls and respCows must be set before the filters run, because keptBy compares with them.
void ReferenceModel::playAnswer(int bulls, int cows)
{
    textsOfLastMove.clear();
    moves.push_back({'a', guess, bulls, cows, {}});
    answers.push_back({turnIndex + 1, guess, bulls, cows});
    respBulls = bulls;
    respCows = cows;
    // In custom mode the note held the last count, so answer 1:2 turns "5040" into "1:2 5040".
    // Outside custom mode the note is not reset after a turn, so the answers pile up to the limit.
    pendingNote = (std::to_string(bulls) + ':' + std::to_string(cows) + ' ' + pendingNote).substr(0, pendingNoteLimit);
    if (rules_.distinctDigits)
        for (int position = 0; position < 4; ++position)
            guessDigits[std::size_t(position)] = guess[std::size_t(position)] - '0';
    if (turnIndex == 0)
        firstTurn();
    else
        laterTurn();
    // Raised after the filters, which depend on the index of the answered turn, and before the new
    // log line, which takes its number from it.
    ++turnIndex;
    scoreTheGuess();

    const int answeredTurn = turnIndex - 1;
    // From the ninth answer on the brush is left as it was, which is the eighth colour. This is
    // why a saved moment has to include the brush.
    if (answeredTurn < int(coloursOfTurns.size()))
        setBrush(coloursOfTurns[std::size_t(answeredTurn)]);
    // candidateList holds the kept codes after either kind of turn, whereas survivorList can be
    // stale after a first turn with distinct digits.
    for (int slot = 1; slot <= std::min(survivorCount, rules_.listCapacity); ++slot)
        paintCell(candidateList[std::size_t(slot - 1)], "answer " + std::to_string(answeredTurn + 1));

    if (!customMode) {
        logLines.push_back(lineStart() + std::to_string(scoreBulls) + ':' + std::to_string(scoreCows) + " +"
                           + std::to_string(survivorCount));
        write(820, lineTop(turnIndex), logLines.back());
        return;
    }
    // In custom mode the answer completes the line already shown: "1  0123 " becomes "1  0123 1:2
    // 5040". The next line opens with its number and guess, and its count waits in pendingNote for
    // the next answer.
    write(880, lineTop(turnIndex - 1LL), pendingNote);
    logLines.back() += pendingNote;
    logLines.push_back(lineStart());
    write(820, lineTop(turnIndex), logLines.back());
    pendingNote = std::to_string(survivorCount);
}

void ReferenceModel::victory()
{
    remember();
    playVictory();
}

void ReferenceModel::playVictory()
{
    textsOfLastMove.clear();
    moves.push_back({'v', guess, 0, 0, {}});
    // Bold must be on while write runs, since write measures the text with the picture's font and
    // stores bold_ with it.
    picture_.setBold(bold_ = true);
    write(840, 830, utf8(std::u32string(victoryText)));
    picture_.setBold(bold_ = false);
}

void ReferenceModel::entryEdited()
{
    takenBack_.clear();
}

// Called by the public moves and not by the play functions, so a whole replay in changeAnswer is a
// single step to undo. A new move also empties the redo history.
void ReferenceModel::remember()
{
    done_.push_back(momentNow());
    takenBack_.clear();
}

bool ReferenceModel::changeAnswer(int line, int bulls, int cows)
{
    // The move to change: the answer on the line, else its first four bulls, the others dropped.
    std::vector<ModelMove> changed = moves;
    std::optional<std::size_t> answerAt;
    std::optional<std::size_t> victoryAt;
    int lineOfMove = 1;
    for (std::size_t index = 0; index < changed.size(); ++index) {
        if (lineOfMove == line && changed[index].kind == 'a')
            answerAt = index;
        if (lineOfMove == line && changed[index].kind == 'v' && !victoryAt)
            victoryAt = index;
        lineOfMove += changed[index].kind == 'a';
    }
    // Returns before remember(), so a line with nothing to change leaves the history and the state
    // untouched.
    if (!answerAt && !victoryAt)
        return false;
    if (!answerAt) {
        answerAt = victoryAt;
        // Going backwards keeps the remaining indices valid while erasing. For victory, victory,
        // random secret, victory, answer, the first victory becomes the answer, the other two go
        // and the secret stays.
        for (std::size_t index = changed.size(); index-- > *victoryAt + 1;)
            if (changed[index].kind == 'v'
                && std::count_if(changed.begin() + std::ptrdiff_t(*victoryAt), changed.begin() + std::ptrdiff_t(index),
                                 [](const ModelMove& move) { return move.kind == 'a'; }) == 0)
                changed.erase(changed.begin() + std::ptrdiff_t(index));
    }
    changed[*answerAt].kind = 'a';
    changed[*answerAt].bulls = bulls;
    changed[*answerAt].cows = cows;
    std::size_t lastAnswer = 0;
    for (std::size_t index = 0; index < changed.size(); ++index)
        if (changed[index].kind == 'a')
            lastAnswer = index;

    remember();
    // Kept because the state is about to be replaced.
    const std::string openGuess = guess;
    const auto controls = std::tuple(entryText, entryEnabled, newGameEnabled);
    // Copies into a temporary first, because the assignment also overwrites startOfGame, the
    // pointer that the state is read through.
    static_cast<ModelState&>(*this) = ModelState(*startOfGame);
    regularFont();
    // Each move recorded the guess open when it was made, so the first one gives the opening guess
    // and firstPaint takes no draw for it.
    guessToTake_ = changed.empty() ? openGuess : changed.front().guess;
    firstPaint();
    for (std::size_t index = 0; index < changed.size(); ++index) {
        const ModelMove& move = changed[index];
        if (move.kind == 'a') {
            // Every answer before the last leads to the guess recorded with the next move. After
            // the last answer no guess is set, so pickFrom chooses afresh: with three answers the
            // first two reuse guesses and the third picks a new one.
            if (index != lastAnswer)
                guessToTake_ = index + 1 < changed.size() ? changed[index + 1].guess : openGuess;
            playAnswer(move.bulls, move.cows);
        } else if (move.kind == 'v') {
            playVictory();
        } else if (move.kind == 'r') {
            playRandomSecret(move.secret);
        } else {
            playToggle();
        }
    }
    // The controls show what they showed: the moves played again are the game's, not the window's.
    std::tie(entryText, entryEnabled, newGameEnabled) = controls;
    return true;
}

bool ReferenceModel::undo()
{
    return giveBackTop(done_, takenBack_);
}

bool ReferenceModel::redo()
{
    return giveBackTop(takenBack_, done_);
}

std::optional<int> ReferenceModel::answersFitted(int number) const
{
    const std::string code = fourDigits(number);
    if (rules_.distinctDigits && !allDigitsDiffer(code))
        return std::nullopt;
    // The score that the code would give as the secret.
    const auto fits = [this, &code](const ModelAnswer& given) {
        const auto score = rules_.secretIsProbe ? markingScore(wide(code), wide(given.guess))
                                                : markingScore(wide(given.guess), wide(code));
        return score[0] == given.bulls && score[1] == given.cows;
    };
    int fitted = 0;
    // Stops at the first answer the code breaks, so the result is also that answer's index. If the
    // code fits answers 1 and 3 but not 2 the result is 1, and cellDescription names answers[1].
    while (fitted < int(answers.size()) && fits(answers[std::size_t(fitted)]))
        ++fitted;
    return fitted;
}

// "0123: in play", "0123: struck out by answer 2, 1:1" or "0113: not a code of this game"; when
// the last answer left no code in play, a line that says so.
std::string ReferenceModel::cellDescription(int number) const
{
    const auto fitted = answersFitted(number);
    std::string description = fourDigits(number) + ": ";
    if (!fitted) {
        description += "not a code of this game";
    } else if (*fitted == int(answers.size())) {
        description += "in play";
    } else {
        const ModelAnswer& striking = answers[std::size_t(*fitted)];
        description += "struck out by answer " + std::to_string(striking.line) + ", " + std::to_string(striking.bulls)
            + ':' + std::to_string(striking.cows);
    }
    // The program's account of the likely fixes, which its own tests check against counts made
    // plainly; here the model checks that it names the answers that the model has.
    if (!answers.empty() && survivorCount == 0) {
        std::vector<GivenAnswer> given;
        for (const ModelAnswer& answer : answers)
            given.push_back({Code(std::stoi(answer.guess)), {answer.bulls, answer.cows}});
        description += '\n' + noCodeFitsAdvice(diagnoseAnswers(given, codeSetOf()), given, windowsWords());
    }
    return description;
}

ReferenceModel::Moment ReferenceModel::momentNow() const
{
    // Keeps only the ModelState part of the model; brush and boldness are added because later
    // drawing depends on them.
    return {*this, brush_, bold_};
}

// Moves the present moment onto one stack and the top of the other into its place, so undo and
// redo are the same step with the stacks exchanged. An empty stack changes nothing and returns
// false.
bool ReferenceModel::giveBackTop(std::vector<Moment>& from, std::vector<Moment>& to)
{
    if (from.empty())
        return false;
    to.push_back({std::move(static_cast<ModelState&>(*this)), brush_, bold_});
    Moment moment = std::move(from.back());
    from.pop_back();
    static_cast<ModelState&>(*this) = std::move(moment.state);
    // The state just put away holds the colours now on the picture, so only cells that differ need
    // painting.
    drawAgain(to.back().state.cellColours);
    // Drawing again changes the brush and the boldness, so both are restored after it.
    setBrush(moment.brush);
    picture_.setBold(bold_ = moment.bold);
    return true;
}

void ReferenceModel::drawAgain(const std::vector<Colour>& coloursShown)
{
    for (std::size_t number = 0; number < cellColours.size(); ++number)
        if (cellColours[number] != coloursShown[number]) {
            picture_.setBrush(cellColours[number]);
            picture_.rectangle(cellOf(int(number)));
        }
    // Moved out first, because wipeLog clears texts and each write adds its text again. Writing in
    // the old order makes overlapping texts cover each other as before.
    const std::vector<ModelText> written = std::move(texts);
    wipeLog();
    for (const ModelText& text : written) {
        setBrush(text.box);
        picture_.setBold(bold_ = text.bold);
        write(text.x, text.y, text.text);
    }
    // The rewriting has put the whole log in here, though none of it is new text of a move.
    textsOfLastMove.clear();
}

// The ascending order matters: it sets the slot order of the candidates, and so which code a given
// draw picks.
std::vector<std::string> ReferenceModel::writeOutCodeSet() const
{
    std::vector<std::string> codes;
    for (int number = 0; number < 10000; ++number)
        if (!rules_.distinctDigits || allDigitsDiffer(fourDigits(number)))
            codes.push_back(fourDigits(number));
    return codes;
}

int ReferenceModel::drawBelow(int k)
{
    // A draw of 0.37 with k = 10 gives 3. The upper bound keeps a real that reaches 1 from giving
    // k itself.
    return std::min(int(draws_.takeReal() * k), k - 1);
}

// The decimal text of a draw below 10000, its missing digits taken as 0; Quaddig draws again
// until the digits differ, Quaddig2 seeds first and draws once.
std::string ReferenceModel::firstGuess()
{
    // Used once and then cleared, without taking a draw or a seeding.
    if (guessToTake_)
        return *std::exchange(guessToTake_, std::nullopt);
    if (!rules_.distinctDigits)
        draws_.takeSeeding();
    for (;;) {
        std::string text = std::to_string(drawBelow(10000));
        // The zeros go at the end, unlike in fourDigits: 42 becomes 4200, which is rejected when
        // digits must differ, and 427 becomes 4270.
        text.resize(4, '0');
        if (rules_.distinctDigits && !allDigitsDiffer(text))
            continue;
        // The draws above are taken even when a strategy supplies the guess, so the record loses
        // the same entries either way.
        if (strategy_ != StrategyKind::random)
            return decisionTree(strategy_, codeSetOf()).firstGuess().text().utf8();
        return text;
    }
}

// Slots 1 to `count` drawn until one differs from the guess, at most 200 times; no slot is drawn
// past the list, and slot 1 stands when the count is 0.
std::string ReferenceModel::pickFrom(const std::vector<std::string>& list, int count)
{
    if (guessToTake_)
        return *std::exchange(guessToTake_, std::nullopt);
    // A strategy picks among the codes in play while there are any.
    if (strategy_ != StrategyKind::random && count > 0) {
        // Rebuilds a game state from the listed codes for the picker. This path takes no draws
        // from the record.
        GameState state(rules_.listCapacity);
        for (int slot = 1; slot <= count; ++slot)
            state.candidateList.append(state.candidateCount, Code(std::stoi(list[std::size_t(slot - 1)])));
        return guessPickerFor(strategy_, codeSetOf())->nextGuess(state)->text().utf8();
    }
    const int slotCount = std::clamp(count, 0, rules_.listCapacity);
    for (int tries = 0; tries < pickDrawLimit; ++tries) {
        // With three slots a draw of 0.5 gives 2.5 and so slot 2. The bounds keep the slot between
        // 1 and the count, or at 1 when the count is 0.
        const int slot = std::min(int(draws_.takeReal() * slotCount + 1), std::max(slotCount, 1));
        if (list[std::size_t(slot - 1)] != guess)
            return list[std::size_t(slot - 1)];
    }
    // Reached when every try hit the guess itself, for example when it is the only code left; all
    // 200 draws have then been taken from the record.
    return guess;
}

bool ReferenceModel::keptBy(const std::string& code) const
{
    // Only the first turn of the game with repeated digits scores the code against the guess; the
    // other turns score the guess against the code.
    const bool codeIsProbe = !rules_.distinctDigits && turnIndex == 0;
    const auto codeText = wideCode(code);
    const auto guessText = wideCode(guess);
    const auto score = codeIsProbe ? markingScore(viewOf(codeText), viewOf(guessText))
                                   : markingScore(viewOf(guessText), viewOf(codeText));
    return score[0] == respBulls && score[1] == respCows;
}

void ReferenceModel::firstTurn()
{
    candidateCount = 0;
    // Filters the whole code set, not a list. Codes that fit after the list is full are neither
    // stored nor counted.
    for (const std::string& code : codeSet_)
        if (keptBy(code) && candidateCount < rules_.listCapacity)
            candidateList[std::size_t(candidateCount++)] = code;
    survivorCount = candidateCount;
    if (rules_.distinctDigits) {
        // Quaddig's first turn leaves survivorList as it was.
        guess = pickFrom(candidateList, candidateCount);
        return;
    }
    for (int slot = 1; slot <= survivorCount; ++slot)
        survivorList[std::size_t(slot - 1)] = candidateList[std::size_t(slot - 1)];
    guess = pickFrom(survivorList, survivorCount);
}

void ReferenceModel::laterTurn()
{
    survivorCount = 0;
    for (int slot = 1; slot <= std::min(candidateCount, rules_.listCapacity); ++slot)
        if (keptBy(candidateList[std::size_t(slot - 1)]) && survivorCount < rules_.listCapacity)
            survivorList[std::size_t(survivorCount++)] = candidateList[std::size_t(slot - 1)];
    // Copied back so that the next turn filters the kept codes. Slots past the count keep old
    // entries: if only 0456 of 0123, 0456, 0789 is kept, candidateList reads 0456, 0456, 0789.
    for (int slot = 1; slot <= survivorCount; ++slot)
        candidateList[std::size_t(slot - 1)] = survivorList[std::size_t(slot - 1)];
    candidateCount = survivorCount;
    // Quaddig picks its tenth guess from candidateList, which differs from survivorList only in
    // the leftover of slot 1 when nothing is kept.
    const bool fromCandidates = rules_.distinctDigits && turnIndex == 9;
    guess = pickFrom(fromCandidates ? candidateList : survivorList, survivorCount);
}

void ReferenceModel::scoreTheGuess()
{
    const auto score = rules_.secretIsProbe ? markingScore(secret, wide(guess)) : markingScore(wide(guess), secret);
    scoreBulls = score[0];
    scoreCows = score[1];
}

// "12  5930 ": the line number, two spaces, the guess and a space.
std::string ReferenceModel::lineStart() const
{
    return std::to_string(turnIndex + 1) + "  " + guess + ' ';
}

// Keeps brush_ equal to the picture's brush. paintCell and write record brush_ as the colour used,
// so a brush set on the picture alone would make those records wrong.
void ReferenceModel::setBrush(Colour colour)
{
    brush_ = colour;
    picture_.setBrush(colour);
}

void ReferenceModel::regularFont()
{
    picture_.setBold(bold_ = false);
    picture_.setFontSize(12);
}

void ReferenceModel::paintCell(const std::string& code, const std::string& paintedBy)
{
    const int number = std::stoi(code);
    picture_.rectangle(cellOf(number));
    cellColours[std::size_t(number)] = brush_;
    cellPaintedBy[std::size_t(number)] = paintedBy;
}

void ReferenceModel::write(int x, int y, const std::string& text)
{
    picture_.text(x, y, text);
    const QFontMetrics metrics(picture_.font());
    // Measured in the font now set and clipped to the picture. Line index 24 starts at 1110, below
    // the 1100-pixel edge, so its area is empty, but the text is still recorded.
    const QRect area = QRect(x, y, metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height())
        & QRect(0, 0, pictureSize, pictureSize);
    const ModelText written{x, y, text, brush_, bold_, area};
    texts.push_back(written);
    textsOfLastMove.push_back(written);
}

void ReferenceModel::wipeLog()
{
    // Leaves the brush silver, so callers set the colour they need next. textsOfLastMove is not
    // cleared here.
    setBrush(palette::silver);
    picture_.rectangle({810, 590, pictureSize, pictureSize});
    texts.clear();
}

} // namespace quaddig::soak
