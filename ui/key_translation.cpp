// Qt key events as keys.
#include "ui/key_translation.h"

namespace {

// Pairs a Qt key code with the program's name for that key; TranslateKey scans the table below in
// order and takes the first match.
struct NamedKey {
  int qtKey;
  KeyName name;
};

constexpr NamedKey NamedKeyTable[] = {
    {Qt::Key_Backspace, KeyName::Backspace}, {Qt::Key_Tab, KeyName::Tab},
    {Qt::Key_Backtab, KeyName::BackTab},     {Qt::Key_Return, KeyName::Enter},
    {Qt::Key_Enter, KeyName::NumEnter},      {Qt::Key_Escape, KeyName::Esc},
    {Qt::Key_Space, KeyName::Space},         {Qt::Key_PageUp, KeyName::PageUp},
    {Qt::Key_PageDown, KeyName::PageDown},   {Qt::Key_End, KeyName::End},
    {Qt::Key_Home, KeyName::Home},           {Qt::Key_Left, KeyName::Left},
    {Qt::Key_Up, KeyName::Up},               {Qt::Key_Right, KeyName::Right},
    {Qt::Key_Down, KeyName::Down},           {Qt::Key_Insert, KeyName::Insert},
    {Qt::Key_Delete, KeyName::Delete},       {Qt::Key_Clear, KeyName::Clear},
    {Qt::Key_F1, KeyName::F1},               {Qt::Key_F2, KeyName::F2},
    {Qt::Key_F3, KeyName::F3},               {Qt::Key_F4, KeyName::F4},
    {Qt::Key_F5, KeyName::F5},               {Qt::Key_F6, KeyName::F6},
    {Qt::Key_F7, KeyName::F7},               {Qt::Key_F8, KeyName::F8},
    {Qt::Key_F9, KeyName::F9},               {Qt::Key_F10, KeyName::F10},
    {Qt::Key_F11, KeyName::F11},             {Qt::Key_F12, KeyName::F12},
    {Qt::Key_Shift, KeyName::Shift},         {Qt::Key_Control, KeyName::Ctrl},
    {Qt::Key_Alt, KeyName::Alt},             {Qt::Key_CapsLock, KeyName::CapsLock},
    {Qt::Key_NumLock, KeyName::NumLock},     {Qt::Key_ScrollLock, KeyName::ScrollLock},
    {Qt::Key_Pause, KeyName::Pause},         {Qt::Key_Print, KeyName::PrintScreen},
    {Qt::Key_Menu, KeyName::Menu},
};

// A keypad key arrives as its digit with NumLock on and as the movement key with it off.
struct QtKeypadKey {
  int qtKey;
  KeypadKey keypad;
};

// Each keypad digit and the point appear twice, so a keypad key gives the same KeypadKey whether
// NumLock is on or off: keypad 7 with NumLock off arrives as Key_Home and still maps to Digit7.
constexpr QtKeypadKey KeypadTable[] = {
    {Qt::Key_0, KeypadKey::Digit0}, {Qt::Key_Insert, KeypadKey::Digit0},
    {Qt::Key_1, KeypadKey::Digit1}, {Qt::Key_End, KeypadKey::Digit1},
    {Qt::Key_2, KeypadKey::Digit2}, {Qt::Key_Down, KeypadKey::Digit2},
    {Qt::Key_3, KeypadKey::Digit3}, {Qt::Key_PageDown, KeypadKey::Digit3},
    {Qt::Key_4, KeypadKey::Digit4}, {Qt::Key_Left, KeypadKey::Digit4},
    {Qt::Key_5, KeypadKey::Digit5}, {Qt::Key_Clear, KeypadKey::Digit5},
    {Qt::Key_6, KeypadKey::Digit6}, {Qt::Key_Right, KeypadKey::Digit6},
    {Qt::Key_7, KeypadKey::Digit7}, {Qt::Key_Home, KeypadKey::Digit7},
    {Qt::Key_8, KeypadKey::Digit8}, {Qt::Key_Up, KeypadKey::Digit8},
    {Qt::Key_9, KeypadKey::Digit9}, {Qt::Key_PageUp, KeypadKey::Digit9},
    {Qt::Key_Period, KeypadKey::Point}, {Qt::Key_Delete, KeypadKey::Point},
    // Layouts with a decimal comma put a comma on the keypad's point key.
    {Qt::Key_Comma, KeypadKey::Point},
};

}  // namespace

// Fills a Key in steps: modifiers and release first, then the name, then the keypad key, then the
// typed character. A key can carry both a name and a keypad value: Key_Home from the keypad gets
// name Home and keypad Digit7.
Key TranslateKey(const QKeyEvent& event) {
  Key key;
  const Qt::KeyboardModifiers mods = event.modifiers();
  key.shift = mods.testFlag(Qt::ShiftModifier);
  key.ctrl = mods.testFlag(Qt::ControlModifier);
  key.alt = mods.testFlag(Qt::AltModifier);
  // Only a KeyRelease counts as released; a press or any other event type gives false.
  key.released = event.type() == QEvent::KeyRelease;

  // A Qt key absent from the table leaves key.name as the Key's default.
  for (const NamedKey& n : NamedKeyTable) {
    if (n.qtKey == event.key()) {
      key.name = n.name;
      break;
    }
  }
  // Qt names a letter key by its Latin letter even on layouts of other scripts when Ctrl is
  // down, so Ctrl+C is Key_C on a Cyrillic layout too.
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    // The letter is computed from its offset: Key_C is Key_A + 2, so 'A' + 2 gives 'C'.
    key.name = LetterKeyName(static_cast<char>('A' + (event.key() - Qt::Key_A)));
  }
  // Without the keypad modifier, Home on the main block stays only a named key and never becomes
  // Digit7.
  if (mods.testFlag(Qt::KeypadModifier)) {
    for (const QtKeypadKey& k : KeypadTable) {
      if (k.qtKey == event.key()) {
        key.keypad = k.keypad;
        break;
      }
    }
  }
  const QString text = event.text();
  if (!text.isEmpty()) {
    // Only the first code point of the text counts. Control characters below 0x20 and 0x7F are
    // never stored, so such a key keeps only its name.
    const char32_t c = text.toUcs4().front();
    if (c >= 0x20 && c != 0x7F) key.character = c;
  }
  return key;
}
