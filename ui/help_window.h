// The help window: the program's help library shown at its contents, in a window of its own.
#pragma once

#include <string>

struct HelpWindow;  // opaque

// Prepares a help window titled title for the library at path (an HTML contents page);
// null when the library does not exist. Nothing is shown until ShowHelpWindow.
HelpWindow* CreateHelpWindow(const std::string& titleUtf8, const std::string& path);
// Opens the help window at the library's contents page.
void ShowHelpWindow(HelpWindow* help);
