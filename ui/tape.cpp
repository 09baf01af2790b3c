#include "ui/tape.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "core/state.h"
#include "platform/tape_file.h"
#include "ui/tape_window.h"

namespace {

// A tape line written to the file at most this long after it was added.
constexpr int SaveDelayMs = 1000;

struct Tape {
  std::vector<std::string> lines;
  std::string path;
  TapeSaving saving = TapeSaving::DoNotSave;
  bool unsaved = false;
  bool saveScheduled = false;
  // Made on first use and destroyed by DestroyTapeWindow; a window still there when the
  // process ends is left to it (the window system is gone by then).
  QPointer<TapeWindow> window;
};

Tape g_tape;

void ScheduleSave() {
  g_tape.unsaved = true;
  if (g_tape.saving != TapeSaving::Save || g_tape.saveScheduled || !QCoreApplication::instance()) return;
  g_tape.saveScheduled = true;
  QTimer::singleShot(SaveDelayMs, QCoreApplication::instance(), [] {
    g_tape.saveScheduled = false;
    SaveTapeFile();
  });
}

TapeWindow& Window() {
  if (!g_tape.window) {
    g_tape.window = new TapeWindow();
    g_tape.window->SetLines(g_tape.lines);
    g_tape.window->closed = [] { State.Extras.TapeOpen = 0; };
  }
  return *g_tape.window;
}

}  // namespace

void OpenTapeFile(const std::string& path, TapeSaving saving) {
  g_tape.path = path;
  g_tape.saving = saving;
  g_tape.lines = path.empty() ? std::vector<std::string>{} : plat::ReadTapeFile(path);
  g_tape.unsaved = false;
  if (g_tape.window) g_tape.window->SetLines(g_tape.lines);
}

void SaveTapeFile() {
  if (g_tape.saving != TapeSaving::Save || g_tape.path.empty() || !g_tape.unsaved) return;
  // A failed write (a full disk) keeps the previous file; the next line tries again.
  if (plat::WriteTapeFile(g_tape.path, g_tape.lines)) g_tape.unsaved = false;
}

void AddTapeLine(const std::string& utf8) {
  g_tape.lines.push_back(utf8);
  if (g_tape.lines.size() > plat::TapeLineLimit) {
    g_tape.lines.erase(g_tape.lines.begin(),
                       g_tape.lines.begin() + static_cast<std::ptrdiff_t>(g_tape.lines.size() - plat::TapeLineLimit));
  }
  if (g_tape.window) g_tape.window->AddLine(utf8);
  ScheduleSave();
}

void ClearTape() {
  g_tape.lines.clear();
  if (g_tape.window) g_tape.window->SetLines(g_tape.lines);
  ScheduleSave();
}

const std::vector<std::string>& TapeLines() { return g_tape.lines; }

void ShowTapeWindow(bool shown) {
  State.Extras.TapeOpen = shown ? 1 : 0;
  if (!shown) {
    if (g_tape.window) g_tape.window->hide();
    return;
  }
  TapeWindow& window = Window();
  window.show();
  window.raise();
  window.activateWindow();
}

void ToggleTapeWindow() { ShowTapeWindow(!TapeWindowShown()); }

bool TapeWindowShown() { return g_tape.window && g_tape.window->isVisible(); }

void RestoreTapeWindow() {
  const ExtraSettings& e = State.Extras;
  if (e.TapeWidth > 0 && e.TapeHeight > 0) {
    TapeWindow& window = Window();
    window.resize(e.TapeWidth, e.TapeHeight);
    window.move(e.TapePosX, e.TapePosY);
  }
  if (!e.TapeOpen) return;
  // Back where it was, without taking the keyboard from the calculator.
  TapeWindow& window = Window();
  window.setAttribute(Qt::WA_ShowWithoutActivating, true);
  window.show();
  window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void RecordTapeWindow() {
  if (!g_tape.window) return;
  // Whether it is open was recorded as the user opened and closed it: at the end Qt has
  // closed every window.
  ExtraSettings& e = State.Extras;
  const QRect frame = g_tape.window->frameGeometry();
  e.TapePosX = frame.x();
  e.TapePosY = frame.y();
  e.TapeWidth = g_tape.window->width();
  e.TapeHeight = g_tape.window->height();
}

void DestroyTapeWindow() {
  delete g_tape.window.data();
  g_tape.window = nullptr;
}
