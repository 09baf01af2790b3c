// The calculator window's controls: identifiers, flag bits, field options and the table
// from which CreateFrameWindow builds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/commands.h"
#include "platform/window.h"
#include "settings/persisted.h"

// Display fields, children of the frame, found by identifier.
enum FieldId : std::uint16_t {
  EntryField = 0x3000,
  ParenField = 0x3010,
  StatusField = 0x3020,
  EntryModeField = 0x3030,
  DisplayModeField = 0x3040,
  AngleModeField = 0x3050,
};

// ControlFlags bits of a button.
enum ControlFlag : std::uint32_t {
  FlagPressed = 1,
  FlagOperation = 2,
  FlagRegister = 4,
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

constexpr std::size_t FieldCount = 6;
constexpr std::size_t ButtonCount = 67;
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
