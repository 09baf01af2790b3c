/*
 * Turns profile values into text and back. Integers are written in one of three styles and read
 * from decimal or 0x hexadecimal into a 32-bit pattern. Doubles use the shortest round-trip text
 * of std::to_chars, except a NaN, which has its own image so that its sign and mantissa survive.
 * Face names are quoted only when plain text would lose or misread their ends. Every parser
 * refuses text with anything left over.
 */
#include "settings/profile_values.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The IEEE 754 double layout: one sign bit, eleven exponent bits and 52 mantissa bits.
constexpr std::uint64_t SignBit = 0x8000000000000000u;
constexpr std::uint64_t ExponentBits = 0x7FF0000000000000u;
constexpr std::uint64_t MantissaBits = 0x000FFFFFFFFFFFFFu;

// isspace needs an unsigned char value, because a negative char lies outside its domain.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// "nan(0xM)" or "-nan(0xM)" with a non-zero 52-bit mantissa M, as FormatDouble writes it.
std::optional<double> ParseNaNImage(std::string_view text) {
  std::uint64_t bits = ExponentBits;
  if (!text.empty() && text.front() == '-') {
    bits |= SignBit;
    text.remove_prefix(1);
  }
  constexpr std::string_view open = "nan(0x";
  // At least one digit must lie between "nan(0x" and ")", so "nan(0x)" is refused.
  if (text.size() <= open.size() + 1 || text.substr(0, open.size()) != open || text.back() != ')')
    return std::nullopt;
  const std::string_view digits = text.substr(open.size(), text.size() - open.size() - 1);
  std::uint64_t mantissa = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), mantissa, 16);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // A zero mantissa with an all-ones exponent is infinity, not a NaN, and a larger value does not
  // fit the 52 mantissa bits.
  if (mantissa == 0 || mantissa > MantissaBits) return std::nullopt;
  // Example: "-nan(0x8000000000001)" sets the sign bit, every exponent bit and that mantissa.
  return std::bit_cast<double>(bits | mantissa);
}

}  // namespace

std::string FormatInteger(std::uint32_t value, IntegerText style) {
  char text[16];
  switch (style) {
    case IntegerText::Hex: std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value)); break;
    // The bit pattern is shown as a signed 32-bit number, so 0xFFFFFFFF gives "-1".
    case IntegerText::Signed: std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<std::int32_t>(value))); break;
    case IntegerText::Unsigned: std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value)); break;
  }
  return text;
}

std::optional<std::uint32_t> ParseInteger(std::string_view text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // With the 0x prefix, from_chars into a uint32_t takes no sign and refuses more than 32 bits, so
  // "0x100000000" gives nothing.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(first + 2, last, value, 16);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
  }
  // from_chars accepts a leading '-' but not a '+', so a plus is skipped here by hand.
  if (first != last && *first == '+') ++first;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(first, last, value, 10);
  if (ec != std::errc() || end != last) return std::nullopt;
  // A negative value keeps its two's complement pattern, so "-1" gives 0xFFFFFFFF.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::string FormatDouble(double value) {
  if (std::isnan(value)) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    char text[32];
    std::snprintf(text, sizeof text, "%snan(0x%llX)", (bits & SignBit) ? "-" : "",
                  static_cast<unsigned long long>(bits & MantissaBits));
    return text;
  }
  char text[64];
  // to_chars without a format gives the shortest text that reads back to the same value; for
  // example, 0.1 gives "0.1".
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  (void)ec;  // 64 bytes hold every shortest double
  return std::string(text, end);
}

std::optional<double> ParseDouble(std::string_view text) {
  // The NaN image is tried first, so a NaN gets back exactly the mantissa that FormatDouble wrote.
  if (auto nan = ParseNaNImage(text)) return nan;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // Out of range ("1e999") is refused rather than turned into an infinity or a zero.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

std::string FormatFace(std::string_view face) {
  // Only a line feed ends a line of the profile; a carriage return inside a face stays.
  face = face.substr(0, face.find('\n'));
  // Example: " Mono" becomes "\" Mono\"". An empty face becomes a pair of quotes, which ParseFace
  // turns back into nothing.
  const bool needsQuotes = face.empty() || IsBlank(face.front()) || IsBlank(face.back()) ||
                           face.front() == '"';
  if (!needsQuotes) return std::string(face);
  return "\"" + std::string(face) + "\"";
}

std::string ParseFace(std::string_view text) {
  // Only one outer pair of quotes is removed, so a face that itself began with a quote comes back
  // whole.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}
