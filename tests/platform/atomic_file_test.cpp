// The atomic file writer on a real file system: a write that fails part-way (a full disk,
// made here with a file size limit in a child process) leaves the old file byte for byte and
// no temporary file; links and permission bits; temporaries of killed writers are removed,
// those of writers at work are not.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zentally-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    target_ = (folder_ / "zentally.INI").string();
  }
  void TearDown() override {
    plat::SetWriteStepHook(nullptr);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
    return names;
  }
  // The names in the folder that are temporaries of the target.
  std::set<std::string> Temporaries() const {
    std::set<std::string> names;
    for (const std::string& name : Names())
      if (plat::IsTemporaryNameFor(name, "zentally.INI")) names.insert(name);
    return names;
  }

  fs::path folder_;
  std::string target_;
};

// Runs body in a child process and returns its exit status (-signal when killed).
int InChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A file size limit makes every write beyond it fail with EFBIG, as a full disk fails with
// ENOSPC; the signal that would come with it is ignored, as the program does.
void LimitFileSize(rlim_t bytes) {
  plat::FailWritesBeyondFileSizeLimit();
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::string Content(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += "line " + std::to_string(i) + "\n";
  text.resize(size);
  return text;
}

struct FullDiskRow {
  const char* name;
  std::size_t newSize;
  std::size_t limit;  // the file size limit; SIZE_MAX: the new size less one
  bool oldFile;
};

const FullDiskRow FullDiskRows[] = {
    {"first write fails", 5000, 0, true},
    {"last write fails, one byte short", 5000, SIZE_MAX, true},
    {"large file cut in the middle", 3 << 20, 1 << 20, true},
    {"shorter new file than the old one", 100, 50, true},
    {"no old file: none is made", 5000, 0, false},
    {"no old file, last write fails", 5000, SIZE_MAX, false},
};

TEST_F(AtomicFileTest, FullDiskLeavesTheOldFileWholeAndNoTemporary) {
  const std::string old = "; hand-written\n[Settings]\nDecimals=7\n" + Content(2000);
  for (const FullDiskRow& row : FullDiskRows) {
    SCOPED_TRACE(row.name);
    fs::remove(target_);
    if (row.oldFile) Write(target_, old);
    const std::string bytes = Content(row.newSize);
    const std::size_t limit = row.limit == SIZE_MAX ? row.newSize - 1 : row.limit;
    const int status = InChild([&] {
      LimitFileSize(limit);
      return plat::WriteFileAtomically(target_, bytes) ? 0 : 1;
    });
    EXPECT_EQ(status, 1) << "the failed write was not reported";
    if (row.oldFile) {
      EXPECT_EQ(Read(target_), old);
      EXPECT_EQ(Names(), std::set<std::string>{"zentally.INI"});
    } else {
      EXPECT_EQ(Names(), std::set<std::string>{});
    }
  }
}

TEST_F(AtomicFileTest, WriteJustWithinTheLimitSucceeds) {
  Write(target_, "old");
  const std::string bytes = Content(5000);
  EXPECT_EQ(InChild([&] {
              LimitFileSize(bytes.size());
              return plat::WriteFileAtomically(target_, bytes) ? 0 : 1;
            }),
            0);
  EXPECT_EQ(Read(target_), bytes);
  EXPECT_EQ(Names(), std::set<std::string>{"zentally.INI"});
}

TEST_F(AtomicFileTest, LinkIsFollowedOrReplacedAsAsked) {
  const fs::path real = folder_ / "real.INI";
  Write(real, "old");
  fs::create_symlink("real.INI", target_);  // relative, as a person makes it
  ASSERT_TRUE(plat::WriteFileAtomically(target_, "followed"));
  EXPECT_TRUE(fs::is_symlink(target_));
  EXPECT_EQ(Read(real), "followed");

  ASSERT_TRUE(plat::WriteFileAtomically(target_, "replaced", {plat::LinkAtPath::Replace, plat::MissingFolders::Fail, std::nullopt}));
  EXPECT_FALSE(fs::is_symlink(target_));
  EXPECT_EQ(Read(target_), "replaced");
  EXPECT_EQ(Read(real), "followed");

  const fs::path dangling = folder_ / "dangling";
  fs::create_symlink(folder_ / "new.INI", dangling);
  ASSERT_TRUE(plat::WriteFileAtomically(dangling.string(), "made"));
  EXPECT_EQ(Read(folder_ / "new.INI"), "made");
}

TEST_F(AtomicFileTest, PermissionBitsAreKeptOrSet) {
  Write(target_, "old");
  fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(plat::WriteFileAtomically(target_, "new"));
  EXPECT_EQ(fs::status(target_).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(plat::WriteFileAtomically(target_, "run", {plat::LinkAtPath::Replace, plat::MissingFolders::Fail,
                                                          plat::ExecutableMode}));
  EXPECT_EQ(static_cast<mode_t>(fs::status(target_).permissions()), plat::ExecutableMode);

  const mode_t mask = ::umask(022);
  const std::string fresh = (folder_ / "fresh").string();
  ASSERT_TRUE(plat::WriteFileAtomically(fresh, "new"));
  ::umask(mask);
  EXPECT_EQ(static_cast<mode_t>(fs::status(fresh).permissions()), 0644u);
}

TEST_F(AtomicFileTest, MissingFoldersFailOrAreMade) {
  const std::string deep = (folder_ / "a" / "b" / "faces").string();
  EXPECT_FALSE(plat::WriteFileAtomically(deep, "x"));
  EXPECT_FALSE(fs::exists(folder_ / "a"));
  EXPECT_TRUE(plat::WriteFileAtomically(deep, "x", {plat::LinkAtPath::Follow, plat::MissingFolders::Make, std::nullopt}));
  EXPECT_EQ(Read(deep), "x");
}

struct NameRow {
  const char* name;
  bool temporary;
};

TEST(TemporaryNames, OnlyTheWritersOwnNamesAreRecognised) {
  const NameRow rows[] = {
      {".zentally.INI.tmp-1234-aB3xYz", true},
      {".zentally.INI.tmp-1-000000", true},
      {"zentally.INI.aB3xYz", false},  // a QSaveFile temporary: anyone's
      {".zentally.INI.tmp--aB3xYz", false},
      {".zentally.INI.tmp-12a4-aB3xYz", false},
      {".zentally.INI.tmp-1234-aB3xY", false},
      {".zentally.INI.tmp-1234-aB3x.z", false},
      {".zentally.INI.tmp-1234-aB3xYz~", false},
      {".other.INI.tmp-1234-aB3xYz", false},
      {".zentally.INI.tmp-12345678901-aB3xYz", false},
  };
  for (const NameRow& row : rows) EXPECT_EQ(plat::IsTemporaryNameFor(row.name, "zentally.INI"), row.temporary) << row.name;
}

// A writer in a child process held just before its rename, until the parent says go.
class HeldWriter {
 public:
  HeldWriter(const std::string& target, const std::string& bytes) {
    if (::pipe(ready_) != 0 || ::pipe(go_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ReadyFd() = ready_[1];
      GoFd() = go_[0];
      plat::SetWriteStepHook(HoldAtCommit);
      ::_exit(plat::WriteFileAtomically(target, bytes) ? 0 : 1);
    }
    char c = 0;
    held_ = ::read(ready_[0], &c, 1) == 1;
  }
  ~HeldWriter() {
    if (pid_ > 0) Kill();
    for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) ::close(fd);
  }
  bool Held() const { return held_; }
  pid_t Pid() const { return pid_; }
  // Lets the writer rename and finish; its exit status.
  int Release() {
    const char c = 'g';
    if (::write(go_[1], &c, 1) != 1) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  static int& ReadyFd() {
    static int fd = -1;
    return fd;
  }
  static int& GoFd() {
    static int fd = -1;
    return fd;
  }
  static bool HoldAtCommit(plat::WriteStep step) {
    if (step != plat::WriteStep::Commit) return true;
    char c = 'r';
    if (::write(ReadyFd(), &c, 1) != 1 || ::read(GoFd(), &c, 1) != 1) return false;
    return true;
  }

  int ready_[2] = {-1, -1};
  int go_[2] = {-1, -1};
  pid_t pid_ = 0;
  bool held_ = false;
};

TEST_F(AtomicFileTest, TemporaryOfAKilledWriterIsRemovedByTheNextWrite) {
  Write(target_, "old");
  HeldWriter writer(target_, "killed");
  ASSERT_TRUE(writer.Held());
  const std::string expected = ".zentally.INI.tmp-" + std::to_string(writer.Pid()) + "-";
  const std::set<std::string> left = Temporaries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.begin()->substr(0, expected.size()), expected);
  writer.Kill();
  EXPECT_EQ(Temporaries(), left) << "kill -9 before the rename leaves the temporary";
  EXPECT_EQ(Read(target_), "old");

  ASSERT_TRUE(plat::WriteFileAtomically(target_, "next"));
  EXPECT_EQ(Names(), std::set<std::string>{"zentally.INI"});
  EXPECT_EQ(Read(target_), "next");
}

TEST_F(AtomicFileTest, ConcurrentWritersKeepEachOthersTemporaries) {
  Write(target_, "old");
  HeldWriter writer(target_, "second");
  ASSERT_TRUE(writer.Held());
  const std::set<std::string> inFlight = Temporaries();
  ASSERT_EQ(inFlight.size(), 1u);

  ASSERT_TRUE(plat::WriteFileAtomically(target_, "first"));
  EXPECT_EQ(Read(target_), "first");
  EXPECT_EQ(Temporaries(), inFlight) << "the other writer's temporary was removed";

  EXPECT_EQ(writer.Release(), 0);
  EXPECT_EQ(Read(target_), "second");
  EXPECT_EQ(Names(), std::set<std::string>{"zentally.INI"});
}

TEST_F(AtomicFileTest, UnlockedTemporaryIsStaleWhateverItsPidAndOthersAreKept) {
  Write(target_, "old");
  // A temporary nobody holds, named after a live process (this one): a killed writer whose
  // pid came back. Names that are not the writer's own are never touched.
  const std::string stale = ".zentally.INI.tmp-" + std::to_string(::getpid()) + "-abcdef";
  const std::set<std::string> others = {"zentally.INI.Xy12Zw", ".other.INI.tmp-1-abcdef", "zentally.INI~"};
  Write(folder_ / stale, "half");
  for (const std::string& name : others) Write(folder_ / name, "theirs");
  // A temporary locked by another open file of this process is at work.
  const std::string held = ".zentally.INI.tmp-1-heldxx";
  Write(folder_ / held, "writing");
  const int fd = ::open((folder_ / held).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  ASSERT_TRUE(plat::WriteFileAtomically(target_, "new"));
  std::set<std::string> expected = others;
  expected.insert("zentally.INI");
  expected.insert(held);
  EXPECT_EQ(Names(), expected);
  ::close(fd);
}

}  // namespace
