// The two keyboard maps: the frame's accelerator table (keys that are commands whatever the
// state) and the letter keys (characters that the frame turns into commands itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/commands.h"
#include "ui/keys.h"

constexpr std::size_t AcceleratorCount = 85;
extern const AccelEntry AcceleratorTable[];  // AcceleratorCount entries


// A letter key: the command without and with the Shift key down.
struct LetterKey {
  char character;  // upper case
  CommandId plain;
  CommandId shifted;
};

constexpr CommandId NoCommand = 0;

enum class ShiftState { Up, Down };
// Whether the letters A to F are digits: in hexadecimal entry and while Store or Recall waits
// for its register.
enum class HexLetters { Functions, Digits };

// Every letter key, for texts that name them (tooltips).
std::span<const LetterKey> LetterKeys();

// The command of a typed character, or NoCommand. Only a to z are folded to upper case;
// Caps Lock plays no part, only the Shift state does ("s" and "S" both give sin without Shift).
CommandId LetterCommand(std::uint32_t character, ShiftState shift, HexLetters hex);
