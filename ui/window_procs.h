// The window procedures of the frame, the client and the controls.
#pragma once

#include "platform/frame.h"
#include "platform/window.h"

plat::MsgResult FrameWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2);
plat::MsgResult ClientWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2);
plat::MsgResult ButtonWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2);
plat::MsgResult FieldWindowProc(plat::Hwnd window, std::uint32_t msg, plat::MsgParam mp1, plat::MsgParam mp2);
// The frame's change handler: the layout follows the frame's size and state.
void FrameChanged(plat::Hwnd frame, const plat::FrameNotice& notice);
