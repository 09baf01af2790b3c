// Signals turned into a close of the main window: the handler only writes a byte to a pipe,
// and the event loop reads it and closes the window.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/signals.h"

namespace plat {
namespace {

constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the signal handler; -1 until set up.
volatile std::sig_atomic_t g_signalPipe = -1;
// Set on the main thread when the pipe is read.
bool g_terminationRequested = false;

extern "C" void WriteSignalByte(int) {
  const int savedErrno = errno;
  const char byte = 1;
  if (g_signalPipe >= 0) (void)!::write(g_signalPipe, &byte, 1);
  errno = savedErrno;
}

}  // namespace

bool TerminationRequested() { return g_terminationRequested; }

void CloseOnTerminationSignals(std::function<void()> closeMainWindow) {
  if (!closeMainWindow || g_signalPipe >= 0) return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // signals keep their default action
  g_signalPipe = fds[1];

  auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [closeWindow = std::move(closeMainWindow), readEnd = fds[0]] {
    char bytes[16];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    g_terminationRequested = true;
    // A dialog waiting for an answer (the first-use question) is closed unanswered first;
    // otherwise its own loop would keep the program running with its main window gone.
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (!modal->close()) break;
    }
    closeWindow();
  });

  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : TerminationSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace plat
