// Bringing the window system up and down, and the message loop.
#pragma once

namespace plat {

// Creates the application object. It is given the program's name alone, never the command
// line, so that no argument is taken as a window-system option; the platform comes from
// QT_QPA_PLATFORM. Numbers stay in the C locale whatever the desktop's.
void InitWindowSystem(const char* programName);
// Dispatches messages until the main window is closed or QuitMessageLoop is called.
int RunMessageLoop();
void QuitMessageLoop();
void EndWindowSystem();

}  // namespace plat
