// What assistive technology (screen readers, magnifiers) is told about the calculator's
// controls: buttons that can be pressed, the display as read-only text whose changes are
// announced, the mode fields and the status line as labels. Roles and names come from the
// keypad table (ui/accessible_names.h).
#pragma once

#include <string>

class ControlWidget;

enum class AccessibleRole {
  Default,      // not described: Qt's own role (the frame, its background)
  Button,       // pressed through the accessible action exactly as by a click
  DisplayText,  // read-only text whose changes are announced
  Label,        // a short read-only text
};

struct AccessibleDescription {
  AccessibleRole role = AccessibleRole::Default;
  std::string name;  // UTF-8, spoken for the control ("Square root", "Display")
};

// Exposes the frame and its controls to assistive technology. Safe to call again.
void InstallAccessibility();

// The control's text has changed: announces the change when assistive technology is
// listening. Cheap when nobody listens.
void AnnounceTextChange(ControlWidget& control);
