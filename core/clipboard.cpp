// Copy and Paste: the display's text to and from the desktop's clipboard. The clipboard
// carries UTF-8; the calculator's texts are code page 437, so 3.5 in the Fraction format
// ("3", 0xFA, "1/2" once the markup is gone) leaves as "3·1/2".
#include "core/clipboard.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"
#include "core/report_error.h"
#include "core/state.h"
#include "core/codepage437.h"
#include "core/display_markup.h"
#include "core/calculator_view.h"
#include "core/display_model.h"

namespace {


// A line copied from a terminal or an editor usually ends with a line feed: blanks and line
// ends around the text are not part of the number, so "42\n" pastes as 42.
std::string_view WithoutSurroundingBlanks(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The text becomes the entry as if typed and is read in the entry mode, on a cleared display.
void EnterText(std::string_view utf8) {
  std::string text = Utf8ToCp437(WithoutSurroundingBlanks(utf8));
  // The entry is a zero-terminated text: a NUL inside would silently drop the rest ("1",
  // NUL, "x" would read as 1), so it becomes a byte that does not parse.
  std::replace(text.begin(), text.end(), '\0', UnmappedByte);
  if (!AppendToEntry(text.c_str())) return;
  if (!text.empty()) State.DigitEntered = 1;
  ParseEntry();
}

}  // namespace

void CopyToClipboard() {
  if (RegisterPromptPending()) return;
  // A number being typed is read first, so the copy is the formatted value: 12.5 typed with
  // the Currency format copies the currency text, not "12.5".
  ParseEntry();
  if (!View().ClipboardAvailable()) ReportError("CopyToClipboard", __LINE__, "Unable to open the clipboard");
  std::string text = FieldTextOf(EntryField);
  RemoveSizeMarks(text);
  if (!View().SetClipboardText(Cp437ToUtf8(text))) {
    ReportError("CopyToClipboard", __LINE__, "Unable to open the clipboard");
  }
}

// The pasted text becomes the entry as if typed, then is read in the entry mode: "1:30" in
// Time gives 1.5, "1F" in Hexadecimal 31 and in Decimal "error". The operation stack is left
// alone: the value is the next operand. Text longer than the entry holds is refused by
// AppendToEntry with its status message, and the display stays blank.
void PasteFromClipboard() {
  if (RegisterPromptPending()) return;
  ClearCalculator();
  if (!View().ClipboardAvailable()) ReportError("PasteFromClipboard", __LINE__, "Unable to open the clipboard");
  const std::optional<std::string> pasted = View().ClipboardText();
  if (!pasted) return;
  EnterText(*pasted);
}

void EnterPastedText(std::string_view utf8) {
  if (RegisterPromptPending()) return;
  ClearCalculator();
  EnterText(utf8);
}
