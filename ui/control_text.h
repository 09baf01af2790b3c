// The text record and flag word every control carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/window.h"

struct TextBuffer {
  std::uint32_t Capacity;  // characters Text can hold, terminator not counted
  std::int32_t Cells;      // fields: character cells across; buttons: 0
  std::uint32_t Flags;     // buttons: ControlFlag bits and the calculator's marks
  char Text[1];            // Capacity + 1 bytes, zero-terminated, code page 437 with markup
};

// Zero-filled record for capacity characters.
TextBuffer* AllocateTextBuffer(std::uint32_t capacity);
TextBuffer* ControlTextBuffer(plat::Hwnd window);

// Replaces the control's text and repaints it at once. A text longer than the control's
// capacity is cut to the capacity: nothing is ever written beyond it.
void SetControlText(plat::Hwnd window, const char* text);
// Copies at most maxLength bytes of the text into destination, zero-filling the rest.
void GetControlText(plat::Hwnd window, std::size_t maxLength, char* destination);
// The control's text as a string (convenience for callers and tests).
std::string ControlText(plat::Hwnd window);

// The flags of the control's record; 0 for a window without one.
std::uint32_t GetControlFlags(plat::Hwnd window);
// Stores the flags and invalidates the window when they differ; does not repaint at once.
void SetControlFlags(plat::Hwnd window, std::uint32_t flags);
void ChangeControlFlags(plat::Hwnd window, std::uint32_t bits, bool on);
