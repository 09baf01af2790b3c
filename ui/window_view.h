// The calculator's view onto the window: field texts into the controls' text records, marks
// into the buttons' flag words, and the rest onto the platform's services.
#pragma once

#include "core/calculator_view.h"

class WindowView final : public CalculatorView {
 public:
  void FieldChanged(FieldId field, const char* text) override;
  void ButtonMarksChanged(CommandId command, std::uint32_t marks) override;
  void TapeLineAdded(const std::string& utf8) override;
  void ErrorAlarm() override;
  void Tone(unsigned frequencyHz, unsigned durationMs) override;
  bool ClipboardAvailable() override;
  bool SetClipboardText(const std::string& utf8) override;
  std::optional<std::string> ClipboardText() override;
  bool ShowHelp() override;
  MessageAnswer ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) override;
  void FatalError(const std::string& text) override;
};

// Makes the window's view the calculator's view; start-up calls it before anything can
// report an error. Safe to call again.
void InstallWindowView();
