// The help window: built on first use, titled, opened at the contents, links kept inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/help_window.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own new temporary folder holding a two-page help library under lib and one
// page beside it, outside the library; TearDown removes the whole folder again.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place and needs a writable buffer, so the pattern is
    // built as a std::string and passed through data(); a null result means no folder was made,
    // and the test stops there.
    std::string pattern = (fs::path(::testing::TempDir()) / "helpwin-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // index.html reaches keys.html by a relative link, so following it stays inside lib;
    // outside.html sits one level up and can be reached only as ../outside.html.
    Write(root_ / "lib" / "index.html", "<html><body><a href=\"keys.html\">Keys</a></body></html>");
    Write(root_ / "lib" / "keys.html", "<html><body>The keys</body></html>");
    Write(root_ / "outside.html", "<html><body>not help</body></html>");
  }
  void TearDown() override { fs::remove_all(root_); }
  static void Write(const fs::path& path, const std::string& text) {
    // Parent folders are made first because ofstream does not create them; the stream is a
    // temporary, so the file is written and closed by the end of the statement.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Finds the help window among the top-level widgets by its title, counting it only while it is
  // visible; returns null when no such window is shown.
  static QWidget* HelpWidget() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() == QStringLiteral("Zentally Help") && w->isVisible()) return w;
    }
    return nullptr;
  }
  fs::path root_;
};

TEST_F(HelpWindowTest, MissingLibraryGivesNoWindow) {
  // Three paths that name no readable page: a file in a folder that does not exist, a folder
  // instead of a file, and an empty path; each must give null rather than a window.
  EXPECT_EQ(CreateHelpWindow("Zentally Help", (root_ / "none" / "index.html").string()), nullptr);
  EXPECT_EQ(CreateHelpWindow("Zentally Help", (root_ / "lib").string()), nullptr);  // a folder
  EXPECT_EQ(CreateHelpWindow("Zentally Help", ""), nullptr);
}

TEST_F(HelpWindowTest, OpensAtContentsAndFollowsOnlyLibraryLinks) {
  const auto before = QApplication::topLevelWidgets().size();
  HelpWindow* help = CreateHelpWindow("Zentally Help", (root_ / "lib" / "index.html").string());
  ASSERT_NE(help, nullptr);
  // The count is taken before creation, so any top-level widget built by CreateHelpWindow itself
  // shows up here.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "built before it was asked for";

  ShowHelpWindow(help);
  QWidget* window = HelpWidget();
  ASSERT_NE(window, nullptr);
  auto* browser = window->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Keys")));

  // Emitting anchorClicked directly stands in for a user's click on the Keys link in the contents
  // page.
  emit browser->anchorClicked(QUrl(QStringLiteral("keys.html")));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("The keys")));

  // Neither the web nor files outside the library open, inside the window or elsewhere.
  for (const char* link : {"https://example.org/", "mailto:a@b.c", "../outside.html"}) {
    // After each rejected link the keys page must still be the one showing.
    SCOPED_TRACE(link);
    emit browser->anchorClicked(QUrl(QString::fromUtf8(link)));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("The keys")));
  }

  // Help again comes back to the contents in the same window.
  ShowHelpWindow(help);
  // A second show must reuse the widget found before and go back to the contents page, whose text
  // holds Keys.
  EXPECT_EQ(HelpWidget(), window);
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Keys")));
  // Closed here, because later tests find the help window by its title and visibility.
  window->close();
}

}  // namespace
