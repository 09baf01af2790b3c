// The palettes are built when first asked for, once, and offer what the drops understand.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "platform/frame.h"
#include "platform/palettes.h"
#include "platform/qt/drop_data.h"
#include "platform/qt/qt_window.h"

namespace {

// Each test builds a fresh frame. TearDown deletes its widget, and with it any palettes that were
// built as its direct children.
class PalettesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = plat::CreateFrame(plat::WindowHandlers{});
    plat::qt::WidgetOf(frame_)->resize(200, 150);
  }
  void TearDown() override { delete plat::qt::WidgetOf(frame_); }

  // Returns the palette only when exactly one direct child has this object name, so a palette
  // built twice also yields nullptr and fails the comparison with the first one.
  QWidget* Palette(const char* name) {
    const auto found = plat::qt::WidgetOf(frame_)->findChildren<QWidget*>(QString::fromLatin1(name),
                                                                          Qt::FindDirectChildrenOnly);
    return found.size() == 1 ? found.first() : nullptr;
  }

  plat::Hwnd frame_ = nullptr;
};

// No palette exists before the first call. A call given the client handle builds it, and a later
// call given the frame handle must find that same widget, not a second one.
TEST_F(PalettesTest, ColourPaletteIsBuiltOnFirstUseAndOnlyOnce) {
  EXPECT_EQ(Palette("ZentallyColorPalette"), nullptr);
  plat::ShowColorPalette(plat::FrameClient(frame_));
  QWidget* first = Palette("ZentallyColorPalette");
  ASSERT_NE(first, nullptr);
  plat::ShowColorPalette(frame_);
  EXPECT_EQ(Palette("ZentallyColorPalette"), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->isWindow());
  // With WA_QuitOnClose off, closing the palette by itself does not end the application.
  EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(PalettesTest, FontPaletteFacesDragAsSizeDotFace) {
  plat::ShowFontPalette(frame_);
  QWidget* palette = Palette("ZentallyFontPalette");
  ASSERT_NE(palette, nullptr);
  // The face list is the palette's only QListWidget, so findChild returns it.
  auto* list = palette->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  const auto items = list->findItems(QStringLiteral("Liberation Serif"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  // mimeData hands back an object the caller owns, and the unique_ptr frees it. The drag payload
  // reads as size, dot, face: "10.Liberation Serif".
  const std::unique_ptr<QMimeData> mime(list->model()->mimeData({list->indexFromItem(items.first())}));
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(plat::qt::DroppedFont(*mime), QByteArray("10.Liberation Serif"));
  // A font drag must not also decode as a colour, or a drop could be taken as both.
  EXPECT_FALSE(plat::qt::DroppedColor(*mime));
}

TEST_F(PalettesTest, RightClickOnTheClientOffersBothPalettes) {
  QWidget* client = plat::qt::WidgetOf(plat::FrameClient(frame_));
  // The event is sent straight to the client widget, so no real mouse is needed. The menu it opens
  // is then looked up as a child of the client.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10));
  QApplication::sendEvent(client, &event);
  auto* menu = client->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  // The first of the two actions opens the colour palette, and only that one.
  menu->actions().first()->trigger();
  EXPECT_NE(Palette("ZentallyColorPalette"), nullptr);
  EXPECT_EQ(Palette("ZentallyFontPalette"), nullptr);
  // Closes the menu so it is not left open on the client when TearDown deletes the frame.
  menu->close();
}

}  // namespace
