#include "ui/additions.h"

#include "core/commands.h"
#include "core/state.h"
#include "ui/background_menu.h"
#include "ui/calculator_frame.h"
#include "ui/controls.h"
#include "ui/palettes.h"
#include "ui/tape.h"
#include "ui/tooltips.h"

namespace {

constexpr std::uint16_t Modifiers = plat::KC_SHIFT | plat::KC_CTRL | plat::KC_ALT;

bool IsKey(const plat::KeyEvent& key, plat::VirtualKey virtualKey, std::uint16_t modifiers) {
  return (key.flags & plat::KC_VIRTUALKEY) && key.virtualKey == virtualKey && (key.flags & Modifiers) == modifiers;
}

BackgroundMenuHooks FrameMenuHooks() {
  BackgroundMenuHooks hooks;
  hooks.showColorPalette = [] { ShowColorPalette(FrameWindow); };
  hooks.showFontPalette = [] { ShowFontPalette(FrameWindow); };
  hooks.repaint = [] {
    if (FrameWindow) plat::InvalidateWindow(FrameWindow, true);
  };
  hooks.setOnTop = [](bool on) {
    if (FrameWindow) SetFrameOnTop(*FrameWindow, on);
  };
  return hooks;
}

}  // namespace

bool HandleAdditionKey(CalculatorFrame& frame, const plat::KeyEvent& key) {
  const bool down = !(key.flags & plat::KC_KEYUP);
  if (IsKey(key, plat::VirtualKey::T, plat::KC_CTRL)) {
    if (down) ToggleTapeWindow();
    return true;
  }
  if (IsKey(key, plat::VirtualKey::F10, plat::KC_SHIFT) || IsKey(key, plat::VirtualKey::Menu, 0) ||
      IsKey(key, plat::VirtualKey::Menu, plat::KC_SHIFT)) {
    if (down) frame.openBackgroundMenu();
    return true;
  }
  return false;
}

void InstallAdditions(CalculatorFrame& frame) {
  for (const CommandId command : AllCommands) plat::SetWindowToolTip(ControlWindow(command), KeyTooltip(command));
  SetFrameOnTop(frame, State.Extras.OnTop != 0);
}

void ShowFrameMenu(const QPoint& at) { ShowBackgroundMenu(nullptr, at, FrameMenuHooks()); }
