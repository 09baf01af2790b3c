// Driving the calculator's window with hand-built Qt key and mouse events, and recording the
// commands that reach the frame instead of running them.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/commands.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/window_handlers.h"
#include "support/calc_fixture.h"

// The calculator window placed at a known rectangle and shown (offscreen), laid out.
class ShownWindowTest : public CalculatorTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// While it lives, the commands sent to the calculator (DeliverCommand) are recorded and not
// carried out; everything else happens as usual.
class CommandRecorder {
 public:
  CommandRecorder();
  ~CommandRecorder();
  CommandRecorder(const CommandRecorder&) = delete;
  CommandRecorder& operator=(const CommandRecorder&) = delete;
  const std::vector<std::uint32_t>& Commands() const;

 private:
  CommandHandler previous_;
};

QWidget* FrameWidget();
QPoint CentreOf(std::uint16_t id);  // global position of a control's centre

// A key as Qt delivers it to target (the frame when null).
void SendKey(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, const char* text,
             QWidget* target = nullptr);
// A mouse event delivered to target with the pointer at global. The release of a press goes
// to the pressed widget, as Qt's mouse grab does.
void SendMouse(QEvent::Type type, Qt::MouseButton button, QWidget* target, QPoint global);
