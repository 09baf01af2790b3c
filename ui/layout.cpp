// The grid of the calculator's face and the placing of its controls.
#include "ui/layout.h"

#include <iterator>

#include "core/commands.h"
#include "core/state.h"
#include "ui/calculator_frame.h"
#include "ui/control_widgets.h"
#include "ui/controls.h"
#include "ui/keypad.h"

namespace {

constexpr int Columns = 9;
constexpr int RowsWithStatus = 10;
constexpr int RowsWithoutStatus = 9;
constexpr int CellUnits = 10;  // a cell is ten units across, a gap one

// A control spanning n columns also covers the n - 1 gaps between (cells: ui/keypad.h).
static_assert(std::size(FieldTable) + std::size(ButtonTable) == LaidOutControlCount, "every field and button has one cell");

constexpr int StatusRow = 0;
constexpr int TopRow = 9;

}  // namespace

ControlLayout ComputeLayout(int frameWidth, int frameHeight, const LayoutMetrics& metrics, StatusLine status) {
  const bool hidden = status == StatusLine::Hidden;
  const int w = frameWidth - 2 * metrics.bx;
  const int h = frameHeight - 2 * metrics.by - metrics.t;
  const int rows = hidden ? RowsWithoutStatus : RowsWithStatus;
  const double u = static_cast<double>(w) / ((CellUnits + 1) * Columns + 1);
  const double v = static_cast<double>(h) / ((CellUnits + 1) * rows + 1);
  const int bw = static_cast<int>(CellUnits * u);
  const int bh = static_cast<int>(CellUnits * v);
  const int usedWidth = static_cast<int>((Columns + 1) * u + Columns * bw);
  const int usedHeight = static_cast<int>((rows + 1) * v + rows * bh);
  const int mx = (w - usedWidth) / 2;
  const int my = (h - usedHeight) / 2;

  // Each position is reached by adding cell and gap to the one before, in doubles.
  double x[Columns];
  x[0] = metrics.bx + u + mx;
  for (int k = 0; k + 1 < Columns; ++k) x[k + 1] = x[k] + bw + u;
  double y[TopRow + 1];
  y[0] = metrics.by + v + my;
  y[1] = hidden ? y[0] : y[0] + bh + v;  // without the status line its row goes to the keypad
  for (int k = 1; k < TopRow; ++k) y[k + 1] = y[k] + bh + v;

  ControlLayout layout{};
  std::size_t i = 0;
  auto place = [&](std::uint16_t id, const GridCell& cell) {
    ControlRect& r = layout[i++];
    r.id = id;
    r.x = x[cell.column];
    r.y = y[cell.row];
    r.width = static_cast<int>(cell.span * bw + (cell.span - 1) * u);
    r.height = bh;
    if (hidden && cell.row == StatusRow) {
      // The status line still exists and takes its texts, but shows nothing.
      r.width = 0;
      r.height = 0;
    }
  };
  for (const FieldDef& f : FieldTable) place(f.id, f.cell);
  for (const ButtonDef& b : ButtonTable) place(b.command, b.cell);
  return layout;
}

PlacedRect PlaceRect(const ControlRect& rect) {
  return PlacedRect{static_cast<std::int16_t>(static_cast<long long>(rect.x + 0.5)),
                    static_cast<std::int16_t>(static_cast<long long>(rect.y + 0.5)),
                    static_cast<std::int16_t>(rect.width), static_cast<std::int16_t>(rect.height)};
}

void PositionControl(CalculatorFrame& frame, std::uint16_t id, double x, double y, std::int16_t width, std::int16_t height,
                     const InteriorOrigin& origin) {
  const PlacedRect p = PlaceRect(ControlRect{id, x, y, width, height});
  // Children are placed within the interior, which lies above the bottom border and right of
  // the left one. Qt keeps a child's distance from the top when the frame is resized, so a
  // layout made for the coming height is shifted by the difference from the current one.
  ControlWidget* control = FindControl(id);
  if (!control || control->parentWidget() != &frame) return;
  control->place(p.x - origin.bx, p.y - origin.by + origin.heightShift, p.width, p.height);
}

void LayoutControls(int frameWidth, int frameHeight, const LayoutMetrics& metrics, StatusLine status) {
  if (!FrameWindow) return;
  const ControlLayout layout = ComputeLayout(frameWidth, frameHeight, metrics, status);
  const int laidOutHeight = frameHeight - 2 * metrics.by - metrics.t;
  const InteriorOrigin origin{metrics.bx, metrics.by, FrameWindow->height() - laidOutHeight};
  LockFrameUpdates(*FrameWindow, true);
  for (const ControlRect& r : layout) {
    PositionControl(*FrameWindow, r.id, r.x, r.y, static_cast<std::int16_t>(r.width), static_cast<std::int16_t>(r.height),
                    origin);
  }
  LockFrameUpdates(*FrameWindow, false);
}

void LayoutControls(int frameWidth, int frameHeight) {
  const FrameDecoration decoration = QueryDecoration();
  const LayoutMetrics metrics{decoration.sizingBorderX, decoration.sizingBorderY, decoration.titleBar};
  LayoutControls(frameWidth, frameHeight, metrics,
                 State.Settings.HideStatus != 0 ? StatusLine::Hidden : StatusLine::Shown);
}
