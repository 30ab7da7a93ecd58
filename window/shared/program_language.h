#pragma once

#include <QLocale>
#include <QString>

namespace quaddig {

// The language of the program's texts: the first of the locale's languages (for the system
// locale: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that the program has a translation for, as
// its code ("ru"); English, "en", where none has.
QString programLanguage(const QLocale& locale = QLocale());

// The resource `stem` + "." + language + `suffix` in the program's language where there is one,
// else `stem` + `suffix`, the English one: ":/docs/how-to-play.ru.md".
QString resourceInProgramLanguage(const QString& stem, const QString& suffix, const QLocale& locale = QLocale());

// The compiled translation of the program's texts into `language`, among the program's resources.
QString programTranslation(const QString& language);

inline const QString englishLanguage = QStringLiteral("en");

} // namespace quaddig
