// The calculator window's controls: identifiers, flag bits, field options and the table
// from which CreateFrameWindow builds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/commands.h"
#include "core/fields.h"
#include "platform/window.h"
#include "core/persisted.h"

// ControlFlags bits of a button besides the calculator's marks (FlagOperation = 2 and
// FlagRegister = 4, see core/fields.h): the press and the colour category.
enum ControlFlag : std::uint32_t {
  FlagPressed = 1,
  FlagDigit = 8,
  FlagHexDigit = 16,
  FlagLogical = 32,
  FlagOperator = 64,
  FlagTrig = 128,
  FlagPower = 256,
  FlagMisc = 512,
  FlagMode = 1024,
  FlagSpecial = 2048,
};

// Field options, kept in the field window's style word.
enum FieldOption : std::uint32_t {
  CenteredText = 0x00000001,
  RightAlignedText = 0x00000002,
  NumberDisplay = 0x10000000,
  TallText = 0x20000000,
};

struct FieldDef {
  std::uint16_t id;
  std::uint32_t cells;
  std::uint32_t capacity;  // characters, terminator not counted
  std::uint32_t options;
};

struct ButtonDef {
  CommandId command;
  const char* label;  // code page 437 bytes, may hold display markup
  std::uint32_t category;  // one ControlFlag category bit
};

constexpr std::size_t ButtonCount = CommandCount;
constexpr std::uint32_t FieldBorderColor = 0x404040;

extern const FieldDef FieldTable[FieldCount];
extern const ButtonDef ButtonTable[ButtonCount];

// The frame window, set by CreateFrameWindow.
extern plat::Hwnd FrameWindow;

// Builds the frame, its client and the 73 controls, hidden and unplaced, shows the mode
// names and sets the title.
void CreateFrameWindow();
plat::Hwnd CreateEntryField(plat::Hwnd parent, std::uint16_t id, int x, int y, int width, int height,
                            std::uint32_t cells, std::uint32_t capacity, std::uint32_t flags);
plat::Hwnd CreateButton(plat::Hwnd parent, CommandId id, int x, int y, int width, int height,
                        const char* label, std::uint32_t category);
void SetWindowTitle();

// The frame's child with that identifier (a field or a button), or null.
plat::Hwnd ControlWindow(std::uint16_t id);

// The colour category of a button from its flags: the first of the bits 2..2048 that is
// set, Button when none is.
ColorCategory ButtonCategory(std::uint32_t flags);
// The colour category of a display field from its identifier.
ColorCategory FieldCategory(std::uint16_t id);
