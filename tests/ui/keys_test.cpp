// Qt key events as keys, and matching keys against an accelerator table.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <iterator>

#include "ui/key_translation.h"
#include "ui/keys.h"

namespace {

// One Qt key event and the Key that TranslateKey must make of it; fields left out of expected keep
// their default values, so a case names only the fields that are set.
struct KeyCase {
  const char* name;
  QEvent::Type type;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  Key expected;
};

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
// None here is the empty modifier set, not a key.
const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Cases show that a Key keeps the modifiers held, the character typed and the key's name apart:
// Caps Lock changes the character but sets no shift, a Ctrl letter or Ctrl+Backspace keeps its
// name but gets no character, and a keypad key carries its keypad identity whatever key code Qt
// reports.
TEST(TranslateKey, ModifiersCharacterNameAndKeypadKey) {
  const KeyCase cases[] = {
      {"keypad 1, NumLock on", Press, Qt::Key_1, Keypad, "1", {.character = '1', .keypad = KeypadKey::Digit1}},
      {"keypad 1, NumLock off", Press, Qt::Key_End, Keypad, "", {.name = KeyName::End, .keypad = KeypadKey::Digit1}},
      {"keypad point, NumLock off", Press, Qt::Key_Delete, Keypad, "",
       {.name = KeyName::Delete, .keypad = KeypadKey::Point}},
      {"keypad comma of a decimal-comma layout", Press, Qt::Key_Comma, Keypad, ",",
       {.character = ',', .keypad = KeypadKey::Point}},
      {"End of the main keyboard is no keypad key", Press, Qt::Key_End, None, "", {.name = KeyName::End}},
      {"Caps Lock S is not Shift", Press, Qt::Key_S, None, "S", {.character = 'S', .name = KeyName::S}},
      {"Shift+S", Press, Qt::Key_S, Qt::ShiftModifier, "S", {.shift = true, .character = 'S', .name = KeyName::S}},
      {"Ctrl+C types character 3 and is still the key C", Press, Qt::Key_C, Qt::ControlModifier, "\x03",
       {.ctrl = true, .name = KeyName::C}},
      {"Ctrl+Shift+V", Press, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "\x16",
       {.shift = true, .ctrl = true, .name = KeyName::V}},
      {"e acute is no letter key", Press, Qt::Key_Eacute, None, "\xe9", {.character = 0xE9}},
      {"Shift+9 is (", Press, Qt::Key_ParenLeft, Qt::ShiftModifier, "(", {.shift = true, .character = '('}},
      {"Ctrl+Backspace is a key, not the character 8", Press, Qt::Key_Backspace, Qt::ControlModifier, "\x08",
       {.ctrl = true, .name = KeyName::Backspace}},
      {"Alt is Alt", Press, Qt::Key_Backspace, Qt::AltModifier, "\x08", {.alt = true, .name = KeyName::Backspace}},
      {"keypad Enter", Press, Qt::Key_Enter, Keypad, "\r", {.name = KeyName::NumEnter}},
      {"Shift+F2", Press, Qt::Key_F2, Qt::ShiftModifier, "", {.shift = true, .name = KeyName::F2}},
      {"release of 1", Release, Qt::Key_1, None, "1", {.released = true, .character = '1'}},
  };
  for (const KeyCase& c : cases) {
    // The text is read as Latin-1, so the byte e9 becomes U+00E9 and is expected as character
    // 0xE9.
    const QKeyEvent event(c.type, c.qtKey, c.modifiers, QString::fromLatin1(c.text));
    const Key key = TranslateKey(event);
    const Key& e = c.expected;
    // Each field is compared on its own, so a failure names which part of the Key differs.
    EXPECT_EQ(key.released, e.released) << c.name;
    EXPECT_EQ(key.shift, e.shift) << c.name;
    EXPECT_EQ(key.ctrl, e.ctrl) << c.name;
    EXPECT_EQ(key.alt, e.alt) << c.name;
    EXPECT_EQ(key.character, e.character) << c.name;
    EXPECT_EQ(key.name, e.name) << c.name;
    EXPECT_EQ(key.keypad, e.keypad) << c.name;
  }
}

// Every keypad key is the same keypad key with NumLock on (its digit) and off (its movement
// key); the same Qt keys off the keypad are none.
TEST(TranslateKey, KeypadKeysWhateverNumLockSays) {
  // One keypad key, as Qt reports it with NumLock on and with NumLock off.
  struct KeypadCase {
    int numLockOn, numLockOff;
    KeypadKey keypad;
  };
  const KeypadCase cases[] = {
      {Qt::Key_0, Qt::Key_Insert, KeypadKey::Digit0}, {Qt::Key_1, Qt::Key_End, KeypadKey::Digit1},
      {Qt::Key_2, Qt::Key_Down, KeypadKey::Digit2},   {Qt::Key_3, Qt::Key_PageDown, KeypadKey::Digit3},
      {Qt::Key_4, Qt::Key_Left, KeypadKey::Digit4},   {Qt::Key_5, Qt::Key_Clear, KeypadKey::Digit5},
      {Qt::Key_6, Qt::Key_Right, KeypadKey::Digit6},  {Qt::Key_7, Qt::Key_Home, KeypadKey::Digit7},
      {Qt::Key_8, Qt::Key_Up, KeypadKey::Digit8},     {Qt::Key_9, Qt::Key_PageUp, KeypadKey::Digit9},
      {Qt::Key_Period, Qt::Key_Delete, KeypadKey::Point},
  };
  for (const KeypadCase& c : cases) {
    for (const int qtKey : {c.numLockOn, c.numLockOff}) {
      // The same Qt key code gives the keypad key only with the keypad flag; without it there is
      // none, so End on the main keyboard is never digit 1.
      EXPECT_EQ(TranslateKey(QKeyEvent(Press, qtKey, Keypad)).keypad, c.keypad) << std::hex << qtKey;
      EXPECT_EQ(TranslateKey(QKeyEvent(Press, qtKey, None)).keypad, KeypadKey::None) << std::hex << qtKey;
    }
  }
}

// Turns a KeyName into the number held in an accelerator entry's key field.
constexpr std::uint32_t Named(KeyName name) { return static_cast<std::uint32_t>(name); }

// The table order matters because the first match wins: keypad 1 with NumLock off is both the
// keypad Digit1 key and the named End key, and gives 1 from the earlier entry, not 4. Named
// entries need exactly their modifiers; the Char entry ignores Shift but not Ctrl.
TEST(FindAccelerator, FirstMatchWithModifiersAsTheEntryAsks) {
  constexpr AccelEntry table[] = {
      {AccelKind::Keypad, AccelNone, static_cast<std::uint32_t>(KeypadKey::Digit1), 1},
      {AccelKind::Named, AccelShift, Named(KeyName::F2), 2},
      {AccelKind::Named, AccelNone, Named(KeyName::F2), 3},
      {AccelKind::Named, AccelNone, Named(KeyName::End), 4},
      {AccelKind::Char, AccelNone, '+', 5},
      {AccelKind::Named, AccelCtrl, Named(KeyName::Backspace), 6},
      {AccelKind::Named, AccelCtrl, Named(KeyName::C), 7},
  };
  // One key looked up in the table and the command it must find.
  struct Case {
    const char* name;
    Key key;
    std::uint16_t command;  // 0: no entry
  };
  const Case cases[] = {
      {"keypad 1 with NumLock off: the keypad entry comes first",
       {.name = KeyName::End, .keypad = KeypadKey::Digit1}, 1},
      {"End", {.name = KeyName::End}, 4},
      {"Shift+F2", {.shift = true, .name = KeyName::F2}, 2},
      {"F2", {.name = KeyName::F2}, 3},
      {"Ctrl+F2 is no entry", {.ctrl = true, .name = KeyName::F2}, 0},
      {"Shift does not matter for characters", {.shift = true, .character = '+'}, 5},
      {"Ctrl does", {.ctrl = true, .character = '+'}, 0},
      {"Ctrl+Backspace", {.ctrl = true, .name = KeyName::Backspace}, 6},
      {"Ctrl+Alt+Backspace is no entry", {.ctrl = true, .alt = true, .name = KeyName::Backspace}, 0},
      {"Ctrl+C", {.ctrl = true, .name = KeyName::C}, 7},
      {"Ctrl+Shift+C is no entry", {.shift = true, .ctrl = true, .name = KeyName::C}, 0},
      {"c without Ctrl is left to the letter keys", {.character = 'c', .name = KeyName::C}, 0},
      {"a key release is never a command", {.released = true, .character = '+'}, 0},
  };
  for (const Case& c : cases) {
    // A null result means no entry matched and is compared as command 0.
    const AccelEntry* entry = FindAccelerator(table, std::size(table), c.key);
    EXPECT_EQ(entry ? entry->command : 0, c.command) << c.name;
  }
}

}  // namespace
