#include "plain_diagnosis.h"

#include <gtest/gtest.h>

namespace quaddig {
namespace {

// The measured game takes the diagnosis down its longest way: no code fits and no single change
// helps, so the pairs are counted as well.
TEST(MeasuredDiagnosis, NeedsTwoChangesAndCountsWhatThePlainWayCounts)
{
    const std::vector<GivenAnswer> answers = measuredDiagnosisAnswers();
    ASSERT_EQ(answers.size(), 30u);
    const AnswerDiagnosis diagnosis = diagnoseAnswers(answers, CodeSet::anyDigits);
    EXPECT_EQ(diagnosis.codesFittingAll, 0);
    EXPECT_TRUE(diagnosis.singleChanges.empty());
    ASSERT_FALSE(diagnosis.pairChanges.empty());
    EXPECT_EQ(diagnosis.pairChanges.front().first.answer, 12);
    EXPECT_EQ(diagnosis.pairChanges.front().second.answer, 25);
    EXPECT_EQ(diagnosis.codesByButton, countChangesPlainly(answers, CodeSet::anyDigits));
}

} // namespace
} // namespace quaddig
