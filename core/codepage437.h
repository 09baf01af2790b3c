// Code page 437: the calculator's 8-bit text, to and from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode character of each byte. Bytes below 0x20 are the graphic characters of the
// code page (0x1B is the left arrow), not control characters.
extern const char32_t Cp437ToUnicode[256];

// UTF-8 text of code page 437 bytes.
std::string Cp437ToUtf8(std::string_view bytes);
// Code page 437 bytes of UTF-8 text. A character with no byte in the code page, and a
// malformed UTF-8 sequence, become UnmappedByte.
std::string Utf8ToCp437(std::string_view utf8);
constexpr char UnmappedByte = '?';
