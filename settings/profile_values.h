// The text form of profile values. Every value reads back bit for bit from what was written,
// and text that does not parse yields nothing, so that the caller keeps its default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How a 32-bit item is written: colours as 0xRRGGBB, counts and positions in decimal.
enum class IntegerText { Unsigned, Signed, Hex };

std::string FormatInteger(std::uint32_t value, IntegerText style);
// Decimal (-2147483648 .. 4294967295, a leading + or - allowed) or 0x followed by at most 32
// bits of hexadecimal digits; a negative number gives its two's complement bit pattern.
// "12abc", "", "0x", "99999999999" give nothing.
std::optional<std::uint32_t> ParseInteger(std::string_view text);

// Shortest text that reads back to the same double: "0.1", "-2.5e-300", "inf" for the empty
// register, and "nan(0x8000000000001)" (with "-" when the sign is set) so that a NaN keeps its
// payload.
std::string FormatDouble(double value);
std::optional<double> ParseDouble(std::string_view text);

// A face name goes between double quotes when it would otherwise lose blanks at its ends or
// look quoted; a line feed ends it. ParseFace undoes the quotes.
std::string FormatFace(std::string_view face);
std::string ParseFace(std::string_view text);
