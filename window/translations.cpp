#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace quaddig {
namespace {

const QString englishLanguage = QStringLiteral("en");

QString programTranslation(const QString& language)
{
    return QStringLiteral(":/i18n/quaddig_%1.qm").arg(language);
}

} // namespace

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

Translations::Translations(const QLocale& locale) : language_(programLanguage(locale))
{
    // English needs its translation too, for the plural forms of texts that hold a number. A
    // translation that fails to load leaves the texts in English.
    (void)program_.load(programTranslation(language_));
    // Without Qt's translations installed, Qt's own texts stay in English.
    if (language_ != englishLanguage)
        (void)qt_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install()
{
    for (QTranslator* translator : {&qt_, &program_})
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
}

QString Translations::translate(const char* context, const char* source) const
{
    const QString translated = program_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace quaddig
