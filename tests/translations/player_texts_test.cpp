// The texts that the libraries without Qt show, written once as their English defaults, and the
// window's texts in the player's language: every default has its Russian translation, and the
// window shows exactly that translation, or the default itself in English.

#include "app/translations.h"
#include "codebreaking/coach.h"
#include "codebreaking/code_breaking_game.h"
#include "codebreaking/code_breaking_session.h"
#include "codebreaking/game_review.h"
#include "codebreaking/guess_board.h"
#include "diagnosis/answer_diagnosis.h"
#include "diagnosis/answer_change.h"
#include "display/board_description.h"
#include "duel/duel_share.h"
#include "puzzles/puzzle_statistics.h"
#include "puzzles/puzzle_session.h"
#include "strategy/strategies.h"
#include "window/shared/program_language.h"
#include "window/shared/strategy_choice.h"
#include "window/shared/texts_in_language.h"

#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quaddig {
namespace {

template <class Texts>
std::vector<std::string> textsOf(Texts texts)
{
    std::vector<std::string> all;
    std::apply([&all](const auto&... text) { (all.push_back(text), ...); }, texts.all());
    return all;
}

template <class Texts>
class PlayerTexts : public ::testing::Test {};

using TextsOfTheLibraries = ::testing::Types<CellTexts, AnswerChoiceTexts, LikelyFixesTexts, CodeBreakingTexts,
                                             CoachTexts, ReviewTexts, CodeBreakingSessionTexts, GuessBoardTexts,
                                             PuzzleStatisticsTexts, PuzzleSessionTexts, DuelShareTexts>;
TYPED_TEST_SUITE(PlayerTexts, TextsOfTheLibraries);

TYPED_TEST(PlayerTexts, ShowTheirEnglishDefaultsInEnglish)
{
    Translations english(QLocale(QLocale::English, QLocale::UnitedStates));
    english.install();
    EXPECT_EQ(textsOf(inPlayersLanguage<TypeParam>()), textsOf(TypeParam{}));
}

TYPED_TEST(PlayerTexts, HaveARussianTranslationOfEachDefaultAndShowIt)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(programTranslation(QStringLiteral("ru"))));
    std::vector<std::string> expected;
    for (const std::string& english : textsOf(TypeParam{})) {
        const QString translated = russian.translate(TypeParam::translationContext, english.c_str());
        EXPECT_FALSE(translated.isEmpty()) << TypeParam::translationContext << ": \"" << english << '"';
        expected.push_back(translated.toStdString());
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Translations inRussian(QLocale(QLocale::Russian, QLocale::Russia));
    inRussian.install();
    EXPECT_EQ(textsOf(inPlayersLanguage<TypeParam>()), expected);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(StrategyTitles, HaveARussianTranslationOfEachAndShowIt)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(programTranslation(QStringLiteral("ru"))));
    Translations inRussian(QLocale(QLocale::Russian, QLocale::Russia));
    inRussian.install();
    for (const StrategyNames& names : strategyNames) {
        const QString translated = russian.translate("Strategies", std::string(names.title).c_str());
        EXPECT_FALSE(translated.isEmpty()) << names.title;
        EXPECT_EQ(strategyTitle(names.kind), translated);
    }
}

} // namespace
} // namespace quaddig
