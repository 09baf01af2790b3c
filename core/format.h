// Display formats: CurrentValue rendered as text in the current display mode.
//
// Every routine writes a zero-terminated code page 437 text into a FormatText buffer and
// never past its end. Texts may hold the display markup bytes: 0x1E raises (exponents,
// numerators), 0x1F lowers (denominators), 0x16 returns to normal.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t FormatBufferSize = 512;
using FormatText = char[FormatBufferSize];

// Renders CurrentValue into EntryField and the open-parenthesis count into ParenField.
// A zero CurrentValue is stored back as +0, so a negative zero never shows a minus sign.
// With ResultShown clear EntryField becomes blank; EmptyValue shows "error"; a display mode
// outside 0..17 shows "?????".
void FormatValue();

// 13 significant digits without trailing zeros (all integer digits from 10^12 up to 10^15),
// and mantissa with exponent below 10^-8 and from 10^15 up: 1.5e20 gives "1.5e\x1e+020\x16".
void FormatDecimal(FormatText& text, double value);
// "%.*f"; from 10^15 up the Scientific form with State.Settings.Decimals.
void FormatFixed(FormatText& text, double value, std::uint32_t decimals);
// Mantissa from 1 up to 10 and the exponent chosen from the unrounded value, so 9.99999
// with 4 decimals gives "10.0000e\x1e+000\x16".
void FormatScientific(FormatText& text, double value, std::uint32_t decimals);
// As Scientific with the exponent a multiple of three (mantissa from 1 up to 1000).
void FormatEngineering(FormatText& text, double value, std::uint32_t decimals);
// Decimal with thousands separators: "1,234,567.891".
void FormatComma(FormatText& text, double value);
// "$1,234.57"; a negative amount in parentheses: "($0.50)".
void FormatCurrency(FormatText& text, double value);
// Inserts "," into the integer digits (those before the first "." or "e"), in place, never
// after a sign or symbol: "($1234.57)" becomes "($1,234.57)".
void InsertThousandsSeparators(FormatText& text);
// When |value| is 10^15 or more (or not a number) writes the Scientific form with
// State.Settings.Decimals and answers true; otherwise writes nothing and answers false.
bool FormatOverflow(FormatText& text, double value);
// Pads text on the left with fill up to width characters, in place. A text longer than
// width, or a width the buffer cannot hold, is the internal error "String too large".
void LeftPad(FormatText& text, char fill, std::uint32_t width);

// Hours, minutes, seconds: 1.5 gives "1:30:00". Seconds that round to 60 carry into the
// minutes and on into the hours: 1.99999 gives "2:00:00".
void FormatTime(FormatText& text, double value);
// Degrees, minutes, seconds, always in degrees: 1.5 gives "1\xf8" "30'00\"", same carry.
void FormatAngle(FormatText& text, double value);
// Feet, inches and 64ths of an inch in lowest terms: 0.1 gives "1\xfa\x1e" "13\x16/\x1f" "64\x16\"".
// 64/64 carries into the inches and 12 inches into the feet: 0.9999 gives "1' 0\"".
void FormatFeetInches(FormatText& text, double value);
// Whole number and the closest fraction with a denominator up to 1000, the smallest
// denominator winning a tie: 0.5 gives the half, never 500/1000.
void FormatFraction(FormatText& text, double value);

// The pattern without leading zeros; 0 gives "0". Hexadecimal uses upper-case letters.
void FormatBinary(FormatText& text, std::uint32_t pattern);
void FormatOctal(FormatText& text, std::uint32_t pattern);
void FormatHexadecimal(FormatText& text, std::uint32_t pattern);
// Eight hexadecimal digits with ":" after the fourth: "0000:04D2".
void FormatSegmentOffset(FormatText& text, std::uint32_t pattern);
// The 64 bits of the double as 16 upper-case hexadecimal digits, sign bit first.
void FormatIeeeDouble(FormatText& text, double value);
