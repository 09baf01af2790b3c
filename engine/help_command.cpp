// The Help command.
#include "engine/help_command.h"

#include "platform/window.h"

// Set at start-up; ShowHelp only reads it, and null selects the error box.
plat::HelpWindow* HelpInstance = nullptr;

void ShowHelp() {
  if (HelpInstance) {
    plat::ShowHelpContents(HelpInstance);
    return;
  }
  plat::MessageBox("Help file not found at program startup.", "Help Error", plat::MB_OK | plat::MB_ERROR);
}
