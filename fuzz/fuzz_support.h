// The calculator as the core's fuzz targets drive it: the core alone, with a view that
// checks what it is told, answers no dialog and ends the process on an internal error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/commands.h"

// Installs the fuzz view and the constants. Safe to call again.
void StartFuzzCalculator();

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

// Starts one input from a known state: the given modes, empty registers and no marks, the
// engine reset, the status line empty and the mode fields showing the modes.
void ResetForInput(const FuzzModes& modes);

// What the fuzz view's clipboard holds (nothing: no text).
void OfferClipboardText(std::optional<std::string> utf8);

// The way a click or an accelerator reaches the calculator: PrepareForCommand, then
// DispatchCommand.
void SendCommand(std::uint32_t command);
