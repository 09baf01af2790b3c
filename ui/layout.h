// Places the 73 controls on a grid of nine columns and ten rows (nine without the status
// line) of equal cells with equal gaps, scaled to the frame's interior and centred in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CalculatorFrame;

// The frame's decoration: vertical sizing border, horizontal sizing border, title bar.
struct LayoutMetrics {
  int bx;
  int by;
  int t;
};

enum class StatusLine { Shown, Hidden };

// One control's place in frame coordinates: origin at the frame's outer lower-left corner,
// y growing upward. Positions stay doubles until the control is placed; sizes are whole.
struct ControlRect {
  std::uint16_t id;
  double x;
  double y;
  int width;
  int height;
};

struct PlacedRect {
  std::int16_t x;
  std::int16_t y;
  std::int16_t width;
  std::int16_t height;
};

constexpr std::size_t LaidOutControlCount = 73;
using ControlLayout = std::array<ControlRect, LaidOutControlCount>;

// Every control's rectangle for a frame of outer size frameWidth by frameHeight. An interior
// with no room gives zero or negative sizes, as computed.
ControlLayout ComputeLayout(int frameWidth, int frameHeight, const LayoutMetrics& metrics, StatusLine status);

// A position rounded as it is placed: x + 0.5 truncated toward zero, narrowed to 16 bits.
PlacedRect PlaceRect(const ControlRect& rect);

// Computes the layout and places every control of FrameWindow with the frame's updates locked,
// for the size the frame is about to have (the frame's current size may still differ).
void LayoutControls(int frameWidth, int frameHeight, const LayoutMetrics& metrics, StatusLine status);
// The same with the window system's metrics and the HideStatus setting.
void LayoutControls(int frameWidth, int frameHeight);

// The frame's interior as the layout saw it, for turning frame coordinates into the
// coordinates its children are placed in.
struct InteriorOrigin {
  int bx;           // left edge of the interior within the frame
  int by;           // bottom edge of the interior within the frame
  int heightShift;  // the interior's current height less the height laid out for
};

// Moves and sizes the frame's child with that identifier in one request; x and y are frame
// coordinates, rounded as PlaceRect does. Children keep their distance from the interior's top.
void PositionControl(CalculatorFrame& frame, std::uint16_t id, double x, double y, std::int16_t width, std::int16_t height,
                     const InteriorOrigin& origin);
