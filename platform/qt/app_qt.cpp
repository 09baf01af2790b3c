// The application object and the message loop.
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <locale.h>
#include <thread>

#include "platform/app.h"

namespace plat {
namespace {

// fontconfig reads its configuration files and font caches on first use, a few milliseconds
// the first paint would otherwise wait for. It needs nothing from Qt, so it is loaded here
// while the application object connects to the display; the font database then finds it
// ready. The thread reads numbers in the configuration under a locale of its own, untouched
// by the application object setting the process's locale meanwhile.
void LoadFontConfiguration() {
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = cLocale ? uselocale(cLocale) : locale_t{};
  FcInit();
  if (cLocale) {
    uselocale(previous);
    freelocale(cLocale);
  }
}

}  // namespace

void InitWindowSystem(int& argc, char** argv) {
  if (!qApp) {
    // Joined before anything can ask Qt for a font: Qt touches fontconfig only after this.
    std::jthread fontConfiguration(LoadFontConfiguration);
    new QApplication(argc, argv);
    fontConfiguration.join();
    QApplication::setQuitOnLastWindowClosed(true);
  }
  // QApplication applies the desktop's locale; the calculator reads and writes numbers in C.
  std::setlocale(LC_NUMERIC, "C");
}

int RunMessageLoop() { return QApplication::exec(); }

void QuitMessageLoop() { QApplication::quit(); }

void EndWindowSystem() { delete qApp; }

}  // namespace plat
