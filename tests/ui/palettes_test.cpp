// The palettes are built when first asked for, once, and offer what the drops understand.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "ui/drop_data.h"
#include "ui/calculator_frame.h"
#include "ui/controls.h"
#include "ui/palettes.h"
#include "support/calc_fixture.h"

namespace {

class PalettesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = std::make_unique<CalculatorFrame>();
    frame_->resize(200, 150);
  }

  QWidget* Palette(const char* name) {
    const auto found = frame_->findChildren<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return found.size() == 1 ? found.first() : nullptr;
  }

  std::unique_ptr<CalculatorFrame> frame_;
};

TEST_F(PalettesTest, ColourPaletteIsBuiltOnFirstUseAndOnlyOnce) {
  EXPECT_EQ(Palette("ZentallyColorPalette"), nullptr);
  auto* child = new QWidget(frame_.get());  // any widget of the frame: the palette goes to the frame
  ShowColorPalette(child);
  QWidget* first = Palette("ZentallyColorPalette");
  ASSERT_NE(first, nullptr);
  ShowColorPalette(frame_.get());
  EXPECT_EQ(Palette("ZentallyColorPalette"), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->isWindow());
  EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(PalettesTest, FontPaletteFacesDragAsSizeDotFace) {
  ShowFontPalette(frame_.get());
  QWidget* palette = Palette("ZentallyFontPalette");
  ASSERT_NE(palette, nullptr);
  auto* list = palette->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  const auto items = list->findItems(QStringLiteral("Liberation Serif"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  const std::unique_ptr<QMimeData> mime(list->model()->mimeData({list->indexFromItem(items.first())}));
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(DroppedFont(*mime), QByteArray("10.Liberation Serif"));
  EXPECT_FALSE(DroppedColor(*mime));
}

// The background menu's first two items open the palettes, which belong to the calculator's
// window. A right click on the window's background opens that menu.
TEST_F(PalettesTest, RightClickOnTheBackgroundOffersBothPalettes) {
  EnsureCalculatorWindow();
  const auto palette = [](const char* name) {
    return FrameWindow->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  };
  delete palette("ZentallyColorPalette");  // none is to be there before the click
  delete palette("ZentallyFontPalette");
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), FrameWindow->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(FrameWindow, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_GE(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions().at(0)->text(), "Color palette...");
  EXPECT_EQ(menu->actions().at(1)->text(), "Font palette...");
  menu->actions().first()->trigger();
  EXPECT_NE(palette("ZentallyColorPalette"), nullptr);
  EXPECT_EQ(palette("ZentallyFontPalette"), nullptr);
  menu->close();
  QApplication::processEvents();
  delete palette("ZentallyColorPalette");
}

}  // namespace
