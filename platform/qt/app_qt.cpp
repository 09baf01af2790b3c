// The application object and the event loop.
#include <QApplication>
#include <QIcon>

#include <clocale>
#include <string>

#include "platform/app.h"
#include "platform/qt/face_cache.h"

namespace plat {
namespace {

// QApplication keeps references to its argc and argv for its whole life.
std::string g_programName;
int g_argc = 1;
char* g_argv[] = {nullptr, nullptr};

}  // namespace

void InitWindowSystem(const char* programName) {
  if (!qApp) {
    qt::StartMatchingFaces();
    g_programName = programName && programName[0] ? programName : "zentally";
    g_argc = 1;
    g_argv[0] = g_programName.data();
    new QApplication(g_argc, g_argv);
    QApplication::setQuitOnLastWindowClosed(true);
    // Every window shows the calculator's own icon (the launcher's drawing, built in).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zentally/zentally.svg")));
  }
  // QApplication applies the desktop's locale; the calculator reads and writes numbers in C.
  std::setlocale(LC_NUMERIC, "C");
}

int RunEventLoop() { return QApplication::exec(); }

void QuitEventLoop() { QApplication::quit(); }

void EndWindowSystem() {
  delete qApp;
}

}  // namespace plat
