// The text record and flag word of every control.
#include "ui/control_text.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/report_error.h"
#include "platform/accessibility.h"

// The record lives as long as the process because nothing here frees it.
TextBuffer* AllocateTextBuffer(std::uint32_t capacity) {
  // Header plus Capacity + 1 text bytes, zero-filled; lives as long as the process.
  const std::size_t size = offsetof(TextBuffer, Text) + std::size_t{capacity} + 1;
  // calloc zero-fills the whole block, so Text starts empty and Cells and Flags start at 0.
  void* storage = std::calloc(1, size);
  if (!storage) ReportError("AllocateTextBuffer", __LINE__, "Unable to allocate memory");
  auto* buffer = static_cast<TextBuffer*>(storage);
  buffer->Capacity = capacity;
  return buffer;
}

// The record sits in the window's pointer slot. A window without one gives null, and every
// function below then does nothing or returns empty or 0.
TextBuffer* ControlTextBuffer(plat::Hwnd window) {
  return static_cast<TextBuffer*>(plat::QueryWindowPtr(window));
}

void SetControlText(plat::Hwnd window, const char* text) {
  TextBuffer* buffer = ControlTextBuffer(window);
  if (!buffer) return;
  // Callers keep within the capacity; a longer text is cut rather than written past the end.
  const std::size_t length = strnlen(text, buffer->Capacity);
  std::memcpy(buffer->Text, text, length);
  buffer->Text[length] = '\0';
  plat::InvalidateWindow(window, true);
  // Painting happens before the call returns, and the text-change notice goes out after the new
  // text is shown.
  plat::UpdateWindow(window);
  plat::NotifyTextChanged(window);
}

void GetControlText(plat::Hwnd window, std::size_t maxLength, char* destination) {
  if (maxLength == 0) return;
  const TextBuffer* buffer = ControlTextBuffer(window);
  const char* text = buffer ? buffer->Text : "";
  // strncpy pads the rest of destination with zeros. For a window without a record it copies the
  // empty string, so destination ends up all zeros.
  std::strncpy(destination, text, maxLength);
}

std::string ControlText(plat::Hwnd window) {
  const TextBuffer* buffer = ControlTextBuffer(window);
  return buffer ? std::string(buffer->Text) : std::string();
}

std::uint32_t GetControlFlags(plat::Hwnd window) {
  const TextBuffer* buffer = ControlTextBuffer(window);
  return buffer ? buffer->Flags : 0;
}

void SetControlFlags(plat::Hwnd window, std::uint32_t flags) {
  TextBuffer* buffer = ControlTextBuffer(window);
  // Equal flags leave the window alone, so an unchanged word causes no repaint.
  if (!buffer || buffer->Flags == flags) return;
  buffer->Flags = flags;
  plat::InvalidateWindow(window, true);
}

void ChangeControlFlags(plat::Hwnd window, std::uint32_t bits, bool on) {
  const std::uint32_t old = GetControlFlags(window);
  // For example, old flags 0x5 with bits 0x4 turned off store 0x1.
  SetControlFlags(window, on ? (old | bits) : (old & ~bits));
}
