// Tones (placeholder: the window system's bell until the sound output lands).
#include <QApplication>

#include "platform/window.h"

namespace plat {
namespace {
ToneHook g_toneHook = nullptr;
}

void SetToneHook(ToneHook hook) { g_toneHook = hook; }

void Beep(unsigned frequencyHz, unsigned durationMs) {
  if (g_toneHook) {
    g_toneHook(frequencyHz, durationMs);
    return;
  }
  if (qApp) QApplication::beep();
}

}  // namespace plat
