// The grid of the calculator's face and the placing of its controls.
#include "ui/layout.h"

#include <iterator>

#include "core/commands.h"
#include "core/state.h"
#include "platform/frame.h"
#include "ui/controls.h"

namespace {

constexpr int Columns = 9;
constexpr int RowsWithStatus = 10;
constexpr int RowsWithoutStatus = 9;
constexpr int CellUnits = 10;  // a cell is ten units across, a gap one

// A control's cell: its row (0, the status row, at the bottom), its first column and how
// many columns it spans. A control spanning n columns also covers the n - 1 gaps between.
struct GridCell {
  std::uint16_t id;
  int row;
  int column;
  int span;
};

constexpr GridCell Grid[] = {
    {EntryField, 9, 0, 8}, {ParenField, 9, 8, 1},
    {CmdEntryMode, 8, 0, 1}, {EntryModeField, 8, 1, 2}, {CmdDisplayMode, 8, 3, 1}, {DisplayModeField, 8, 4, 2},
    {CmdDecimals, 8, 6, 1}, {CmdAngleMode, 8, 7, 1}, {AngleModeField, 8, 8, 1},
    {CmdHelp, 7, 0, 1}, {CmdStore, 7, 1, 1}, {CmdRecall, 7, 2, 1}, {CmdReset, 7, 3, 1}, {CmdClear, 7, 4, 1},
    {CmdCopy, 7, 5, 1}, {CmdPaste, 7, 6, 1}, {CmdUser1, 7, 7, 1}, {CmdUser2, 7, 8, 1},
    {CmdDigitD, 6, 0, 1}, {CmdDigitE, 6, 1, 1}, {CmdDigitF, 6, 2, 1}, {CmdExponent, 6, 3, 1}, {CmdBackspace, 6, 4, 1},
    {CmdArcSine, 6, 5, 1}, {CmdArcCosine, 6, 6, 1}, {CmdArcTangent, 6, 7, 1}, {CmdAnd, 6, 8, 1},
    {CmdDigitA, 5, 0, 1}, {CmdDigitB, 5, 1, 1}, {CmdDigitC, 5, 2, 1}, {CmdPercent, 5, 3, 1}, {CmdPi, 5, 4, 1},
    {CmdSine, 5, 5, 1}, {CmdCosine, 5, 6, 1}, {CmdTangent, 5, 7, 1}, {CmdOr, 5, 8, 1},
    {CmdDigit7, 4, 0, 1}, {CmdDigit8, 4, 1, 1}, {CmdDigit9, 4, 2, 1}, {CmdOpenParen, 4, 3, 1}, {CmdCloseParen, 4, 4, 1},
    {CmdCommonLog, 4, 5, 1}, {CmdNaturalLog, 4, 6, 1}, {CmdRoot, 4, 7, 1}, {CmdXor, 4, 8, 1},
    {CmdDigit4, 3, 0, 1}, {CmdDigit5, 3, 1, 1}, {CmdDigit6, 3, 2, 1}, {CmdMultiply, 3, 3, 1}, {CmdDivide, 3, 4, 1},
    {CmdPowerOfTen, 3, 5, 1}, {CmdExponential, 3, 6, 1}, {CmdPower, 3, 7, 1}, {CmdNand, 3, 8, 1},
    {CmdDigit1, 2, 0, 1}, {CmdDigit2, 2, 1, 1}, {CmdDigit3, 2, 2, 1}, {CmdPlus, 2, 3, 1}, {CmdMinus, 2, 4, 1},
    {CmdIntegerPart, 2, 5, 1}, {CmdFractionalPart, 2, 6, 1}, {CmdModulo, 2, 7, 1}, {CmdNor, 2, 8, 1},
    {CmdDigit0, 1, 0, 1}, {CmdDecimalPoint, 1, 1, 1}, {CmdSeparator, 1, 2, 1}, {CmdChangeSign, 1, 3, 1},
    {CmdEquals, 1, 4, 1}, {CmdReciprocal, 1, 5, 1}, {CmdSquare, 1, 6, 1}, {CmdSquareRoot, 1, 7, 1}, {CmdNot, 1, 8, 1},
    {StatusField, 0, 0, 9},
};
static_assert(std::size(Grid) == LaidOutControlCount, "every field and button has one cell");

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
  for (const GridCell& cell : Grid) {
    ControlRect& r = layout[i++];
    r.id = cell.id;
    r.x = x[cell.column];
    r.y = y[cell.row];
    r.width = static_cast<int>(cell.span * bw + (cell.span - 1) * u);
    r.height = bh;
    if (hidden && cell.row == StatusRow) {
      // The status line still exists and takes its texts, but shows nothing.
      r.width = 0;
      r.height = 0;
    }
  }
  return layout;
}

PlacedRect PlaceRect(const ControlRect& rect) {
  return PlacedRect{static_cast<std::int16_t>(static_cast<long long>(rect.x + 0.5)),
                    static_cast<std::int16_t>(static_cast<long long>(rect.y + 0.5)),
                    static_cast<std::int16_t>(rect.width), static_cast<std::int16_t>(rect.height)};
}

void PositionControl(plat::Hwnd frame, std::uint16_t id, double x, double y, std::int16_t width, std::int16_t height,
                     const InteriorOrigin& origin) {
  const PlacedRect p = PlaceRect(ControlRect{id, x, y, width, height});
  // Children are placed within the interior, which lies above the bottom border and right of
  // the left one. Qt keeps a child's distance from the top when the frame is resized, so a
  // layout made for the coming height is shifted by the difference from the current one.
  plat::PlaceWindow(plat::WindowFromId(frame, id), p.x - origin.bx, p.y - origin.by + origin.heightShift, p.width,
                    p.height);
}

void LayoutControls(int frameWidth, int frameHeight, const LayoutMetrics& metrics, StatusLine status) {
  if (!FrameWindow) return;
  const ControlLayout layout = ComputeLayout(frameWidth, frameHeight, metrics, status);
  const int laidOutHeight = frameHeight - 2 * metrics.by - metrics.t;
  const InteriorOrigin origin{metrics.bx, metrics.by, plat::QueryWindowRect(FrameWindow).top - laidOutHeight};
  plat::LockWindowUpdate(FrameWindow, true);
  for (const ControlRect& r : layout) {
    PositionControl(FrameWindow, r.id, r.x, r.y, static_cast<std::int16_t>(r.width), static_cast<std::int16_t>(r.height),
                    origin);
  }
  plat::LockWindowUpdate(FrameWindow, false);
}

void LayoutControls(int frameWidth, int frameHeight) {
  const LayoutMetrics metrics{plat::QuerySysValue(plat::SV_CXSIZEBORDER), plat::QuerySysValue(plat::SV_CYSIZEBORDER),
                              plat::QuerySysValue(plat::SV_CYTITLEBAR)};
  LayoutControls(frameWidth, frameHeight, metrics,
                 State.Settings.HideStatus != 0 ? StatusLine::Hidden : StatusLine::Shown);
}
