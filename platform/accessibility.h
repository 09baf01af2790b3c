// What assistive technology (screen readers, magnifiers) is told about the calculator's
// windows. The window layer describes each control; the platform exposes the descriptions
// through the desktop's accessibility interfaces.
#pragma once

#include <string>

#include "platform/window.h"

namespace plat {

enum class AccessibleRole {
  Default,      // not described: the platform's own role (frame, client)
  Button,       // pressed through the accessible action exactly as by a click
  DisplayText,  // read-only text whose changes are announced
  Label,        // a short read-only text
};

struct AccessibleDescription {
  AccessibleRole role = AccessibleRole::Default;
  std::string name;  // UTF-8, spoken for the control ("Square root", "Display")
};

// The window layer's answers, asked whenever assistive technology looks at a window:
// describe gives the role and name, text the text a control shows (UTF-8, no markup).
using AccessibleDescriber = AccessibleDescription (*)(Hwnd window);
using AccessibleTextReader = std::string (*)(Hwnd window);

// Exposes every window created by CreateFrame and CreateControl with these answers.
// Calling it again replaces the answers.
void InstallAccessibility(AccessibleDescriber describe, AccessibleTextReader text);

// The text of a described window has changed: announces the change when assistive
// technology is listening. Cheap when nobody listens.
void NotifyTextChanged(Hwnd window);

}  // namespace plat
