// The help window: the program's help library shown at its contents.
#pragma once

#include <string>

#include "platform/window.h"

namespace plat {

struct HelpWindow;  // opaque

// Prepares a help window titled title for the library at path (an HTML contents page);
// null when the library does not exist. Nothing is shown until ShowHelpContents.
HelpWindow* CreateHelpWindow(const std::string& titleUtf8, const std::string& path);
// Opens the help window at the library's contents page.
void ShowHelpContents(HelpWindow* help);

}  // namespace plat
