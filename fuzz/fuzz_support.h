// The calculator as the fuzz targets drive it: the real window, built once per process on
// the offscreen platform, shown, with no dialogs, tones or flashes to wait for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/commands.h"
#include "platform/window.h"

// Brings the window system up (offscreen unless QT_QPA_PLATFORM says otherwise), loads the
// default settings, builds, places and shows the frame. Safe to call again.
void StartFuzzCalculator(int* argc, char*** argv);

// Modes as a profile may hold them: entry and display modes and decimals in range or not.
struct FuzzModes {
  std::int32_t entry = 0;
  std::int32_t display = 0;
  std::int32_t angle = 0;
  std::uint32_t decimals = 3;
};

// Reads four bytes of modes from the front of the input (fewer bytes give the defaults):
// most values fall in range, the rest are the out-of-range values a profile can hold.
FuzzModes TakeModes(const std::uint8_t*& data, std::size_t& size);

// Starts one input from a known state: the given modes, empty registers, the engine reset,
// the status line empty and the mode fields showing the modes.
void ResetForInput(const FuzzModes& modes);

// The way a click or an accelerator reaches the calculator: WM_COMMAND to the frame.
void SendCommand(std::uint32_t command);
