// What the frame and the client do with what happens to them.
#pragma once

#include <cstdint>

#include "platform/frame.h"
#include "platform/window.h"
#include "ui/keys.h"

class QKeyEvent;

// The one way a command reaches the calculator from the window: a click, an accelerator or a
// letter key. Runs the command with its press flash (RunFrameCommand) unless a test has put
// another handler in its place. Bit 15 asks a mode command to step backwards.
void DeliverCommand(std::uint32_t command);
void RunFrameCommand(std::uint32_t command);
using CommandHandler = void (*)(std::uint32_t command);
// Replaces the command handler and returns the previous one; null restores RunFrameCommand.
CommandHandler SetCommandHandler(CommandHandler handler);

// What the frame does with a key: an accelerator is its command, a letter key may be one.
void FrameKey(plat::Hwnd frame, const Key& key);
// The frame's key handler: Qt's key event translated (ui/key_translation.h) and handed to
// FrameKey.
void FrameQtKey(plat::Hwnd frame, const QKeyEvent& event);
// The frame's change handler: the layout follows the frame's size and state.
void FrameChanged(plat::Hwnd frame, const plat::FrameNotice& notice);

// The client's paint handler: the background (ui/painters.h); nothing while the frame is
// minimised.
void ClientPaint(plat::Hwnd window, const plat::Rect& area);

inline constexpr plat::WindowHandlers ClientHandlers{ClientPaint};
