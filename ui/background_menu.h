// The background menu: right click on the window's background, Shift+F10 or the Menu key.
// Beside the palettes it offers the tape, the colour schemes, a colour or face for a group
// chosen without dragging, "Reset colours and font" and "Always on top".
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "core/persisted.h"

class QMenu;
class QWidget;

struct BackgroundMenuHooks {
  // The palettes to drag from (the menu's first two items).
  std::function<void()> showColorPalette;
  std::function<void()> showFontPalette;
  // The colours or the face changed: repaint every control.
  std::function<void()> repaint;
  // Keep the calculator's window above the others, or not.
  std::function<void(bool)> setOnTop;
  // The choosers; by default the desktop's colour and font dialogs. Nothing: cancelled.
  std::function<std::optional<QColor>(const QColor& initial, const QString& title)> chooseColour;
  std::function<std::optional<QString>(const QString& initialFace)> chooseFace;
};

// The menu for parent (may be null; not shown); hooks left empty do nothing, the choosers
// fall back to the dialogs. The menu is deleted when it closes.
QMenu* BuildBackgroundMenu(QWidget* parent, const BackgroundMenuHooks& hooks);
// Builds the menu and shows it at the global position at.
void ShowBackgroundMenu(QWidget* parent, const QPoint& at, const BackgroundMenuHooks& hooks);

// Sets the group's colour in the settings (background, or text with foreground); false when
// it was that colour already. The Client group has a background only.
enum class ColourLayer { Background, Text };
bool SetGroupColour(ColorCategory category, ColourLayer layer, std::uint32_t rgb);
// Sets the face of all controls; false when it was that face already or face is empty.
bool SetFace(const QString& face);
// State.Extras.OnTop, applied through the hook.
void SetAlwaysOnTop(bool on, const BackgroundMenuHooks& hooks);
