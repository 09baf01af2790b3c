// The unary functions: exact special angles in every angle mode, domain errors, the
// 32-bit complement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/state.h"
#include "core/math_functions.h"
#include "core_fixture.h"

namespace {

// A single call of a unary function in one angle mode. x is the argument, and name labels a
// failing row. Some tests ignore expected and pass 0.
struct Row {
  const char* name;
  AngleMode mode;
  UnaryFunction function;
  double x;
  double expected;
};

class Functions : public CalculatorTest {
 protected:
  // The functions read the angle mode from State.Settings, so it has to be set before each call.
  double Apply(const Row& row) {
    State.Settings.AngleMode = row.mode;
    return row.function(row.x);
  }
};

// Computed with std::sqrt so that the exact comparisons below expect the same doubles the library
// gives for these roots.
const double Half2 = std::sqrt(2.0) / 2;
const double Half3 = std::sqrt(3.0) / 2;

TEST_F(Functions, SineAndCosineAreExactAtSpecialAngles) {
  const double pi = State.Pi;
  // The 390 and -30 rows exercise angle reduction. The rad rows take pi from State.Pi, so they use
  // the engine's own constant.
  const Row rows[] = {
      {"sin 30", AngleDeg, Sine, 30, 0.5},
      {"sin 150", AngleDeg, Sine, 150, 0.5},
      {"sin 210", AngleDeg, Sine, 210, -0.5},
      {"sin 390", AngleDeg, Sine, 390, 0.5},
      {"sin -30", AngleDeg, Sine, -30, -0.5},
      {"sin 180", AngleDeg, Sine, 180, 0},
      {"sin 300", AngleDeg, Sine, 300, -Half3},
      {"sin 45", AngleDeg, Sine, 45, Half2},
      {"cos 45", AngleDeg, Cosine, 45, Half2},
      {"cos 60", AngleDeg, Cosine, 60, 0.5},
      {"cos 90", AngleDeg, Cosine, 90, 0},
      {"cos 180", AngleDeg, Cosine, 180, -1},
      {"cos 240", AngleDeg, Cosine, 240, -0.5},
      {"cos 330", AngleDeg, Cosine, 330, Half3},
      {"tan 45", AngleDeg, Tangent, 45, 1},
      {"tan 135", AngleDeg, Tangent, 135, -1},
      {"tan 0", AngleDeg, Tangent, 0, 0},
      {"grad sin 100", AngleGrad, Sine, 100, 1},
      {"grad cos 100", AngleGrad, Cosine, 100, 0},
      {"grad sin 50", AngleGrad, Sine, 50, Half2},
      {"rad sin pi/6", AngleRad, Sine, pi / 6, 0.5},
      {"rad cos pi", AngleRad, Cosine, pi, -1},
      {"rad sin -pi/2", AngleRad, Sine, -pi / 2, -1},
  };
  // EXPECT_EQ demands the exact special value, such as 0.5 or 0, not merely a value close to it.
  for (const Row& row : rows) EXPECT_EQ(Apply(row), row.expected) << row.name;
}

TEST_F(Functions, NearSpecialAnglesAreNotSnapped) {
  // Only exact special angles give exact results. Here tan(89.9999999 deg) is about 1/(1e-7 *
  // pi/180) = 1/1.745e-9, which is roughly 5.7296e8.
  EXPECT_NEAR(Apply({"tan 89.9999999", AngleDeg, Tangent, 89.9999999, 0}), 572957807.4, 0.1);
  EXPECT_NE(Apply({"sin 30.0000001", AngleDeg, Sine, 30.0000001, 0}), 0.5);
}

TEST_F(Functions, InverseFunctionsInTheAngleMode) {
  const Row rows[] = {
      {"acos -1 deg", AngleDeg, ArcCosine, -1, 180},
      {"asin 1 grad", AngleGrad, ArcSine, 1, 100},
      {"atan 1 grad", AngleGrad, ArcTangent, 1, 50},
      {"atan 1 rad", AngleRad, ArcTangent, 1, std::atan(1.0)},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place. The expected values are acos(-1) = pi
  // rad = 180 deg, asin(1) = pi/2 = 100 grad, and atan(1) = pi/4 = 50 grad.
  for (const Row& row : rows) EXPECT_DOUBLE_EQ(Apply(row), row.expected) << row.name;
}

TEST_F(Functions, AngleReductionKeepsTheSign) {
  const double pi = State.Pi;
  // The reduced angle keeps the sign of the input: 390 deg reduces to 30 deg, -30 deg stays
  // negative, and -450 grad plus 400 gives -50 grad, which is -pi/4.
  EXPECT_NEAR(Apply({"390 deg", AngleDeg, AngleToRadians, 390, 0}), pi / 6, 1e-15);
  EXPECT_NEAR(Apply({"-30 deg", AngleDeg, AngleToRadians, -30, 0}), -pi / 6, 1e-15);
  EXPECT_NEAR(Apply({"-450 grad", AngleGrad, AngleToRadians, -450, 0}), -pi / 4, 1e-15);
}

TEST_F(Functions, DomainErrorsGiveEmptyValueAndOverflowsAnInfinity) {
  // Every row here returns EmptyValue, including the overflows of e^1000, 10^400 and 1e200
  // squared. Only Tangent at 90 and 270, checked below, returns an infinity.
  const Row errors[] = {
      {"asin 2", AngleDeg, ArcSine, 2, EmptyValue},
      {"acos -1.5", AngleDeg, ArcCosine, -1.5, EmptyValue},
      {"1/0", AngleDeg, Reciprocal, 0, EmptyValue},
      {"1/-0", AngleDeg, Reciprocal, -0.0, EmptyValue},
      {"sqrt -1", AngleDeg, SquareRoot, -1, EmptyValue},
      {"ln 0", AngleDeg, NaturalLog, 0, EmptyValue},
      {"ln -1", AngleDeg, NaturalLog, -1, EmptyValue},
      {"log -10", AngleDeg, CommonLog, -10, EmptyValue},
      {"e^1000", AngleDeg, Exponential, 1000, EmptyValue},
      {"10^400", AngleDeg, PowerOfTen, 400, EmptyValue},
      {"square 1e200", AngleDeg, Square, 1e200, EmptyValue},
  };
  for (const Row& row : errors) EXPECT_EQ(Apply(row), row.expected) << row.name;
  // The fake records each Tone call, so at least one tone must have sounded during these rows.
  EXPECT_GT(static_cast<int>(Fake().tones.size()), 0) << "the library reported the overflow of 10^400";
  // The cosine is an exact zero, so the tangent is infinite rather than merely huge.
  EXPECT_TRUE(std::isinf(Tangent(90)));
  EXPECT_TRUE(std::isinf(Tangent(270)));
}

TEST_F(Functions, PlainResults) {
  // IntegerPart and FractionalPart truncate toward zero. BitwiseNot works on 32 bits: negatives
  // behave as two's complement (-1 gives 0, -2 gives 1), 2^32 acts as 0 and gives 4294967295, and
  // 2.9 becomes 2 and gives 4294967293.
  const Row rows[] = {
      {"e^-1000", AngleDeg, Exponential, -1000, 0},
      {"10^3", AngleDeg, PowerOfTen, 3, 1000},
      {"log 1000", AngleDeg, CommonLog, 1000, 3},
      {"1/4", AngleDeg, Reciprocal, 4, 0.25},
      {"sqrt 2.25", AngleDeg, SquareRoot, 2.25, 1.5},
      {"int -2.7", AngleDeg, IntegerPart, -2.7, -2},
      {"frac -2.5", AngleDeg, FractionalPart, -2.5, -0.5},
      {"change sign", AngleDeg, ChangeSign, 3, -3},
      {"not 0", AngleDeg, BitwiseNot, 0, 4294967295.0},
      {"not 5", AngleDeg, BitwiseNot, 5, 4294967290.0},
      {"not -1", AngleDeg, BitwiseNot, -1, 0},
      {"not -2", AngleDeg, BitwiseNot, -2, 1},
      {"not 2^32", AngleDeg, BitwiseNot, 4294967296.0, 4294967295.0},
      {"not 2.9", AngleDeg, BitwiseNot, 2.9, 4294967293.0},
  };
  for (const Row& row : rows) EXPECT_EQ(Apply(row), row.expected) << row.name;
  // Plain results, including the underflow of e^-1000 to 0, sound no tone.
  EXPECT_EQ(static_cast<int>(Fake().tones.size()), 0);
  // Signed zeros pass through unchanged: the square root of -0 stays negative, and changing the
  // sign of +0 gives -0.
  EXPECT_TRUE(std::signbit(SquareRoot(-0.0)));
  EXPECT_TRUE(std::signbit(ChangeSign(0.0)));
}

using FunctionsDeathTest = Functions;

TEST_F(FunctionsDeathTest, AnAngleModeOutOfRangeIsAnInternalErrorOfTheConversions) {
  State.Settings.AngleMode = 3;
  // Each conversion runs in a child process. It must exit with code 1 after printing its own name,
  // a number in parentheses and the message, through FatalError.
  EXPECT_EXIT(AngleToRadians(30), ::testing::ExitedWithCode(1), "AngleToRadians\\([0-9]+\\):  Invalid angle mode\\.");
  EXPECT_EXIT(RadiansToAngle(1), ::testing::ExitedWithCode(1), "RadiansToAngle\\([0-9]+\\):  Invalid angle mode\\.");
}

// A hand-edited profile's angle mode must not end the program at the first sine.
TEST_F(Functions, TrigonometryUnderAnUnknownAngleModeIsAnError) {
  // The trigonometric functions check the mode themselves and return EmptyValue for both values,
  // so they do not end the process the way the conversions above do.
  for (const std::int32_t mode : {3, -1}) {
    State.Settings.AngleMode = mode;
    for (const UnaryFunction f : {Sine, Cosine, Tangent, ArcSine, ArcCosine, ArcTangent}) {
      EXPECT_EQ(f(0.5), EmptyValue) << "angle mode " << mode;
    }
  }
}

}  // namespace
