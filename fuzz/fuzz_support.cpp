#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/state.h"
#include "format/modes.h"
#include "platform/app.h"
#include "platform/frame.h"
#include "settings/settings.h"
#include "ui/control_text.h"
#include "ui/controls.h"

namespace {

// No one answers dialogs here. An internal error ends the program (without a word that the
// fuzzer could see), so it is turned into a crash that the fuzzer records with its input.
int AnswerDialog(const std::string& text, const std::string& title, std::uint32_t style) {
  if (title == "Internal Error") {
    std::fprintf(stderr, "internal error reached: %s\n", text.c_str());
    std::abort();
  }
  return (style & 0x000F) == plat::MB_YESNO ? plat::MBID_NO : plat::MBID_OK;
}
void Silence(unsigned, unsigned) {}

constexpr std::int32_t OutOfRangeModes[] = {-1, 7, 18, 255, std::numeric_limits<std::int32_t>::max(),
                                            std::numeric_limits<std::int32_t>::min()};
constexpr std::uint32_t OutOfRangeDecimals[] = {13, 100, 1000, 0x7FFFFFFF, 0xFFFFFFFF};

std::int32_t ModeFromByte(std::uint8_t b, std::int32_t count) {
  if (b < 0xF0) return b % count;
  return OutOfRangeModes[(b - 0xF0) % std::size(OutOfRangeModes)];
}

}  // namespace

void StartFuzzCalculator(int* argc, char*** argv) {
  if (FrameWindow) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plat::SetMessageBoxHook(AnswerDialog);
  plat::SetToneHook(Silence);
  plat::InitWindowSystem(argc && argv && *argc > 0 ? (*argv)[0] : "zentally");
  InitCalculatorConstants();
  // A profile that does not exist: every setting takes its default.
  INIFileName = "/nonexistent/zentally-fuzz.ini";
  LoadSettings();
  State.Settings.FlashDelay = -1;
  State.Settings.Timeout = 0;
  CreateFrameWindow();
  ResetCalculator();
  plat::SetFramePos(FrameWindow, {20, 20, 400, 300});
  plat::ShowFrame(FrameWindow);
}

FuzzModes TakeModes(const std::uint8_t*& data, std::size_t& size) {
  FuzzModes modes;
  if (size < 4) return modes;
  modes.entry = ModeFromByte(data[0], EntryModeCount);
  modes.display = ModeFromByte(data[1], DisplayModeCount);
  modes.angle = ModeFromByte(data[2], AngleModeCount);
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
  for (double& r : State.Settings.Registers) r = EmptyValue;
  for (const ButtonDef& b : ButtonTable) SetControlFlags(ControlWindow(b.command), b.category);
  ResetCalculator();
  SetControlText(ControlWindow(StatusField), "");
  ShowModeNames();
}

void SendCommand(std::uint32_t command) {
  plat::SendMsg(FrameWindow, plat::WM_COMMAND, static_cast<plat::MsgParam>(command & 0xFFFF), 0);
}
