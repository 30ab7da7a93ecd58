#pragma once

#include "window/shared/program_language.h"

#include <QTranslator>

namespace quaddig {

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
