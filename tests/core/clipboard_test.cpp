// Copy and Paste through the view's clipboard. How the desktop's clipboard keeps other
// formats and carries a NUL is tested with the platform (tests/platform/clipboard_test.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/state.h"
#include "keys.h"

using namespace keys;

namespace {

struct CopyRow {
  const char* name;
  DisplayMode display;
  KeySequence keys;
  const char* clipboard;  // UTF-8
};

// Each row types, then copies; the clipboard holds the display without its markup.
const CopyRow CopyRows[] = {
    {"12.5 typed, Currency copies the formatted value", DisplayCurrency, {K1, K2, Dot, K5}, "$12.50"},
    {"Scientific exponent loses its raise marks", DisplayScientific, {K1, K2, K3, K4, Dot, K6}, "1.235e+003"},
    {"Fraction 3.5: middle dot as UTF-8", DisplayFraction, {K3, Dot, K5}, "3\u00b71/2"},
    {"Angle 1.5: degree sign as UTF-8", DisplayAngle, {K1, Dot, K5}, "1\u00b030'00\""},
    {"blank display copies an empty text", DisplayDecimal, {Clear}, ""},
    {"a lone minus is copied as typed", DisplayDecimal, {Minus}, "-"},
};

TEST(Clipboard, CopyPutsTheDisplayedTextWithoutMarkup) {
  for (const CopyRow& row : CopyRows) {
    SCOPED_TRACE(row.name);
    StartRow();
    State.Settings.DisplayMode = row.display;
    ASSERT_TRUE(Fake().SetClipboardText("stale"));
    RunSequence(row.keys);
    RunCommand(CmdCopy);
    EXPECT_EQ(Fake().clipboard.value_or("<no text>"), row.clipboard);
    EXPECT_EQ(StatusText(), "");
  }
}

struct PasteRow {
  const char* name;
  const char* clipboard;  // UTF-8, possibly malformed
  const char* entry;      // what the display shows afterwards
};

// Text the code page has no byte for, malformed UTF-8 and NUL become bytes that do not
// parse: the paste fails visibly instead of reading a different number. Blanks and line
// ends around a copied line are dropped; inside the number they still fail.
const PasteRow PasteRows[] = {
    {"middle dot fraction pasted back", "3\u00b71/2", "3.5"},
    {"line copied from a terminal", " 42\r\n", "42"},
    {"blank inside the number", "4 2", "error"},
    {"only a line end", "\n", ""},
    {"euro sign", "12\u20ac", "error"},
    {"emoji", "\U0001F600", "error"},
    {"truncated UTF-8 sequence", "12\xe2\x82", "error"},
    {"overlong encoding of '.'", "1\xc0\xae" "5", "error"},
    {"stray continuation byte", "\x80" "5", "error"},
};

TEST(Clipboard, PasteOfTextOutsideTheCodePageFailsToParse) {
  for (const PasteRow& row : PasteRows) {
    SCOPED_TRACE(row.name);
    StartRow();
    ASSERT_TRUE(Fake().SetClipboardText(row.clipboard));
    RunCommand(CmdPaste);
    EXPECT_EQ(EntryText(), row.entry);
  }
}

TEST(Clipboard, PastedNulDoesNotCutTheText) {
  StartRow();
  Fake().clipboard = std::string("1\0" "99", 4);
  RunCommand(CmdPaste);
  EXPECT_EQ(EntryText(), "error");
}

// Copy needs the desktop's clipboard: without it the program cannot go on.
TEST(ClipboardDeathTest, CopyAndPasteWithoutAClipboardAreInternalErrors) {
  StartRow();
  Fake().clipboardAvailable = false;
  EXPECT_EXIT(RunCommand(CmdCopy), ::testing::ExitedWithCode(1),
              "CopyToClipboard\\([0-9]+\\):  Unable to open the clipboard");
  EXPECT_EXIT(RunCommand(CmdPaste), ::testing::ExitedWithCode(1),
              "PasteFromClipboard\\([0-9]+\\):  Unable to open the clipboard");
}

TEST(Clipboard, PasteOfAMegabyteIsRefusedWhole) {
  StartRow();
  ASSERT_TRUE(Fake().SetClipboardText(std::string(1 << 20, '9')));
  RunCommand(CmdPaste);
  EXPECT_EQ(EntryText(), "");
  EXPECT_EQ(StatusText(), "Entry is too long");
  EXPECT_EQ(State.EntryActive, 0);
}

TEST(Clipboard, PasteWithoutTextLeavesTheDisplayBlank) {
  StartRow();
  RunSequence({K7});
  Fake().clipboard.reset();
  RunCommand(CmdPaste);
  EXPECT_EQ(EntryText(), "");
  EXPECT_EQ(StatusText(), "");
}

// Paste is the next operand, as if typed: the pending addition is kept.
TEST(Clipboard, PastedValueIsTheNextOperand) {
  StartRow();
  RunSequence({K2, Plus});
  ASSERT_TRUE(Fake().SetClipboardText("3"));
  RunCommand(CmdPaste);
  RunCommand(Eq);
  EXPECT_EQ(EntryText(), "5");
}

TEST(Clipboard, BothWaitForAPendingRegister) {
  StartRow();
  RunSequence({K5});
  ASSERT_TRUE(Fake().SetClipboardText("before"));
  RunSequence({Store, CmdCopy});
  EXPECT_EQ(StatusText(), RegisterPrompt);
  EXPECT_EQ(Fake().clipboard, std::optional<std::string>("before"));
  RunCommand(CmdPaste);
  EXPECT_EQ(StatusText(), RegisterPrompt);
  EXPECT_EQ(EntryText(), "5");
  EXPECT_EQ(State.PendingRegisterOper, RegisterStore);
}

}  // namespace
