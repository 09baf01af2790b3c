// Desktop entry text. Exec values go through two layers that a launcher undoes in turn: the
// string escaping of the file ("\\\\" for one backslash, "\\n" for a line feed), then the
// quoting of arguments. A path with blanks, quotes, "$" or "%" must start the program
// unchanged, so both layers are applied here in reverse order.
#include "app/desktop_entry.h"

#include <string_view>

#include "core/utf8.h"

namespace {

// Characters that force an argument into double quotes. '=' and '%' are not reserved, but
// '=' in a program name confuses some launchers, and quoting is always allowed.
constexpr std::string_view ReservedCharacters = " \t\n\r\"'\\><~|&;$*?#()`=";
// Characters escaped with a backslash inside the double quotes.
constexpr std::string_view QuoteEscaped = "\"`$\\";

bool HasUnwritableControl(std::string_view s) {
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F) return true;
  }
  return false;
}

// The file's string escaping: one backslash becomes two, a line feed "\n", and so on.
std::string EscapeString(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool Writable(std::string_view s) { return IsValidUtf8(s) && !HasUnwritableControl(s); }

}  // namespace

std::optional<std::string> QuoteExecArgument(std::string_view argument) {
  if (!Writable(argument)) return std::nullopt;
  const bool quote = argument.empty() || argument.find_first_of(ReservedCharacters) != std::string_view::npos;
  std::string quoted;
  if (quote) quoted += '"';
  for (char c : argument) {
    if (quote && QuoteEscaped.find(c) != std::string_view::npos) quoted += '\\';
    if (c == '%') quoted += '%';  // "%%" is a literal percent sign, never a field code
    quoted += c;
  }
  if (quote) quoted += '"';
  return EscapeString(quoted);
}

std::optional<std::string> DesktopEntryText(std::string_view executablePath, std::string_view iconPath) {
  const std::optional<std::string> exec = QuoteExecArgument(executablePath);
  if (!exec || !Writable(iconPath)) return std::nullopt;
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Zentally\n"
      "GenericName=Calculator\n"
      "Comment=Algebraic calculator with scientific functions, number formats and memory registers\n"
      "Categories=Utility;Calculator;\n"
      "Terminal=false\n";
  text += "Exec=" + *exec + "\n";
  text += "Icon=" + EscapeString(iconPath) + "\n";
  return text;
}
