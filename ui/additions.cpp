#include "ui/additions.h"

#include "core/commands.h"
#include "core/state.h"
#include "platform/frame.h"
#include "platform/palettes.h"
#include "ui/background_menu.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/tape.h"
#include "ui/tooltips.h"

namespace {

constexpr std::uint16_t Modifiers = plat::KC_SHIFT | plat::KC_CTRL | plat::KC_ALT;

bool IsKey(const plat::KeyEvent& key, plat::VirtualKey virtualKey, std::uint16_t modifiers) {
  return (key.flags & plat::KC_VIRTUALKEY) && key.virtualKey == virtualKey && (key.flags & Modifiers) == modifiers;
}

BackgroundMenuHooks FrameMenuHooks() {
  BackgroundMenuHooks hooks;
  hooks.showColorPalette = [] { plat::ShowColorPalette(FrameWindow); };
  hooks.showFontPalette = [] { plat::ShowFontPalette(FrameWindow); };
  hooks.repaint = [] { plat::InvalidateWindow(FrameWindow, true); };
  hooks.setOnTop = [](bool on) { plat::SetFrameOnTop(FrameWindow, on); };
  return hooks;
}

void OpenMenuAt(plat::Hwnd, int screenX, int screenY) { ShowFrameMenu(FrameWindow, screenX, screenY); }

}  // namespace

bool HandleAdditionKey(plat::Hwnd frame, const plat::KeyEvent& key) {
  const bool down = !(key.flags & plat::KC_KEYUP);
  if (IsKey(key, plat::VirtualKey::T, plat::KC_CTRL)) {
    if (down) ToggleTapeWindow();
    return true;
  }
  if (IsKey(key, plat::VirtualKey::F10, plat::KC_SHIFT) || IsKey(key, plat::VirtualKey::Menu, 0) ||
      IsKey(key, plat::VirtualKey::Menu, plat::KC_SHIFT)) {
    if (down) plat::OpenBackgroundMenu(frame);
    return true;
  }
  return false;
}

void InstallAdditions(plat::Hwnd frame) {
  for (const CommandId command : AllCommands) {
    if (ControlWidget* button = FindControl(command)) button->setToolTip(QString::fromStdString(KeyTooltip(command)));
  }
  plat::SetBackgroundMenuHandler(OpenMenuAt);
  plat::SetFrameOnTop(frame, State.Extras.OnTop != 0);
}

void ShowFrameMenu(plat::Hwnd, int screenX, int screenY) {
  ShowBackgroundMenu(nullptr, QPoint(screenX, screenY), FrameMenuHooks());
}
