// Spoken names of the keypad and the display fields, read from the keypad table.
#include "ui/accessible_names.h"

#include <iterator>
#include <string_view>

#include "core/commands.h"
#include "core/codepage437.h"
#include "core/display_markup.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/keypad.h"

namespace {

bool IsField(std::uint16_t id) {
  for (const FieldDef& f : FieldTable) {
    if (f.id == id) return true;
  }
  return false;
}

}  // namespace

const char* AccessibleName(std::uint16_t id) {
  // Clearing ReverseBit gives a reversed command its plain command's name. Buttons are searched
  // before fields, so an id in both tables gets the button's name.
  id = static_cast<std::uint16_t>(id & ~ReverseBit);
  for (const ButtonDef& b : ButtonTable) {
    if (b.command == id) return b.spokenName;
  }
  for (const FieldDef& f : FieldTable) {
    if (f.id == id) return f.spokenName;
  }
  return nullptr;
}

AccessibleDescription DescribeControl(const ControlWidget& control) {
  const std::uint16_t id = control.id();
  // Only the widget registered under its id is described; another widget with that id gets the
  // Default role.
  if (FindControl(id) != &control) return {};
  const char* name = AccessibleName(id);
  if (!name) return {};
  // A named id not found in FieldTable is a button; of the fields, only EntryField is display
  // text.
  if (!IsField(id)) return {AccessibleRole::Button, name};
  const auto role = id == EntryField ? AccessibleRole::DisplayText : AccessibleRole::Label;
  return {role, name};
}

std::string AccessibleControlText(const ControlWidget& control) {
  const std::string& bytes = control.text();
  std::string plain;
  plain.reserve(bytes.size());
  // Markup bytes are dropped before the conversion from code page 437, so only shown characters
  // are spoken.
  for (char c : bytes) {
    if (!IsMarkupByte(c)) plain += c;
  }
  return Cp437ToUtf8(plain);
}
