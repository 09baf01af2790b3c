// Finding the help library beside the program or in the installed data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/help_instance.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder from mkdtemp, removed whole in TearDown, so pages written by one
// test are never found by another.
class HelpLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "help-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the buffer it is given, hence the writable data() of a
    // string; if it fails, the test stops before root_ is set.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  // Creates the folder and a minimal contents page, and returns the page path, which is what
  // FindHelpLibrary returns.
  fs::path Page(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "index.html") << "<html></html>";
    return folder / "index.html";
  }
  // Only names the page beside the program; nothing is created.
  fs::path Beside() const { return root_ / "bin" / "zentally.help" / "index.html"; }
  fs::path root_;
};

TEST_F(HelpLibraryTest, BesideTheProgramFirst) {
  // The page beside the program wins even though the data folder has one too.
  const fs::path beside = Page(root_ / "bin" / "mycalc.help");
  Page(root_ / "share" / "zentally" / "help");
  EXPECT_EQ(FindHelpLibrary(beside, {root_ / "share"}), beside);
}

TEST_F(HelpLibraryTest, ElseInTheFirstDataFolderThatHasIt) {
  const fs::path installed = Page(root_ / "share" / "zentally" / "help");
  // Data folders are tried in the order given; the first one holding "zentally/help/index.html" is
  // returned, ".." and all.
  EXPECT_EQ(FindHelpLibrary(Beside(), {root_ / "bin" / "../usr/share", root_ / "share"}), installed);
  const fs::path own = Page(root_ / "bin" / "../usr/share" / "zentally" / "help");
  EXPECT_EQ(FindHelpLibrary(Beside(), {root_ / "bin" / "../usr/share", root_ / "share"}), own);
}

TEST_F(HelpLibraryTest, NoneFound) {
  fs::create_directories(Beside());  // a folder in place of the contents page
  EXPECT_EQ(FindHelpLibrary(Beside(), {root_ / "share"}), fs::path());
  EXPECT_EQ(FindHelpLibrary(fs::path(), {}), fs::path());
}

}  // namespace
