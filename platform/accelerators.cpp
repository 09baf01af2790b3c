// Matching a key against an accelerator table.
#include "platform/keys.h"

namespace plat {
namespace {

std::uint8_t ModifiersOf(const KeyEvent& key) {
  std::uint8_t m = AccelNone;
  if (key.flags & KC_SHIFT) m |= AccelShift;
  if (key.flags & KC_CTRL) m |= AccelCtrl;
  if (key.flags & KC_ALT) m |= AccelAlt;
  return m;
}

bool Matches(const AccelEntry& entry, const KeyEvent& key, std::uint8_t modifiers) {
  switch (entry.kind) {
    case AccelKind::Char: {
      // Shift is not compared for characters: only Ctrl and Alt must agree with the entry.
      const std::uint8_t mask = AccelCtrl | AccelAlt;
      return (key.flags & KC_CHAR) && key.character == entry.key &&
             (modifiers & mask) == (entry.modifiers & mask);
    }
    // Virtual keys and scan codes need the exact modifier set, Shift included.
    case AccelKind::VirtualKey:
      return (key.flags & KC_VIRTUALKEY) && static_cast<std::uint32_t>(key.virtualKey) == entry.key &&
             modifiers == entry.modifiers;
    case AccelKind::ScanCode:
      return (key.flags & KC_SCANCODE) && key.scanCode == entry.key && modifiers == entry.modifiers;
  }
  return false;
}

}  // namespace

const AccelEntry* FindAccelerator(const AccelEntry* table, std::size_t count, const KeyEvent& key) {
  // Key releases never match, and a null table finds nothing.
  if (!table || (key.flags & KC_KEYUP)) return nullptr;
  const std::uint8_t modifiers = ModifiersOf(key);
  // The first matching entry wins, so table order decides between entries that match the same key.
  for (std::size_t i = 0; i < count; ++i) {
    if (Matches(table[i], key, modifiers)) return &table[i];
  }
  return nullptr;
}

}  // namespace plat
