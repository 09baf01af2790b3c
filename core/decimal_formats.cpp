// The decimal family of display formats: Decimal, Fixed, Scientific, Engineering, Comma,
// Currency, and the Scientific fallback for magnitudes from 10^15 up.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/state.h"
#include "core/append_text.h"
#include "core/format.h"

namespace {

// Decimal and Comma switch to mantissa and exponent outside 10^-8 .. 10^15.
constexpr double SmallestPlainExponent = -8;
constexpr double LargestPlainExponent = 14;
constexpr int DecimalDigitsAfterPoint = 12;
constexpr double OverflowMagnitude = 1e15;

// value / 10^exponent with the power and the quotient in extended precision, only the
// quotient rounded to double: the smallest subnormal, 4.94e-324, has exponent -324, and
// 10^-324 is not a double.
double ScaleByPowerOfTen(double value, double exponent) {
  const long double power = powl(10.0L, static_cast<long double>(exponent));
  return static_cast<double>(static_cast<long double>(value) / power);
}

// floor(log10(|value|)), with the logarithm in extended precision: in double,
// log10(999999999999999) rounds up to 15. A value that is the double nearest a power of ten
// takes that power: 1e23 is the double 9.9999999999999992e22, and it shows as 1e+023, while
// 9.9999999999999e20 lies below the double 1e21 and keeps the exponent 20.
double DecimalExponent(double value) {
  const long double magnitude = fabsl(static_cast<long double>(value));
  long double exponent = floorl(log10l(magnitude));
  const auto nextPower = static_cast<double>(powl(10.0L, exponent + 1));
  if (magnitude >= nextPower) exponent += 1;
  return static_cast<double>(exponent);
}

// A damaged settings profile may hold any count of decimals; more than the largest count
// offered would only ask the conversion for digits no field can show.
int Precision(std::uint32_t decimals) {
  return static_cast<int>(std::min<std::uint32_t>(decimals, MaxDecimals));
}

void WriteMantissaAndExponent(FormatText& text, double value, double exponent,
                              std::uint32_t decimals) {
  const double mantissa = value == 0 ? 0.0 : ScaleByPowerOfTen(value, exponent);
  text[0] = '\0';
  AppendText(text, "%.*f", Precision(decimals), mantissa);
  AppendExponent(text, exponent);
}

// "1.2300" becomes "1.23", "5.000" becomes "5"; a text without a point keeps its zeros.
void TrimTrailingZeros(FormatText& text) {
  char* point = std::strchr(text, '.');
  if (!point) return;
  char* end = text + std::strlen(text);
  while (end > point + 1 && end[-1] == '0') --end;
  if (end == point + 1) end = point;
  *end = '\0';
}

}  // namespace

void FormatDecimal(FormatText& text, double value) {
  double exponent = 0;
  bool scientific = false;
  if (value != 0) {
    exponent = DecimalExponent(value);
    if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
      scientific = true;
      value = ScaleByPowerOfTen(value, exponent);
    }
  }
  int precision = DecimalDigitsAfterPoint;
  // 1234567.891 keeps 13 significant digits: 7 before the point leave 6 after it.
  if (exponent > 0 && !scientific) precision = std::max(0, DecimalDigitsAfterPoint - static_cast<int>(exponent));
  text[0] = '\0';
  AppendText(text, "%.*f", precision, value);
  // A mantissa that rounds up to 10 stays 10 with its exponent: 9.9999999999999e20 shows
  // 10e+020.
  TrimTrailingZeros(text);
  if (scientific) AppendExponent(text, exponent);
}

bool FormatOverflow(FormatText& text, double value) {
  if (std::fabs(value) < OverflowMagnitude) return false;
  FormatScientific(text, value, State.Settings.Decimals);
  return true;
}

void FormatFixed(FormatText& text, double value, std::uint32_t decimals) {
  if (FormatOverflow(text, value)) return;
  text[0] = '\0';
  AppendText(text, "%.*f", Precision(decimals), value);
}

void FormatScientific(FormatText& text, double value, std::uint32_t decimals) {
  const double exponent = value == 0 ? 0.0 : DecimalExponent(value);
  WriteMantissaAndExponent(text, value, exponent, decimals);
}

void FormatEngineering(FormatText& text, double value, std::uint32_t decimals) {
  const double exponent = value == 0 ? 0.0 : 3 * std::floor(DecimalExponent(value) / 3);
  WriteMantissaAndExponent(text, value, exponent, decimals);
}

void FormatComma(FormatText& text, double value) {
  FormatDecimal(text, value);
  InsertThousandsSeparators(text);
}

void FormatCurrency(FormatText& text, double value) {
  const bool negative = value < 0;
  FormatText amount;
  FormatFixed(amount, std::fabs(value), 2);
  text[0] = '\0';
  AppendText(text, "%s$%s%s", negative ? "(" : "", amount, negative ? ")" : "");
  InsertThousandsSeparators(text);
}
