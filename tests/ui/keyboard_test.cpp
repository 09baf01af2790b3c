// Keys typed into the calculator's window, as Qt delivers them, and the commands they give.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/state.h"
#include "platform/clipboard.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "window_input_support.h"

namespace {

// A zero command in a row means the key must give no command at all, so ExpectCommands then
// expects an empty list rather than a list holding 0.
constexpr std::uint32_t None = 0;  // the key gives no command
// Rows combine these Qt modifier flags with |, as in Ctrl | Shift.
const Qt::KeyboardModifiers NoMod = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// One key press as Qt would deliver it: the Qt key code, the modifiers held and the text the key
// types, together with the one command it must give, or None; name labels a failing row.
struct KeyRow {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  std::uint32_t command;
};

// Each row gets its own CommandRecorder, so commands from earlier rows never count; after the
// press, exactly the expected command, or nothing, must have been recorded.
void ExpectCommands(std::initializer_list<KeyRow> rows) {
  for (const KeyRow& row : rows) {
    CommandRecorder recorder;
    // Only a press is sent; releases are checked on their own in MovementKeysAndReleasesDoNothing.
    SendKey(QEvent::KeyPress, row.qtKey, row.modifiers, row.text);
    const std::vector<std::uint32_t> expected =
        row.command == None ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{row.command};
    EXPECT_EQ(recorder.Commands(), expected) << row.name;
  }
}

using KeyboardTest = ShownWindowTest;

// Rows cover keypad keys with NumLock off, which Qt reports as movement keys yet must still give
// digits, Ctrl combinations whose text is a control character, and keys whose Shift form gives the
// Reversed command of the plain key.
TEST_F(KeyboardTest, AcceleratorKeys) {
  ExpectCommands({
      {"keypad 1, NumLock on", Qt::Key_1, Keypad, "1", CmdDigit1},
      {"keypad 1, NumLock off", Qt::Key_End, Keypad, "", CmdDigit1},
      {"keypad 0, NumLock off, is no Insert", Qt::Key_Insert, Keypad, "", CmdDigit0},
      {"keypad point, NumLock off, is no Delete", Qt::Key_Delete, Keypad, "", CmdDecimalPoint},
      {"keypad Enter", Qt::Key_Enter, Keypad, "\r", CmdEquals},
      {"Return", Qt::Key_Return, NoMod, "\r", CmdEquals},
      {"Delete copies", Qt::Key_Delete, NoMod, "\x7f", CmdCopy},
      {"Ctrl+Insert copies", Qt::Key_Insert, Ctrl, "", CmdCopy},
      {"Shift+Insert pastes", Qt::Key_Insert, Shift, "", CmdPaste},
      // Ctrl+letter types a control character ("\x03" for Ctrl+C), with or without Caps Lock.
      {"Ctrl+C copies", Qt::Key_C, Ctrl, "\x03", CmdCopy},
      {"Ctrl+V pastes", Qt::Key_V, Ctrl, "\x16", CmdPaste},
      {"Ctrl+Shift+C is nothing, no acos", Qt::Key_C, Ctrl | Shift, "\x03", None},
      {"Ctrl+Shift+V is nothing", Qt::Key_V, Ctrl | Shift, "\x16", None},
      {"Ctrl+Alt+C is nothing", Qt::Key_C, Ctrl | Alt, "", None},
      {"Ctrl+X is nothing, no e to the x", Qt::Key_X, Ctrl, "\x18", None},
      {"Ctrl+S is nothing, no sin", Qt::Key_S, Ctrl, "\x13", None},
      {"Esc resets", Qt::Key_Escape, NoMod, "\x1b", CmdReset},
      {"Alt+Backspace resets", Qt::Key_Backspace, Alt, "\x08", CmdReset},
      {"Ctrl+Backspace clears", Qt::Key_Backspace, Ctrl, "\x08", CmdClear},
      {"Backspace", Qt::Key_Backspace, NoMod, "\x08", CmdBackspace},
      {"F2", Qt::Key_F2, NoMod, "", CmdEntryMode},
      {"Shift+F2 steps back", Qt::Key_F2, Shift, "", Reversed(CmdEntryMode)},
      {"Shift+F3 steps back", Qt::Key_F3, Shift, "", Reversed(CmdDisplayMode)},
      {"Shift+F4 steps back", Qt::Key_F4, Shift, "", Reversed(CmdAngleMode)},
      {"< typed with Shift", Qt::Key_Less, Shift, "<", Reversed(CmdDecimals)},
      {"< of its own key", Qt::Key_Less, NoMod, "<", Reversed(CmdDecimals)},
      {"Shift+9 is (", Qt::Key_ParenLeft, Shift, "(", CmdOpenParen},
      {"keypad minus", Qt::Key_Minus, Keypad, "-", CmdMinus},
      {"backslash is Xor", Qt::Key_Backslash, NoMod, "\\", CmdXor},
      {"grave accent changes the sign", Qt::Key_QuoteLeft, NoMod, "`", CmdChangeSign},
      {"F11", Qt::Key_F11, NoMod, "", CmdUser1},
      {"Ctrl+1 is no digit", Qt::Key_1, Ctrl, "1", None},
  });
}

// Letter keys choose their function by the key and by Shift, not by the character typed, so Caps
// Lock, which changes only the text, never changes the command; Shift with Caps Lock types lower
// case yet still gives the Shift command.
TEST_F(KeyboardTest, LetterKeysInDecimalEntry) {
  ExpectCommands({
      {"s", Qt::Key_S, NoMod, "s", CmdSine},
      {"S with Caps Lock is still sin", Qt::Key_S, NoMod, "S", CmdSine},
      {"Shift+S", Qt::Key_S, Shift, "S", CmdArcSine},
      {"c", Qt::Key_C, NoMod, "c", CmdCosine},
      {"Shift+C", Qt::Key_C, Shift, "C", CmdArcCosine},
      {"C with Caps Lock is still cos", Qt::Key_C, NoMod, "C", CmdCosine},
      {"Shift+C with Caps Lock is acos", Qt::Key_C, Shift, "c", CmdArcCosine},
      {"v", Qt::Key_V, NoMod, "v", CmdReciprocal},
      {"Shift+V", Qt::Key_V, Shift, "V", CmdReciprocal},
      {"V with Caps Lock", Qt::Key_V, NoMod, "V", CmdReciprocal},
      {"e", Qt::Key_E, NoMod, "e", CmdExponent},
      {"f", Qt::Key_F, NoMod, "f", CmdFractionalPart},
      {"Shift+P", Qt::Key_P, Shift, "P", CmdCommonLog},
      {"q", Qt::Key_Q, NoMod, "q", CmdSquare},
      {"Shift+Y", Qt::Key_Y, Shift, "Y", CmdRoot},
      {"^", Qt::Key_AsciiCircum, Shift, "^", CmdPower},
      {"a is nothing", Qt::Key_A, NoMod, "a", None},
      {"b is nothing", Qt::Key_B, NoMod, "b", None},
      {"d is nothing", Qt::Key_D, NoMod, "d", None},
      {"z is nothing", Qt::Key_Z, NoMod, "z", None},
      {"e acute is nothing", Qt::Key_Eacute, NoMod, "\xe9", None},
  });
}

TEST_F(KeyboardTest, LettersAToFAreDigitsInHexadecimalEntry) {
  // Hexadecimal entry turns a to f into digits instead of their functions; a letter beyond f, such
  // as s, keeps its function.
  State.Settings.EntryMode = EntryHexadecimal;
  ExpectCommands({
      {"a", Qt::Key_A, NoMod, "a", CmdDigitA},
      {"c is no cos", Qt::Key_C, NoMod, "c", CmdDigitC},
      {"Shift+F", Qt::Key_F, Shift, "F", CmdDigitF},
      {"s is still sin", Qt::Key_S, NoMod, "s", CmdSine},
  });
}

TEST_F(KeyboardTest, LettersAToFAreRegisterDigitsWhileStoreWaits) {
  // While a store waits for its register, a to f give digit commands, with or without Shift.
  State.PendingRegisterOper = RegisterStore;
  ExpectCommands({
      {"b", Qt::Key_B, NoMod, "b", CmdDigitB},
      {"Shift+E", Qt::Key_E, Shift, "E", CmdDigitE},
  });
}

// Keys that would move focus between controls must give no command.
TEST_F(KeyboardTest, MovementKeysAndReleasesDoNothing) {
  ExpectCommands({
      {"Tab", Qt::Key_Tab, NoMod, "\t", None},
      {"Shift+Tab", Qt::Key_Backtab, Shift, "", None},
      {"Left", Qt::Key_Left, NoMod, "", None},
      {"Down", Qt::Key_Down, NoMod, "", None},
      {"Home", Qt::Key_Home, NoMod, "", None},
  });
  // Checked after Tab and Shift+Tab, the keys most likely to hand the focus to a control.
  EXPECT_EQ(QApplication::focusWidget(), nullptr) << "no control ever takes the focus";

  // A fresh recorder, so only the two releases below can add to it; neither a digit nor a letter
  // may give a command on release.
  CommandRecorder recorder;
  SendKey(QEvent::KeyRelease, Qt::Key_1, NoMod, "1");
  SendKey(QEvent::KeyRelease, Qt::Key_S, NoMod, "s");
  EXPECT_TRUE(recorder.Commands().empty());
}

TEST_F(KeyboardTest, KeysDeliveredToAControlReachTheFrame) {
  CommandRecorder recorder;
  // The last argument names the widget that receives the event; a 7 sent to the 2 button still
  // gives 7, and s sent to the entry field still gives sine.
  SendKey(QEvent::KeyPress, Qt::Key_7, NoMod, "7", FindControl(CmdDigit2));
  SendKey(QEvent::KeyPress, Qt::Key_S, NoMod, "s", FindControl(EntryField));
  EXPECT_EQ(recorder.Commands(), (std::vector<std::uint32_t>{CmdDigit7, CmdSine}));
}

// Ctrl+C and Ctrl+V through the engine and the clipboard (offscreen, within the process).
TEST_F(KeyboardTest, CtrlCCopiesTheDisplayAndCtrlVPastes) {
  // The clipboard starts with other text, so a 42 read back can only have come from Ctrl+C.
  ASSERT_TRUE(plat::SetClipboardText("stale"));
  SendKey(QEvent::KeyPress, Qt::Key_4, NoMod, "4");
  SendKey(QEvent::KeyPress, Qt::Key_2, NoMod, "2");
  SendKey(QEvent::KeyPress, Qt::Key_C, Ctrl, "\x03");
  // value_or puts a marker in place of a missing text, so a copy that left no text fails as a
  // plain mismatch.
  EXPECT_EQ(plat::QueryClipboardText().value_or("<no text>"), "42");
  EXPECT_EQ(EntryText(), "42") << "Ctrl+C took no cosine";

  // The pasted 7.5 becomes the entry; times 2 equals 15 only if it was taken as the number 7.5.
  ASSERT_TRUE(plat::SetClipboardText("7.5"));
  SendKey(QEvent::KeyPress, Qt::Key_V, Ctrl, "\x16");
  EXPECT_EQ(EntryText(), "7.5");
  SendKey(QEvent::KeyPress, Qt::Key_Asterisk, Shift, "*");
  SendKey(QEvent::KeyPress, Qt::Key_2, NoMod, "2");
  SendKey(QEvent::KeyPress, Qt::Key_Return, NoMod, "\r");
  EXPECT_EQ(EntryText(), "15") << "Ctrl+V took no reciprocal";
}

// The whole way from keys to the display, through the engine.
TEST_F(KeyboardTest, TypedCalculation) {
  SendKey(QEvent::KeyPress, Qt::Key_2, NoMod, "2");
  // Shift+= types the plus, and the keypad 3 arrives with the keypad flag, mixing both keyboards
  // in one sum.
  SendKey(QEvent::KeyPress, Qt::Key_Plus, Shift, "+");
  SendKey(QEvent::KeyPress, Qt::Key_3, Keypad, "3");
  SendKey(QEvent::KeyPress, Qt::Key_Asterisk, Keypad, "*");
  // Keypad End with NumLock off is the digit 1, so the whole entry is 2 + 3 * 1, which gives 5.
  SendKey(QEvent::KeyPress, Qt::Key_End, Keypad, "");
  // Keypad Enter gives equals, like Return.
  SendKey(QEvent::KeyPress, Qt::Key_Enter, Keypad, "\r");
  EXPECT_EQ(EntryText(), "5");
}

}  // namespace
