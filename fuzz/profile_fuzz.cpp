// The settings profile of any bytes: read at start-up, its modes, registers, colours, face
// and window rectangle put to use, then written back and read again, which must give the
// very same settings (a save and a load lose nothing).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup.h"
#include "core/registers.h"
#include "core/engine.h"
#include "core/state.h"
#include "core/modes.h"
#include "fuzz/window_fuzz_support.h"
#include "ui/calculator_frame.h"
#include "core/persisted.h"
#include "settings/settings.h"
#include "ui/controls.h"
#include "platform/files.h"

namespace {

std::filesystem::path g_folder;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

void WriteProfile(const std::uint8_t* data, std::size_t size) {
  std::ofstream out(INIFileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// What start-up does with loaded settings: the window at its rectangle, the register marks,
// the mode names, and every register shown in the display mode.
void UseSettings() {
  SetFramePos(*FrameWindow, StartRect(State.Settings, QueryScreenRects()));
  UpdateRegisterMarks();
  ShowModeNames();
  for (double r : State.Settings.Registers) ShowResult(r);
  FrameWindow->repaint();
  SetFramePos(*FrameWindow, {20, 20, 400, 300});
}

void ReportDifference(const PersistedSettings& loaded, const PersistedSettings& reloaded) {
  const auto* a = reinterpret_cast<const unsigned char*>(&loaded);
  const auto* b = reinterpret_cast<const unsigned char*>(&reloaded);
  for (std::size_t i = 0; i < sizeof loaded; ++i) {
    if (a[i] != b[i]) {
      std::fprintf(stderr, "settings differ after a save and a load at byte %zu: %02x became %02x\n", i, a[i], b[i]);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzWindow(argc, argv);
  g_folder = std::filesystem::temp_directory_path() / ("zentally-profile-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(g_folder);
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  INIFileName = (g_folder / "profile.ini").string();
  WriteProfile(data, size);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  const PersistedSettings loaded = State.Settings;
  UseSettings();

  // Make the settings differ from what was read, so that every item is written.
  State.Settings = loaded;
  State.Snapshot.FirstUse = ~loaded.FirstUse;
  SaveSettings(plat::WriteFileAtomically);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  if (!SameSettings(loaded, State.Settings)) {
    ReportDifference(loaded, State.Settings);
    std::abort();
  }
  State.Settings.FlashDelay = -1;
  State.Settings.Timeout = 0;
  return 0;
}
