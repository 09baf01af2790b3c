// Matching a key against an accelerator table.
#include "ui/keys.h"

namespace {

std::uint8_t ModifiersOf(const Key& key) {
  std::uint8_t m = AccelNone;
  if (key.shift) m |= AccelShift;
  if (key.ctrl) m |= AccelCtrl;
  if (key.alt) m |= AccelAlt;
  return m;
}

// Keypad 1 with NumLock off is both the keypad's Digit1 and the key End: an entry for either
// matches it, and the first such entry of the table decides.
bool Matches(const AccelEntry& entry, const Key& key, std::uint8_t modifiers) {
  switch (entry.kind) {
    case AccelKind::Char: {
      const std::uint8_t mask = AccelCtrl | AccelAlt;
      return key.character != 0 && key.character == entry.key && (modifiers & mask) == (entry.modifiers & mask);
    }
    case AccelKind::Named:
      return key.name != KeyName::None && static_cast<std::uint32_t>(key.name) == entry.key &&
             modifiers == entry.modifiers;
    case AccelKind::Keypad:
      return key.keypad != KeypadKey::None && static_cast<std::uint32_t>(key.keypad) == entry.key &&
             modifiers == entry.modifiers;
  }
  return false;
}

}  // namespace

const AccelEntry* FindAccelerator(const AccelEntry* table, std::size_t count, const Key& key) {
  if (!table || key.released) return nullptr;
  const std::uint8_t modifiers = ModifiersOf(key);
  for (std::size_t i = 0; i < count; ++i) {
    if (Matches(table[i], key, modifiers)) return &table[i];
  }
  return nullptr;
}
