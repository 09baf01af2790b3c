/*
 * Helpers for tests that drive the calculator window with hand-built Qt events. ShownWindowTest
 * places and shows the frame before each test. After each test it drops any held button, the
 * mouse-press record and every button's pressed flag, so that a press one test leaves unfinished
 * cannot reach the next. CommandRecorder swaps in a handler that appends to one shared list, and
 * its destructor restores the handler it replaced. SendKey and SendMouse build an event and
 * deliver it synchronously with QApplication::sendEvent.
 */
#include "window_input_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/ui_state.h"
#include "ui/window_handlers.h"

namespace {

// One list shared by every recorder; each constructor clears it, so Commands holds what arrived
// since the newest recorder was made.
std::vector<std::uint32_t> g_commands;

void RecordCommand(std::uint32_t command) { g_commands.push_back(command); }

}  // namespace

void ShownWindowTest::SetUp() {
  CalculatorTest::SetUp();
  RestoreFrame(*FrameWindow);
  SetFramePos(*FrameWindow, {40, 40, 404, 304});
  ShowFrame(*FrameWindow);
  QApplication::processEvents();
}

void ShownWindowTest::TearDown() {
  Ui.HeldButton = nullptr;
  Ui.Mouse = MousePress{};
  // Clears the pressed flag on every button of the table, including those a test pressed and never
  // released.
  for (const ButtonDef& b : ButtonTable) FindButton(b.command)->changeFlags(FlagPressed, false);
  RestoreFrame(*FrameWindow);
  QApplication::processEvents();
}

// SetCommandHandler returns the handler it displaced, which is kept in previous_ and put back by
// the destructor.
CommandRecorder::CommandRecorder() : previous_(SetCommandHandler(RecordCommand)) { g_commands.clear(); }
CommandRecorder::~CommandRecorder() { SetCommandHandler(previous_); }
const std::vector<std::uint32_t>& CommandRecorder::Commands() const { return g_commands; }

QWidget* FrameWidget() { return FrameWindow; }
QPoint CentreOf(std::uint16_t id) {
  QWidget* w = FindControl(id);
  return w->mapToGlobal(w->rect().center());
}

void SendKey(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, const char* text, QWidget* target) {
  QKeyEvent event(type, qtKey, modifiers, QString::fromLatin1(text));
  QApplication::sendEvent(target ? target : FrameWidget(), &event);
}

void SendMouse(QEvent::Type type, Qt::MouseButton button, QWidget* target, QPoint global) {
  const QPointF local = target->mapFromGlobal(QPointF(global));
  // On a release no button is held any more, and on a move no button changes, matching what Qt
  // itself reports.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
  // The local point is passed as both the local and the scene position.
  QMouseEvent event(type, local, local, QPointF(global), changed, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}
