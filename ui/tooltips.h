// Tooltips of the keys: the command and every key that gives it, from the command's spoken
// name, the accelerator table and the letter keys: "Sine: S; Arc sine: Shift+S".
#pragma once

#include <string>

#include "core/commands.h"

// The tooltip of the button of command (UTF-8); never empty for a command of AllCommands.
std::string KeyTooltip(CommandId command);
// The keys that give command, joined by ", " ("Enter, Keypad Enter, ="); empty when none.
std::string KeysOfCommand(CommandId command);
