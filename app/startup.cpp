#include "app/startup.h"

#include <fenv.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/command_line.h"
#include "app/file_names.h"
#include "app/help_instance.h"
#include "app/program_object.h"
#include "app/usage.h"
#include "core/engine.h"
#include "core/registers.h"
#include "core/state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "platform/tape_file.h"
#include "settings/settings.h"
#include "settings/settings_table.h"
#include "ui/calculator_frame.h"
#include "ui/controls.h"
#include "ui/frame_placement.h"
#include "ui/tape.h"
#include "ui/window_view.h"
#include "ui/message_box.h"

namespace {

constexpr int ScreensOfRoom = 4;
constexpr int SmallestWidth = 100;
constexpr int SmallestHeight = 75;

constexpr const char FirstUseText[] = "Do you want a Zentally program object to be created on your desktop?";
constexpr const char FirstUseTitle[] = "Hello New User!!";

int Within(std::int32_t value, int low, int high) { return std::clamp<int>(value, low, high); }

bool Overlaps(const FrameRect& a, const FrameRect& b) {
  const auto end = [](int start, int length) { return static_cast<long long>(start) + length; };
  return a.x < end(b.x, b.width) && b.x < end(a.x, a.width) && a.y < end(b.y, b.height) && b.y < end(a.y, a.height);
}

}  // namespace

FrameRect StartRect(const PersistedSettings& settings, const std::vector<FrameRect>& screens) {
  const FrameRect primary = screens.empty() ? FrameRect{0, 0, 1, 1} : screens.front();
  const int roomX = ScreensOfRoom * std::max(primary.width, 1);
  const int roomY = ScreensOfRoom * std::max(primary.height, 1);
  const FrameRect stored{Within(settings.PosX, -roomX, roomX), Within(settings.PosY, -roomY, roomY),
                               Within(settings.Width, 0, roomX), Within(settings.Height, 0, roomY)};
  const bool roomy = stored.width >= SmallestWidth && stored.height >= SmallestHeight;
  const bool seen = std::any_of(screens.begin(), screens.end(), [&](const FrameRect& s) { return Overlaps(stored, s); });
  if (roomy && seen) return stored;
  const PersistedSettings defaults = DefaultSettings(primary.width, primary.height);
  return FrameRect{defaults.PosX, defaults.PosY, defaults.Width, defaults.Height};
}

void AskFirstUseQuestion(const char* executablePath) {
  if (State.Settings.FirstUse == 0) return;
  const int answer = ShowMessageBox(FirstUseText, FirstUseTitle, MessageYesNo | MessageQuestion);
  // A termination signal closes the question unanswered along with the window: ask again
  // at the next start.
  if (plat::TerminationRequested()) return;
  // A launcher that cannot be made ends the program here, so the question comes again.
  if (answer == AnswerYes) CreateProgramObject(executablePath);
  State.Settings.FirstUse = 0;
}

void RecordWindowRect() {
  const bool restorable = IsMinimized(*FrameWindow) || IsMaximized(*FrameWindow);
  const FrameRect rect = restorable ? QueryRestoreRect(*FrameWindow) : QueryFrameRect(*FrameWindow);
  State.Settings.PosX = rect.x;
  State.Settings.PosY = rect.y;
  State.Settings.Width = rect.width;
  State.Settings.Height = rect.height;
}

int RunCalculator(int argc, char** argv) {
  // Overflow, division by zero and invalid operations give infinities and NaNs, never a trap.
  fedisableexcept(FE_ALL_EXCEPT);
  InstallWindowView();
  // A file size limit fails the save like a full disk, reported, with the old profile kept.
  plat::FailWritesBeyondFileSizeLimit();
  InitCalculatorConstants();

  const char* argv0 = argc > 0 && argv[0] ? argv[0] : "zentally";
  FindExecutable(argv0);
  MakeDefaultINIFileName();
  MakeHelpFileName(ExecutablePath().c_str());

  // Every argument is ours: the window system sees none of them ("-reverse" is a profile).
  const StartOptions options = ParseCommandLine(argc, argv);
  if (options.Action != StartAction::Run) return AnswerOnTerminal(options);
  if (options.ProfilePath) MakeINIFileName(options.ProfilePath->c_str());
  plat::InitWindowSystem(argv0);

  const ScreenSize screen = QueryScreenSize();
  LoadSettings(screen.width, screen.height);
  OpenTapeFile(plat::DefaultTapeFilePath(), options.SaveOnExit ? TapeSaving::Save : TapeSaving::DoNotSave);
  CreateFrameWindow();
  plat::CloseOnTerminationSignals([] {
    if (FrameWindow) FrameWindow->close();
  });
  CreateHelpInstance();
  ResetCalculator();
  SetFramePos(*FrameWindow, StartRect(State.Settings, QueryScreenRects()));
  if (options.StartMinimized) MinimizeFrame(*FrameWindow);
  if (options.StartMaximized) MaximizeFrame(*FrameWindow);
  UpdateRegisterMarks();
  ShowFrame(*FrameWindow);
  RestoreTapeWindow();
  AskFirstUseQuestion(ExecutablePath().c_str());

  // A termination signal during the question has closed the window already.
  if (FrameWindow->isVisible()) plat::RunEventLoop();

  RecordWindowRect();
  RecordTapeWindow();
  DestroyTapeWindow();
  SaveTapeFile();  // only when saving: not under /nosave
  // Not from inside the frame's own event handling: the widget is gone on return.
  delete std::exchange(FrameWindow, nullptr);
  if (options.SaveOnExit) {
    if (SettingsChanged()) PrepareProfileFolder();
    SaveSettings(plat::WriteFileAtomically);
  }
  plat::EndWindowSystem();
  return 0;
}
