// Expected display texts written as they read: "[1E]" stands for the single byte 0x1E.
#pragma once

#include <string>
#include <string_view>

inline std::string Markup(std::string_view readable) {
  std::string bytes;
  for (std::size_t i = 0; i < readable.size(); ++i) {
    if (readable[i] == '[' && i + 3 < readable.size() && readable[i + 3] == ']') {
      bytes += static_cast<char>(std::stoi(std::string(readable.substr(i + 1, 2)), nullptr, 16));
      i += 3;
    } else {
      bytes += readable[i];
    }
  }
  return bytes;
}
