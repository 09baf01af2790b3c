// The tape: what line each completed calculation gives, keyed in through the dispatcher.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/clipboard.h"
#include "core/state.h"
#include "core/tape.h"
#include "keys.h"

using namespace keys;

namespace {

using Lines = std::vector<std::string>;

// One keyed calculation and the exact lines it must add to the tape.
struct TapeRow {
  const char* name;
  KeySequence keys;
  Lines lines;  // every line the view was told, in order
};

// Worked rows: operators are written as ×, ÷ and −, while a sign stays a hyphen. 200 + 10% gives
// 220. A replaced operator leaves only the last one written. A second Eq adds no line. A function
// is written around its argument, and a group keeps its own parentheses. Store writes a line only
// when no operation is pending.
const TapeRow TapeRows[] = {
    {"2+3*4=", {K2, Plus, K3, Times, K4, Eq}, {"2 + 3 × 4 = 14"}},
    {"(2+3)*4=", {Open, K2, Plus, K3, Close, Times, K4, Eq}, {"(2 + 3) × 4 = 20"}},
    {"2*(3+4)=", {K2, Times, Open, K3, Plus, K4, Close, Eq}, {"2 × (3 + 4) = 14"}},
    {"((1+2))*3=", {Open, Open, K1, Plus, K2, Close, Close, Times, K3, Eq}, {"((1 + 2)) × 3 = 9"}},
    {"200+10%", {K2, K0, K0, Plus, K1, K0, Pct}, {"200 + 10% = 220"}},
    {"50%", {K5, K0, Pct}, {"50% = 0.5"}},
    {"30 sin", {K3, K0, CmdSine}, {"sin(30) = 0.5"}},
    {"5/0=", {K5, Div, K0, Eq}, {"5 ÷ 0 = error"}},
    {"10-4-3=", {K1, K0, Minus, K4, Minus, K3, Eq}, {"10 − 4 − 3 = 3"}},
    {"-2*3= keeps the sign as shown", {Minus, K2, Times, K3, Eq}, {"-2 × 3 = -6"}},
    {"5 +/- +1=", {K5, Neg, Plus, K1, Eq}, {"-5 + 1 = -4"}},
    {"2+*3= writes the replacing operator", {K2, Plus, Times, K3, Eq}, {"2 × 3 = 6"}},
    {"2+= drops the add: nothing calculated", {K2, Plus, Eq}, {}},
    {"5= alone is no calculation", {K5, Eq}, {}},
    {"2+3== adds one line", {K2, Plus, K3, Eq, Eq}, {"2 + 3 = 5"}},
    {"2+9 sqrt= writes the function inside", {K2, Plus, K9, CmdSquareRoot, Eq}, {"2 + √(9) = 5"}},
    {"(2+7) sqrt: a group keeps its parentheses", {Open, K2, Plus, K7, Close, CmdSquareRoot}, {"√(2 + 7) = 3"}},
    {"4 1/x x^2: one line per function", {K4, CmdReciprocal, CmdSquare}, {"1/(4) = 0.25", "sqr(0.25) = 0.0625"}},
    {"6 And 3", {K6, And, K3, Eq}, {"6 And 3 = 2"}},
    {"2^10=", {K2, Pow, K1, K0, Eq}, {"2 ^ 10 = 1024"}},
    {"5+3 Clear 4=", {K5, Plus, K3, Clear, K4, Eq}, {"5 + 4 = 9"}},
    {"one result is the next operand", {K2, Plus, K3, Eq, Times, K4, Eq}, {"2 + 3 = 5", "5 × 4 = 20"}},
    {"a recalled value is written as shown",
     {K7, Store, K1, K2, Plus, Recall, K1, Eq},
     {"Store 1(7) = 7", "2 + 7 = 9"}},
    {"Store completes when nothing is pending", {K4, K2, Store, KA}, {"Store A(42) = 42"}},
    {"Store with an operation pending does not", {K2, Plus, K3, Store, K1, Eq}, {"2 + 3 = 5"}},
    {"Reset drops the pending calculation", {K2, Plus, K3, CmdReset, K4, Times, K2, Eq}, {"4 × 2 = 8"}},

    // Nothing is complete while an operation waits, and an error adds nothing.
    {"2+3 is not complete", {K2, Plus, K3}, {}},
    {"(2+3) alone is not complete", {Open, K2, Plus, K3, Close}, {}},
    {"2+3 sin inside an operation", {K2, Plus, K3, K0, CmdSine}, {}},
    {"= with nothing typed", {Eq}, {}},
    {"= with a parenthesis open", {Open, K2, Eq}, {}},
    {"a lone number", {K4, K2}, {}},
    {"Store on a blank display", {Store, K1}, {}},
};

// When a row fails, gtest prints it through this, showing its name instead of raw bytes.
void PrintTo(const TapeRow& row, std::ostream* os) { *os << row.name; }

class TapeLines : public ::testing::TestWithParam<TapeRow> {
 protected:
  // Each parameter starts from a fresh calculator.
  void SetUp() override { StartRow(); }
};

TEST_P(TapeLines, AreWrittenAsKeyed) {
  RunSequence(GetParam().keys);
  // The whole list is compared, so an extra or missing line fails as much as a wrong one.
  EXPECT_EQ(Fake().tapeLines, GetParam().lines);
}

// Test names may hold only letters, digits and underscores. Other characters become '_', and the
// index keeps the names unique: "2+3*4=" becomes "2_3_4__0".
INSTANTIATE_TEST_SUITE_P(Rows, TapeLines, ::testing::ValuesIn(TapeRows), [](const ::testing::TestParamInfo<TapeRow>& row) {
  std::string name;
  for (const char c : std::string(row.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_" + std::to_string(row.index);
});

using TapeTest = CalculatorTest;

// Operands are written as the display shows them: in the Fixed format with two decimals.
TEST_F(TapeTest, OperandsAsDisplayed) {
  // The settings are written directly before keying, so the operands are formatted with two
  // decimals.
  State.Settings.DisplayMode = DisplayFixed;
  State.Settings.Decimals = 2;
  RunSequence({K1, Dot, K5, Plus, K2, Eq});
  EXPECT_EQ(Fake().tapeLines, Lines{"1.50 + 2.00 = 3.50"});
}

// A calculation longer than the tape holds still gives its result, after "…".
TEST_F(TapeTest, OverlongCalculationKeepsItsResult) {
  RunCommand(K1);
  // 1 followed by a thousand "+1" presses makes 1001.
  for (int i = 0; i < 1000; ++i) RunSequence({Plus, K1});
  RunCommand(Eq);
  ASSERT_EQ(Fake().tapeLines.size(), 1u);
  // The operands that did not fit are replaced by "…", but the result still follows.
  EXPECT_EQ(Fake().tapeLines[0], "… = 1001");
  // The next calculation starts afresh.
  RunSequence({K1, Plus, K1, Eq});
  EXPECT_EQ(Fake().tapeLines.back(), "1 + 1 = 2");
}

// A line entered again gives its result as the next operand, as Paste would.
TEST_F(TapeTest, LineResultEntersAsPaste) {
  RunSequence({K2, Plus});
  // TapeLineResult gives "14", which enters as the right operand of 2 +. The tape writes 14, not
  // the expression it came from.
  EnterPastedText(TapeLineResult("2 + 3 × 4 = 14"));
  RunCommand(Eq);
  EXPECT_EQ(Fake().tapeLines, Lines{"2 + 14 = 16"});
}

// The result is the text after the last '=', trimmed. With no '=', the whole text is trimmed, and
// an empty text gives an empty result.
TEST(TapeLineResult, IsTheTextAfterTheLastEquals) {
  EXPECT_EQ(TapeLineResult("2 + 3 × 4 = 14"), "14");
  EXPECT_EQ(TapeLineResult("5 ÷ 0 = error"), "error");
  EXPECT_EQ(TapeLineResult("  42 \n"), "42");
  EXPECT_EQ(TapeLineResult("1 = 2 = 3"), "3");
  EXPECT_EQ(TapeLineResult(""), "");
}

}  // namespace
