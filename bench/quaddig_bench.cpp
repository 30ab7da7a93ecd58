#include "measured_analysis.h"
#include "measured_moves.h"
#include "painter_canvas.h"
#include "literal_scoring.h"
#include "measured_strategies.h"
#include "plain_diagnosis.h"

#include "strategy/turn_analysis.h"
#include "core/game.h"
#include "core/responses.h"
#include "diagnosis/answer_diagnosis.h"
#include "display/game_log.h"
#include "session/game_screen.h"
#include "session/game_session.h"
#include "session/move_history.h"
#include "display/palette.h"
#include "strategy/partition.h"
#include "strategy/statistics.h"
#include "window/dialogs/analysis_window.h"
#include "codebreaking/code_breaking_game.h"
#include "codebreaking/game_review.h"
#include "codebreaking/hint.h"
#include "support/scripted_random.h"
#include "window/shared/image_canvas.h"
#include "window/game/main_window.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <optional>
#include <string>

#include <unistd.h>

namespace quaddig {
namespace {

// The thread's own processor time: the machine is shared, and time spent waiting for the
// processor is no work of the program's.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs `move` once for the iteration and books only its own time; `prepare` runs untimed before it.
template <typename Prepare, typename Move>
void timeEachIteration(benchmark::State& state, Prepare prepare, Move move)
{
    for (auto _ : state) {
        prepare();
        const double start = threadSeconds();
        move();
        state.SetIterationTime(threadSeconds() - start);
    }
}

void setUpCanvas(Canvas& canvas)
{
    canvas.setPen(palette::gray);
    canvas.setFontSize(canvasFontSize);
}

void filterTurn(benchmark::State& state, const TurnCase& turnCase)
{
    TurnScene scene(turnCase);
    timeEachIteration(state, [&] { scene.restore(); },
                      [&] { benchmark::DoNotOptimize(scene.game().answer(scene.response())); });
    state.counters["kept"] = scene.game().state().survivorCount;
}

void filterTurnPlainly(benchmark::State& state, const TurnCase& turnCase)
{
    const TurnScene scene(turnCase);
    std::size_t keptCount = 0;
    timeEachIteration(state, [] {}, [&] { keptCount = scene.codesKeptLiterally().size(); });
    state.counters["kept"] = double(keptCount);
}

void paintTurnAtRatio(benchmark::State& state, const TurnCase& turnCase, qreal devicePixelRatio)
{
    TurnScene scene(turnCase);
    ImageCanvas canvas(windowPictureSize, palette::silver, devicePixelRatio);
    GameScreen screen(scene.game(), canvas);
    timeEachIteration(state, [&] { scene.restore(); screen.picture().startOver(); },
                      [&] {
                          screen.answer(scene.response());
                          benchmark::DoNotOptimize(canvas.takeDrawnArea());
                      });
    state.counters["kept"] = scene.game().state().survivorCount;
}

void paintTurn(benchmark::State& state, const TurnCase& turnCase)
{
    paintTurnAtRatio(state, turnCase, 1);
}

// The worst turn on a screen of twice the pixel density: four times the pixels.
void paintTurnAtDoubleDensity(benchmark::State& state, const TurnCase& turnCase)
{
    paintTurnAtRatio(state, turnCase, 2);
}

// A long game of Quaddig2 with its history: 0000 answered 0:0 (6561 codes kept), then honest answers
// to the secret 5561, then answers that leave no code.
class LongGame {
public:
    LongGame(qreal devicePixelRatio, int answerCount)
        : canvas_(windowPictureSize, palette::silver, devicePixelRatio)
    {
        game_.prepareNewGame(ShortText(U"5561"));
        screen_.bk3();
        GameState withZeroes = game_.state();
        withZeroes.guess = Code(0);
        game_.restore(std::move(withZeroes));
        for (int answer = 0; answer < answerCount; ++answer) {
            const GameState& state = game_.state();
            // The guess set to 0000 keeps the score of the guess drawn before it: 0000 scores 0:0.
            const bool found = answer > 0 && (state.guess == Code(5561) || state.survivorCount == 0);
            const Response response =
                found || answer == 0 ? Response{0, 0} : Response{state.scoreBulls, state.scoreCows};
            history_.beforeMove({});
            screen_.answer(response);
        }
        canvas_.takeDrawnArea();
    }

    MoveHistory& history() { return history_; }
    ImageCanvas& canvas() { return canvas_; }
    GameScreen& screen() { return screen_; }

private:
    FixedSeedRandom random_{measuredSeed};
    Game game_{rulesOf(Program::kodfeld2), random_};
    ImageCanvas canvas_;
    GameScreen screen_{game_, canvas_};
    MoveHistory history_{screen_};
};

struct LongGameCase {
    qreal devicePixelRatio;
    int answerCount;
};

void undoAnswer(benchmark::State& state, LongGameCase longGame)
{
    LongGame game(longGame.devicePixelRatio, longGame.answerCount);
    timeEachIteration(state, [&] { game.history().redo({}); },
                      [&] {
                          game.history().undo({});
                          benchmark::DoNotOptimize(game.canvas().takeDrawnArea());
                      });
    state.counters["history MB"] = double(game.history().memoryBytes()) / 1e6;
    state.counters["bytes per answer"] = double(game.history().memoryBytes()) / longGame.answerCount;
}

void redoAnswer(benchmark::State& state, LongGameCase longGame)
{
    LongGame game(longGame.devicePixelRatio, longGame.answerCount);
    timeEachIteration(state, [&] { game.history().undo({}); },
                      [&] {
                          game.history().redo({});
                          benchmark::DoNotOptimize(game.canvas().takeDrawnArea());
                      });
}

// The peak resident memory of this process so far, in megabytes: run a benchmark alone
// (--benchmark_filter) for the peak of that benchmark.
double peakResidentMegabytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return double(kilobytes) / 1024;
}

// A game of Quaddig2 as long as a game file may be: 0000 answered 0:0 again and again, each answer
// keeping the 6561 codes without a 0, and so painting two thirds of the board every time.
GameRecord gameOfZeroesAnsweredNoneAt(int answerCount)
{
    GameRecord record;
    record.customMode = true;
    record.moves.assign(std::size_t(answerCount), GameMove{.kind = GameMove::Kind::answer, .guess = Code(0)});
    record.openGuess = Code(0);
    return record;
}

// Opening that game, as Open game and the command line open it: the game played again from its
// record, its picture drawn once. Gives what the game in progress and its history keep per answer.
void openLongGame(benchmark::State& state, int answerCount)
{
    const GameRecord record = gameOfZeroesAnsweredNoneAt(answerCount);
    FixedSeedRandom random(measuredSeed);
    const ProgramDescription program{"Quaddig2", rulesOf(Program::kodfeld2), palette::yellow};
    ImageCanvas canvas(windowPictureSize, palette::silver);
    GameSession session(program, random, canvas);
    session.start();
    timeEachIteration(state, [] {}, [&] { session.openGame(record); });
    state.counters["bytes per answer"] = double(session.history().memoryBytes()) / answerCount;
    state.counters["peak RSS MB"] = peakResidentMegabytes();
}

// Random play, as a player clicking anywhere would play: each move one of the thirteen answers,
// four bulls, New game, Random, the toggle, undo or redo, drawn from a fixed seed. Gives what the
// session keeps at the end, per move.
void playRandomly(benchmark::State& state, int moveCount)
{
    FixedSeedRandom random(measuredSeed);
    const ProgramDescription program{"Quaddig2", rulesOf(Program::kodfeld2), palette::yellow};
    ImageCanvas canvas(windowPictureSize, palette::silver);
    GameSession session(program, random, canvas);
    session.start();
    std::mt19937_64 clicks(measuredSeed);
    // The thirteen answers; the fourteenth button is four bulls.
    const auto answers = std::span(responsesInButtonOrder).first(13);
    timeEachIteration(state, [] {},
                      [&] {
                          for (int move = 0; move < moveCount; ++move) {
                              const auto click = std::uniform_int_distribution<std::size_t>(0, answers.size() + 5)(clicks);
                              if (click < answers.size())
                                  session.answer(answers[click]);
                              else if (click == answers.size())
                                  session.newGame();
                              else if (click == answers.size() + 1)
                                  session.drawRandomSecret();
                              else if (click == answers.size() + 2)
                                  session.toggleCustomMode();
                              else if (click == answers.size() + 3)
                                  session.victory();
                              else if (click == answers.size() + 4)
                                  session.undo();
                              else
                                  session.redo();
                          }
                      });
    state.counters["bytes per move"] = double(session.history().memoryBytes()) / moveCount;
    state.counters["history MB"] = double(session.history().memoryBytes()) / 1e6;
}

void paintTurnWithPainter(benchmark::State& state, const TurnCase& turnCase)
{
    TurnScene scene(turnCase);
    const LogEntry entry = scene.game().answer(scene.response());
    PainterCanvas canvas(windowPictureSize, palette::silver);
    setUpCanvas(canvas);
    timeEachIteration(state, [] {}, [&] { paintTurnPlainly(canvas, scene.codesKeptLiterally(), entry); });
}

void startNewGame(benchmark::State& state, Program program)
{
    FixedSeedRandom random(measuredSeed);
    Game game(rulesOf(program), random);
    ImageCanvas canvas(windowPictureSize, palette::silver);
    GameScreen screen(game, canvas);
    timeEachIteration(state, [] {},
                      [&] {
                          screen.bk3();
                          benchmark::DoNotOptimize(canvas.takeDrawnArea());
                      });
}

void startNewGameWithPainter(benchmark::State& state, Program program)
{
    FixedSeedRandom random(measuredSeed);
    Game game(rulesOf(program), random);
    PainterCanvas canvas(windowPictureSize, palette::silver);
    setUpCanvas(canvas);
    timeEachIteration(state, [] {}, [&] { startNewGamePlainly(game, canvas); });
}

void repaintFromPicture(benchmark::State& state)
{
    ImageCanvas canvas(windowPictureSize, palette::silver);
    QImage window(windowClientSize, QImage::Format_RGB32);
    const QRect clientArea(QPoint(0, 0), windowClientSize);
    timeEachIteration(state, [] {},
                      [&] {
                          QPainter painter(&window);
                          painter.drawImage(clientArea, canvas.image(), clientArea);
                      });
}

void repaintWindow(benchmark::State& state)
{
    FixedSeedRandom random(measuredSeed);
    const ProgramDescription program{programTitle(CodeSet::anyDigits).data(), rulesOf(Program::kodfeld2),
                                     palette::yellow};
    MainWindow window(program, random, [] {});
    window.show();
    QApplication::processEvents();
    timeEachIteration(state, [] {}, [&] { window.repaint(); });
}

// The diagnosis of a game that no code fits, down to the pairs of changes.
void diagnoseMeasuredGame(benchmark::State& state, CodeSet codeSet)
{
    const std::vector<GivenAnswer> answers = measuredDiagnosisAnswers();
    std::size_t pairCount = 0;
    timeEachIteration(state, [] {}, [&] { pairCount = diagnoseAnswers(answers, codeSet).pairChanges.size(); });
    state.counters["pairs"] = double(pairCount);
}

void diagnoseMeasuredGamePlainly(benchmark::State& state, CodeSet codeSet)
{
    const std::vector<GivenAnswer> answers = measuredDiagnosisAnswers();
    timeEachIteration(state, [] {}, [&] { benchmark::DoNotOptimize(countChangesPlainly(answers, codeSet)); });
}

// A change of the first answer of a 30-answer game of Quaddig2: the game played again from its start
// with the same guesses, the answer to 0000 alternating between 1:0 (2916 codes) and 0:0 (6561).
void changeFirstAnswer(benchmark::State& state, int answerCount)
{
    LongGame game(1, answerCount);
    bool oneBull = false;
    timeEachIteration(state, [] {},
                      [&] {
                          oneBull = !oneBull;
                          game.screen().changeAnswer(1, {oneBull ? 1 : 0, 0});
                          benchmark::DoNotOptimize(game.canvas().takeDrawnArea());
                      });
}

// The plain way: the new game drawn cell by cell, then every turn filtered by scoring texts
// literally over the codes in play and painted one rectangle per code.
void changeFirstAnswerPlainly(benchmark::State& state, int answerCount)
{
    LongGame game(1, answerCount);
    const GameRecord record = game.screen().record();
    FixedSeedRandom random(measuredSeed);
    Game plainGame(rulesOf(Program::kodfeld2), random);
    PainterCanvas canvas(windowPictureSize, palette::silver);
    setUpCanvas(canvas);
    bool oneBull = false;
    timeEachIteration(state, [] {},
                      [&] {
                          oneBull = !oneBull;
                          startNewGamePlainly(plainGame, canvas);
                          auto codes = std::vector<Code>(codesOf(CodeSet::anyDigits).begin(),
                                                         codesOf(CodeSet::anyDigits).end());
                          for (std::size_t index = 0; index < record.moves.size(); ++index) {
                              const GameMove& move = record.moves[index];
                              const Response response = index == 0 ? Response{oneBull ? 1 : 0, 0} : move.response;
                              codes = filterLiterally(codes, move.guess, {response.bulls, response.cows}, true);
                              const Code next = index + 1 < record.moves.size() ? record.moves[index + 1].guess
                                                                                : record.openGuess;
                              const std::string line = std::to_string(index + 2) + "  " + next.text().utf8();
                              const LogEntry entry{int(index) + 1, line, std::nullopt};
                              paintTurnPlainly(canvas, codes, entry);
                          }
                      });
}

// The targets of a measured path against its plain way.
struct StrategyCase {
    StrategyKind kind;
    Program program;
};

std::string nameOf(StrategyCase strategy)
{
    return std::string(namesOf(strategy.kind).name) + ' ' + std::string(nameOf(strategy.program));
}

// A strategy's pick at its worst turn: the most codes in play that its tree's lookup walks.
void pickAtWorstTurn(benchmark::State& state, StrategyCase strategy)
{
    const GameRules& rules = rulesOf(strategy.program);
    const GameState turn = worstTurn(strategy.kind, rules);
    const GuessPicker& picker = *guessPickerFor(strategy.kind, rules.codeSet);
    timeEachIteration(state, [] {}, [&] { benchmark::DoNotOptimize(picker.nextGuess(turn)); });
    state.counters["in play"] = turn.candidateCount;
}

void pickAtWorstTurnPlainly(benchmark::State& state, StrategyCase strategy)
{
    const GameRules& rules = rulesOf(strategy.program);
    const GameState turn = worstTurn(strategy.kind, rules);
    const auto inPlay = turn.candidateList.firstSlots(turn.candidateCount);
    timeEachIteration(state, [] {},
                      [&] { benchmark::DoNotOptimize(pickPlainly(strategy.kind, codesOf(rules.codeSet), inPlay)); });
    state.counters["in play"] = turn.candidateCount;
}

// A pick where the codes in play are no set of the tree: the most that Quaddig2 can have, 0000
// answered 0:0.
void pickOffTheTree(benchmark::State& state, StrategyKind kind)
{
    const auto parts = partition(Code(0), codesOf(CodeSet::anyDigits));
    GameState turn(10000);
    turn.candidateList.setFirstSlots(parts[0]);
    turn.candidateCount = int(parts[0].size());
    const GuessPicker& picker = *guessPickerFor(kind, CodeSet::anyDigits);
    timeEachIteration(state, [] {}, [&] { benchmark::DoNotOptimize(picker.nextGuess(turn)); });
    state.counters["in play"] = turn.candidateCount;
}

// Every secret played with the strategy on one thread, as make strategy and the tests play them.
void statisticsOfEverySecret(benchmark::State& state, StrategyCase strategy)
{
    const GameRules& rules = rulesOf(strategy.program);
    timeEachIteration(state, [] {}, [&] { benchmark::DoNotOptimize(playEverySecret(rules, strategy.kind)); });
}

// The plain way would take hours for every secret: it plays every 1008th and counts the time of
// all of them by that share.
void statisticsOfEverySecretPlainly(benchmark::State& state, StrategyCase strategy)
{
    constexpr std::size_t sampleStep = 1008;
    const CodeSet set = rulesOf(strategy.program).codeSet;
    const auto secrets = codesOf(set);
    for (auto _ : state) {
        const double start = threadSeconds();
        for (std::size_t index = 0; index < secrets.size(); index += sampleStep)
            benchmark::DoNotOptimize(playPlainly(strategy.kind, set, secrets[index]));
        state.SetIterationTime((threadSeconds() - start) * double(sampleStep));
    }
}

// The analysis window brought up to date at the turn that takes it longest: the analysis, the
// best-guess search included, and the window shown and painted.
void updateAnalysisAtSlowestTurn(benchmark::State& state, Program program)
{
    const AnalysisTurn turn = slowestAnalysisTurn(rulesOf(program));
    QWidget gameWindow;
    gameWindow.show();
    auto* window = new AnalysisWindow(&gameWindow, QString::fromUtf8(programTitle(CodeSet::distinctDigits)));
    QApplication::processEvents();
    timeEachIteration(state, [] {},
                      [&] {
                          window->showTurn(analyseTurn(turn.set, turn.inPlay, turn.guessOnScreen, turn.guessesAsked),
                                           {}, {}, false);
                          window->repaint();
                      });
    state.counters["in play"] = double(turn.inPlay.size());
    state.counters["answers"] = double(turn.guessesAsked.size());
}

// A game of guessing the program's code, 5071, with `guesses` played.
struct CodeBreakingCase {
    CodeSet set;
    std::vector<Code> guesses;
    const char* name;
};

const CodeBreakingCase codeBreakingCases[] = {
    {CodeSet::distinctDigits, {Code(1234)}, "kodfeld, after 1234"},
    {CodeSet::anyDigits, {Code(1234)}, "kodfeld2, after 1234"},
    {CodeSet::anyDigits, {Code(1123), Code(4567)}, "kodfeld2, after 1123 4567"},
};

struct CodeBreakingPosition {
    std::vector<ScoredGuess> guesses;
    std::vector<Code> codesThatFit;
    std::vector<Code> guessesAsked;
};

CodeBreakingPosition playedAgainst5071(const CodeBreakingCase& played)
{
    testing::ScriptedRandom random;
    for (int digit : Code(5071).digits())
        random.thenDraw(digit, 10);
    CodeBreakingGame game(played.set, random);
    for (Code guess : played.guesses)
        game.guess(guess.text().utf8());
    return {game.guesses(), game.codesThatFit(), played.guesses};
}

// The hint that H shows, on the window's thread.
void hintOfCodeBreaking(benchmark::State& state, const CodeBreakingCase& played)
{
    const CodeBreakingPosition position = playedAgainst5071(played);
    const auto hint = [&] { return hintFor(played.set, position.codesThatFit, position.guessesAsked); };
    hint();
    timeEachIteration(state, [] {}, [&] { benchmark::DoNotOptimize(hint()); });
    state.counters["fitting"] = double(position.codesThatFit.size());
}

// The review of every guess of the game, worked out afresh, as at the end of a game; off the
// window's thread.
void reviewOfCodeBreaking(benchmark::State& state, const CodeBreakingCase& played)
{
    const std::vector<ScoredGuess> guesses = playedAgainst5071(played).guesses;
    GameReview(played.set).follow(guesses);
    timeEachIteration(state, [] {}, [&] {
        GameReview review(played.set);
        review.follow(guesses);
        benchmark::DoNotOptimize(review.rows().data());
    });
}

struct Target {
    double maxMicroseconds;
    double minRatio;
};

struct MeasuredPath {
    std::string name;
    std::optional<Target> target;
};

std::vector<MeasuredPath> measuredPaths;
// Paths that must fit in a frame of a 60 Hz screen.
std::vector<std::string> framePaths{"repaint drawImage 962x887", "repaint window (offscreen)"};

const std::string plainSuffix = " (plain)";

template <typename Fast, typename Plain, typename Argument>
void registerPair(const std::string& name, Fast fast, Plain plain, Argument argument, std::optional<Target> target)
{
    benchmark::RegisterBenchmark(name.c_str(), fast, argument)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + plainSuffix).c_str(), plain, argument)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    measuredPaths.push_back({name, target});
}

void registerBenchmarks()
{
    constexpr Target worstTurnTarget{500, 10};
    constexpr Target newGameTarget{1000, 10};
    constexpr Target diagnosisTarget{2000, 10};
    for (const TurnCase& turnCase : measuredTurns)
        registerPair("filter " + std::string(turnCase.name), filterTurn, filterTurnPlainly, turnCase, std::nullopt);
    for (const TurnCase& turnCase : measuredTurns)
        registerPair("turn+paint " + std::string(turnCase.name), paintTurn, paintTurnWithPainter, turnCase,
                     turnCase.laterTurn ? std::nullopt : std::optional(worstTurnTarget));
    for (Program program : {Program::kodfeld, Program::kodfeld2})
        registerPair("bk3 " + std::string(nameOf(program)), startNewGame, startNewGameWithPainter, program,
                     newGameTarget);
    constexpr Target pickTarget{16667, 10};
    constexpr Target statisticsTarget{5'000'000, 10};
    for (StrategyKind kind : {StrategyKind::mean, StrategyKind::minimax})
        for (Program program : {Program::kodfeld, Program::kodfeld2})
            registerPair("pick at the worst turn " + nameOf(StrategyCase{kind, program}), pickAtWorstTurn,
                         pickAtWorstTurnPlainly, StrategyCase{kind, program}, pickTarget);
    registerPair("statistics of every secret " + nameOf(StrategyCase{StrategyKind::mean, Program::kodfeld}),
                 statisticsOfEverySecret, statisticsOfEverySecretPlainly,
                 StrategyCase{StrategyKind::mean, Program::kodfeld}, statisticsTarget);
    registerPair("diagnosis kodfeld2, 30 answers, 2 wrong", diagnoseMeasuredGame, diagnoseMeasuredGamePlainly,
                 CodeSet::anyDigits, diagnosisTarget);
    registerPair("change answer 1, kodfeld2, 30 answers", changeFirstAnswer, changeFirstAnswerPlainly, 30,
                 diagnosisTarget);
    benchmark::RegisterBenchmark("repaint drawImage 962x887", repaintFromPicture)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("repaint window (offscreen)", repaintWindow)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    const auto registerWithinAFrame = [](const std::string& name, auto measure, auto argument) {
        framePaths.push_back(name);
        return benchmark::RegisterBenchmark(name.c_str(), measure, argument)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    };
    registerWithinAFrame("turn+paint at 2x " + std::string(measuredTurns.front().name), paintTurnAtDoubleDensity,
                         measuredTurns.front());
    for (StrategyKind kind : {StrategyKind::mean, StrategyKind::minimax})
        registerWithinAFrame("pick off the tree " + std::string(namesOf(kind).name) + " kodfeld2, 6561 codes",
                             pickOffTheTree, kind);
    for (Program program : {Program::kodfeld, Program::kodfeld2})
        registerWithinAFrame("analysis update at the slowest turn " + std::string(nameOf(program)),
                             updateAnalysisAtSlowestTurn, program);
    for (const CodeBreakingCase& played : codeBreakingCases) {
        benchmark::RegisterBenchmark((std::string("hint ") + played.name).c_str(), hintOfCodeBreaking, played)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("review ") + played.name).c_str(), reviewOfCodeBreaking, played)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("random play kodfeld2, 20000 moves", playRandomly, 20000)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const int answerCount : {1000, 5000, 50000})
        benchmark::RegisterBenchmark(("open kodfeld2, " + std::to_string(answerCount) + " answers of 0000 0:0").c_str(),
                                     openLongGame, answerCount)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const LongGameCase longGame : {LongGameCase{1, 30}, LongGameCase{2, 30}, LongGameCase{1, 20000}}) {
        const std::string name = "kodfeld2, " + std::to_string(longGame.answerCount) + " answers"
            + (longGame.devicePixelRatio == 1 ? "" : " at 2x");
        // A fixed count: redo gives one move again in microseconds, and the undo before each, which
        // is not timed, takes far longer; left to itself the benchmark would run for minutes.
        registerWithinAFrame("undo " + name, undoAnswer, longGame)->Iterations(500);
        registerWithinAFrame("redo " + name, redoAnswer, longGame)->Iterations(500);
    }
}

// Prints as the console does and keeps each benchmark's time in microseconds: the median where
// runs repeat, else the single run.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (single || median)
                microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> microseconds;
};

void printSummary(const std::map<std::string, double>& microseconds)
{
    std::printf("\n| path | time (µs) | plain (µs) | ratio | target | |\n|---|---:|---:|---:|---|---|\n");
    bool allMet = true;
    for (const MeasuredPath& path : measuredPaths) {
        const auto fast = microseconds.find(path.name);
        const auto plain = microseconds.find(path.name + plainSuffix);
        if (fast == microseconds.end() || plain == microseconds.end())
            continue;
        const double ratio = plain->second / fast->second;
        std::string target = "-";
        std::string verdict;
        if (path.target) {
            const bool met = fast->second < path.target->maxMicroseconds && ratio >= path.target->minRatio;
            allMet = allMet && met;
            target = "< " + std::to_string(int(path.target->maxMicroseconds)) + " µs, >= "
                + std::to_string(int(path.target->minRatio)) + "x";
            verdict = met ? "met" : "MISSED";
        }
        std::printf("| %s | %.1f | %.1f | %.1fx | %s | %s |\n", path.name.c_str(), fast->second, plain->second,
                    ratio, target.c_str(), verdict.c_str());
    }
    for (const std::string& name : framePaths) {
        const auto time = microseconds.find(name);
        if (time == microseconds.end())
            continue;
        const bool met = time->second < 16667;
        allMet = allMet && met;
        std::printf("| %s | %.1f | | | < 16667 µs (a frame) | %s |\n", name.c_str(), time->second,
                    met ? "met" : "MISSED");
    }
    std::printf("\n%s\n", allMet ? "Every target met." : "Some target MISSED.");
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    quaddig::registerBenchmarks();
    quaddig::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    quaddig::printSummary(reporter.microseconds);
    return 0;
}
