// Bringing the window system up and down, and the message loop.
#pragma once

namespace plat {

// Creates the application object. Numbers stay in the C locale whatever the desktop's.
void InitWindowSystem(int& argc, char** argv);
// Dispatches messages until the main window is closed or QuitMessageLoop is called.
int RunMessageLoop();
void QuitMessageLoop();
void EndWindowSystem();

}  // namespace plat
