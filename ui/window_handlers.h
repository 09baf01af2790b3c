// What the frame does with commands, keys and the changes of its place and state.
#pragma once

#include <cstdint>

#include "ui/frame_placement.h"
#include "ui/keys.h"

class CalculatorFrame;

// The one way a command reaches the calculator from the window: a click, an accelerator or a
// letter key. Runs the command with its press flash (RunFrameCommand) unless a test has put
// another handler in its place. Bit 15 asks a mode command to step backwards.
void DeliverCommand(std::uint32_t command);
void RunFrameCommand(std::uint32_t command);
using CommandHandler = void (*)(std::uint32_t command);
// Replaces the command handler and returns the previous one; null restores RunFrameCommand.
CommandHandler SetCommandHandler(CommandHandler handler);

// What the frame does with a key (ui/key_translation.h makes it of Qt's): an accelerator is
// its command, a letter key may be one.
void FrameKey(CalculatorFrame& frame, const Key& key);
// The frame's change handler: the layout follows the frame's size and state.
void FrameChanged(CalculatorFrame& frame, const FrameNotice& notice);
