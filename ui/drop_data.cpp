// Decoding and packing the colours and faces that are dragged onto the calculator.
#include "ui/drop_data.h"

#include <QDropEvent>
#include <QMimeData>
#include <QString>

#include <cstring>

namespace {

// This is the format Qt uses for colour data in QMimeData.
constexpr char ColorMimeType[] = "application/x-color";
// Another program's colour: red, green, blue and alpha as 16-bit values in machine order.
constexpr qsizetype RawColorBytes = 8;
// A face text longer than this is no face we could keep; it is cut here.
constexpr qsizetype MaxFontDropBytes = 512;

// For example, red 0x12, green 0x34 and blue 0x56 pack to 0x123456. Each channel is expected to be
// in 0..255.
std::uint32_t PackRgb(int red, int green, int blue) {
  return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
         static_cast<std::uint32_t>(blue);
}

// Returns -1 for any character that is not a hex digit, and the caller rejects the whole text.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", blanks around it allowed; anything else is no colour.
std::optional<std::uint32_t> ColorFromText(const QString& text) {
  const QByteArray t = text.trimmed().toLatin1();
  // Exactly '#' followed by six characters is needed after trimming, so "#abc" or "#aabbccdd" give
  // no colour.
  if (t.size() != 7 || t[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  for (qsizetype i = 1; i < t.size(); ++i) {
    const int digit = HexDigitValue(t[i]);
    if (digit < 0) return std::nullopt;
    // Each digit shifts in four bits, and either case is accepted. For example, "#1a2B3c" gives
    // 0x1A2B3C.
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace

std::optional<std::uint32_t> DroppedColor(const QMimeData& mime) {
  if (mime.hasColor()) {
    const QColor color = qvariant_cast<QColor>(mime.colorData());
    // A valid QColor wins; alpha is dropped.
    if (color.isValid()) return PackRgb(color.red(), color.green(), color.blue());
    const QByteArray raw = mime.data(QString::fromLatin1(ColorMimeType));
    if (raw.size() == RawColorBytes) {
      std::uint16_t rgba[4];
      std::memcpy(rgba, raw.constData(), sizeof rgba);
      // Only the high byte of each 16-bit channel is kept, and alpha is ignored. For example,
      // 0xFFFF gives 0xFF and 0x8000 gives 0x80.
      return PackRgb(rgba[0] >> 8, rgba[1] >> 8, rgba[2] >> 8);
    }
  }
  // Text is tried whenever no colour came from the colour format, including when that format was
  // present but unreadable.
  if (mime.hasText()) return ColorFromText(mime.text());
  return std::nullopt;
}

std::optional<QByteArray> DroppedFont(const QMimeData& mime) {
  const QString type = QString::fromLatin1(FontMimeType);
  if (!mime.hasFormat(type)) return std::nullopt;
  // The data is cut to 512 bytes first, then at its first zero byte. For example,
  // "10.Courier\0xyz" gives "10.Courier". Nothing is left of an empty or zero-led text.
  QByteArray text = mime.data(type).left(MaxFontDropBytes);
  const qsizetype end = text.indexOf('\0');
  if (end >= 0) text.truncate(end);
  if (text.isEmpty()) return std::nullopt;
  return text;
}

namespace {

// A null mime is refused; otherwise it is enough that either decoder succeeds.
bool CanDrop(const QMimeData* mime) { return mime && (DroppedFont(*mime) || DroppedColor(*mime)); }

std::optional<Dropped> DecodeDrop(const QDropEvent& event) {
  const QMimeData* mime = event.mimeData();
  if (!mime) return std::nullopt;
  Dropped dropped;
  // A face is tried before a colour, so a face drag whose plain text happens to parse as "#rrggbb"
  // still counts as a face.
  if (const auto font = DroppedFont(*mime)) {
    dropped.kind = Dropped::Kind::Face;
    dropped.faceText.assign(font->constData(), static_cast<std::size_t>(font->size()));
  } else if (const auto rgb = DroppedColor(*mime)) {
    dropped.kind = Dropped::Kind::Color;
    // Holding Ctrl at the drop chooses the foreground; without it the colour goes to the
    // background.
    dropped.layer = event.modifiers().testFlag(Qt::ControlModifier) ? Dropped::Layer::Foreground
                                                                    : Dropped::Layer::Background;
    dropped.rgb = *rgb;
  } else {
    return std::nullopt;
  }
  return dropped;
}

}  // namespace

void AnswerDrag(QDragMoveEvent& event) {
  if (CanDrop(event.mimeData())) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
  } else {
    event.ignore();
  }
}

std::optional<Dropped> TakeDrop(QDropEvent& event) {
  std::optional<Dropped> dropped = DecodeDrop(event);
  if (!dropped) {
    event.ignore();
    return std::nullopt;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return dropped;
}

// The returned object is allocated here and not deleted here. Its text from HexRgb is "#rrggbb",
// which ColorFromText reads back.
QMimeData* ColorMimeData(const QColor& color) {
  auto* mime = new QMimeData;
  mime->setColorData(color);
  mime->setText(color.name(QColor::HexRgb));
  return mime;
}

QMimeData* FontMimeData(const QString& family) {
  auto* mime = new QMimeData;
  // The point size and family are joined by a dot. For example, family "Courier" gives
  // "10.Courier".
  mime->setData(QString::fromLatin1(FontMimeType),
                QByteArray::number(DroppedFontPointSize) + '.' + family.toUtf8());
  mime->setText(family);
  return mime;
}
