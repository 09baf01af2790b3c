// The program's one UTF-8 encoder and decoder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Appends the UTF-8 bytes of c (up to U+FFFF: one to three bytes; beyond: four).
void AppendUtf8(std::string& out, char32_t c);

// Decodes the character that starts at s[i] and moves i past it. A malformed sequence gives
// nullopt and moves i past the lead byte and the continuation bytes read before the fault:
// a bad lead byte, a sequence cut short, an overlong form ("\xc0\x80" for NUL, "\xc0\xae"
// for '.'), a surrogate or a value past U+10FFFF. i must be less than s.size().
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& i);

// True when the whole of s decodes.
bool IsValidUtf8(std::string_view s);
