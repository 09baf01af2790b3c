// Display markup: bytes inside control texts that draw no glyph but change how the glyphs
// after them are drawn. "x\x1e" "2" is x with a smaller, raised 2; "\x1e" "3\x16/\x1f" "4\x16"
// is a raised 3, a full-size / and a lowered 4.
#pragma once

#include <string>

enum MarkupByte : unsigned char {
  MarkNoAdvance = 0x11,    // the next glyph does not move the pen
  MarkNormal = 0x16,       // back to the base box, offset and cell width
  MarkSuperscript = 0x1E,  // box times 12/16, baseline raised by 8/16 of the new height
  MarkSubscript = 0x1F,    // box times 12/16, baseline lowered by 6/16 of the new height
};

// The three marks that size and place text. The entry editing steps over them, and reading
// or copying a text drops them: "1.5e\x1e+020\x16" reads as "1.5e+020".
constexpr bool IsSizeMark(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == MarkSuperscript || b == MarkSubscript || b == MarkNormal;
}
constexpr bool IsMarkupByte(char c) { return IsSizeMark(c) || static_cast<unsigned char>(c) == MarkNoAdvance; }

inline void RemoveSizeMarks(std::string& text) { std::erase_if(text, IsSizeMark); }
