// A view that records what the calculator tells it and answers from what a test set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator_view.h"

class FakeView final : public CalculatorView {
 public:
  struct PlayedTone {
    unsigned frequencyHz;
    unsigned durationMs;
    std::string entryAtTone;  // what EntryField showed when the tone sounded
  };
  struct ShownMessage {
    std::string text;
    std::string title;
    std::uint32_t style;
  };

  // What the calculator told the view.
  std::string fields[FieldCount];
  std::map<CommandId, std::uint32_t> marks;  // commands never marked are absent
  int fieldWrites = 0;
  int alarms = 0;
  std::vector<PlayedTone> tones;
  std::vector<ShownMessage> messages;
  std::vector<std::string> fatalErrors;
  int helpShown = 0;
  std::vector<std::string> tapeLines;

  // What the view answers.
  std::optional<std::string> clipboard;  // nothing: the clipboard holds no text
  bool clipboardAvailable = true;
  bool clipboardWritable = true;
  bool helpAvailable = false;
  MessageAnswer answer = AnswerOk;

  // Back to a view that was told nothing, with the default answers.
  void Clear() { *this = FakeView(); }

  const std::string& Field(FieldId field) const { return fields[FieldIndex(field)]; }
  std::uint32_t Marks(CommandId command) const;

  void FieldChanged(FieldId field, const char* text) override;
  void ButtonMarksChanged(CommandId command, std::uint32_t flags) override;
  void TapeLineAdded(const std::string& utf8) override { tapeLines.push_back(utf8); }
  void ErrorAlarm() override { ++alarms; }
  void Tone(unsigned frequencyHz, unsigned durationMs) override;
  bool ClipboardAvailable() override { return clipboardAvailable; }
  bool SetClipboardText(const std::string& utf8) override;
  std::optional<std::string> ClipboardText() override { return clipboard; }
  bool ShowHelp() override;
  MessageAnswer ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) override;
  // Recorded, and printed as "[Internal Error] text" on the standard error, where a death
  // test reads it.
  void FatalError(const std::string& text) override;
};
