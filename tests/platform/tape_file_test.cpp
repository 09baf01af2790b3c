// The tape's file on a real file system: what a restart reads back, what a damaged or huge
// file gives, and a failed write (a full disk, made with the write step hook) leaving the
// previous tape as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/tape_file.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Each test works in a new mkdtemp folder. The tape path lies two not-yet-existing folders below
// it, so the first write has to create them.
class TapeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zentally-tape-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX part in place, so afterwards pattern holds the name of the
    // folder it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "state" / "zentally" / "tape.txt").string();
  }
  void TearDown() override {
    // The hook is cleared even when a test fails midway, so later tests never inherit failing
    // write steps.
    plat::SetWriteStepHook(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // Plants exact bytes without going through WriteTapeFile, creating the parent folders itself.
  // The trunc flag lets each damage row replace the one before.
  void WriteRaw(const std::string& bytes) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string ReadRaw() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(TapeFileTest, RestartReadsBackWhatWasWritten) {
  const Lines lines = {"2 + 3 × 4 = 14", "(2 + 3) × 4 = 20", "sin(30) = 0.5", "5 ÷ 0 = error"};
  ASSERT_TRUE(plat::WriteTapeFile(path_, lines));  // makes the missing folders
  // Every line, the last included, is followed by a single newline.
  EXPECT_EQ(ReadRaw(), "2 + 3 × 4 = 14\n(2 + 3) × 4 = 20\nsin(30) = 0.5\n5 ÷ 0 = error\n");
  EXPECT_EQ(plat::ReadTapeFile(path_), lines);
}

TEST_F(TapeFileTest, KeepsTheLastThousandLines) {
  Lines lines;
  // 1500 lines in, and the oldest 500 dropped: the first line kept is "500 = 500" and the last is
  // "1499 = 1499".
  for (int i = 0; i < 1500; ++i) lines.push_back(std::to_string(i) + " = " + std::to_string(i));
  ASSERT_TRUE(plat::WriteTapeFile(path_, lines));
  const Lines back = plat::ReadTapeFile(path_);
  ASSERT_EQ(back.size(), plat::TapeLineLimit);
  EXPECT_EQ(back.front(), "500 = 500");
  EXPECT_EQ(back.back(), "1499 = 1499");
}

TEST_F(TapeFileTest, MissingFileIsAnEmptyTape) { EXPECT_TRUE(plat::ReadTapeFile(path_).empty()); }

TEST_F(TapeFileTest, AFolderOrAFifoAtThePathIsNoTape) {
  // A folder at the tape path reads as an empty tape, not as an error.
  fs::create_directories(path_);
  EXPECT_TRUE(plat::ReadTapeFile(path_).empty());
  fs::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_TRUE(plat::ReadTapeFile(path_).empty());  // returns at once: nobody writes the FIFO
}

// One damaged file: the name labels a failing row, bytes is the raw content, and lines is what
// ReadTapeFile must return for it.
struct DamageRow {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST_F(TapeFileTest, DamagedTextReadsAsValidLines) {
  // The NUL row is built with an explicit length of 6, because a plain literal would end at the
  // NUL. There "4\0=\t4" reads as "4 = 4": the NUL and the tab each become one blank.
  const DamageRow rows[] = {
      {"invalid UTF-8 becomes U+FFFD", "1 \xff\xfe= 1\n", {"1 \xEF\xBF\xBD\xEF\xBF\xBD= 1"}},
      {"a cut sequence at the end", "2 = 2\n3 \xE2\x88", {"2 = 2", "3 \xEF\xBF\xBD\xEF\xBF\xBD"}},
      {"an encoded surrogate", "\xED\xA0\x80", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},
      {"CR LF line ends and blank lines", "1 = 1\r\n\r\n\n2 = 2\r\n", {"1 = 1", "2 = 2"}},
      {"control characters and NUL", std::string("4\0=\t4\n", 6), {"4 = 4"}},
      {"no line end at the end", "5 = 5", {"5 = 5"}},
  };
  for (const DamageRow& row : rows) {
    WriteRaw(row.bytes);
    EXPECT_EQ(plat::ReadTapeFile(path_), row.lines) << row.name;
  }
}

TEST_F(TapeFileTest, HugeFileReadsOnlyItsEnd) {
  // Past the read limit, with a line far longer than a line may be: only whole lines of
  // the last part are read, each cut to the line limit.
  std::string bytes(plat::TapeReadLimit + 100, 'x');
  // This newline ends the over-long line, so the three short lines that follow are whole.
  bytes += "\n";
  for (int i = 0; i < 3; ++i) bytes += std::to_string(i) + " = " + std::to_string(i) + "\n";
  WriteRaw(bytes);
  const Lines back = plat::ReadTapeFile(path_);
  ASSERT_EQ(back.size(), 3u);  // the long line began before the last megabyte: dropped
  EXPECT_EQ(back.front(), "0 = 0");

  // Three times the line byte limit on one line, followed by one short line: both lines are read,
  // and the first is cut to exactly TapeLineBytes.
  WriteRaw(std::string(plat::TapeLineBytes * 3, 'y') + "\n1 = 1\n");
  const Lines cut = plat::ReadTapeFile(path_);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut.front().size(), plat::TapeLineBytes);
}

TEST_F(TapeFileTest, FailedWriteLeavesThePreviousTape) {
  ASSERT_TRUE(plat::WriteTapeFile(path_, {"1 + 1 = 2"}));
  // Each pass makes exactly one write step fail. Every pass must report failure and leave the
  // first tape's bytes untouched.
  for (const plat::WriteStep failing : plat::WriteSteps) {
    // Static so that the lambda below, which captures nothing, can still read which step is meant
    // to fail.
    static plat::WriteStep s_failing;
    s_failing = failing;
    plat::SetWriteStepHook([](plat::WriteStep step) { return step != s_failing; });
    EXPECT_FALSE(plat::WriteTapeFile(path_, {"1 + 1 = 2", "2 + 2 = 4"}));
    plat::SetWriteStepHook(nullptr);
    EXPECT_EQ(ReadRaw(), "1 + 1 = 2\n");
  }
  // After all the failed writes, tape.txt must be the only entry in its folder.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

// The variables as the environment has them, put back after the test.
class SavedVariables {
 public:
  // Each variable is stored as nullopt when unset, so the destructor can tell unset apart from
  // set-to-empty.
  SavedVariables() {
    for (const char* name : {"HOME", "XDG_STATE_HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
  }
  // Restores each variable's saved value, or unsets it again if it was unset before.
  ~SavedVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// An absolute XDG_STATE_HOME is used directly. A relative or missing one falls back to HOME with
// .local/state appended.
TEST(DefaultTapeFilePath, FollowsTheStateFolder) {
  const SavedVariables saved;
  ::setenv("HOME", "/home/ada", 1);
  ::setenv("XDG_STATE_HOME", "/var/state/ada", 1);
  EXPECT_EQ(plat::DefaultTapeFilePath(), "/var/state/ada/zentally/tape.txt");
  ::setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: does not count
  EXPECT_EQ(plat::DefaultTapeFilePath(), "/home/ada/.local/state/zentally/tape.txt");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(plat::DefaultTapeFilePath(), "/home/ada/.local/state/zentally/tape.txt");
}

TEST(TapeFileText, LineEndsInsideALineBecomeBlanks) {
  // A newline or CR inside a line each becomes one blank, and each line still ends with a newline.
  EXPECT_EQ(plat::TapeFileText({"a\nb", "c\r"}), "a b\nc \n");
}

}  // namespace
