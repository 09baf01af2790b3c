// Values split into whole units and parts: Time, Angle, FeetInches and Fraction.
// Each shows magnitudes from 10^15 up in Scientific form, and a negative value with a
// leading "-" before the first unit even when that unit is 0: -0.5 hours give "-0:30:00".
#include <cmath>
#include <cstdint>

#include "core/append_text.h"
#include "core/format.h"

namespace {

constexpr double MinutesPerUnit = 60;
constexpr double SecondsPerMinute = 60;
constexpr double InchesPerFoot = 12;
constexpr std::int32_t InchDenominator = 64;
constexpr std::int32_t LargestDenominator = 1000;

// Writes the sign and answers the magnitude.
double StartWithSign(FormatText& text, double value) {
  text[0] = '\0';
  if (value < 0) AppendText(text, "-");
  return std::fabs(value);
}

struct Sexagesimal {
  double units;
  double minutes;
  double seconds;
};

// Units and minutes are truncated, seconds rounded as the conversion rounds them; seconds
// that round to 60 carry, so 1.99999 hours (1:59:59.964) give 2:00:00, not 1:59:60.
Sexagesimal SplitSexagesimal(double v) {
  Sexagesimal s{};
  s.units = std::floor(v);
  v = (v - s.units) * MinutesPerUnit;
  s.minutes = std::floor(v);
  s.seconds = std::nearbyint((v - s.minutes) * SecondsPerMinute);
  if (s.seconds >= SecondsPerMinute) {
    s.seconds -= SecondsPerMinute;
    s.minutes += 1;
  }
  if (s.minutes >= MinutesPerUnit) {
    s.minutes -= MinutesPerUnit;
    s.units += 1;
  }
  return s;
}

void AppendFraction(FormatText& text, std::int32_t numerator, std::int32_t denominator) {
  AppendText(text, "\x1e%d\x16/\x1f%d\x16", numerator, denominator);
}

}  // namespace

void FormatTime(FormatText& text, double value) {
  if (FormatOverflow(text, value)) return;
  const Sexagesimal s = SplitSexagesimal(StartWithSign(text, value));
  AppendText(text, "%.0f:%02.0f:%02.0f", s.units, s.minutes, s.seconds);
}

void FormatAngle(FormatText& text, double value) {
  if (FormatOverflow(text, value)) return;
  const Sexagesimal s = SplitSexagesimal(StartWithSign(text, value));
  AppendText(text, "%.0f\xf8%02.0f'%02.0f\"", s.units, s.minutes, s.seconds);
}

void FormatFeetInches(FormatText& text, double value) {
  if (FormatOverflow(text, value)) return;
  const double v = StartWithSign(text, value);
  double feet = std::floor(v);
  const double w = (v - feet) * InchesPerFoot;
  double inches = std::floor(w);
  std::int32_t denominator = InchDenominator;
  auto numerator = static_cast<std::int32_t>(std::floor((w - inches) * InchDenominator + 0.5));
  // A remainder that rounds to 64/64 is one more inch, and 12 inches one more foot:
  // 0.4999999 feet give 6", 0.9999 feet give 1' 0".
  if (numerator == InchDenominator) {
    inches += 1;
    numerator = 0;
  }
  if (inches >= InchesPerFoot) {
    inches -= InchesPerFoot;
    feet += 1;
  }
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (feet != 0) AppendText(text, "%.0f' ", feet);
  if (inches != 0) AppendText(text, "%.0f", inches);
  if (inches != 0 && numerator != 0) AppendText(text, "\xfa");
  if (numerator != 0) AppendFraction(text, numerator, denominator);
  if (inches == 0 && numerator == 0) AppendText(text, "0");
  AppendText(text, "\"");
}

void FormatFraction(FormatText& text, double value) {
  if (FormatOverflow(text, value)) return;
  const double v = StartWithSign(text, value);
  double whole = std::floor(v);
  const double f = v - whole;
  // Increasing denominators and a strict comparison: among equally close fractions the
  // smallest denominator wins, so the fraction found is in lowest terms.
  double bestError = 1e300;
  std::int32_t best = 2;
  for (std::int32_t d = 2; d <= LargestDenominator; ++d) {
    const double error = std::fabs(f - std::floor(d * f + 0.5) / d);
    if (error < bestError) {
      bestError = error;
      best = d;
    }
  }
  auto numerator = static_cast<std::int32_t>(std::floor(best * f + 0.5));
  // From about 0.9995 up no proper fraction is closer than 1: 3.9999 gives 4.
  if (numerator == best) {
    whole += 1;
    numerator = 0;
  }
  if (whole != 0) AppendText(text, "%.0f", whole);
  if (whole != 0 && numerator != 0) AppendText(text, "\xfa");
  if (numerator != 0) AppendFraction(text, numerator, best);
  if (whole == 0 && numerator == 0) AppendText(text, "0");
}
