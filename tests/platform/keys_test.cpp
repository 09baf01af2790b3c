// Qt key events as key records, and matching them against an accelerator table.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/keys.h"
#include "platform/qt/key_translation_qt.h"

namespace {

using plat::KeyEvent;
using plat::VirtualKey;

// One row of the translation table: the Qt event to build, then the record expected back. The
// character, virtualKey and scanCode fields are checked only when flags has the matching bit, so
// rows leave the unused ones at 0 or VirtualKey::None.
struct KeyCase {
  const char* name;
  QEvent::Type type;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  std::uint16_t flags;
  std::uint32_t character;
  VirtualKey virtualKey;
  std::uint8_t scanCode;
};

// Short aliases keep the rows compact; Keypad is the modifier Qt sets for keys of the numeric
// keypad.
constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

TEST(TranslateKey, FlagsCharacterVirtualKeyAndScanCode) {
  // The first two rows are one keypad key under both NumLock states: the scan code stays
  // ScanKeypad1, but NumLock on yields the character and off yields the End virtual key. Ctrl rows
  // expect no KC_CHAR even though Qt's text holds a control character.
  const KeyCase cases[] = {
      {"keypad 1, NumLock on", Press, Qt::Key_1, Keypad, "1", plat::KC_CHAR | plat::KC_SCANCODE, '1',
       VirtualKey::None, plat::ScanKeypad1},
      {"keypad 1, NumLock off", Press, Qt::Key_End, Keypad, "", plat::KC_VIRTUALKEY | plat::KC_SCANCODE, 0,
       VirtualKey::End, plat::ScanKeypad1},
      {"keypad point, NumLock off", Press, Qt::Key_Delete, Keypad, "", plat::KC_VIRTUALKEY | plat::KC_SCANCODE, 0,
       VirtualKey::Delete, plat::ScanKeypadPoint},
      {"keypad comma of a decimal-comma layout", Press, Qt::Key_Comma, Keypad, ",",
       plat::KC_CHAR | plat::KC_SCANCODE, ',', VirtualKey::None, plat::ScanKeypadPoint},
      {"End of the main keyboard has no scan code", Press, Qt::Key_End, None, "", plat::KC_VIRTUALKEY, 0,
       VirtualKey::End, 0},
      {"Caps Lock S is not Shift", Press, Qt::Key_S, None, "S", plat::KC_CHAR | plat::KC_VIRTUALKEY, 'S',
       VirtualKey::S, 0},
      {"Shift+S", Press, Qt::Key_S, Qt::ShiftModifier, "S", plat::KC_CHAR | plat::KC_VIRTUALKEY | plat::KC_SHIFT, 'S',
       VirtualKey::S, 0},
      {"Ctrl+C types character 3 and is still the key C", Press, Qt::Key_C, Qt::ControlModifier, "\x03",
       plat::KC_VIRTUALKEY | plat::KC_CTRL, 0, VirtualKey::C, 0},
      {"Ctrl+Shift+V", Press, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "\x16",
       plat::KC_VIRTUALKEY | plat::KC_CTRL | plat::KC_SHIFT, 0, VirtualKey::V, 0},
      {"e acute is no letter key", Press, Qt::Key_Eacute, None, "\xe9", plat::KC_CHAR, 0xE9, VirtualKey::None, 0},
      {"Shift+9 is (", Press, Qt::Key_ParenLeft, Qt::ShiftModifier, "(", plat::KC_CHAR | plat::KC_SHIFT, '(',
       VirtualKey::None, 0},
      {"Ctrl+Backspace is a key, not the character 8", Press, Qt::Key_Backspace, Qt::ControlModifier, "\x08",
       plat::KC_VIRTUALKEY | plat::KC_CTRL, 0, VirtualKey::Backspace, 0},
      {"keypad Enter", Press, Qt::Key_Enter, Keypad, "\r", plat::KC_VIRTUALKEY, 0, VirtualKey::NumEnter, 0},
      {"Shift+F2", Press, Qt::Key_F2, Qt::ShiftModifier, "", plat::KC_VIRTUALKEY | plat::KC_SHIFT, 0, VirtualKey::F2,
       0},
      {"release of 1", Release, Qt::Key_1, None, "1", plat::KC_CHAR | plat::KC_KEYUP, '1', VirtualKey::None, 0},
  };
  // The flags are compared whole, so one extra or missing bit fails the row even when every other
  // field agrees.
  for (const KeyCase& c : cases) {
    // Latin-1 turns the byte "\xe9" into U+00E9, the single character the e-acute row expects back
    // as 0xE9.
    const QKeyEvent event(c.type, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    const KeyEvent key = plat::qt::TranslateKey(event);
    EXPECT_EQ(key.flags, c.flags) << c.name;
    // Fields without their flag are left unchecked, since the table only specifies fields whose
    // flag is set.
    if (c.flags & plat::KC_CHAR) {
      EXPECT_EQ(key.character, c.character) << c.name;
    }
    if (c.flags & plat::KC_VIRTUALKEY) {
      EXPECT_EQ(key.virtualKey, c.virtualKey) << c.name;
    }
    if (c.flags & plat::KC_SCANCODE) {
      EXPECT_EQ(key.scanCode, c.scanCode) << c.name;
    }
  }
}

// The cast through unsigned char keeps bytes above 0x7F from sign-extending: '\xe9' as char is
// -23, but it becomes 233 here.
KeyEvent Char(char c, std::uint16_t modifiers = 0) {
  KeyEvent k;
  k.flags = plat::KC_CHAR | modifiers;
  k.character = static_cast<unsigned char>(c);
  return k;
}
KeyEvent Virtual(VirtualKey v, std::uint16_t modifiers = 0) {
  KeyEvent k;
  k.flags = plat::KC_VIRTUALKEY | modifiers;
  k.virtualKey = v;
  return k;
}

TEST(FindAccelerator, FirstMatchWithModifiersAsTheEntryAsks) {
  // FindAccelerator returns the first entry that matches, so order matters: the Shift+F2 entry (2)
  // must sit before plain F2 (3), and the keypad scan code entry (1) before End (4).
  constexpr plat::AccelEntry table[] = {
      {plat::AccelKind::ScanCode, plat::AccelNone, plat::ScanKeypad1, 1},
      {plat::AccelKind::VirtualKey, plat::AccelShift, static_cast<std::uint32_t>(VirtualKey::F2), 2},
      {plat::AccelKind::VirtualKey, plat::AccelNone, static_cast<std::uint32_t>(VirtualKey::F2), 3},
      {plat::AccelKind::VirtualKey, plat::AccelNone, static_cast<std::uint32_t>(VirtualKey::End), 4},
      {plat::AccelKind::Char, plat::AccelNone, '+', 5},
      {plat::AccelKind::VirtualKey, plat::AccelCtrl, static_cast<std::uint32_t>(VirtualKey::Backspace), 6},
      {plat::AccelKind::VirtualKey, plat::AccelCtrl, static_cast<std::uint32_t>(VirtualKey::C), 7},
  };
  // An unmatched key gives 0, which no entry uses as its command.
  auto command = [&](const KeyEvent& k) {
    const plat::AccelEntry* e = plat::FindAccelerator(table, std::size(table), k);
    return e ? e->command : 0;
  };
  // Keypad 1 with NumLock off, as TranslateKey reports it: virtual key End plus the keypad scan
  // code. It matches both entry 1 and entry 4.
  KeyEvent keypadEnd = Virtual(VirtualKey::End);
  keypadEnd.flags |= plat::KC_SCANCODE;
  keypadEnd.scanCode = plat::ScanKeypad1;

  EXPECT_EQ(command(keypadEnd), 1) << "the scan code entry comes first";
  EXPECT_EQ(command(Virtual(VirtualKey::End)), 4);
  EXPECT_EQ(command(Virtual(VirtualKey::F2, plat::KC_SHIFT)), 2);
  EXPECT_EQ(command(Virtual(VirtualKey::F2)), 3);
  // Modifiers must equal what the entry asks, so neither F2 entry takes Ctrl+F2.
  EXPECT_EQ(command(Virtual(VirtualKey::F2, plat::KC_CTRL)), 0) << "Ctrl+F2 is no entry";
  // For character entries Shift is ignored, since it already chose the character, but Ctrl is
  // still compared.
  EXPECT_EQ(command(Char('+', plat::KC_SHIFT)), 5) << "Shift does not matter for characters";
  EXPECT_EQ(command(Char('+', plat::KC_CTRL)), 0) << "Ctrl does";
  EXPECT_EQ(command(Virtual(VirtualKey::Backspace, plat::KC_CTRL)), 6);
  // An extra Alt fails the Ctrl entry: Ctrl alone was asked for.
  EXPECT_EQ(command(Virtual(VirtualKey::Backspace, plat::KC_CTRL | plat::KC_ALT)), 0);
  EXPECT_EQ(command(Virtual(VirtualKey::C, plat::KC_CTRL)), 7);
  EXPECT_EQ(command(Virtual(VirtualKey::C, plat::KC_CTRL | plat::KC_SHIFT)), 0) << "Ctrl+Shift+C is no entry";
  // A plain c carries both the character and the virtual key C, yet matches nothing, because entry
  // 7 needs Ctrl.
  KeyEvent plainC = Char('c');
  plainC.flags |= plat::KC_VIRTUALKEY;
  plainC.virtualKey = VirtualKey::C;
  EXPECT_EQ(command(plainC), 0) << "c without Ctrl is left to the letter keys";
  // The release flag alone stops a match, even for a character that entry 5 would otherwise take.
  KeyEvent released = Char('+');
  released.flags |= plat::KC_KEYUP;
  EXPECT_EQ(command(released), 0) << "a key release is never a command";
}

}  // namespace
