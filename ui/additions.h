// What the window offers beyond its keypad, all in places the keypad leaves free: Ctrl+T opens
// and closes the tape, Shift+F10 and the Menu key open the background menu (as a right click
// on the background does), every key has a tooltip, and the window stays on top when asked.
#pragma once

#include <QPoint>

#include "ui/keys.h"

class CalculatorFrame;

// Ctrl+T, Shift+F10 and Menu (their releases too): handled, true. Any other key: false. The
// accelerator table and the letter keys come first; none of them uses these keys.
bool HandleAdditionKey(CalculatorFrame& frame, const Key& key);

// The tooltips of the frame's buttons, and on top as the settings say.
void InstallAdditions(CalculatorFrame& frame);

// The background menu of the calculator's window at the point on the screen.
void ShowFrameMenu(const QPoint& at);
