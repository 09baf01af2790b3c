// The desktop's clipboard as Copy and Paste meet it through the window's view (Qt's
// offscreen clipboard works within the process).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

#include "core/commands.h"
#include "support/calc_fixture.h"

namespace {

// Copy takes the clipboard with its own text alone: keeping what another program offered (an
// image of many megabytes) would mean reading and copying it, and an editor that prefers rich
// text must not paste an older text.
TEST(DesktopClipboard, CopyLeavesOnlyItsOwnText) {
  ResetCalculatorForTest();
  auto* old = new QMimeData;
  old->setText(QStringLiteral("old"));
  old->setHtml(QStringLiteral("<b>old</b>"));
  old->setData(QStringLiteral("image/png"), QByteArray("PNGDATA"));
  QGuiApplication::clipboard()->setMimeData(old);
  RunCommands({CmdDigit4, CmdDigit2});
  RunCommand(CmdCopy);
  const QMimeData* now = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->text(), QStringLiteral("42"));
  EXPECT_FALSE(now->hasHtml());
  EXPECT_FALSE(now->hasFormat(QStringLiteral("image/png")));
}

// A NUL inside the clipboard's text reaches the calculator, which refuses the number rather
// than reading the text up to the NUL as 1.
TEST(DesktopClipboard, PastedNulDoesNotCutTheText) {
  ResetCalculatorForTest();
  QGuiApplication::clipboard()->setText(QString::fromUtf8("1\0" "99", 4));
  RunCommand(CmdPaste);
  EXPECT_EQ(EntryText(), "error");
}

}  // namespace
