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

// The named key with exactly these of Shift, Ctrl and Alt down (AccelModifier bits).
bool IsKey(const Key& key, KeyName name, std::uint8_t modifiers) {
  const std::uint8_t down = (key.shift ? AccelShift : 0) | (key.ctrl ? AccelCtrl : 0) | (key.alt ? AccelAlt : 0);
  return key.name == name && down == modifiers;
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

bool HandleAdditionKey(plat::Hwnd frame, const Key& key) {
  const bool down = !key.released;
  if (IsKey(key, KeyName::T, AccelCtrl)) {
    if (down) ToggleTapeWindow();
    return true;
  }
  if (IsKey(key, KeyName::F10, AccelShift) || IsKey(key, KeyName::Menu, AccelNone) ||
      IsKey(key, KeyName::Menu, AccelShift)) {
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
