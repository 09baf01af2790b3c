// The application object and the message loop.
#include <QApplication>

#include <clocale>

#include "platform/app.h"

namespace plat {

void InitWindowSystem(int& argc, char** argv) {
  if (!qApp) {
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
  }
  // QApplication applies the desktop's locale; the calculator reads and writes numbers in C.
  std::setlocale(LC_NUMERIC, "C");
}

int RunMessageLoop() { return QApplication::exec(); }

void QuitMessageLoop() { QApplication::quit(); }

void EndWindowSystem() { delete qApp; }

}  // namespace plat
