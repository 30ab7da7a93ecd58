// Writes one program's icons for the icon theme from the design of its window icon:
//     quaddig_icons <desktop-id> <theme-folder> <size>...
// writes <theme-folder>/<size>x<size>/apps/<desktop-id>.png for each size and
// <theme-folder>/scalable/apps/<desktop-id>.svg.

#include "app/program.h"
#include "window/shared/program_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quaddig {
namespace {

// Turns a program's icon design into files: one SVG built as text from the design's boxes, and one
// PNG per requested size from the rendered icon. The main function looks the program up by desktop
// id, writes the SVG first and then the PNGs in argument order, and carries one success flag
// through all of it. The exit code is 2 for wrong usage, 1 for a failed write and 0 otherwise.
const ProgramDescription* programOfDesktopId(const char* desktopId)
{
    for (const ProgramDescription* program : {&quaddigProgram(), &quaddig2Program()}) {
        if (std::strcmp(program->desktopId, desktopId) == 0)
            return program;
    }
    return nullptr;
}

QString svgColour(Colour colour)
{
    // Keeps the low 24 bits and pads to six digits, so that 0x0000ff gives #0000ff and not #ff.
    return QStringLiteral("#%1").arg(colour.pixel() & 0xffffffu, 6, 16, QLatin1Char('0'));
}

QByteArray svgOfDesign(Colour colour)
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                      .arg(programIconGrid);
    // SVG paints in document order, so a later box covers an earlier one. Right and bottom are
    // exclusive: left 2 and right 5 give width 3.
    for (const IconBox& box : programIconDesign(colour)) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(box.rect.left)
                   .arg(box.rect.top)
                   .arg(box.rect.right - box.rect.left)
                   .arg(box.rect.bottom - box.rect.top)
                   .arg(svgColour(box.colour));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // mkpath also succeeds for a folder that is there already. A short or failed write returns
    // another count than the size.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(contents) == contents.size();
}

bool writePng(const QString& path, const QImage& image)
{
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    using namespace quaddig;
    // The count is tested first, so argv[1] is read only when it was given. Sizes are optional;
    // without them only the SVG is written.
    const ProgramDescription* program = argc >= 3 ? programOfDesktopId(argv[1]) : nullptr;
    if (program == nullptr) {
        std::fprintf(stderr, "usage: %s <desktop-id of a program> <theme-folder> <size>...\n", argv[0]);
        return 2;
    }
    const QString desktopId = QString::fromLatin1(argv[1]);
    const QString themeFolder = QString::fromLocal8Bit(argv[2]);
    bool written = writeFile(themeFolder + QStringLiteral("/scalable/apps/") + desktopId + QStringLiteral(".svg"),
                             svgOfDesign(program->iconColour));
    for (int index = 3; index < argc; ++index) {
        const int size = std::atoi(argv[index]);
        // The three-string form of arg fills all places at once, so a "%2" within the folder's
        // name stays as it is.
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(themeFolder, QString::number(size), desktopId);
        // atoi gives 0 for text that is no number, which counts as a failure. After the first
        // failure nothing more is written, but earlier files stay.
        written = written && size > 0 && writePng(path, programIconImage(program->iconColour, size));
    }
    if (!written) {
        std::fprintf(stderr, "%s: could not write the icons of %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
