// Qt key events as key records.
#include "platform/qt/key_translation_qt.h"

namespace plat::qt {
namespace {

// Pairs a Qt key code with the platform's virtual key; TranslateKey scans the table in order and
// stops at the first match.
struct VirtualKeyName {
  int qtKey;
  VirtualKey key;
};

// Key_Return is the main Enter key and Key_Enter is the keypad's, so they stay apart as Enter and
// NumEnter; a key missing here gets a virtual key only if it is a letter.
constexpr VirtualKeyName VirtualKeyTable[] = {
    {Qt::Key_Backspace, VirtualKey::Backspace}, {Qt::Key_Tab, VirtualKey::Tab},
    {Qt::Key_Backtab, VirtualKey::BackTab},     {Qt::Key_Return, VirtualKey::Enter},
    {Qt::Key_Enter, VirtualKey::NumEnter},      {Qt::Key_Escape, VirtualKey::Esc},
    {Qt::Key_Space, VirtualKey::Space},         {Qt::Key_PageUp, VirtualKey::PageUp},
    {Qt::Key_PageDown, VirtualKey::PageDown},   {Qt::Key_End, VirtualKey::End},
    {Qt::Key_Home, VirtualKey::Home},           {Qt::Key_Left, VirtualKey::Left},
    {Qt::Key_Up, VirtualKey::Up},               {Qt::Key_Right, VirtualKey::Right},
    {Qt::Key_Down, VirtualKey::Down},           {Qt::Key_Insert, VirtualKey::Insert},
    {Qt::Key_Delete, VirtualKey::Delete},       {Qt::Key_Clear, VirtualKey::Clear},
    {Qt::Key_F1, VirtualKey::F1},               {Qt::Key_F2, VirtualKey::F2},
    {Qt::Key_F3, VirtualKey::F3},               {Qt::Key_F4, VirtualKey::F4},
    {Qt::Key_F5, VirtualKey::F5},               {Qt::Key_F6, VirtualKey::F6},
    {Qt::Key_F7, VirtualKey::F7},               {Qt::Key_F8, VirtualKey::F8},
    {Qt::Key_F9, VirtualKey::F9},               {Qt::Key_F10, VirtualKey::F10},
    {Qt::Key_F11, VirtualKey::F11},             {Qt::Key_F12, VirtualKey::F12},
    {Qt::Key_Shift, VirtualKey::Shift},         {Qt::Key_Control, VirtualKey::Ctrl},
    {Qt::Key_Alt, VirtualKey::Alt},             {Qt::Key_CapsLock, VirtualKey::CapsLock},
    {Qt::Key_NumLock, VirtualKey::NumLock},     {Qt::Key_ScrollLock, VirtualKey::ScrollLock},
    {Qt::Key_Pause, VirtualKey::Pause},         {Qt::Key_Print, VirtualKey::PrintScreen},
    {Qt::Key_Menu, VirtualKey::Menu},
};

// A keypad key arrives as its digit with NumLock on and as the movement key with it off.
struct KeypadKey {
  int qtKey;
  ScanCode scanCode;
};

// Each keypad scan code is listed under both its digit and its movement key, so either NumLock
// state finds it. The table is read only when Qt marks the event with the keypad modifier, so the
// main row's 7 and the separate Home key get no scan code.
constexpr KeypadKey KeypadTable[] = {
    {Qt::Key_7, ScanKeypad7},      {Qt::Key_Home, ScanKeypad7},     {Qt::Key_8, ScanKeypad8},
    {Qt::Key_Up, ScanKeypad8},     {Qt::Key_9, ScanKeypad9},        {Qt::Key_PageUp, ScanKeypad9},
    {Qt::Key_4, ScanKeypad4},      {Qt::Key_Left, ScanKeypad4},     {Qt::Key_5, ScanKeypad5},
    {Qt::Key_Clear, ScanKeypad5},  {Qt::Key_6, ScanKeypad6},        {Qt::Key_Right, ScanKeypad6},
    {Qt::Key_1, ScanKeypad1},      {Qt::Key_End, ScanKeypad1},      {Qt::Key_2, ScanKeypad2},
    {Qt::Key_Down, ScanKeypad2},   {Qt::Key_3, ScanKeypad3},        {Qt::Key_PageDown, ScanKeypad3},
    {Qt::Key_0, ScanKeypad0},      {Qt::Key_Insert, ScanKeypad0},   {Qt::Key_Period, ScanKeypadPoint},
    // Layouts with a decimal comma put a comma on the keypad's point key.
    {Qt::Key_Comma, ScanKeypadPoint}, {Qt::Key_Delete, ScanKeypadPoint},
};

}  // namespace

KeyEvent TranslateKey(const QKeyEvent& event) {
  KeyEvent key;
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier) key.flags |= KC_SHIFT;
  if (mods & Qt::ControlModifier) key.flags |= KC_CTRL;
  if (mods & Qt::AltModifier) key.flags |= KC_ALT;
  // Flags accumulate by OR: a press has no KC_KEYUP, and a release has it alongside the same
  // modifier flags.
  if (event.type() == QEvent::KeyRelease) key.flags |= KC_KEYUP;

  for (const VirtualKeyName& v : VirtualKeyTable) {
    if (v.qtKey == event.key()) {
      key.virtualKey = v.key;
      key.flags |= KC_VIRTUALKEY;
      break;
    }
  }
  // Qt names a letter key by its Latin letter even on layouts of other scripts when Ctrl is
  // down, so Ctrl+C is Key_C on a Cyrillic layout too.
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
    // Key_A to Key_Z are consecutive, so the offset gives the letter: Key_C is Key_A plus 2, hence
    // 'C'.
    key.virtualKey = VirtualKeyOfLetter(static_cast<char>('A' + (event.key() - Qt::Key_A)));
    key.flags |= KC_VIRTUALKEY;
  }
  // Keypad 1 with NumLock off arrives as Key_End with the keypad modifier. The first table has
  // already set VirtualKey::End, and this loop adds ScanKeypad1, so the record carries both.
  if (mods & Qt::KeypadModifier) {
    for (const KeypadKey& k : KeypadTable) {
      if (k.qtKey == event.key()) {
        key.scanCode = k.scanCode;
        key.flags |= KC_SCANCODE;
        break;
      }
    }
  }
  const QString text = event.text();
  if (!text.isEmpty()) {
    // toUcs4 joins a surrogate pair, so a character past the first plane is one code point; when
    // the text holds several characters, only the first is kept.
    const char32_t c = text.toUcs4().front();
    // Enter's carriage return sets no character, while a plain "a" sets 'a' and KC_CHAR.
    if (c >= 0x20 && c != 0x7F) {
      key.character = c;
      key.flags |= KC_CHAR;
    }
  }
  return key;
}

}  // namespace plat::qt
