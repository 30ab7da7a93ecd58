#include "diagnosis/answer_diagnosis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quaddig {
namespace {

const std::vector<GivenAnswer> answers{
    {Code(123), {0, 1}}, {Code(4536), {1, 0}}, {Code(4821), {1, 1}}, {Code(9876), {0, 0}}, {Code(4567), {1, 0}},
};

AnswerChange change(int answer, Response to, int codes)
{
    return {answer, answers[std::size_t(answer - 1)].response, to, codes};
}

AnswerDiagnosis withSingleChanges(std::vector<AnswerChange> changes)
{
    AnswerDiagnosis diagnosis;
    diagnosis.singleChanges = std::move(changes);
    return diagnosis;
}

PairChange pair(int first, Response firstTo, int second, Response secondTo, int codes)
{
    return {change(first, firstTo, 0), change(second, secondTo, 0), codes};
}

AnswerDiagnosis withPairChanges(std::vector<PairChange> pairs)
{
    AnswerDiagnosis diagnosis;
    diagnosis.pairChanges = std::move(pairs);
    return diagnosis;
}

TEST(LikelyFixes, NameAtMostThreeChangesMostCodesFirstAndCountTheRest)
{
    const std::pair<AnswerDiagnosis, std::string> cases[] = {
        {withSingleChanges({change(3, {1, 2}, 1)}), "Answer 3 (4821, 1:1) fits with 1:2 (1 code)."},
        {withSingleChanges({change(3, {1, 2}, 7), change(3, {0, 2}, 2)}),
         "Answer 3 (4821, 1:1) fits with 1:2 (7 codes) or 0:2 (2 codes)."},
        {withSingleChanges({change(3, {1, 2}, 7), change(3, {0, 2}, 2), change(3, {0, 3}, 1), change(1, {0, 0}, 1)}),
         "Answer 3 (4821, 1:1) fits with 1:2 (7 codes), 0:2 (2 codes) or 0:3 (1 code), and 1 more change."},
        {withSingleChanges({change(3, {1, 2}, 7), change(3, {0, 2}, 2), change(5, {0, 0}, 1)}),
         "Answer 3 (4821, 1:1) fits with 1:2 (7 codes) or 0:2 (2 codes), or answer 5 (4567, 1:0) with 0:0 (1 code)."},
        {withSingleChanges({change(2, {0, 2}, 16), change(1, {0, 0}, 13), change(2, {0, 1}, 10), change(4, {0, 1}, 2),
                            change(4, {1, 0}, 2), change(5, {0, 0}, 1)}),
         "Answer 2 (4536, 1:0) fits with 0:2 (16 codes), answer 1 (0123, 0:1) with 0:0 (13 codes), or answer 2 "
         "with 0:1 (10 codes), and 3 more changes."},
        {withSingleChanges({change(1, {4, 0}, 1), change(4, {1, 0}, 1), change(5, {2, 0}, 1)}),
         "Answer 1 (0123, 0:1) fits with 4:0 (1 code), answer 4 (9876, 0:0) with 1:0 (1 code), or answer 5 "
         "(4567, 1:0) with 2:0 (1 code)."},
    };
    for (const auto& [diagnosis, text] : cases)
        EXPECT_EQ(describeLikelyFixes(diagnosis, answers), text);
}

TEST(LikelyFixes, NameTheLikeliestPairWhenTwoAnswersMustChange)
{
    const std::pair<AnswerDiagnosis, std::string> cases[] = {
        {withPairChanges({pair(1, {0, 2}, 5, {2, 0}, 1)}),
         "Two answers must change: answer 1 (0123, 0:1) to 0:2 and answer 5 (4567, 1:0) to 2:0 (1 code)."},
        {withPairChanges({pair(1, {0, 2}, 5, {2, 0}, 3), pair(2, {0, 0}, 4, {0, 1}, 1)}),
         "Two answers must change, most likely answer 1 (0123, 0:1) to 0:2 and answer 5 (4567, 1:0) to 2:0 "
         "(3 codes); 1 more pair would also do."},
        {withPairChanges({pair(1, {0, 2}, 5, {2, 0}, 3), pair(2, {0, 0}, 4, {0, 1}, 1), pair(2, {0, 0}, 4, {1, 0}, 1),
                          pair(3, {0, 0}, 4, {1, 0}, 1), pair(3, {1, 0}, 5, {1, 1}, 1)}),
         "Two answers must change, most likely answer 1 (0123, 0:1) to 0:2 and answer 5 (4567, 1:0) to 2:0 "
         "(3 codes); 4 more pairs would also do."},
    };
    for (const auto& [diagnosis, text] : cases)
        EXPECT_EQ(describeLikelyFixes(diagnosis, answers), text);
}

TEST(LikelyFixes, SuggestUndoOrANewGameWhenNoPairHelps)
{
    EXPECT_EQ(describeLikelyFixes(AnswerDiagnosis{}, answers),
              "No change of one or two answers lets a code fit: take answers back, or start a new game.");
}

TEST(LikelyFixes, AreNoneWhileACodeFits)
{
    AnswerDiagnosis diagnosis = withSingleChanges({change(3, {1, 2}, 7)});
    diagnosis.codesFittingAll = 1;
    EXPECT_EQ(describeLikelyFixes(diagnosis, answers), "");
    EXPECT_EQ(noCodeFitsAdvice(diagnosis, answers), "");
}

// The note names no key and no menu; the window's patterns say how to change an answer, and how
// it writes a response.
TEST(NoCodeFitsAdvice, LeavesTheWayToChangeAnAnswerToTheWindow)
{
    const AnswerDiagnosis one = withSingleChanges({change(3, {1, 2}, 7), change(3, {0, 2}, 2)});
    const AnswerDiagnosis two = withPairChanges({pair(1, {0, 2}, 5, {2, 0}, 2)});
    EXPECT_EQ(noCodeFitsAdvice(one, answers),
              "no code fits the answers. Answer 3 (4821, 1:1) fits with 1:2 (7 codes) or 0:2 (2 codes).");
    EXPECT_EQ(noCodeFitsAdvice(two, answers),
              "no code fits the answers. Two answers must change: answer 1 (0123, 0:1) to 0:2 and answer 5 (4567, "
              "1:0) to 2:0 (2 codes).");
    EXPECT_EQ(noCodeFitsAdvice(AnswerDiagnosis{}, answers),
              "no code fits the answers. No change of one or two answers lets a code fit: take answers back, or "
              "start a new game.");

    LikelyFixesTexts window;
    window.changeIt = "%1 Press F6 to change it.";
    window.changeThem = "%1 Press F6 to change them.";
    window.response = [](Response response) { return buttonCaption(response); };
    EXPECT_EQ(noCodeFitsAdvice(one, answers, window),
              "no code fits the answers. Answer 3 (4821, Б= 1  К= 1) fits with Б= 1  К= 2 (7 codes) or Б= 0  К= 2 "
              "(2 codes). Press F6 to change it.");
    EXPECT_TRUE(noCodeFitsAdvice(two, answers, window).ends_with("(2 codes). Press F6 to change them."));
    EXPECT_EQ(noCodeFitsAdvice(AnswerDiagnosis{}, answers, window).find("F6"), std::string::npos);
}

} // namespace
} // namespace quaddig
