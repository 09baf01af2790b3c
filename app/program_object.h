// The desktop launcher offered on first use.
#pragma once

#include <string>
#include <string_view>

#include "platform/xdg_dirs.h"

// Puts a launcher for the calculator on the user's desktop and in the applications menu,
// with its icon; an existing launcher is replaced. Reports "Unable to create program object."
// as an internal error (which ends the program) when it cannot be written.
void CreateProgramObject(const char* executablePath);

// The path a launcher should start: "/opt/zentally" stays, "./zentally" becomes absolute
// against the working folder, and a bare name (found on the PATH) or an empty one is
// replaced by the running executable's own path when that can be read.
std::string LauncherExecutable(const char* executablePath);

// Writes the icon and the two launchers into the given folders; false when any of them
// could not be written.
bool WriteProgramObject(std::string_view executablePath, const XdgFolders& folders);
