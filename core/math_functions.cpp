// The unary functions and the angle conversion.
#include "core/math_functions.h"

#include <cfloat>
#include <cmath>

#include "core/math_library.h"
#include "core/report_error.h"
#include "core/state.h"

namespace {

// One full turn in each angle mode; Pi is the double computed at start-up.
double TurnsIn(AngleMode mode, const char* unit, long line) {
  switch (mode) {
    case AngleDeg: return 360.0;
    case AngleRad: return 2.0 * State.Pi;
    case AngleGrad: return 400.0;
  }
  ReportError(unit, line, "Invalid angle mode.");
}

AngleMode CurrentAngleMode() { return static_cast<AngleMode>(State.Settings.AngleMode); }

// An angle mode outside Deg, Rad and Grad comes only from a hand-edited profile; the mode
// field then shows "???". The trigonometric functions answer "error" rather than end the
// program and lose the registers: stepping Angle brings the mode back.
bool AngleModeKnown() {
  const std::int32_t mode = State.Settings.AngleMode;
  return mode >= AngleDeg && mode < AngleModeCount;
}

// The angle of x in radians, moved from (-2pi, 0) up into [0, 2pi).
double PositiveRadians(double x) {
  double r = AngleToRadians(x);
  if (r < 0) r += 2.0 * State.Pi;
  return r;
}

}  // namespace

bool NearlyEqual(double a, double b) { return std::fabs(a - b) < 5.0 * DBL_EPSILON; }

double AngleToRadians(double x) {
  const double turn = TurnsIn(CurrentAngleMode(), "AngleToRadians", __LINE__);
  double whole = 0;
  return std::modf(x / turn, &whole) * (2.0 * State.Pi);
}

double RadiansToAngle(double x) {
  switch (CurrentAngleMode()) {
    case AngleDeg: return x * 180.0 / State.Pi;
    case AngleRad: return x;
    case AngleGrad: return x * 200.0 / State.Pi;
  }
  ReportError("RadiansToAngle", __LINE__, "Invalid angle mode.");
}

double ExactSine(double r) {
  const double pi = State.Pi;
  if (NearlyEqual(r, 0)) return 0.0;
  if (NearlyEqual(r, pi / 6)) return 0.5;
  if (NearlyEqual(r, pi / 4)) return std::sqrt(2.0) / 2;
  if (NearlyEqual(r, pi / 3)) return std::sqrt(3.0) / 2;
  if (NearlyEqual(r, pi / 2)) return 1.0;
  // Only 0..pi/2 reaches the library sine, where it cannot report an error.
  return std::sin(r);
}

// Each quadrant folds back onto 0..pi/2; a value on a bound takes the earlier quadrant, so
// 180 degrees is pi - pi and gives exactly 0.
double Sine(double x) {
  if (!AngleModeKnown()) return EmptyValue;
  const double pi = State.Pi;
  const double r = PositiveRadians(x);
  if (r <= pi / 2) return ExactSine(r);
  if (r <= pi) return ExactSine(pi - r);
  if (r <= 3 * pi / 2) return -ExactSine(r - pi);
  return -ExactSine(2 * pi - r);
}

double Cosine(double x) {
  if (!AngleModeKnown()) return EmptyValue;
  const double pi = State.Pi;
  const double r = PositiveRadians(x);
  if (r <= pi / 2) return ExactSine(pi / 2 - r);
  if (r <= pi) return -ExactSine(r - pi / 2);
  if (r <= 3 * pi / 2) return -ExactSine(3 * pi / 2 - r);
  return ExactSine(r - 3 * pi / 2);
}

double Tangent(double x) { return AngleModeKnown() ? Sine(x) / Cosine(x) : EmptyValue; }

double ArcSine(double x) {
  if (!(x >= -1.0 && x <= 1.0) || !AngleModeKnown()) return EmptyValue;
  return RadiansToAngle(std::asin(x));
}

double ArcCosine(double x) {
  if (!(x >= -1.0 && x <= 1.0) || !AngleModeKnown()) return EmptyValue;
  return RadiansToAngle(std::acos(x));
}

double ArcTangent(double x) { return AngleModeKnown() ? RadiansToAngle(std::atan(x)) : EmptyValue; }

double Reciprocal(double x) {
  if (x == 0) return EmptyValue;
  return 1.0 / x;
}

double Square(double x) { return x * x; }

// -0 is not below zero and gives -0.
double SquareRoot(double x) {
  if (x < 0) return EmptyValue;
  return std::sqrt(x);
}

double NaturalLog(double x) {
  if (!(x > 0)) return EmptyValue;
  return std::log(x);
}

double Exponential(double x) { return std::exp(x); }

double CommonLog(double x) {
  if (!(x > 0)) return EmptyValue;
  return std::log10(x);
}

// 10 to the 400 overflows: the library reports it (the alarm sounds) and answers infinity.
double PowerOfTen(double x) { return LibraryPower(10.0, x); }

double IntegerPart(double x) {
  double whole = 0;
  std::modf(x, &whole);
  return whole;
}

double FractionalPart(double x) {
  double whole = 0;
  return std::modf(x, &whole);
}

double ChangeSign(double x) { return -x; }

double BitwiseNot(double x) { return static_cast<double>(~TruncateTo32Bits(x)); }

std::uint32_t TruncateTo32Bits(double value) {
  // -2^63 is a double; 2^63 is the first double above the signed 64-bit range.
  constexpr double Low = -9223372036854775808.0;
  constexpr double High = 9223372036854775808.0;
  if (!(value >= Low && value < High)) return 0;
  const auto whole = static_cast<std::int64_t>(value);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
}
