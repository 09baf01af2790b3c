// Window timers: the timer's handler every period until stopped.
#include <QTimerEvent>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/window_data_qt.h"

namespace plat {
namespace qt {

// Looks up the event's Qt timer id among the window's timers; a window with no data or an unknown
// id returns false, so QWidget handles the event.
bool RouteTimer(QtWindow* window, QEvent* event) {
  WindowData* d = FindData(window);
  if (!d) return false;
  const int qtId = static_cast<QTimerEvent*>(event)->timerId();
  for (const auto& [id, timer] : d->timers) {
    if (timer.qtId == qtId) {
      // A matching timer consumes the event even when it has no handler.
      if (timer.handler) timer.handler(ToHwnd(window), id);
      return true;
    }
  }
  return false;
}

}  // namespace qt

void StartTimer(Hwnd window, std::uint16_t id, unsigned periodMs, TimerHandler handler) {
  if (!window) return;
  qt::QtWindow* w = qt::FromHwnd(window);
  // DataOf makes the data on the first start; StopTimer and IsTimerRunning use FindData and treat
  // a window without data as having no timers.
  qt::WindowData* d = qt::DataOf(w);
  // Starting a running timer again begins a new period.
  if (auto it = d->timers.find(id); it != d->timers.end()) w->killTimer(it->second.qtId);
  // Assigning through operator[] replaces any entry, so each id maps to one Qt timer.
  d->timers[id] = qt::WindowData::Timer{w->startTimer(static_cast<int>(periodMs)), handler};
}

void StopTimer(Hwnd window, std::uint16_t id) {
  if (!window) return;
  qt::QtWindow* w = qt::FromHwnd(window);
  qt::WindowData* d = qt::FindData(w);
  if (!d) return;
  if (auto it = d->timers.find(id); it != d->timers.end()) {
    w->killTimer(it->second.qtId);
    d->timers.erase(it);
  }
}

bool IsTimerRunning(Hwnd window, std::uint16_t id) {
  const qt::WindowData* d = window ? qt::FindData(qt::FromHwnd(window)) : nullptr;
  return d && d->timers.count(id) != 0;
}

}  // namespace plat
