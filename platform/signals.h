// Termination requests from outside (kill, Ctrl+C in a terminal, a closed terminal).
#pragma once

#include <functional>

namespace plat {

// From now on SIGTERM, SIGINT and SIGHUP close any dialog waiting for an answer and then call
// closeMainWindow, once the event loop runs: the program then shuts down and saves as usual.
// Each signal is caught once; a second one of the same kind ends the process at once.
void CloseOnTerminationSignals(std::function<void()> closeMainWindow);

// True once a termination signal has closed the main window (and any dialog it had open).
bool TerminationRequested();

}  // namespace plat
