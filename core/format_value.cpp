// FormatValue: CurrentValue in the current display mode into EntryField, and the count of
// open parentheses into ParenField.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/display_model.h"
#include "core/state.h"
#include "core/format.h"
#include "core/math_functions.h"

namespace {

using DisplayFormatter = void (*)(FormatText& text, double value);

// Octal needs 11 digits because 32 bits are ten 3-bit digits plus 2 more bits, so 4294967295 shows
// as 37777777777.
constexpr std::uint32_t BinaryDigitsPerWord = 32;
constexpr std::uint32_t OctalDigitsPerWord = 11;
constexpr std::uint32_t HexDigitsPerWord = 8;

void Decimal(FormatText& t, double v) { FormatDecimal(t, v); }
void Fixed(FormatText& t, double v) { FormatFixed(t, v, State.Settings.Decimals); }
void Scientific(FormatText& t, double v) { FormatScientific(t, v, State.Settings.Decimals); }
void Engineering(FormatText& t, double v) { FormatEngineering(t, v, State.Settings.Decimals); }
// The pattern formats take the low 32 bits of the truncated value, so -1 shows as 32 ones in
// Binary and 2.9 shows as 10.
void Binary(FormatText& t, double v) { FormatBinary(t, TruncateTo32Bits(v)); }
void Octal(FormatText& t, double v) { FormatOctal(t, TruncateTo32Bits(v)); }
void Hexadecimal(FormatText& t, double v) { FormatHexadecimal(t, TruncateTo32Bits(v)); }
void SegmentOffset(FormatText& t, double v) { FormatSegmentOffset(t, TruncateTo32Bits(v)); }

// The padded forms are as wide as the largest 32-bit pattern, so LeftPad never meets a
// longer text.
void PaddedBinary(FormatText& t, double v) {
  Binary(t, v);
  LeftPad(t, '0', BinaryDigitsPerWord);
}
void PaddedOctal(FormatText& t, double v) {
  Octal(t, v);
  LeftPad(t, '0', OctalDigitsPerWord);
}
void PaddedHex(FormatText& t, double v) {
  Hexadecimal(t, v);
  LeftPad(t, '0', HexDigitsPerWord);
}

struct DisplayFormatEntry {
  DisplayMode mode;
  DisplayFormatter format;
};

// FormatCurrentValue indexes this table by the mode number directly, so the rows must stay in
// DisplayMode order; the two asserts below check the count and the order at compile time.
constexpr DisplayFormatEntry DisplayFormats[] = {
    {DisplayDecimal, Decimal},
    {DisplayFixed, Fixed},
    {DisplayScientific, Scientific},
    {DisplayEngineering, Engineering},
    {DisplayComma, FormatComma},
    {DisplayCurrency, FormatCurrency},
    {DisplayTime, FormatTime},
    {DisplayAngle, FormatAngle},
    {DisplayFeetInches, FormatFeetInches},
    {DisplayFraction, FormatFraction},
    {DisplayBinary, Binary},
    {DisplayPaddedBinary, PaddedBinary},
    {DisplayOctal, Octal},
    {DisplayPaddedOctal, PaddedOctal},
    {DisplayHexadecimal, Hexadecimal},
    {DisplayPaddedHex, PaddedHex},
    {DisplaySegmentOffset, SegmentOffset},
    {DisplayIeeeDouble, FormatIeeeDouble},
};
static_assert(std::size(DisplayFormats) == DisplayModeCount, "one format for every display mode");

constexpr bool FormatsIndexedByMode() {
  for (std::size_t i = 0; i < std::size(DisplayFormats); ++i) {
    if (DisplayFormats[i].mode != static_cast<DisplayMode>(i)) return false;
  }
  return true;
}
static_assert(FormatsIndexedByMode(), "DisplayFormats[mode] is the format of that mode");

void FormatCurrentValue(FormatText& text) {
  const double value = State.CurrentValue;
  // EmptyValue is the engine's marker; any other infinity or NaN is no number either.
  if (value == EmptyValue || !std::isfinite(value)) {
    std::snprintf(text, sizeof text, "error");
    return;
  }
  std::snprintf(text, sizeof text, "?????");
  const std::int32_t mode = State.Settings.DisplayMode;
  // The range check keeps a damaged DisplayMode setting from indexing past DisplayFormats; a
  // negative mode is caught before the array is read.
  if (mode >= 0 && mode < DisplayModeCount) DisplayFormats[mode].format(text, value);
}

}  // namespace

void FormatValue() {
  if (State.CurrentValue == 0) State.CurrentValue = 0.0;
  FormatText text = "";
  // The text starts empty, so with ResultShown clear, SetFieldText blanks EntryField instead of
  // keeping the old text.
  if (State.ResultShown) FormatCurrentValue(text);
  SetFieldText(EntryField, text);

  char parens[32];
  // With 3 open parentheses this gives "( 3 )"; snprintf keeps the text within parens, and
  // SetFieldText then cuts it to ParenField's 16-character capacity.
  std::snprintf(parens, sizeof parens, "( %ld )", static_cast<long>(State.OpenParenCount));
  SetFieldText(ParenField, parens);
}
