#include "program_language.h"

#include <QFile>

namespace quaddig {

QString programTranslation(const QString& language)
{
    return QStringLiteral(":/i18n/quaddig_%1.qm").arg(language);
}

// As QTranslator looks for a locale's file: each language as the locale lists it ("ru-RU"), then
// shorter and shorter ("ru").
QString programLanguage(const QLocale& locale)
{
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        for (;;) {
            if (QFile::exists(programTranslation(language)))
                return language;
            const qsizetype lastPart = language.lastIndexOf(u'_');
            if (lastPart <= 0)
                break;
            language.truncate(lastPart);
        }
    }
    return englishLanguage;
}

QString resourceInProgramLanguage(const QString& stem, const QString& suffix, const QLocale& locale)
{
    const QString translated = stem + u'.' + programLanguage(locale) + suffix;
    return QFile::exists(translated) ? translated : stem + suffix;
}

} // namespace quaddig
