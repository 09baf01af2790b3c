// The installed view, and the one that stands in when none is.
#include "core/calculator_view.h"

#include <cstdio>

namespace {

// Nothing to show and nobody to answer: dialogs go to the standard error with the safe answer.
class SilentView final : public CalculatorView {
 public:
  void FieldChanged(FieldId, const char*) override {}
  void ButtonMarksChanged(CommandId, std::uint32_t) override {}
  void TapeLineAdded(const std::string&) override {}
  void ErrorAlarm() override {}
  void Tone(unsigned, unsigned) override {}
  bool ClipboardAvailable() override { return true; }
  bool SetClipboardText(const std::string&) override { return true; }
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  bool ShowHelp() override { return false; }
  MessageAnswer ShowMessage(const std::string& text, const std::string& title, std::uint32_t style) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return (style & 0x000F) == MessageYesNo ? AnswerNo : AnswerOk;
  }
  void FatalError(const std::string& text) override { std::fprintf(stderr, "Internal Error: %s\n", text.c_str()); }
};

SilentView g_silentView;
CalculatorView* g_view = &g_silentView;

}  // namespace

void SetCalculatorView(CalculatorView* view) { g_view = view ? view : &g_silentView; }

CalculatorView& View() { return *g_view; }
