// Random sessions at the window's keypad and keyboard: commands (known, unknown, reversed),
// clicks with either mouse button, accelerator keys and typed characters, all through the
// paths a person's input takes, from modes a profile may hold. commands_fuzz drives the
// calculator alone with the same inputs.
//
// Input: four bytes of modes (see TakeModes), then two-byte steps: a kind and an argument.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstddef>
#include <cstdint>

#include "fuzz/window_fuzz_support.h"
#include "ui/button_mouse.h"
#include "ui/control_widgets.h"
#include "ui/calculator_frame.h"
#include "ui/controls.h"
#include "ui/window_handlers.h"

namespace {

struct KeyDef {
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

// The keys of the accelerator table that are not plain characters, and their neighbours.
const KeyDef SpecialKeys[] = {
    {Qt::Key_1, Qt::KeypadModifier, "1"},      {Qt::Key_End, Qt::KeypadModifier, ""},
    {Qt::Key_5, Qt::KeypadModifier, "5"},      {Qt::Key_Clear, Qt::KeypadModifier, ""},
    {Qt::Key_Period, Qt::KeypadModifier, "."}, {Qt::Key_Delete, Qt::KeypadModifier, ""},
    {Qt::Key_0, Qt::KeypadModifier, "0"},      {Qt::Key_Insert, Qt::KeypadModifier, ""},
    {Qt::Key_F1, Qt::NoModifier, ""},          {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_Delete, Qt::NoModifier, "\x7f"},  {Qt::Key_Insert, Qt::ControlModifier, ""},
    {Qt::Key_Insert, Qt::ShiftModifier, ""},   {Qt::Key_Insert, Qt::NoModifier, ""},
    {Qt::Key_Backspace, Qt::AltModifier, "\x08"}, {Qt::Key_Backspace, Qt::ControlModifier, "\x08"},
    {Qt::Key_Backspace, Qt::NoModifier, "\x08"},  {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
    {Qt::Key_Return, Qt::NoModifier, "\r"},    {Qt::Key_PageDown, Qt::NoModifier, ""},
    {Qt::Key_PageUp, Qt::NoModifier, ""},      {Qt::Key_F2, Qt::ShiftModifier, ""},
    {Qt::Key_F3, Qt::ShiftModifier, ""},       {Qt::Key_F4, Qt::ShiftModifier, ""},
    {Qt::Key_F2, Qt::NoModifier, ""},          {Qt::Key_F3, Qt::NoModifier, ""},
    {Qt::Key_F4, Qt::NoModifier, ""},          {Qt::Key_F11, Qt::NoModifier, ""},
    {Qt::Key_F12, Qt::NoModifier, ""},         {Qt::Key_ParenLeft, Qt::ShiftModifier, "("},
    {Qt::Key_Less, Qt::ShiftModifier, "<"},    {Qt::Key_Greater, Qt::ShiftModifier, ">"},
    {Qt::Key_AsciiCircum, Qt::NoModifier, "^"}, {Qt::Key_Tab, Qt::NoModifier, "\t"},
};

QWidget* Frame() { return FrameWindow; }

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(Frame(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(Frame(), &release);
}

// A character typed on the main keyboard: the Qt key of a Latin-1 character is its upper
// case code; bit 0 of flags is Shift, bit 1 Ctrl, bit 2 Alt.
void TypeCharacter(std::uint8_t c, std::uint8_t flags) {
  Qt::KeyboardModifiers modifiers;
  if (flags & 1) modifiers |= Qt::ShiftModifier;
  if (flags & 2) modifiers |= Qt::ControlModifier;
  if (flags & 4) modifiers |= Qt::AltModifier;
  const QChar ch = QChar::fromLatin1(static_cast<char>(c));
  SendKey(ch.toUpper().unicode(), modifiers, QString(ch));
}

// A click on a keypad button through its click logic, as the mouse gives it.
void Click(std::uint8_t which, bool rightButton) {
  KeyButton* button = FindButton(ButtonTable[which % ButtonCount].command);
  const MouseButton mouse = rightButton ? MouseButton::Right : MouseButton::Left;
  ButtonMouse(*button, MouseAction::Down, mouse);
  ButtonMouse(*button, MouseAction::Up, mouse);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzWindow(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetWindowForInput(TakeModes(data, size));
  for (; size >= 2; data += 2, size -= 2) {
    const std::uint8_t kind = data[0];
    const std::uint8_t arg = data[1];
    switch (kind % 8) {
      case 0:
      case 1:
      case 2: {  // a known command, the reverse bit when the kind's top bit is set
        const CommandId c = ButtonTable[arg % ButtonCount].command;
        SendWindowCommand((kind & 0x80) ? Reversed(c) : c);
        break;
      }
      case 3: {  // 0x2000..0x2EFF known or not, the fields' own identifiers, either direction
        const unsigned high = kind >> 3;
        std::uint32_t value = ((high & 0x0F) + 0x20u) << 8 | arg;
        if ((high & 0x0F) == 0x0F) value = 0x3000u | arg;
        if (high & 0x10) value |= ReverseBit;
        SendWindowCommand(value);
        break;
      }
      case 4:
        SendKey(SpecialKeys[arg % std::size(SpecialKeys)].key, SpecialKeys[arg % std::size(SpecialKeys)].modifiers,
                QString::fromLatin1(SpecialKeys[arg % std::size(SpecialKeys)].text));
        break;
      case 5:
      case 6:
        TypeCharacter(arg, static_cast<std::uint8_t>(kind >> 3));
        break;
      case 7:
        Click(arg, (kind & 0x80) != 0);
        break;
    }
  }
  return 0;
}
