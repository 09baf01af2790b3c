// The help window created at start-up, which the Help command shows.
#pragma once

#include "ui/help_window.h"

// Null when no help library was found at start-up.
extern HelpWindow* HelpInstance;

// Shows the help contents; false when there is no help window.
bool ShowHelpContents();
