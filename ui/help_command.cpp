// The Help command's window.
#include "ui/help_command.h"

plat::HelpWindow* HelpInstance = nullptr;

bool ShowHelpContents() {
  if (!HelpInstance) return false;
  plat::ShowHelpContents(HelpInstance);
  return true;
}
