// The math library's power and sine, with the alarm for the errors the library reports.
#include "core/math_library.h"

#include <cerrno>
#include <cfenv>
#include <cmath>

#include "core/engine.h"
#include "core/calculator_view.h"

namespace {

struct Tone {
  unsigned frequencyHz;
  unsigned durationMs;
};
constexpr Tone AlarmTones[] = {{1500, 50}, {1200, 50}};
constexpr int AlarmRepeats = 5;

constexpr int ReportedExceptions = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

// Clears the library's error reporting, runs the computation, and sounds the alarm once when
// the library reported a domain, pole, overflow or underflow error.
template <typename Compute>
double WithErrorAlarm(Compute compute) {
  errno = 0;
  std::feclearexcept(ReportedExceptions);
  const double result = compute();
  if (errno != 0 || std::fetestexcept(ReportedExceptions) != 0) MathErrorAlarm();
  return result;
}

}  // namespace

int MathErrorAlarm() {
  for (int i = 0; i < AlarmRepeats; ++i) {
    for (const Tone& tone : AlarmTones) View().Tone(tone.frequencyHz, tone.durationMs);
  }
  return 0;
}

double LibraryPower(double base, double exponent) {
  return WithErrorAlarm([=] { return std::pow(base, exponent); });
}

double LibrarySine(double radians) {
  return WithErrorAlarm([=] { return std::sin(radians); });
}
