// Loading the settings at start-up and saving them at shutdown.
#pragma once

#include <string>

#include "settings/profile.h"

// The full name of the settings profile; start-up sets it before LoadSettings.
extern std::string INIFileName;

// Fills State.Snapshot with the defaults (bevels by the screen's size in pixels, which the
// caller measures), reads every item of the profile over them and copies the result to
// State.Settings. Values are taken as stored
// (an out-of-range mode stays out of range); an item that is missing or does not parse keeps
// its default; FontFace is always terminated. Ends the program through ReportError when the
// profile exists but cannot be read.
void LoadSettings(int screenWidth, int screenHeight);

// True when State.Settings or State.Extras differs from what LoadSettings read, in any byte.
bool SettingsChanged();

// When SettingsChanged(), writes every item of State.Settings to the profile through write,
// which replaces the file whole (the program passes the platform's atomic writer); otherwise
// does not even open it. Ends the program through ReportError when the profile cannot be
// read or written (the previous file then stays whole).
void SaveSettings(ProfileWriter write);
