// The calculator as the window's fuzz targets drive it: the real window with the window's
// view, built once per process on the offscreen platform, shown, with no dialogs, tones or
// flashes to wait for.
#pragma once

#include <cstdint>

#include "core/commands.h"
#include "fuzz/fuzz_support.h"  // FuzzModes, TakeModes

// Brings the window system up (offscreen unless QT_QPA_PLATFORM says otherwise), loads the
// default settings, builds, places and shows the frame. Safe to call again.
void StartFuzzWindow(int* argc, char*** argv);

// Starts one input from a known state: the given modes, empty registers, the engine reset,
// button flags back to their categories, the status line empty and the mode fields showing
// the modes.
void ResetWindowForInput(const FuzzModes& modes);

// The way a click or an accelerator reaches the calculator: DeliverCommand.
void SendWindowCommand(std::uint32_t command);
