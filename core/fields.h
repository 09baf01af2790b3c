// The display fields the calculator writes, and the marks it sets on command buttons.
#pragma once

#include <cstddef>
#include <cstdint>

// Field identifiers: EntryField + 0x10 * index, apart from the command identifiers.
enum FieldId : std::uint16_t {
  EntryField = 0x3000,
  ParenField = 0x3010,
  StatusField = 0x3020,
  EntryModeField = 0x3030,
  DisplayModeField = 0x3040,
  AngleModeField = 0x3050,
};
constexpr std::size_t FieldCount = 6;

constexpr std::size_t FieldIndex(FieldId id) { return static_cast<std::size_t>(id - EntryField) >> 4; }
static_assert(FieldIndex(AngleModeField) == FieldCount - 1, "the fields are one range");

// Characters each field holds, terminator not counted, in FieldIndex order. "( %ld )" of any
// 32-bit count has at most 15 characters, so the parenthesis field holds them all.
inline constexpr std::uint32_t FieldCapacities[FieldCount] = {128, 16, 128, 32, 32, 32};
constexpr std::uint32_t FieldCapacity(FieldId id) { return FieldCapacities[FieldIndex(id)]; }
constexpr std::uint32_t LargestFieldCapacity = 128;

constexpr bool CapacitiesWithinLargest() {
  for (std::uint32_t capacity : FieldCapacities) {
    if (capacity > LargestFieldCapacity) return false;
  }
  return true;
}
static_assert(CapacitiesWithinLargest(), "the model keeps every field's text in LargestFieldCapacity + 1 bytes");

// The marks the calculator sets in a button's flag word; the window owns the other bits
// (pressed, colour category).
// The operator waiting for its right operand; Store or Recall waiting for a register digit.
constexpr std::uint32_t FlagOperation = 2;
// On a digit: its register holds a value.
constexpr std::uint32_t FlagRegister = 4;
constexpr std::uint32_t ButtonMarkBits = FlagOperation | FlagRegister;
