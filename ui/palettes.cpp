// The colour and font palettes: small tool windows whose swatches and faces are dragged onto
// the calculator. Nothing is built until the user asks.
#include "ui/palettes.h"

#include <QApplication>
#include <QColorDialog>
#include <QDrag>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

#include "ui/drop_data.h"

namespace {

constexpr char ColorPaletteName[] = "ZentallyColorPalette";
constexpr char FontPaletteName[] = "ZentallyFontPalette";

// Twenty-four colours in four rows: greys, full colours, light tints, dark shades. The
// calculator's own defaults are among them, so a change can always be undone.
constexpr std::uint32_t SwatchColors[] = {
    0x000000, 0x404040, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x1F007F,
    0xFF0000, 0xFF7F00, 0xFFFF00, 0x7FFF00, 0x00FF00, 0x00FFFF,
    0x0000FF, 0x7F00FF, 0xFF00FF, 0xFF7F7F, 0xFFFF7F, 0x7FFFFF,
    0x7F0000, 0x7F3F00, 0x007F00, 0x007F7F, 0x00007F, 0x7F007F,
};
constexpr int SwatchColumns = 6;
constexpr int SwatchSize = 28;
constexpr int PaletteGap = 8;

// One colour to drag. A plain click does nothing: the colour goes where it is dropped.
class Swatch : public QWidget {
 public:
  Swatch(const QColor& color, QWidget* parent) : QWidget(parent) {
    setFixedSize(SwatchSize, SwatchSize);
    setColor(color);
    setCursor(Qt::OpenHandCursor);
  }
  void setColor(const QColor& color) {
    color_ = color;
    setToolTip(color.name(QColor::HexRgb));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), color_);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) pressPos_ = e->position().toPoint();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!(e->buttons() & Qt::LeftButton)) return;
    if ((e->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(ColorMimeData(color_));
    QPixmap icon(SwatchSize / 2, SwatchSize / 2);
    icon.fill(color_);
    drag->setPixmap(icon);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
  }

 private:
  QColor color_;
  QPoint pressPos_;
};

// The list of faces; dragging one carries "size.face".
class FaceList : public QListWidget {
 public:
  explicit FaceList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
  }

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    return items.isEmpty() ? nullptr : FontMimeData(items.first()->text());
  }
};

QWidget* FindPalette(QWidget* owner, const char* name) {
  if (owner) return owner->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(name)) return w;
  }
  return nullptr;
}

// A tool window that belongs to the calculator: it stays above it, goes with it, and does
// not keep the program running once the calculator is closed.
QWidget* NewPaletteWindow(QWidget* owner, const char* name, const QString& title, const QString& hint) {
  auto* w = new QWidget(owner, Qt::Tool);
  w->setObjectName(QString::fromLatin1(name));
  w->setWindowTitle(title);
  w->setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(w);
  auto* label = new QLabel(hint, w);
  label->setWordWrap(true);
  layout->addWidget(label);
  return w;
}

QWidget* BuildColorPalette(QWidget* owner) {
  QWidget* w = NewPaletteWindow(owner, ColorPaletteName, QStringLiteral("Colors"),
                                QStringLiteral("Drag a color onto the calculator: it colors the background "
                                               "of what it lands on, or the text with Ctrl held."));
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  int i = 0;
  for (std::uint32_t rgb : SwatchColors) {
    grid->addWidget(new Swatch(QColor::fromRgb(rgb), w), i / SwatchColumns, i % SwatchColumns);
    ++i;
  }
  auto* layout = static_cast<QVBoxLayout*>(w->layout());
  layout->addLayout(grid);

  // "More..." picks any colour into a swatch of its own, to be dragged like the others.
  auto* moreRow = new QHBoxLayout;
  auto* chosen = new Swatch(QColor(Qt::white), w);
  auto* more = new QPushButton(QStringLiteral("More..."), w);
  moreRow->addWidget(chosen);
  moreRow->addWidget(more, 1);
  layout->addLayout(moreRow);
  QObject::connect(more, &QPushButton::clicked, w, [w, chosen] {
    const QColor c = QColorDialog::getColor(Qt::white, w, QStringLiteral("Select Color"));
    if (c.isValid()) chosen->setColor(c);
  });
  w->adjustSize();
  return w;
}

QWidget* BuildFontPalette(QWidget* owner) {
  QWidget* w = NewPaletteWindow(owner, FontPaletteName, QStringLiteral("Fonts"),
                                QStringLiteral("Drag a face onto the calculator to use it on every control."));
  auto* list = new FaceList(w);
  // The faces fontconfig offers, asked for only now that the palette is wanted.
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    auto* item = new QListWidgetItem(family, list);
    item->setFont(QFont(family));
  }
  static_cast<QVBoxLayout*>(w->layout())->addWidget(list);
  w->resize(260, 360);
  return w;
}

// A palette first opens beside the calculator's top right corner, this far down: the font
// palette lower than the colours, so that both can be open without one hiding the other.
constexpr int ColorPaletteDrop = 0;
constexpr int FontPaletteDrop = 240;

// The place nearest to topLeft where the whole palette is on the calculator's screen.
QPoint OnScreen(QPoint topLeft, QWidget& palette, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  if (!screen) return topLeft;
  const QRect area = screen->availableGeometry();
  const QSize size = palette.frameSize().expandedTo(palette.sizeHint());
  topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
  topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
  return topLeft;
}

void ShowPalette(QWidget* owner, const char* name, QWidget* (*build)(QWidget*), int drop) {
  QWidget* ownerWidget = owner ? owner->window() : nullptr;
  QWidget* palette = FindPalette(ownerWidget, name);
  const bool fresh = !palette;
  if (fresh) palette = build(ownerWidget);
  if (fresh && ownerWidget) {
    palette->move(OnScreen(ownerWidget->frameGeometry().topRight() + QPoint(PaletteGap, drop), *palette,
                           *ownerWidget));
  }
  if (palette->isVisible()) {
    palette->raise();  // already open, perhaps behind the calculator
  } else {
    palette->show();
  }
}

}  // namespace

void ShowColorPalette(QWidget* owner) { ShowPalette(owner, ColorPaletteName, BuildColorPalette, ColorPaletteDrop); }

void ShowFontPalette(QWidget* owner) { ShowPalette(owner, FontPaletteName, BuildFontPalette, FontPaletteDrop); }
