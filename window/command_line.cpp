#include "command_line.h"

#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace quaddig {
namespace {

constexpr int usageErrorStatus = 2;

class ProgramCommandLine {
public:
    ProgramCommandLine(const QStringList& arguments, const ProgramDescription& program) : program_(program)
    {
        parser_.setApplicationDescription(
            QStringLiteral("%1 %2: bulls and cows in which the computer breaks your four-digit code.")
                .arg(QString::fromUtf8(program.title), QString::fromLatin1(programVersion)));
        parser_.addOption(help_);
        parser_.addOption(version_);
        parsed_ = parser_.parse(arguments);
        if (parsed_ && !parser_.positionalArguments().isEmpty()) {
            parsed_ = false;
            error_ = QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().constFirst());
        } else if (!parsed_) {
            error_ = parser_.errorText();
        }
        executable_ = arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    }

    bool asksForHelpOrVersion() const { return parsed_ && (parser_.isSet(help_) || parser_.isSet(version_)); }

    // Prints what the command line asks for. The help text needs the application object.
    std::optional<int> answer() const
    {
        if (!parsed_) {
            std::fprintf(stderr, "%s: %s Try '%s --help'.\n", qPrintable(executable_), qPrintable(error_),
                         qPrintable(executable_));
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
    QCommandLineOption help_{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits.")};
    QCommandLineOption version_{{QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Shows the version and exits.")};
    QCommandLineParser parser_;
    bool parsed_ = false;
    QString error_;
    QString executable_;
};

} // namespace

std::optional<int> answerHelpOrVersionEarly(int argc, char** argv, const ProgramDescription& program)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments += QString::fromLocal8Bit(argv[index]);
    const ProgramCommandLine commandLine(arguments, program);
    if (!commandLine.asksForHelpOrVersion())
        return std::nullopt;
    const QCoreApplication application(argc, argv);
    return commandLine.answer();
}

std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramDescription& program)
{
    return ProgramCommandLine(arguments, program).answer();
}

} // namespace quaddig
