/*
 * Keys and setup that the window adds around its keypad. HandleAdditionKey claims Ctrl+T,
 * Shift+F10, Menu and Shift+Menu on an exact modifier match; it returns true for both press and
 * release but acts only on the press. InstallAdditions gives each command's button its tooltip and
 * applies the saved on-top setting. ShowFrameMenu opens the background menu with hooks that act on
 * the global FrameWindow.
 */
#include "ui/additions.h"

#include "core/commands.h"
#include "core/state.h"
#include "ui/background_menu.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/palettes.h"
#include "ui/tape.h"
#include "ui/tooltips.h"

namespace {

// The named key with exactly these of Shift, Ctrl and Alt down (AccelModifier bits).
bool IsKey(const Key& key, KeyName name, std::uint8_t modifiers) {
  // The modifiers must match exactly: Ctrl+Shift+T is not Ctrl+T.
  const std::uint8_t down = (key.shift ? AccelShift : 0) | (key.ctrl ? AccelCtrl : 0) | (key.alt ? AccelAlt : 0);
  return key.name == name && down == modifiers;
}

BackgroundMenuHooks FrameMenuHooks() {
  BackgroundMenuHooks hooks;
  hooks.showColorPalette = [] { ShowColorPalette(FrameWindow); };
  hooks.showFontPalette = [] { ShowFontPalette(FrameWindow); };
  // The repaint and on-top hooks check FrameWindow when they run and do nothing while it is null.
  hooks.repaint = [] {
    if (FrameWindow) FrameWindow->updateAll();
  };
  hooks.setOnTop = [](bool on) {
    if (FrameWindow) SetFrameOnTop(*FrameWindow, on);
  };
  return hooks;
}

}  // namespace

bool HandleAdditionKey(CalculatorFrame& frame, const Key& key) {
  const bool down = !key.released;
  if (IsKey(key, KeyName::T, AccelCtrl)) {
    if (down) ToggleTapeWindow();
    // The release is claimed too, so it is not passed on to other handlers.
    return true;
  }
  if (IsKey(key, KeyName::F10, AccelShift) || IsKey(key, KeyName::Menu, AccelNone) ||
      IsKey(key, KeyName::Menu, AccelShift)) {
    if (down) frame.openBackgroundMenu();
    return true;
  }
  return false;
}

void InstallAdditions(CalculatorFrame& frame) {
  for (const CommandId command : AllCommands) {
    // FindControl gives null for a command without a button, which is then skipped.
    if (ControlWidget* button = FindControl(command)) button->setToolTip(QString::fromStdString(KeyTooltip(command)));
  }
  SetFrameOnTop(frame, State.Extras.OnTop != 0);
}

void ShowFrameMenu(const QPoint& at) { ShowBackgroundMenu(nullptr, at, FrameMenuHooks()); }
