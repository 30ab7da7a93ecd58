#include "fonts.h"

#include <QStringList>

namespace quaddig {

QFont sansSerifFont(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace quaddig
