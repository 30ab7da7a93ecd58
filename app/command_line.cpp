#include "command_line.h"

#include "translations.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace quaddig {
namespace {

constexpr int usageErrorStatus = 2;

// The options that Qt takes off the command line as the application starts: those of every
// graphical application, of QApplication and of the X11 platform. Each may begin with one dash or
// two, and one that takes a value may also be written as -option=value.
struct QtOption {
    QLatin1StringView name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {QLatin1StringView("platform"), true},       {QLatin1StringView("platformpluginpath"), true},
    {QLatin1StringView("platformtheme"), true},  {QLatin1StringView("plugin"), true},
    {QLatin1StringView("qwindowgeometry"), true}, {QLatin1StringView("qwindowtitle"), true},
    {QLatin1StringView("qwindowicon"), true},    {QLatin1StringView("reverse"), false},
    {QLatin1StringView("session"), true},        {QLatin1StringView("testability"), false},
    {QLatin1StringView("qmljsdebugger"), true},  {QLatin1StringView("style"), true},
    {QLatin1StringView("stylesheet"), true},     {QLatin1StringView("widgetcount"), false},
    {QLatin1StringView("display"), true},        {QLatin1StringView("name"), true},
    {QLatin1StringView("geometry"), true},       {QLatin1StringView("title"), true},
    {QLatin1StringView("icon"), true},           {QLatin1StringView("visual"), true},
    {QLatin1StringView("nograb"), false},        {QLatin1StringView("dograb"), false},
};

// One argument read as one of Qt's options: which one, and its value when the argument holds it.
struct QtOptionArgument {
    const QtOption* option = nullptr;
    std::optional<QString> attachedValue;
};

QtOptionArgument readQtOption(const QString& argument)
{
    if (!argument.startsWith(u'-'))
        return {};
    const QString withoutDashes = argument.mid(argument.startsWith(QLatin1StringView("--")) ? 2 : 1);
    const qsizetype equals = withoutDashes.indexOf(u'=');
    const QString name = equals < 0 ? withoutDashes : withoutDashes.left(equals);
    for (const QtOption& option : qtOptions) {
        if (name != option.name || (equals >= 0 && !option.takesValue))
            continue;
        return {&option, equals < 0 ? std::nullopt : std::optional(withoutDashes.mid(equals + 1))};
    }
    return {};
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments += QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// Walks the arguments after the program's name; `visit` sees each of Qt's options with its
// value, and `other` every other argument.
template <typename QtVisitor, typename OtherVisitor>
void walkArguments(const QStringList& arguments, QtVisitor visit, OtherVisitor other)
{
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QtOptionArgument read = readQtOption(arguments[index]);
        if (read.option == nullptr) {
            other(arguments[index]);
            continue;
        }
        std::optional<QString> value = read.attachedValue;
        if (read.option->takesValue && !value && index + 1 < arguments.size())
            value = arguments[++index];
        visit(*read.option, value);
    }
}

// "random, mean or minimax".
QString strategyList()
{
    QStringList names;
    for (const StrategyNames& each : strategyNames)
        names << QString::fromUtf8(each.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

class ProgramCommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    ProgramCommandLine(const QStringList& arguments, const ProgramDescription& program) : program_(program)
    {
        parser_.setApplicationDescription(
            tr("%1 %2: bulls and cows in which the computer breaks your four-digit code.")
                .arg(QString::fromUtf8(program.title), QString::fromLatin1(programVersion)));
        parser_.addOption(help_);
        parser_.addOption(version_);
        parser_.addOption(resume_);
        parser_.addOption(guess_);
        parser_.addOption(puzzle_);
        parser_.addOption(duel_);
        parser_.addPositionalArgument(QStringLiteral("file"), tr("A saved game to open."),
                                      QStringLiteral("[file]"));
        parser_.addOption(strategy_);
        parsed_ = parser_.parse(arguments);
        if (parsed_ && parser_.positionalArguments().size() > 1) {
            parsed_ = false;
            error_ = tr("Unexpected argument '%1'.").arg(parser_.positionalArguments().at(1));
        } else if (parsed_ && parser_.isSet(resume_) && !parser_.positionalArguments().isEmpty()) {
            parsed_ = false;
            error_ = tr("Either a game file or --resume, not both.");
        } else if (parsed_ && parser_.isSet(guess_) && (parser_.isSet(resume_) || !parser_.positionalArguments().isEmpty())) {
            parsed_ = false;
            error_ = tr("--guess starts a game of its own: give no game to open with it.");
        } else if (parsed_ && parser_.isSet(puzzle_)
                   && (parser_.isSet(guess_) || parser_.isSet(resume_) || !parser_.positionalArguments().isEmpty())) {
            parsed_ = false;
            error_ = tr("--puzzle opens the puzzles alone: give no game to open with it, nor --guess.");
        } else if (parsed_ && parser_.isSet(duel_) && (parser_.isSet(resume_) || !parser_.positionalArguments().isEmpty())) {
            parsed_ = false;
            error_ = tr("--duel starts a game of its own: give no game to open with it.");
        } else if (parsed_ && parser_.isSet(duel_) && (parser_.isSet(guess_) || parser_.isSet(puzzle_))) {
            parsed_ = false;
            error_ = tr("--duel opens the duel alone: give neither --guess nor --puzzle with it.");
        } else if (parsed_ && parser_.isSet(strategy_) && !strategy()) {
            parsed_ = false;
            error_ = tr("Unknown strategy '%1': choose %2.").arg(parser_.value(strategy_), strategyList());
        } else if (!parsed_) {
            error_ = parser_.errorText();
        }
        executable_ = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    }

    // The strategy that the command line chooses, if it chooses one that exists.
    std::optional<StrategyKind> strategy() const
    {
        return parser_.isSet(strategy_) ? strategyNamed(parser_.value(strategy_).toStdString()) : std::nullopt;
    }

    bool guessMyCode() const { return parsed_ && parser_.isSet(guess_); }
    bool puzzles() const { return parsed_ && parser_.isSet(puzzle_); }
    bool duel() const { return parsed_ && parser_.isSet(duel_); }

    bool endsTheProgram() const { return !parsed_ || parser_.isSet(help_) || parser_.isSet(version_); }

    StartRequest startRequest() const
    {
        if (!parsed_)
            return {};
        const QStringList files = parser_.positionalArguments();
        return {files.isEmpty() ? std::nullopt : std::optional(files.constFirst()), parser_.isSet(resume_)};
    }

    // Prints what the command line asks for. The help text needs the application object.
    std::optional<int> answer() const
    {
        if (!parsed_) {
            std::fprintf(stderr, "%s\n", qPrintable(tr("%1: %2 Try '%1 --help'.").arg(executable_, error_)));
            return usageErrorStatus;
        }
        if (parser_.isSet(help_))
            std::fputs(qPrintable(parser_.helpText()), stdout);
        else if (parser_.isSet(version_))
            std::printf("%s %s\n", program_.title, programVersion);
        else
            return std::nullopt;
        return 0;
    }

private:
    const ProgramDescription& program_;
    QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and exits.")};
    QCommandLineOption version_{{QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version and exits.")};
    QCommandLineOption resume_{QStringLiteral("resume"), tr("Brings back the last unfinished game.")};
    QCommandLineOption guess_{QStringLiteral("guess"),
                              tr("Starts with “Guess my code” alone: the program keeps a code and you "
                                 "guess it.")};
    QCommandLineOption puzzle_{QStringLiteral("puzzle"),
                               tr("Starts with the puzzles alone, on today's puzzle: name the code, find the wrong "
                                  "answer, or win in two or three guesses.")};
    QCommandLineOption duel_{QStringLiteral("duel"),
                             tr("Starts with a duel alone: you and the program break each other's codes, turn by "
                                "turn.")};
    QCommandLineOption strategy_{QStringLiteral("strategy"),
                                 tr("Guesses with <strategy>, for this run: random (the program's own, a random code "
                                    "in play), mean (fewest guesses on average) or minimax (fewest guesses at worst). "
                                    "Without it, the choice made in the menu."),
                                 QStringLiteral("strategy")};
    QCommandLineParser parser_;
    bool parsed_ = false;
    QString error_;
    QString executable_;
};

} // namespace

std::optional<int> answerBeforeTheDisplay(int argc, char** argv, const ProgramDescription& program)
{
    const QStringList arguments = argumentList(argc, argv);
    QStringList withoutQtOptions(arguments.mid(0, 1));
    walkArguments(arguments, [](const QtOption&, const std::optional<QString>&) {},
                  [&withoutQtOptions](const QString& argument) { withoutQtOptions += argument; });
    if (!ProgramCommandLine(withoutQtOptions, program).endsTheProgram())
        return std::nullopt;
    // The texts of the help and of the errors, Qt's own among them, speak the player's language.
    const QCoreApplication application(argc, argv);
    Translations translations;
    translations.install();
    return ProgramCommandLine(withoutQtOptions, program).answer();
}

std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).answer();
}

StartRequest startRequest(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).startRequest();
}

bool guessMyCodeOnCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).guessMyCode();
}

bool puzzlesOnCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).puzzles();
}

bool duelOnCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).duel();
}

std::optional<StrategyKind> strategyOnCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).strategy();
}

std::optional<QString> qtOptionValue(int argc, char** argv, QStringView option)
{
    std::optional<QString> found;
    walkArguments(
        argumentList(argc, argv),
        [&](const QtOption& qtOption, const std::optional<QString>& value) {
            if (qtOption.name == option && value)
                found = value;
        },
        [](const QString&) {});
    return found;
}

} // namespace quaddig
