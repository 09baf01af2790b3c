// The one way an internal error is reported.
#include "core/report_error.h"

#include <cstdio>
#include <cstdlib>

#include "core/calculator_view.h"

void ReportError(const char* unit, long line, const char* message) {
  char text[512];
  std::snprintf(text, sizeof text, "%s(%ld):  %s", unit, line, message);
  View().FatalError(text);
  std::_Exit(1);
}
