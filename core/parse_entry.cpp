// Reading the typed or pasted entry as a value, by entry mode. Every number inside it is
// read by strtod rules in the C locale (the application sets LC_NUMERIC to "C").
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/engine.h"
#include "core/parsing.h"
#include "core/state.h"
#include "core/display_markup.h"
#include "core/display_model.h"

namespace {

constexpr double MinutesPerUnit = 60.0;
constexpr double SecondsPerUnit = 3600.0;
constexpr double InchesPerFoot = 12.0;
constexpr std::uint64_t Largest32Bit = 0xFFFFFFFFu;

constexpr char MinutesDegreeMark = '\xf8';
constexpr char FractionStart = '\xfa';


bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// Reads the next component from *p on and leaves *p where the conversion stopped.
double NextNumber(const char** p) { return ParseDecimalNumber(*p, p); }

// A signed first component carries the sign of the whole: -1:30 is -1.5 hours. Minus zero
// counts as not negative, so -0:30 is +0.5.
double AddMagnitude(double whole, double part) { return whole < 0 ? whole - part : whole + part; }

bool AnyEmpty(std::initializer_list<double> values) {
  for (double v : values) {
    if (v == EmptyValue) return true;
  }
  return false;
}

// The fraction that may follow a whole number: 0xFA, numerator, '/', denominator. Each part
// is read only when its mark is there; a missing part stays 0.
void NextFraction(const char** p, double* numerator, double* denominator) {
  if (**p != FractionStart) return;
  ++*p;
  *numerator = NextNumber(p);
  if (**p != '/') return;
  ++*p;
  *denominator = NextNumber(p);
}

// 3 1/4 is "3" 0xFA "1/4" once the markup is gone; -3 1/2 is -3.5; a zero numerator leaves
// the whole number as it is whatever the denominator.
double DecimalEntryValue(const char* text) {
  const char* p = text;
  double value = NextNumber(&p);
  double numerator = 0.0;
  double denominator = 0.0;
  NextFraction(&p, &numerator, &denominator);
  if (*p != '\0' || AnyEmpty({value, numerator, denominator})) return EmptyValue;
  if (numerator == 0.0) return value;
  if (denominator == 0.0) return EmptyValue;
  return AddMagnitude(value, numerator / denominator);
}

// Hours or degrees. ':' or 0xF8 starts the minutes, ':' or an apostrophe the seconds, so a
// pasted 1:30 reads as 1.5 in Angle too. Characters after the seconds are ignored.
double SexagesimalEntryValue(const char* text) {
  const char* p = text;
  double value = NextNumber(&p);
  double minutes = 0.0;
  double seconds = 0.0;
  if (*p == ':' || *p == MinutesDegreeMark) {
    ++p;
    minutes = NextNumber(&p);
    if (*p == ':' || *p == '\'') {
      ++p;
      seconds = NextNumber(&p);
    }
  }
  if (AnyEmpty({value, minutes, seconds})) return EmptyValue;
  return AddMagnitude(value, minutes / MinutesPerUnit + seconds / SecondsPerUnit);
}

// Feet, then an apostrophe and inches, then 0xFA numerator '/' denominator of an inch:
// 5'6 1/2 is 5 + 6/12 + (1/2)/12 feet.
double FeetInchesEntryValue(const char* text) {
  const char* p = text;
  double value = NextNumber(&p);
  double inches = 0.0;
  double numerator = 0.0;
  double denominator = 0.0;
  if (*p == '\'') {
    ++p;
    inches = NextNumber(&p);
    NextFraction(&p, &numerator, &denominator);
  }
  if (*p != '\0' || AnyEmpty({value, inches, numerator, denominator})) return EmptyValue;
  value = AddMagnitude(value, inches / InchesPerFoot);
  numerator /= InchesPerFoot;
  if (numerator == 0.0) return value;
  if (denominator == 0.0) return EmptyValue;
  return AddMagnitude(value, numerator / denominator);
}

}  // namespace

double ParseDecimalNumber(const char* text, const char** end) {
  char* stop = nullptr;
  errno = 0;
  double value = std::strtod(text, &stop);
  if (errno == ERANGE && std::isinf(value)) value = EmptyValue;  // overflow; underflow stays
  if (end) *end = stop;
  return value;
}

double ParseUnsignedNumber(const char* text, int radix) {
  // strtoul's grammar with a 32-bit result, whatever the width of unsigned long here.
  const char* p = text;
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (radix == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) p += 2;
  const char* digits = p;
  std::uint64_t value = 0;
  bool overflow = false;
  for (; DigitValue(*p) < radix; ++p) {
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(DigitValue(*p));
    if (value > Largest32Bit) {
      overflow = true;
      value = Largest32Bit;
    }
  }
  if (p == digits || *p != '\0' || overflow) return EmptyValue;
  if (negative) value = (Largest32Bit + 1 - value) & Largest32Bit;  // -1 is 4294967295
  return static_cast<double>(value);
}

double EntryValue(const char* text) {
  switch (State.Settings.EntryMode) {
    case EntryDecimal: return DecimalEntryValue(text);
    case EntryTime:
    case EntryAngle: return SexagesimalEntryValue(text);
    case EntryFeetInches: return FeetInchesEntryValue(text);
    case EntryBinary: return ParseUnsignedNumber(text, 2);
    case EntryOctal: return ParseUnsignedNumber(text, 8);
    case EntryHexadecimal: return ParseUnsignedNumber(text, 16);
    default: return EmptyValue;
  }
}

void ParseEntry() {
  // A lone sign, point or separator is no number: the current value stays.
  if (!State.DigitEntered) return;
  std::string text = FieldTextOf(EntryField);
  RemoveSizeMarks(text);
  ShowResult(EntryValue(text.c_str()));
}
