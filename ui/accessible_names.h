// The spoken names of the calculator's buttons and fields, and their description for
// assistive technology.
#pragma once

#include <cstdint>
#include <string>

#include "ui/accessibility.h"

class ControlWidget;

// The spoken name of the button or field with that identifier ("Square root", "Display");
// null for any other identifier. Bit 15 is ignored.
const char* AccessibleName(std::uint16_t id);

// Role and name of one of the frame's controls; Default role for any other control.
AccessibleDescription DescribeControl(const ControlWidget& control);
// The control's text as shown, in UTF-8 without display markup.
std::string AccessibleControlText(const ControlWidget& control);
