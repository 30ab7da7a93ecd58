#include "display/palette.h"
#include "app/program.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>

namespace quaddig {
namespace {

constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int processTimeoutMs = 30000;

struct Installed {
    const char* binary;
    const ProgramDescription& program;
};

void PrintTo(const Installed& installed, std::ostream* out)
{
    *out << installed.binary;
}

const Installed installedPrograms[] = {{"kodfeld", quaddigProgram()}, {"kodfeld2", quaddig2Program()}};

struct Finished {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

Finished run(const QString& command, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
             int timeoutMs = processTimeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    Finished result;
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString desktopId(const Installed& installed)
{
    return QString::fromLatin1(installed.program.desktopId);
}

QString iconPath(const Installed& installed, int size)
{
    return QStringLiteral(QUADDIG_DATADIR "/icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(size), desktopId(installed));
}

// Every file that a program installs, relative to the prefix.
QStringList installedFiles(const Installed& installed)
{
    const QString id = desktopId(installed);
    QStringList files{
        QStringLiteral(QUADDIG_BINDIR "/") + QString::fromLatin1(installed.binary),
        QStringLiteral(QUADDIG_DATADIR "/applications/%1.desktop").arg(id),
        QStringLiteral(QUADDIG_DATADIR "/metainfo/%1.metainfo.xml").arg(id),
        QStringLiteral(QUADDIG_DATADIR "/icons/hicolor/scalable/apps/%1.svg").arg(id),
        QStringLiteral(QUADDIG_MANDIR "/man6/%1.6.gz").arg(QString::fromLatin1(installed.binary)),
    };
    for (int size : iconSizes)
        files += iconPath(installed, size);
    return files;
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The programs as `cmake --install` puts them into a prefix of their own, once for each test
// binary's run.
class InstalledProgram : public ::testing::TestWithParam<Installed> {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = std::make_unique<QTemporaryDir>();
        const Finished install = run(QStringLiteral(QUADDIG_CMAKE),
                                     {QStringLiteral("--install"), QStringLiteral(QUADDIG_BUILD_DIR),
                                      QStringLiteral("--prefix"), prefix_->path()});
        installOutput_ = install.out + install.err;
        installed_ = install.finished && install.status == 0;
    }

    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override { ASSERT_TRUE(installed_) << installOutput_.toStdString(); }

    static QString inPrefix(const QString& relativePath) { return prefix_->filePath(relativePath); }

    static QString program() { return inPrefix(QStringLiteral(QUADDIG_BINDIR "/") + GetParam().binary); }

    // The installed program with no display at all, or on the offscreen platform.
    static Finished runProgram(const QStringList& arguments, bool offscreen)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (offscreen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
        return run(program(), arguments, environment);
    }

private:
    static inline std::unique_ptr<QTemporaryDir> prefix_;
    static inline QTemporaryDir runtimeDir_;
    static inline bool installed_ = false;
    static inline QString installOutput_;
};

TEST_P(InstalledProgram, TreeHoldsTheProgramItsEntryMetainfoIconsAndManPage)
{
    for (const QString& file : installedFiles(GetParam()))
        EXPECT_TRUE(QFileInfo(inPrefix(file)).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    EXPECT_TRUE(QFileInfo(inPrefix(QStringLiteral(QUADDIG_DATADIR "/doc/quaddig/copyright"))).isFile());
    // Tests, benchmarks and the icon generator stay in the build.
    const QStringList programs = QDir(inPrefix(QStringLiteral(QUADDIG_BINDIR))).entryList(QDir::Files);
    EXPECT_EQ(programs, QStringList({QStringLiteral("kodfeld"), QStringLiteral("kodfeld2")}));
}

// What Debian asks of the documents: a changelog in its format, and a machine-readable copyright
// file that holds the licence's text.
TEST_P(InstalledProgram, DocumentsHoldADebianChangelogAndAMachineReadableCopyright)
{
    const QString copyright = readAll(inPrefix(QStringLiteral(QUADDIG_DATADIR "/doc/quaddig/copyright")));
    EXPECT_TRUE(copyright.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    for (const char* line : {"\nFiles: *\n", "\nCopyright: 2026 the Quaddig developers\n", "\nLicense: Expat\n",
                             "\n Permission is hereby granted, free of charge, to any person obtaining a copy\n",
                             "\n .\n THE SOFTWARE IS PROVIDED \"AS IS\""})
        EXPECT_TRUE(copyright.contains(QString::fromUtf8(line))) << line;

    const QString changelogFile = inPrefix(QStringLiteral(QUADDIG_DATADIR "/doc/quaddig/changelog.gz"));
    const Finished changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), changelogFile});
    ASSERT_TRUE(changelog.finished && changelog.status == 0) << changelog.err.toStdString();
    const QString firstLines = QStringLiteral("quaddig (" QUADDIG_VERSION ") unstable; urgency=medium\n\n  * ");
    EXPECT_TRUE(changelog.out.startsWith(firstLines)) << changelog.out.toStdString();
    const QRegularExpression trailer(QStringLiteral("\n -- [^<\n]+ <[^>\n]+@[^>\n]+>  "
                                                    "[A-Z][a-z]{2}, \\d{1,2} [A-Z][a-z]{2} \\d{4} "
                                                    "00:00:00 \\+0000\n$"));
    EXPECT_TRUE(trailer.match(changelog.out).hasMatch()) << changelog.out.toStdString();
}

// Built as Debian builds its packages: position-independent, with read-only relocations bound at
// start, the stack protector and fortified functions.
TEST_P(InstalledProgram, IsHardened)
{
    if (!QUADDIG_HARDENED)
        GTEST_SKIP() << "built without hardening, as the sanitizer build is";
    const QStringList arguments{QStringLiteral("--wide"), QStringLiteral("--file-header"),
                                QStringLiteral("--program-headers"), QStringLiteral("--dynamic"),
                                QStringLiteral("--dyn-syms"), program()};
    const Finished elf = run(QStringLiteral("readelf"), arguments);
    ASSERT_TRUE(elf.finished && elf.status == 0) << elf.err.toStdString();
    EXPECT_TRUE(elf.out.contains(QStringLiteral("DYN (Position-Independent Executable file)"))) << "PIE";
    EXPECT_TRUE(elf.out.contains(QStringLiteral("GNU_RELRO"))) << "relro";
    const QRegularExpression bindNow(QStringLiteral("\\(FLAGS(_1)?\\)\\s+Flags:.*\\b(BIND_)?NOW\\b"));
    EXPECT_TRUE(bindNow.match(elf.out).hasMatch()) << "bindnow";
    EXPECT_TRUE(elf.out.contains(QStringLiteral("__stack_chk_fail"))) << "stack protector";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("__\\w+_chk@")).match(elf.out).hasMatch()) << "fortified functions";
}

TEST_P(InstalledProgram, EveryIconShowsTheWindowIconDesignInTheProgramColour)
{
    const QColor programColour = QColor::fromRgb(GetParam().program.iconColour.pixel());
    const QColor black = QColor::fromRgb(palette::black.pixel());
    for (int size : iconSizes) {
        const QImage icon(inPrefix(iconPath(GetParam(), size)));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        // The middle of the first cell of the diagonal and of the cell to its right.
        EXPECT_EQ(icon.pixelColor(size / 8, size / 8), black) << size;
        EXPECT_EQ(icon.pixelColor(size * 3 / 8, size / 8), programColour) << size;
    }
    const QImage windowSize(inPrefix(iconPath(GetParam(), 32)));
    EXPECT_EQ(windowSize.pixelColor(11, 3), programColour);
    EXPECT_EQ(windowSize.pixelColor(3, 3), black);
}

// The version is written in one place, project(), and dated in one, the changelog: the newest
// release there is the version built, and the metainfo lists the changelog's releases, newest first.
TEST(Release, TheChangelogTheBuildAndTheMetainfoNameTheSameVersions)
{
    const QString changelog = readAll(QStringLiteral(QUADDIG_SOURCE_DIR "/CHANGELOG.md"));
    QStringList versions;
    QStringList dates;
    const QRegularExpression heading(QStringLiteral("^## \\[([0-9.]+)\\] - ([0-9-]+)$"),
                                     QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& release : heading.globalMatch(changelog)) {
        versions << release.captured(1);
        dates << release.captured(2);
    }
    ASSERT_FALSE(versions.isEmpty());
    EXPECT_EQ(versions.front(), QStringLiteral(QUADDIG_VERSION));

    const QString metainfo = readAll(QStringLiteral(QUADDIG_BUILD_DIR "/data/org.quaddig.Quaddig.metainfo.xml"));
    QStringList listed;
    QStringList listedDates;
    const QRegularExpression release(QStringLiteral("<release version=\"([0-9.]+)\" date=\"([0-9-]+)\""));
    for (const QRegularExpressionMatch& entry : release.globalMatch(metainfo)) {
        listed << entry.captured(1);
        listedDates << entry.captured(2);
    }
    EXPECT_EQ(listed, versions);
    EXPECT_EQ(listedDates, dates);
}

TEST(InstalledIcons, TheTwoProgramsDifferInColour)
{
    EXPECT_NE(quaddigProgram().iconColour, quaddig2Program().iconColour);
}

TEST_P(InstalledProgram, ScalableIconIsWellFormedSvgInTheProgramColour)
{
    const QString svg =
        readAll(inPrefix(QStringLiteral(QUADDIG_DATADIR "/icons/hicolor/scalable/apps/%1.svg").arg(desktopId(GetParam()))));
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    const QString fill = QStringLiteral("fill=\"%1\"").arg(QColor::fromRgb(GetParam().program.iconColour.pixel()).name());
    EXPECT_TRUE(svg.contains(fill)) << fill.toStdString();
}

TEST_P(InstalledProgram, DesktopEntryIsValidAndStartsTheProgramWithItsIcon)
{
    const QString entry = inPrefix(QStringLiteral(QUADDIG_DATADIR "/applications/%1.desktop").arg(desktopId(GetParam())));
    const Finished validation = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_TRUE(validation.finished && validation.status == 0) << validation.out.toStdString() << validation.err.toStdString();
    EXPECT_EQ(validation.out + validation.err, QString());
    const QString text = readAll(entry);
    // A double-click on a saved game starts the program with the game's file.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=%1 %f\n").arg(QString::fromLatin1(GetParam().binary))));
    EXPECT_TRUE(text.contains(QStringLiteral("\nMimeType=application/x-quaddig-game;\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=%1\n").arg(desktopId(GetParam()))));
    // A Russian desktop shows the entry in Russian.
    const QString title = QString::fromUtf8(GetParam().program.title);
    EXPECT_TRUE(text.contains(QStringLiteral("\nName[ru]=%1\n").arg(title)));
    EXPECT_TRUE(text.contains(QStringLiteral("\nGenericName[ru]=Быки и коровы\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nComment[ru]=Компьютер разгадывает ваш загаданный код из четырёх ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nKeywords[ru]=быки и коровы;")));
    // The desktop's menu of the program offers the other ways to play.
    EXPECT_TRUE(text.contains(QStringLiteral("\nActions=guess-my-code;duel;\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n[Desktop Action guess-my-code]\nName=Guess my code\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=%1 --guess").arg(QString::fromLatin1(GetParam().binary))));
    EXPECT_TRUE(text.contains(QStringLiteral("\n[Desktop Action duel]\nName=Duel\nName[ru]=Дуэль\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=%1 --duel\n").arg(QString::fromLatin1(GetParam().binary))));
}

TEST_P(InstalledProgram, MetainfoIsValidAndNamesTheEntryBinaryAndVersion)
{
    const QString metainfo =
        inPrefix(QStringLiteral(QUADDIG_DATADIR "/metainfo/%1.metainfo.xml").arg(desktopId(GetParam())));
    const Finished validation = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_TRUE(validation.finished && validation.status == 0) << validation.out.toStdString() << validation.err.toStdString();
    const QString text = readAll(metainfo);
    EXPECT_TRUE(text.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(desktopId(GetParam()))));
    EXPECT_TRUE(text.contains(QStringLiteral("<binary>%1</binary>").arg(QString::fromLatin1(GetParam().binary))));
    EXPECT_TRUE(text.contains(QStringLiteral("<mediatype>application/x-quaddig-game</mediatype>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<release version=\"" QUADDIG_VERSION "\" date=\"")));
    // The software centre of a Russian desktop shows the name, the summary and the description in
    // Russian: as many paragraphs as in English.
    const QString title = QString::fromUtf8(GetParam().program.title);
    EXPECT_TRUE(text.contains(QStringLiteral("<name xml:lang=\"ru\">%1</name>").arg(title)));
    EXPECT_TRUE(text.contains(QStringLiteral("<summary xml:lang=\"ru\">Компьютер разгадывает ваш загаданный код")));
    EXPECT_EQ(text.count(QStringLiteral("<p xml:lang=\"ru\">")), 3);
    EXPECT_EQ(text.count(QStringLiteral("<p>")), 3 + 1) << "and the release's";
}

TEST_P(InstalledProgram, ManPageFormatsWithoutWarnings)
{
    const QString page = inPrefix(QStringLiteral(QUADDIG_MANDIR "/man6/%1.6.gz").arg(QString::fromLatin1(GetParam().binary)));
    const Finished formatted = run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page});
    EXPECT_TRUE(formatted.finished && formatted.status == 0);
    EXPECT_EQ(formatted.err, QString());
    EXPECT_TRUE(formatted.out.contains(QStringLiteral("--version"))) << formatted.out.toStdString();
}

TEST_P(InstalledProgram, HelpAndVersionNeedNoDisplay)
{
    const Finished version = runProgram({QStringLiteral("--version")}, false);
    EXPECT_TRUE(version.finished);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("%1 " QUADDIG_VERSION "\n").arg(QString::fromUtf8(GetParam().program.title)));
    EXPECT_EQ(version.err, QString());

    const Finished help = runProgram({QStringLiteral("--help")}, false);
    EXPECT_TRUE(help.finished);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());
}

struct CommandLineCase {
    QStringList arguments;
    int status;
    // What standard output holds; an error instead leaves it empty and writes one line.
    QString output;
};

TEST_P(InstalledProgram, CommandLineTakesHelpVersionAGameAndQtOptionsAndRefusesTheRestWithoutAWindow)
{
    const QString version = QStringLiteral("%1 " QUADDIG_VERSION "\n").arg(QString::fromUtf8(GetParam().program.title));
    const CommandLineCase cases[] = {
        {{QStringLiteral("-v")}, 0, version},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0, version},
        {{QStringLiteral("--no-such-option")}, 2, {}},
        {{QStringLiteral("-x")}, 2, {}},
        {{QStringLiteral("one.quaddig"), QStringLiteral("two.quaddig")}, 2, {}},
        {{QStringLiteral("--resume"), QStringLiteral("game.quaddig")}, 2, {}},
        {{QStringLiteral("--guess"), QStringLiteral("game.quaddig")}, 2, {}},
        {{QStringLiteral("--puzzle"), QStringLiteral("game.quaddig")}, 2, {}},
        {{QStringLiteral("--puzzle"), QStringLiteral("--guess")}, 2, {}},
        {{QStringLiteral("--duel"), QStringLiteral("game.quaddig")}, 2, {}},
        {{QStringLiteral("--duel"), QStringLiteral("--resume")}, 2, {}},
        {{QStringLiteral("--duel"), QStringLiteral("--guess")}, 2, {}},
        {{QStringLiteral("--duel"), QStringLiteral("--puzzle")}, 2, {}},
        {{QStringLiteral("--version"), QStringLiteral("--no-such-option")}, 2, {}},
    };
    for (const CommandLineCase& testCase : cases) {
        const std::string arguments = testCase.arguments.join(QLatin1Char(' ')).toStdString();
        // A window that opened would keep the program running past the timeout.
        const Finished finished = runProgram(testCase.arguments, true);
        EXPECT_TRUE(finished.finished) << arguments;
        EXPECT_EQ(finished.status, testCase.status) << arguments;
        EXPECT_EQ(finished.out, testCase.output) << arguments;
        if (testCase.status != 0) {
            EXPECT_EQ(finished.err.count(QLatin1Char('\n')), 1) << arguments << ": " << finished.err.toStdString();
            EXPECT_TRUE(finished.err.startsWith(QString::fromLatin1(GetParam().binary) + QStringLiteral(": ")))
                << finished.err.toStdString();
        }
    }
}

TEST_P(InstalledProgram, TypeOfSavedGamesIsInstalledAndTheMimeDatabaseTakesIt)
{
    const QString package = inPrefix(QStringLiteral(QUADDIG_DATADIR "/mime/packages/quaddig-game.xml"));
    ASSERT_TRUE(QFileInfo(package).isFile());
    const Finished wellFormed = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), package});
    EXPECT_TRUE(wellFormed.finished && wellFormed.status == 0) << wellFormed.err.toStdString();

    // What the package's trigger does on a desktop, here in a MIME database of its own; the tool
    // reports a bad type on standard error and still ends with 0.
    QTemporaryDir database;
    ASSERT_TRUE(QDir(database.path()).mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(package, database.filePath(QStringLiteral("packages/quaddig-game.xml"))));
    const Finished update = run(QStringLiteral("update-mime-database"), {database.path()});
    EXPECT_TRUE(update.finished && update.status == 0);
    EXPECT_FALSE(update.err.contains(QStringLiteral("Error"))) << update.err.toStdString();
    EXPECT_TRUE(QFileInfo(database.filePath(QStringLiteral("application/x-quaddig-game.xml"))).isFile());
    const QString globs = readAll(database.filePath(QStringLiteral("globs2")));
    EXPECT_TRUE(globs.contains(QStringLiteral(":application/x-quaddig-game:*.quaddig\n"))) << globs.toStdString();
    EXPECT_TRUE(readAll(database.filePath(QStringLiteral("magic"))).contains(QStringLiteral("quaddig-game ")));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, InstalledProgram, ::testing::ValuesIn(installedPrograms),
                         [](const auto& info) { return std::string(info.param.binary); });

// The package that `make package` built, when it is there.
TEST(DebianPackage, HoldsBothProgramsAndDependsOnQtItsPluginsAndTheFont)
{
    const QString package = QStringLiteral(QUADDIG_PACKAGE_FILE);
    if (!QFileInfo::exists(package))
        GTEST_SKIP() << "no package: make package builds it";

    const Finished contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package});
    ASSERT_TRUE(contents.finished && contents.status == 0) << contents.err.toStdString();
    // The programs of a package of section games go to /usr/games.
    const QString programDir = QStringLiteral(QUADDIG_BINDIR "/");
    for (const Installed& installed : installedPrograms) {
        for (QString file : installedFiles(installed)) {
            if (file.startsWith(programDir))
                file.replace(0, programDir.size(), QStringLiteral("games/"));
            EXPECT_TRUE(contents.out.contains(QStringLiteral(" ./usr/") + file + QLatin1Char('\n'))) << file.toStdString();
        }
    }
    EXPECT_TRUE(contents.out.contains(QStringLiteral(" ./usr/share/mime/packages/quaddig-game.xml\n")));
    // The folder and the two programs, nothing else from the build.
    EXPECT_EQ(contents.out.count(QStringLiteral(" ./usr/games/")), 3) << contents.out.toStdString();
    EXPECT_EQ(contents.out.count(QStringLiteral(" ./usr/bin/")), 0) << contents.out.toStdString();
    for (const char* document : {"changelog.gz", "copyright"})
        EXPECT_TRUE(contents.out.contains(QStringLiteral(" ./usr/share/doc/quaddig/") + QString::fromLatin1(document)
                                          + QLatin1Char('\n')))
            << document;

    const auto field = [&package](const char* name) {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, QString::fromLatin1(name)}).out.trimmed();
    };
    EXPECT_EQ(field("Package"), QStringLiteral("quaddig"));
    EXPECT_EQ(field("Version"), QStringLiteral(QUADDIG_VERSION));
    EXPECT_EQ(field("Section"), QStringLiteral("games"));
    const QString depends = field("Depends");
    for (const char* dependency : {"libc6", "libqt6widgets6", "libqt6gui6", "qt6-qpa-plugins", "fonts-liberation2"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(dependency))) << dependency << " in " << depends.toStdString();
    EXPECT_EQ(field("Recommends"), QStringLiteral("qt6-translations-l10n"));
}

// Debian's own package checker finds nothing to warn of. The placeholder maintainer of a build
// without QUADDIG_PACKAGE_MAINTAINER is well formed, so this holds for every package built here.
TEST(DebianPackage, LintianFindsNoErrorAndNoWarning)
{
    const QString package = QStringLiteral(QUADDIG_PACKAGE_FILE);
    if (!QFileInfo::exists(package))
        GTEST_SKIP() << "no package: make package builds it";
    constexpr int lintianTimeoutMs = 300000;
    const QStringList arguments{QStringLiteral("--fail-on"), QStringLiteral("error,warning"), package};
    const Finished lintian =
        run(QStringLiteral("lintian"), arguments, QProcessEnvironment::systemEnvironment(), lintianTimeoutMs);
    ASSERT_TRUE(lintian.finished) << "lintian did not finish; scripts/install-dependencies installs it";
    EXPECT_EQ(lintian.status, 0) << lintian.out.toStdString() << lintian.err.toStdString();
    for (const QString& line : lintian.out.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: ")))
            << line.toStdString();
}

} // namespace
} // namespace quaddig
