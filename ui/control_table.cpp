// The frame window and its 73 controls, built from the keypad table.
#include <QPointer>

#include <array>
#include <optional>

#include "core/state.h"
#include "core/modes.h"
#include "ui/accessibility.h"
#include "ui/additions.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/window_handlers.h"

// Stays null until CreateFrameWindow runs; the controls are children of this frame.
CalculatorFrame* FrameWindow = nullptr;

namespace {

// One slot per control: every field first, then every button.
constexpr std::size_t ControlCount = FieldCount + ButtonCount;

// The frame's controls: the fields in FieldIndex order, then the buttons in the keypad
// table's order. A control goes with its frame.
std::array<QPointer<ControlWidget>, ControlCount> g_controls;

// An id in the field range whose low four bits are clear maps through FieldIndex. Any other id is
// searched among the keypad table's commands, and the first match's slot follows the fields. An id
// matching neither gives no index.
std::optional<std::size_t> ControlIndex(std::uint16_t id) {
  if (id >= EntryField && id <= AngleModeField && (id & 0xF) == 0) return FieldIndex(static_cast<FieldId>(id));
  for (std::size_t i = 0; i < ButtonCount; ++i) {
    if (ButtonTable[i].command == id) return FieldCount + i;
  }
  return std::nullopt;
}

}  // namespace

ControlWidget* FindControl(std::uint16_t id) {
  const std::optional<std::size_t> index = ControlIndex(id);
  // A QPointer reads as null once its widget is deleted, and an unfilled slot is null too, so
  // lookups before CreateFrameWindow or after the frame is gone return null.
  return index ? g_controls[*index].data() : nullptr;
}

// The cast yields null for a display field as well as for an unknown command.
KeyButton* FindButton(std::uint16_t command) { return dynamic_cast<KeyButton*>(FindControl(command)); }

ColorCategory ButtonCategory(std::uint32_t flags) {
  // Bits 2, 4, 8 .. 2048 name Operation, Register, Digit .. Special in that order.
  int category = static_cast<int>(ColorCategory::Operation);
  // The lowest set bit in the range wins, each step moving one category on. For example, flags
  // 0x28 (bits 8 and 32) skip bits 2 and 4, then stop at bit 8 and return Operation + 2.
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

void SetFrameTitle() { FrameWindow->setWindowTitle(QStringLiteral("Zentally v1.03")); }

void CreateFrameWindow() {
  // Fields are built and their mode names written before any button exists; buttons take slots in
  // table order.
  FrameWindow = new CalculatorFrame;
  FrameWindow->setChangeHandler(FrameChanged);
  CalculatorFrame* frame = FrameWindow;

  for (const FieldDef& f : FieldTable) g_controls[FieldIndex(f.id)] = new DisplayField(frame, f);
  ShowModeNames();

  for (std::size_t i = 0; i < ButtonCount; ++i) g_controls[FieldCount + i] = new KeyButton(frame, ButtonTable[i]);
  SetFrameTitle();
  InstallAccessibility();
  InstallAdditions(*FrameWindow);
}
