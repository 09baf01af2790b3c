// The window's implementation of the calculator's view.
#include "ui/window_view.h"

#include "platform/clipboard.h"
#include "platform/tones.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/help_command.h"
#include "ui/message_box.h"
#include "ui/tape.h"

// A field that does not exist yet (before CreateFrameWindow) takes no text; the field is
// filled when the calculator shows its model again.
void WindowView::FieldChanged(FieldId field, const char* text) {
  if (ControlWidget* control = FindControl(field)) control->setText(text);
}

// The press and the colour category stay; only the calculator's own bits change.
void WindowView::ButtonMarksChanged(CommandId command, std::uint32_t marks) {
  KeyButton* button = FindButton(command);
  if (!button) return;
  button->setFlags((button->flags() & ~ButtonMarkBits) | (marks & ButtonMarkBits));
}

void WindowView::ErrorAlarm() { plat::Alarm(); }
void WindowView::Tone(unsigned frequencyHz, unsigned durationMs) { plat::Beep(frequencyHz, durationMs); }
bool WindowView::ClipboardAvailable() { return plat::ClipboardAvailable(); }
bool WindowView::SetClipboardText(const std::string& utf8) { return plat::SetClipboardText(utf8); }
std::optional<std::string> WindowView::ClipboardText() { return plat::QueryClipboardText(); }
bool WindowView::ShowHelp() { return ShowHelpContents(); }

MessageAnswer WindowView::ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) {
  return ShowMessageBox(text, title, style);
}

void WindowView::FatalError(const std::string& text) {
  ShowMessageBox(text, "Internal Error", MessageOk | MessageError);
}

namespace {
WindowView g_windowView;
}  // namespace

void InstallWindowView() { SetCalculatorView(&g_windowView); }

void WindowView::TapeLineAdded(const std::string& utf8) { AddTapeLine(utf8); }
