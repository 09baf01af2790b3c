/*
 * Records the calculator's notifications in the fake's public members and answers its queries from
 * members a test sets beforehand. Tone also saves what EntryField showed when it sounded, so a
 * test can tell which display a tone went with.
 */
#include "fake_view.h"

#include <cstdio>

std::uint32_t FakeView::Marks(CommandId command) const {
  const auto it = marks.find(command);
  // A command that was never marked reads as 0. The lookup uses find, so reading it adds nothing
  // to the map.
  return it == marks.end() ? 0 : it->second;
}

void FakeView::FieldChanged(FieldId field, const char* text) {
  fields[FieldIndex(field)] = text;
  ++fieldWrites;
}

void FakeView::ButtonMarksChanged(CommandId command, std::uint32_t flags) { marks[command] = flags; }

void FakeView::Tone(unsigned frequencyHz, unsigned durationMs) {
  tones.push_back({frequencyHz, durationMs, Field(EntryField)});
}

bool FakeView::SetClipboardText(const std::string& utf8) {
  if (!clipboardWritable) return false;
  clipboard = utf8;
  return true;
}

bool FakeView::ShowHelp() {
  if (!helpAvailable) return false;
  ++helpShown;
  return true;
}

MessageAnswer FakeView::ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) {
  messages.push_back({text, title, style});
  return answer;
}

void FakeView::FatalError(const std::string& text) {
  fatalErrors.push_back(text);
  // The text is printed as well as recorded because a death test runs in a child process and can
  // only match what that process writes to standard error.
  std::fprintf(stderr, "[Internal Error] %s\n", text.c_str());
}
