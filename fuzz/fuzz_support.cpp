/*
 * Fuzz targets call StartFuzzCalculator once to install FuzzView and the constants. Then, for each
 * input, TakeModes consumes four mode bytes, ResetForInput applies those modes to a cleared
 * calculator, and SendCommand drives commands the way a click does. FuzzView turns each broken
 * rule into an abort: a field text longer than its capacity, marks outside ButtonMarkBits, or a
 * fatal error. Its clipboard is state shared with OfferClipboardText, and copy commands overwrite
 * it.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "core/calculator_view.h"
#include "core/display_model.h"
#include "core/engine.h"
#include "core/registers.h"
#include "core/modes.h"
#include "core/state.h"

namespace {

// Every text the calculator writes must fit its field; an internal error ends the program
// (without a word that the fuzzer could see), so it is turned into a crash that the fuzzer
// records with its input.
class FuzzView final : public CalculatorView {
 public:
  void TapeLineAdded(const std::string&) override {}
  std::optional<std::string> clipboard;

  void FieldChanged(FieldId field, const char* text) override {
    if (std::strlen(text) > FieldCapacity(field)) {
      std::fprintf(stderr, "field %04x given %zu characters\n", field, std::strlen(text));
      std::abort();
    }
  }
  void ButtonMarksChanged(CommandId, std::uint32_t marks) override {
    if (marks & ~ButtonMarkBits) std::abort();
  }
  void ErrorAlarm() override {}
  void Tone(unsigned, unsigned) override {}
  bool ClipboardAvailable() override { return true; }
  bool SetClipboardText(const std::string& utf8) override {
    clipboard = utf8;
    return true;
  }
  std::optional<std::string> ClipboardText() override { return clipboard; }
  bool ShowHelp() override { return true; }
  // The low four style bits choose the buttons: a Yes/No box is answered No, any other Ok.
  MessageAnswer ShowMessage(const std::string&, const std::string&, std::uint32_t style) override {
    return (style & 0x000F) == MessageYesNo ? AnswerNo : AnswerOk;
  }
  void FatalError(const std::string& text) override {
    std::fprintf(stderr, "internal error reached: %s\n", text.c_str());
    std::abort();
  }
};

FuzzView g_view;

constexpr std::int32_t OutOfRangeModes[] = {-1, 7, 18, 255, std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min()};
constexpr std::uint32_t OutOfRangeDecimals[] = {13, 100, 1000, 0x7FFFFFFF, 0xFFFFFFFF};

std::int32_t ModeFromByte(std::uint8_t b, std::int32_t count) {
  // Bytes below 0xF0 land in range by modulo, e.g. byte 20 with count 7 gives 6; bytes 0xF0 to
  // 0xFF pick an out-of-range value, so 0xF3 gives 255.
  if (b < 0xF0) return b % count;
  return OutOfRangeModes[(b - 0xF0) % std::size(OutOfRangeModes)];
}

}  // namespace

void StartFuzzCalculator() {
  SetCalculatorView(&g_view);
  InitCalculatorConstants();
}

FuzzModes TakeModes(const std::uint8_t*& data, std::size_t& size) {
  FuzzModes modes;
  // With fewer than four bytes, the defaults are kept and nothing is consumed.
  if (size < 4) return modes;
  modes.entry = ModeFromByte(data[0], EntryModeCount);
  modes.display = ModeFromByte(data[1], DisplayModeCount);
  modes.angle = ModeFromByte(data[2], AngleModeCount);
  // Byte 0xF6 gives index 6 % 5 = 1, so decimals becomes 100.
  modes.decimals = data[3] < 0xF0 ? data[3] % (MaxDecimals + 1)
                                  : OutOfRangeDecimals[(data[3] - 0xF0) % std::size(OutOfRangeDecimals)];
  data += 4;
  size -= 4;
  return modes;
}

void ResetForInput(const FuzzModes& modes) {
  State.Settings.EntryMode = modes.entry;
  State.Settings.DisplayMode = modes.display;
  State.Settings.AngleMode = modes.angle;
  State.Settings.Decimals = modes.decimals;
  // Registers are emptied before the marks are updated, so no mark from the previous input
  // survives.
  for (double& r : State.Settings.Registers) r = EmptyValue;
  UpdateRegisterMarks();
  ResetCalculator();
  SetFieldText(StatusField, "");
  ShowModeNames();
}

void OfferClipboardText(std::optional<std::string> utf8) { g_view.clipboard = std::move(utf8); }

void SendCommand(std::uint32_t command) {
  PrepareForCommand();
  DispatchCommand(command);
}
