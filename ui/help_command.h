// The help window created at start-up, which the Help command shows.
#pragma once

#include "platform/help.h"

// Null when no help library was found at start-up.
extern plat::HelpWindow* HelpInstance;

// Shows the help contents; false when there is no help window.
bool ShowHelpContents();
