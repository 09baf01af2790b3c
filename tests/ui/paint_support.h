// Shared by the pixel tests of the painters: stand-alone widgets (outside the calculator's
// window, so no layout moves them) painted through a canvas and grabbed into images read with
// the origin at the lower left.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "core/state.h"
#include "support/calc_fixture.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/painters.h"

// A widget of its own size whose paint is the function's, on a canvas of the widget.
class PaintedWidget final : public QWidget {
 public:
  PaintedWidget(int width, int height, std::function<void(Canvas&)> paint);
  // The widget painted and grabbed, one pixel of RGB a pixel.
  QImage Grab();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(Canvas&)> paint_;
};

// A grabbed widget; pixels are addressed like the painters address them, y up.
struct Shot {
  QImage image;
  std::uint32_t At(int x, int y) const;
  bool IsInk(int x, int y, std::uint32_t face) const { return At(x, y) != face; }
  // The smallest rectangle (exclusive right and top) inside the area holding every pixel
  // that is not the face colour; all zero when there is none.
  Rect InkBox(std::uint32_t face, const Rect& area) const;
};

// Colours of its own for the categories the tests look at, borders of 1, the default face.
// Settings are restored after every test.
class PaintTest : public CalculatorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A button with the label and flags, width by height, as PaintButton paints it.
  static Shot ButtonShot(const std::string& label, std::uint32_t flags, int width, int height);
  // A display field with the identifier, cells, options and capacity of that field in the
  // calculator, holding the text (cut to the capacity as the field cuts it).
  static Shot FieldShot(std::uint16_t id, const std::string& text, int width, int height);
  // The background alone.
  static Shot BackgroundShot(int width, int height);

  static std::uint32_t Background(ColorCategory c) { return CategoryColorsOf(State.Settings, c).Background; }

 private:
  PersistedSettings savedSettings_{};
};
