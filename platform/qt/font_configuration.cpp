// fontconfig reads its configuration files and font caches on first use, several
// milliseconds a first paint would otherwise wait for. It needs nothing from the window
// system, so it is loaded in a thread while the application object connects to the display
// and the window is built, and joined only when the first face is wanted. When the faces
// are remembered from an earlier run, it is loaded only after the first paint, in the same
// thread, to check them.
#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <locale.h>
#include <thread>

#include "platform/qt/face_cache.h"

namespace plat::qt {
namespace {

std::thread g_loader;

// The thread reads numbers in the configuration under a locale of its own, untouched by the
// application object setting the process's locale meanwhile.
void RunWithConfiguration(const std::function<void()>& job) {
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const locale_t previous = cLocale ? uselocale(cLocale) : locale_t{};
  FcInit();
  job();
  if (cLocale) {
    uselocale(previous);
    freelocale(cLocale);
  }
}

}  // namespace

void RunFontJob(std::function<void()> job) {
  WaitForFontConfiguration();
  // A program that ends with the thread still running waits for it, before the faces it
  // prepares are destroyed.
  static const bool waitAtExit = std::atexit(WaitForFontConfiguration) == 0;
  (void)waitAtExit;
  g_loader = std::thread([job = std::move(job)] { RunWithConfiguration(job); });
}

void StartFontConfiguration() {
  if (!g_loader.joinable() && !FacesRemembered()) RunFontJob(PrepareFaces);
}

void WaitForFontConfiguration() {
  if (g_loader.joinable()) g_loader.join();
}

}  // namespace plat::qt
