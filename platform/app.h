// Bringing the window system up and down, and the event loop.
#pragma once

namespace plat {

// Creates the application object. It is given the program's name alone, never the command
// line, so that no argument is taken as a window-system option; the platform comes from
// QT_QPA_PLATFORM. Numbers stay in the C locale whatever the desktop's.
void InitWindowSystem(const char* programName);
// Runs the event loop until the main window is closed or QuitEventLoop is called.
int RunEventLoop();
void QuitEventLoop();
void EndWindowSystem();

}  // namespace plat
