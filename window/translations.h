#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quaddig {

// The language of the program's texts: the first of the locale's languages (for the system
// locale: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that the program has a translation for, as
// its code ("ru"); English, "en", where none has.
QString programLanguage(const QLocale& locale = QLocale());

// The resource `stem` + "." + language + `suffix` in the program's language where there is one,
// else `stem` + `suffix`, the English one: ":/docs/how-to-play.ru.md".
QString resourceInProgramLanguage(const QString& stem, const QString& suffix, const QLocale& locale = QLocale());

// The program's texts and Qt's own in the program's language. Qt's texts (the entry field's menu,
// the standard buttons) come from Qt's installed translations, and only for a language that the
// program speaks too, so that a session speaks one language throughout.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());

    QString language() const { return language_; }
    // Puts the translations in use in the application, which must exist by then. They stay in use
    // while this object and the application live.
    void install();
    // `source`, marked with QT_TRANSLATE_NOOP in `context`, in the program's language: for what is
    // said before any application exists.
    QString translate(const char* context, const char* source) const;

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};

} // namespace quaddig
