// The application object and the message loop.
#include <QApplication>
#include <QIcon>

#include <clocale>

#include "platform/app.h"
#include "platform/qt/font_configuration.h"

namespace plat {
void InitWindowSystem(int& argc, char** argv) {
  if (!qApp) {
    qt::StartFontConfiguration();
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    // Every window shows the calculator's own icon (the launcher's drawing, built in).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zentally/zentally.svg")));
  }
  // QApplication applies the desktop's locale; the calculator reads and writes numbers in C.
  std::setlocale(LC_NUMERIC, "C");
}

int RunMessageLoop() { return QApplication::exec(); }

void QuitMessageLoop() { QApplication::quit(); }

void EndWindowSystem() {
  qt::WaitForFontConfiguration();
  delete qApp;
}

}  // namespace plat
