// Time, Angle, FeetInches and Fraction.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "core/format.h"
#include "markup.h"

namespace {

struct Row {
  const char* name;
  double value;
  const char* expected;
};

class UnitFormats : public ::testing::Test {
 protected:
  // Three decimals set the precision used in the scientific fallback, such as "2.000e".
  void SetUp() override { State.Settings.Decimals = 3; }
  // The expected strings pass through Markup before they are compared with what the formatter
  // wrote.
  void Check(void (*format)(FormatText&, double), const Row& row) {
    format(text, row.value);
    EXPECT_EQ(std::string(text), Markup(row.expected)) << row.name;
  }
  FormatText text{};
};

// Time and Angle split a value alike into units, minutes and rounded seconds. For pi, 0.14159 × 60
// = 8.4954 minutes, and 0.4954 × 60 = 29.7 rounds to 30 seconds. For 1.99999 the seconds round to
// 60 and carry up to 2:00:00.
TEST_F(UnitFormats, TimeAndAngle) {
  struct Pair {
    const char* name;
    double value;
    const char* time;
    const char* angle;
  };
  const Pair rows[] = {
      {"half", 1.5, "1:30:00", "1[F8]30'00[22]"},
      {"negative below one unit", -0.5, "-0:30:00", "-0[F8]30'00[22]"},
      {"seconds rounded", 1234.5678, "1234:34:04", "1234[F8]34'04[22]"},
      {"zero", 0, "0:00:00", "0[F8]00'00[22]"},
      {"whole", 2, "2:00:00", "2[F8]00'00[22]"},
      {"pi", 3.14159, "3:08:30", "3[F8]08'30[22]"},
      {"60 seconds carry into the unit", 1.99999, "2:00:00", "2[F8]00'00[22]"},
      {"60 seconds carry into the minutes", 0.4999, "0:30:00", "0[F8]30'00[22]"},
      {"negative carry", -3.9999, "-4:00:00", "-4[F8]00'00[22]"},
  };
  for (const Pair& row : rows) {
    Check(FormatTime, {row.name, row.value, row.time});
    Check(FormatAngle, {row.name, row.value, row.angle});
  }
}

// Feet come first, then inches with a fraction in 64ths reduced. For 1234.5678, 0.5678 × 12 =
// 6.8136 inches, and 0.8136 × 64 ≈ 52 gives 52/64 = 13/16. For 0.4999999, 64/64 carries to 6
// inches. A value under a foot shows no feet part.
TEST_F(UnitFormats, FeetInches) {
  const Row rows[] = {
      {"feet, inches and 64ths", 1234.5678, "1234' 6[FA][1E]13[16]/[1F]16[16][22]"},
      {"negative inches only", -0.5, "-6[22]"},
      {"zero", 0, "0[22]"},
      {"whole feet", 2, "2' 0[22]"},
      {"negative feet and inches", -2.75, "-2' 9[22]"},
      {"inches and 64ths", 0.1, "1[FA][1E]13[16]/[1F]64[16][22]"},
      {"feet and a fraction without inches", 1.0416666666666667, "1' [1E]1[16]/[1F]2[16][22]"},
      {"fraction alone", 0.03125, "[1E]3[16]/[1F]8[16][22]"},
      {"64/64 carries into the inches", 0.4999999, "6[22]"},
      {"12 inches carry into the feet", 0.9999, "1' 0[22]"},
      {"12 inches carry after whole feet", 3.9999, "4' 0[22]"},
  };
  for (const Row& row : rows) Check(FormatFeetInches, row);
}

// The rows show a denominator of at most 1000 (100.123 gives 123/1000), and 1/2 chosen on a tie. A
// fraction below 1/2000 leaves the whole alone, and 3.9999 shows as 4.
TEST_F(UnitFormats, Fraction) {
  const Row rows[] = {
      {"whole and fraction", 1234.5678, "1234[FA][1E]67[16]/[1F]118[16]"},
      {"negative half", -0.5, "-[1E]1[16]/[1F]2[16]"},
      {"negative whole and fraction", -2.75, "-2[FA][1E]3[16]/[1F]4[16]"},
      {"third", 1.0 / 3.0, "[1E]1[16]/[1F]3[16]"},
      {"tenth", 0.1, "[1E]1[16]/[1F]10[16]"},
      {"pi", 3.14159, "3[FA][1E]16[16]/[1F]113[16]"},
      {"largest denominator", 100.123, "100[FA][1E]123[16]/[1F]1000[16]"},
      {"below 1/2000 shows the whole alone", 0.00001, "0"},
      {"near the next whole shows it", 3.9999, "4"},
      {"tie goes to the smallest denominator", 7.5, "7[FA][1E]1[16]/[1F]2[16]"},
      {"whole", 2, "2"},
      {"zero", 0, "0"},
  };
  for (const Row& row : rows) Check(FormatFraction, row);
}

// At magnitudes of 1e15 and above, every one of these formats gives scientific notation with the
// set decimals.
TEST_F(UnitFormats, FromTenToTheFifteenAllFallBackToScientific) {
  for (auto format : {FormatTime, FormatAngle, FormatFeetInches, FormatFraction}) {
    Check(format, {"2e15", 2e15, "2.000e[1E]+015[16]"});
    Check(format, {"-1e15", -1e15, "-1.000e[1E]+015[16]"});
  }
}

}  // namespace
