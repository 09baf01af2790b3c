// The calculator's top-level window. It is its own background: it paints the Client colour
// behind the controls, takes colours and faces dropped on that background, opens the
// background menu on a right click, receives every key (the controls never take the focus)
// and hands it to FrameKey, runs the idle timer, turns what happens to it on the desktop into
// notices for its change handler (ui/frame_placement.h), and ends the event loop when it is
// closed, even while another of the program's windows stays open.
#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/frame_placement.h"

class CalculatorFrame : public QWidget {
 public:
  // Told every change of the frame's place, size and state (FrameChanged in the calculator).
  using ChangeHandler = void (*)(CalculatorFrame& frame, const FrameNotice& notice);

  // Hidden and unplaced, with no change handler.
  CalculatorFrame();

  FramePlacement& placement() { return placement_; }
  const FramePlacement& placement() const { return placement_; }

  void setChangeHandler(ChangeHandler handler) { changeHandler_ = handler; }
  ChangeHandler changeHandler() const { return changeHandler_; }

  // The idle timer: IdleTimerTick every period until stopped. Starting it again while it runs
  // begins a new period.
  void startIdleTimer(int periodMs);
  void stopIdleTimer();
  bool idleTimerRunning() const;

  // Marks the frame and every control for repainting later.
  void updateAll();

  // The background menu opened from the keyboard: at the frame's top left corner.
  void openBackgroundMenu();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  FramePlacement placement_;
  ChangeHandler changeHandler_ = nullptr;
  QTimer idleTimer_;
};
