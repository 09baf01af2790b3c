// The top-level frame window: the calculator's one window on the desktop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

class QKeyEvent;

namespace plat {

// Creates the frame (hidden, top-level) with its client window, which fills the frame
// behind every other child and has the handlers given. Returns the frame.
Hwnd CreateFrame(const WindowHandlers& client);
// Closes the frame the normal way, as its close button would.
void CloseFrame(Hwnd frame);
Hwnd FrameClient(Hwnd frame);
void SetWindowTitle(Hwnd frame, const std::string& titleUtf8);
// Keeps the frame above other windows, or not, shown or hidden, without unmapping it.
void SetFrameOnTop(Hwnd frame, bool onTop);
bool IsFrameOnTop(Hwnd frame);
std::string QueryWindowTitle(Hwnd frame);

// --- Placement and state (screen coordinates, origin at the lower left) -------------------
struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Every screen of the desktop in these coordinates, the primary screen first.
std::vector<FrameRect> QueryScreenRects();

// What has just happened to the frame (moved, sized, shown, minimised, maximised, restored
// or activated, by the program or by the window manager): any combination of these bits.
enum FrameChange : std::uint8_t {
  FrameMoved = 0x01,
  FrameSized = 0x02,
  FrameShown = 0x04,
  FrameMinimized = 0x08,
  FrameMaximized = 0x10,
  FrameRestored = 0x20,
  FrameActivated = 0x40,
};

// The notice a frame's change handler receives: what changed and the frame's outer rectangle
// as the window manager now shows it.
struct FrameNotice {
  std::uint8_t changes = 0;  // FrameChange bits
  FrameRect outer;
};
using FrameChangeHandler = void (*)(Hwnd frame, const FrameNotice& notice);
// The frame's one change handler; null to hear nothing.
void SetFrameChangeHandler(Hwnd frame, FrameChangeHandler handler);

// Every key Qt delivers to any window of the frame, pressed or released, goes to the frame's
// key handler as Qt gave it and no further, so Tab and the arrows never move the focus.
using KeyHandler = void (*)(Hwnd frame, const QKeyEvent& event);
void SetKeyHandler(Hwnd frame, KeyHandler handler);

// Moves and sizes the frame in one request; the change handler hears FrameMoved | FrameSized.
void SetFramePos(Hwnd frame, const FrameRect& rect);
FrameRect QueryFrameRect(Hwnd frame);
// The rectangle the frame returns to when restored from minimised or maximised.
FrameRect QueryRestoreRect(Hwnd frame);
void MinimizeFrame(Hwnd frame);
void MaximizeFrame(Hwnd frame);
void RestoreFrame(Hwnd frame);
bool IsMinimized(Hwnd frame);
bool IsMaximized(Hwnd frame);
// Brings the frame in front of the desktop's other windows.
void RaiseFrame(Hwnd frame);
// Shows the frame and gives it the keyboard focus.
void ShowFrame(Hwnd frame);
void DestroyFrame(Hwnd frame);

enum SysValue { SV_CXSCREEN, SV_CYSCREEN, SV_CXSIZEBORDER, SV_CYSIZEBORDER, SV_CYTITLEBAR };
int QuerySysValue(SysValue value);

// A window timer: handler(window, id) every periodMs until stopped. Starting a running timer
// again begins a new period.
using TimerHandler = void (*)(Hwnd window, std::uint16_t id);
void StartTimer(Hwnd window, std::uint16_t id, unsigned periodMs, TimerHandler handler);
void StopTimer(Hwnd window, std::uint16_t id);
bool IsTimerRunning(Hwnd window, std::uint16_t id);

// While locked, moving and sizing the frame's children repaints nothing.
void LockWindowUpdate(Hwnd frame, bool lock);

}  // namespace plat
