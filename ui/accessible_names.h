// The spoken names of the calculator's buttons and fields, and their description for
// assistive technology.
#pragma once

#include <cstdint>
#include <string>

#include "platform/accessibility.h"
#include "platform/window.h"

// The spoken name of the button or field with that window identifier ("Square root",
// "Display"); null for any other identifier. Bit 15 is ignored.
const char* AccessibleName(std::uint16_t id);

// Role and name of one of the frame's controls; Default role for other windows.
plat::AccessibleDescription DescribeControl(plat::Hwnd window);
// The control's text as shown, in UTF-8 without display markup.
std::string AccessibleControlText(plat::Hwnd window);

// Hands the two functions above to the platform. Called once the frame exists.
void InstallAccessibleNames();
