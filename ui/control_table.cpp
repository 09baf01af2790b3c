// The frame window and its 73 controls, built from the keypad table.
#include <cstring>

#include "core/report_error.h"
#include "core/state.h"
#include "core/modes.h"
#include "platform/frame.h"
#include "ui/accessible_names.h"
#include "ui/additions.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/drops.h"
#include "ui/keyboard.h"
#include "ui/window_handlers.h"

plat::Hwnd FrameWindow = nullptr;

plat::Hwnd ControlWindow(std::uint16_t id) { return plat::WindowFromId(FrameWindow, id); }

ColorCategory ButtonCategory(std::uint32_t flags) {
  // Bits 2, 4, 8 .. 2048 name Operation, Register, Digit .. Special in that order.
  int category = static_cast<int>(ColorCategory::Operation);
  for (std::uint32_t bit = FlagOperation; bit <= FlagSpecial; bit <<= 1, ++category) {
    if (flags & bit) return static_cast<ColorCategory>(category);
  }
  return ColorCategory::Button;
}
static_assert(static_cast<int>(ColorCategory::Special) - static_cast<int>(ColorCategory::Operation) == 10,
              "one category per flag bit from Operation (2) to Special (2048)");

ColorCategory FieldCategory(std::uint16_t id) {
  switch (id) {
    case EntryField:
    case ParenField: return ColorCategory::Entry;
    case StatusField: return ColorCategory::Status;
    default: return ColorCategory::ModeText;
  }
}

plat::Hwnd CreateEntryField(plat::Hwnd parent, std::uint16_t id, int x, int y, int width, int height,
                            std::uint32_t cells, std::uint32_t capacity, std::uint32_t flags) {
  plat::Hwnd field = plat::CreateControl(parent, plat::WindowClass::Field, id, flags);
  if (!field) ReportError("CreateEntryField", __LINE__, "Unable to create field");
  plat::SetWindowHandlers(field, FieldHandlers);
  TextBuffer* buffer = AllocateTextBuffer(capacity);
  buffer->Cells = static_cast<std::int32_t>(cells);
  plat::SetWindowPtr(field, buffer);
  plat::PlaceWindow(field, x, y, width, height);
  return field;
}

plat::Hwnd CreateButton(plat::Hwnd parent, CommandId id, int x, int y, int width, int height,
                        const char* label, std::uint32_t category) {
  plat::Hwnd button = plat::CreateControl(parent, plat::WindowClass::Button, id, 0);
  if (!button) ReportError("CreateButton", __LINE__, "Unable to create button");
  plat::SetWindowHandlers(button, ButtonHandlers);
  const auto length = static_cast<std::uint32_t>(std::strlen(label));
  TextBuffer* buffer = AllocateTextBuffer(length);
  std::memcpy(buffer->Text, label, length);
  plat::SetWindowPtr(button, buffer);
  plat::PlaceWindow(button, x, y, width, height);
  SetControlFlags(button, category);
  return button;
}

void SetWindowTitle() { plat::SetWindowTitle(FrameWindow, "Zentally v1.03"); }

void CreateFrameWindow() {
  FrameWindow = plat::CreateFrame(ClientHandlers);
  if (!FrameWindow) ReportError("CreateFrameWindow", __LINE__, "Unable to create main window");
  if (!plat::FrameClient(FrameWindow)) ReportError("CreateFrameWindow", __LINE__, "Unable to create client window");
  plat::SetFrameChangeHandler(FrameWindow, FrameChanged);
  plat::SetKeyHandler(FrameWindow, FrameQtKey);
  plat::SetDropHandler(HandleDrop);

  for (const FieldDef& f : FieldTable) {
    CreateEntryField(FrameWindow, f.id, 0, 0, 0, 0, f.cells, f.capacity, f.options);
  }
  ShowModeNames();

  for (const ButtonDef& b : ButtonTable) {
    CreateButton(FrameWindow, b.command, 0, 0, 0, 0, b.label, b.category);
  }
  SetWindowTitle();
  InstallAccessibleNames();
  InstallAdditions(FrameWindow);
}
