#include "fuzz/window_fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/display_model.h"
#include "core/engine.h"
#include "core/state.h"
#include "core/modes.h"
#include "core/registers.h"
#include "ui/window_handlers.h"
#include "platform/app.h"
#include "platform/tones.h"
#include "ui/calculator_frame.h"
#include "settings/settings.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/window_view.h"
#include "ui/message_box.h"

namespace {

// No one answers dialogs here. An internal error ends the program (without a word that the
// fuzzer could see), so it is turned into a crash that the fuzzer records with its input.
MessageAnswer AnswerDialog(const std::string& text, const std::string& title, std::uint32_t style) {
  if (title == "Internal Error") {
    std::fprintf(stderr, "internal error reached: %s\n", text.c_str());
    std::abort();
  }
  return (style & 0x000F) == MessageYesNo ? AnswerNo : AnswerOk;
}
void Silence(unsigned, unsigned) {}

}  // namespace

void StartFuzzWindow(int* argc, char*** argv) {
  if (FrameWindow) return;
  InstallWindowView();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SetMessageBoxHook(AnswerDialog);
  plat::SetToneHook(Silence);
  plat::InitWindowSystem(argc && argv && *argc > 0 ? (*argv)[0] : "zentally");
  InitCalculatorConstants();
  // A profile that does not exist: every setting takes its default.
  INIFileName = "/nonexistent/zentally-fuzz.ini";
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.FlashDelay = -1;
  State.Settings.Timeout = 0;
  CreateFrameWindow();
  ResetCalculator();
  SetFramePos(*FrameWindow, {20, 20, 400, 300});
  ShowFrame(*FrameWindow);
}

void ResetWindowForInput(const FuzzModes& modes) {
  // Every button back to its colour category alone; the calculator's reset then sets its marks.
  for (const ButtonDef& b : ButtonTable) FindButton(b.command)->setFlags(b.category);
  ResetForInput(modes);
}

void SendWindowCommand(std::uint32_t command) {
  DeliverCommand(command & 0xFFFF);
}
