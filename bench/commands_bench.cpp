// The cost of each command through the dispatcher, and of each display format, on a tight
// loop. The calculator window exists but stays hidden (offscreen), so painting is left out
// except in the two Painted benchmarks, which show the window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/engine.h"
#include "core/state.h"
#include "core/format.h"
#include "core/modes.h"
#include "platform/app.h"
#include "platform/tones.h"
#include "ui/calculator_frame.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "ui/window_view.h"
#include "ui/message_box.h"

namespace {

MessageAnswer AnswerEveryBoxOk(const std::string&, const std::string&, std::uint32_t) { return AnswerOk; }
void Silence(unsigned, unsigned) {}

void Run(CommandId command) {
  PrepareForCommand();
  DispatchCommand(command);
}

void ResetModes() {
  State.Settings.EntryMode = EntryDecimal;
  State.Settings.DisplayMode = DisplayDecimal;
  State.Settings.AngleMode = AngleDeg;
  State.Settings.Decimals = 3;
  for (double& r : State.Settings.Registers) r = EmptyValue;
  ResetCalculator();
}

// Every iteration starts from a reset calculator holding the typed operand 2, then runs the
// command; the Baseline row is the reset and the operand alone.
void BM_Command(benchmark::State& state, CommandId command) {
  ResetModes();
  for (auto _ : state) {
    Run(CmdReset);
    Run(CmdDigit2);
    if (command) Run(command);
  }
  ResetModes();
}

void BM_DisplayFormat(benchmark::State& state, double value) {
  ResetModes();
  State.Settings.DisplayMode = static_cast<std::int32_t>(state.range(0));
  State.Settings.Decimals = 3;
  for (auto _ : state) {
    State.CurrentValue = value;
    State.ResultShown = 1;
    FormatValue();
    benchmark::ClobberMemory();
  }
  ResetModes();
}

// A digit and a backspace with the window shown: the text change repaints the display.
void BM_DigitPainted(benchmark::State& state) {
  ResetModes();
  ShowFrame(*FrameWindow);
  for (auto _ : state) {
    Run(CmdDigit7);
    Run(CmdBackspace);
  }
  ResetModes();
}

// "2 + 3 =" with the window shown: results, the operator highlight and the display repainted.
void BM_SumPainted(benchmark::State& state) {
  ResetModes();
  ShowFrame(*FrameWindow);
  for (auto _ : state) {
    Run(CmdDigit2);
    Run(CmdPlus);
    Run(CmdDigit3);
    Run(CmdEquals);
  }
  ResetModes();
}

std::string CommandName(const ButtonDef& b) {
  std::string label;
  for (const char* c = b.label; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    label += (u >= 0x21 && u < 0x7F) ? *c : '_';
  }
  char id[8];
  std::snprintf(id, sizeof id, "%04X", b.command);
  return std::string("Command/") + id + "_" + label;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  SetMessageBoxHook(AnswerEveryBoxOk);
  plat::SetToneHook(Silence);
  plat::InitWindowSystem(argv[0]);
  InstallWindowView();
  InitCalculatorConstants();
  INIFileName = "/nonexistent/zentally-bench.ini";
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.FlashDelay = -1;
  CreateFrameWindow();
  SetFramePos(*FrameWindow, {20, 20, 400, 300});

  benchmark::RegisterBenchmark("Command/Baseline_reset_and_2", BM_Command, CommandId{0});
  for (const ButtonDef& b : ButtonTable) {
    if (b.command == CmdHelp) continue;  // opens the help window
    benchmark::RegisterBenchmark(CommandName(b).c_str(), BM_Command, b.command);
  }
  benchmark::RegisterBenchmark("DisplayFormat/1234.5678", BM_DisplayFormat, 1234.5678)->DenseRange(0, DisplayModeCount - 1);
  benchmark::RegisterBenchmark("DisplayFormat/-0.015625", BM_DisplayFormat, -0.015625)->DenseRange(0, DisplayModeCount - 1);
  benchmark::RegisterBenchmark("Painted/digit_and_backspace", BM_DigitPainted);
  benchmark::RegisterBenchmark("Painted/2+3=", BM_SumPainted);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
