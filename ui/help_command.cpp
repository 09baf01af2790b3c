// The Help command's window.
#include "ui/help_command.h"

HelpWindow* HelpInstance = nullptr;

bool ShowHelpContents() {
  if (!HelpInstance) return false;
  ShowHelpWindow(HelpInstance);
  return true;
}
