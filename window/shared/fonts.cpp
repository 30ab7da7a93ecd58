/*
 * Both fonts come from one helper that sets families, pixel height and weight, so they differ only
 * in smoothing and hinting.
 */
#include "fonts.h"

#include <QStringList>

namespace quaddig {
namespace {

QFont sansSerifFace(int pixelHeight, bool bold, QFont::StyleStrategy strategy)
{
    QFont font;
    // Tried in this order; the sans-serif hint below matters only where none of them is installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif, strategy);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansSerifFont(int pixelHeight, bool bold)
{
    return sansSerifFace(pixelHeight, bold, QFont::NoAntialias);
}

QFont controlFont(int pixelHeight, bool bold)
{
    QFont font = sansSerifFace(pixelHeight, bold, QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace quaddig
