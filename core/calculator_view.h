// The calculator's one way out: what it tells the window (or a test) and what it asks of the
// desktop. The window layer installs its implementation at start-up; until then, and
// whenever none is installed, a view that shows nothing stands in (dialogs and the fatal
// error are written to the standard error).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/commands.h"
#include "core/fields.h"

// Message box styles: one of the button sets, optionally one icon.
enum MessageStyle : std::uint32_t {
  MessageOk = 0x0000,
  MessageYesNo = 0x0004,
  MessageQuestion = 0x0010,
  MessageWarning = 0x0020,
  MessageError = 0x0040,
};
enum MessageAnswer : int { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

class CalculatorView {
 public:
  virtual ~CalculatorView() = default;

  // The field now holds text (code page 437 with display markup, at most the field's
  // capacity). Sent on every write, also when the text is unchanged, and shown at once.
  virtual void FieldChanged(FieldId field, const char* text) = 0;
  // The calculator's marks on the command's button (ButtonMark bits) are now marks.
  virtual void ButtonMarksChanged(CommandId command, std::uint32_t marks) = 0;

  // A calculation was completed; line is how the tape writes it (UTF-8, core/tape.h).
  virtual void TapeLineAdded(const std::string& utf8) = 0;

  // The short alarm of a user error.
  virtual void ErrorAlarm() = 0;
  // One tone; returns when it has sounded.
  virtual void Tone(unsigned frequencyHz, unsigned durationMs) = 0;

  // False when the desktop's clipboard cannot be used at all.
  virtual bool ClipboardAvailable() = 0;
  // Replaces the clipboard's text (UTF-8); false when that failed.
  virtual bool SetClipboardText(const std::string& utf8) = 0;
  // The clipboard's text (UTF-8 as offered, possibly malformed); nothing when it holds none.
  virtual std::optional<std::string> ClipboardText() = 0;

  // Shows the help contents; false when there is no help to show.
  virtual bool ShowHelp() = 0;
  // A modal message box; style is MessageStyle bits.
  virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) = 0;
  // An internal error the program cannot continue from: text is "unit(line):  message". The
  // process ends after this returns.
  virtual void FatalError(const std::string& text) = 0;
};

// Installs view (null: the view that shows nothing). The calculator does not own it.
void SetCalculatorView(CalculatorView* view);
// The installed view.
CalculatorView& View();
