// Termination requests from outside (kill, Ctrl+C in a terminal, a closed terminal).
#pragma once

#include "platform/window.h"

namespace plat {

// From now on SIGTERM, SIGINT and SIGHUP close the frame the normal way, as its close button
// would, once the message loop runs: the program then shuts down and saves as usual. Each
// signal is caught once; a second one of the same kind ends the process at once.
void CloseOnTerminationSignals(Hwnd frame);

// True once a termination signal has closed the frame (and any dialog it had open).
bool TerminationRequested();

}  // namespace plat
