// The Help command's link to the help window created at start-up.
#pragma once

#include "platform/help.h"

// Null when no help library was found at start-up.
extern plat::HelpWindow* HelpInstance;

// The Help command: the help contents, or a "Help Error" box when there is no help.
void ShowHelp();
