// Shared by the pixel tests of the painters: stand-alone controls (outside the calculator's
// window, so no layout moves them) painted by the painters and grabbed into images read with
// the origin at the lower left.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/window.h"
#include "support/calc_fixture.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"

// A grabbed window; pixels are addressed like the painters address them, y up.
struct Shot {
  QImage image;
  std::uint32_t At(int x, int y) const;
  bool IsInk(int x, int y, std::uint32_t face) const { return At(x, y) != face; }
  // The smallest rectangle (exclusive right and top) inside the area holding every pixel
  // that is not the face colour; all zero when there is none.
  plat::Rect InkBox(std::uint32_t face, const plat::Rect& area) const;
};

// Colours of its own for the categories the tests look at, borders of 1, the default face.
// Settings are restored and the controls made here destroyed after every test.
class PaintTest : public CalculatorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A button with the label and flags, width by height.
  KeyButton* MakeButton(const std::string& label, std::uint32_t flags, int width, int height);
  // A display field with the identifier, cells and options of that field in the calculator.
  DisplayField* MakeField(std::uint16_t id, int width, int height);
  // A client window (background only).
  QWidget* MakeClient(int width, int height);

  static Shot Grab(QWidget* widget);
  Shot FieldShot(std::uint16_t id, const std::string& text, int width, int height);

  static std::uint32_t Background(ColorCategory c) { return CategoryColorsOf(State.Settings, c).Background; }

 private:
  PersistedSettings savedSettings_{};
  std::vector<QWidget*> made_;
};
