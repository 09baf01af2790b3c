// The one way an internal error is reported.
#include "engine/report_error.h"

#include <cstdio>
#include <cstdlib>

#include "platform/window.h"

void ReportError(const char* unit, long line, const char* message) {
  char text[512];
  std::snprintf(text, sizeof text, "%s(%ld):  %s", unit, line, message);
  plat::MessageBox(text, "Internal Error", plat::MB_OK | plat::MB_ERROR);
  std::_Exit(1);
}
