#pragma once

#include <QCoreApplication>

#include <string>
#include <tuple>

namespace quaddig {

// `english`, a text that a library without Qt gives (core/text_pattern.h's playerText), in the
// player's language: its translation filed under `context`, or itself where there is none.
inline std::string inPlayersLanguage(const char* context, const std::string& english)
{
    return QCoreApplication::translate(context, english.c_str()).toStdString();
}

// A struct of such texts (CellTexts, CoachTexts...) with each of the texts that its all() gives in
// the player's language, under the struct's translationContext; the rest stays as it is.
template <class Texts>
Texts inPlayersLanguage()
{
    Texts texts;
    std::apply([](auto&... text) { ((text = inPlayersLanguage(Texts::translationContext, text)), ...); },
               texts.all());
    return texts;
}

} // namespace quaddig
