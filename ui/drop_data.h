// What a colour or a face dropped on the calculator carries, and how the palettes pack it.
#pragma once

#include <QByteArray>
#include <QColor>

#include <cstdint>
#include <optional>
#include <string>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QString;

// What a drop on the calculator carries: a face or a colour. Decoded here; the drop handlers
// (ui/drops.h) decide what it changes.
struct Dropped {
  enum class Kind : std::uint8_t { Face, Color };
  enum class Layer : std::uint8_t { Background, Foreground };  // a colour dropped with Ctrl held: foreground
  Kind kind = Kind::Color;
  Layer layer = Layer::Background;
  std::uint32_t rgb = 0;  // a colour: 0xRRGGBB
  std::string faceText;   // a face: "size.face" as dragged ("10.Courier"), no terminator
};

// Our own type for a dropped face: the text "size.face" (for example "10.Courier").
inline constexpr char FontMimeType[] = "application/x-zentally-font";
// The point size a palette face carries; the calculator ignores it.
inline constexpr int DroppedFontPointSize = 10;

// The colour of a drop as 0xRRGGBB: a QColor in application/x-color, the 8 bytes of 16-bit
// RGBA that other programs put there, or the text "#rrggbb". Empty when there is none.
std::optional<std::uint32_t> DroppedColor(const QMimeData& mime);
// The "size.face" text of a face drop, without a terminator. Empty when there is none.
std::optional<QByteArray> DroppedFont(const QMimeData& mime);

// A drag entering or moving over a window: accepted as a copy when it carries a colour or a
// face the calculator can take, refused otherwise.
void AnswerDrag(QDragMoveEvent& event);
// What the drop carries: a face, or a colour for the background (with Ctrl held, for the
// foreground). The drop is accepted as a copy, or refused and empty when it carries neither.
std::optional<Dropped> TakeDrop(QDropEvent& event);

// Mime data for dragging a colour (as a QColor and as "#rrggbb") or a face.
QMimeData* ColorMimeData(const QColor& color);
QMimeData* FontMimeData(const QString& family);
