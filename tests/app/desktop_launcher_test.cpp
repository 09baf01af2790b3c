// The desktop launcher: Exec quoting, the desktop folder, and the files written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/desktop_entry.h"
#include "app/program_object.h"
#include "platform/xdg_dirs.h"
#include "ui/message_box.h"

namespace fs = std::filesystem;

namespace {

// Pairs one path with exactly what the launcher file must hold after "Exec=".
struct QuoteRow {
  const char* name;
  const char* argument;
  const char* written;  // exactly as it appears after "Exec="
};

// Two layers: quoting escapes " ` $ \ with a backslash inside double quotes, then the
// file's string escaping doubles every backslash; "%" is always "%%".
const QuoteRow QuoteRows[] = {
    {"plain path stays bare", "/usr/bin/zentally", "/usr/bin/zentally"},
    {"blank", "/opt/My Apps/zentally", "\"/opt/My Apps/zentally\""},
    {"double quote", "/a\"b", "\"/a\\\\\"b\""},
    {"dollar", "/a$HOME", "\"/a\\\\$HOME\""},
    {"backquote", "/a`b", "\"/a\\\\`b\""},
    {"backslash needs four", "/a\\b", "\"/a\\\\\\\\b\""},
    {"percent outside quotes", "/a%f", "/a%%f"},
    {"percent inside quotes", "/a b%", "\"/a b%%\""},
    {"single quote is reserved", "/it's", "\"/it's\""},
    {"line feed", "/a\nb", "\"/a\\nb\""},
};

// Through both layers, /a\b becomes /a\\b inside quotes, and the file then doubles each backslash
// to give four. A path with no reserved character is written bare.
TEST(DesktopEntry, ExecArgumentQuoting) {
  for (const QuoteRow& row : QuoteRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(QuoteExecArgument(row.argument).value_or("<none>"), row.written);
  }
}

TEST(DesktopEntry, PathsThatCannotBeWrittenAreRefused) {
  // The literal is split after \xff and \x01 so that the hex escape does not take the letters
  // after it as more digits.
  EXPECT_FALSE(QuoteExecArgument("/bin/\xff" "calc"));     // not UTF-8
  EXPECT_FALSE(QuoteExecArgument("/bin/a\x01" "b"));       // control character
  EXPECT_FALSE(DesktopEntryText("/bin/z", "/icons/\xc0\xae.svg"));
  // A non-ASCII letter in valid UTF-8 is accepted.
  EXPECT_TRUE(QuoteExecArgument("/opt/Z\u00e4hler/zentally"));
}

// Pairs a user-dirs.dirs text with the desktop folder read from it, home being /home/u.
struct UserDirsRow {
  const char* name;
  const char* file;
  const char* desktop;  // relative to /home/u when not absolute; "" for none
};

const UserDirsRow UserDirsRows[] = {
    {"usual line", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/u/Desktop"},
    {"translated, among others", "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
     "/home/u/Schreibtisch"},
    {"absolute", "XDG_DESKTOP_DIR=\"/srv/desk\"", "/srv/desk"},
    {"home itself", "XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u"},
    {"escaped quote and dollar", "XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\" \\$1\"\n", "/home/u/My \"Desk\" $1"},
    {"last line wins", "XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\"\n", "/home/u/B"},
    {"relative value is invalid", "XDG_DESKTOP_DIR=\"Desktop\"\n", ""},
    {"other variable is not HOME", "XDG_DESKTOP_DIR=\"$HOMEX/D\"\n", ""},
    {"unterminated quote", "XDG_DESKTOP_DIR=\"$HOME/D\n", ""},
    {"commented out", "#XDG_DESKTOP_DIR=\"$HOME/D\"\n", ""},
};

// Only a closed, quoted value that begins with $HOME/ or / counts. A relative value, another
// variable, an open quote or a commented line gives no folder.
TEST(DesktopFolder, FromUserDirsFile) {
  for (const UserDirsRow& row : UserDirsRows) {
    SCOPED_TRACE(row.name);
    const auto found = DesktopFolderFromUserDirs(row.file, "/home/u");
    // value_or maps no folder to the empty path, which matches the rows' "".
    EXPECT_EQ(found.value_or(fs::path()).string(), row.desktop);
  }
}

// A fresh folder for one test, removed afterwards.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place and creates the folder, so it needs the string's
    // writable buffer.
    std::string pattern = (fs::path(::testing::TempDir()) / "launcher-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The home, config and data folders all lie under the fresh root, so each test writes nowhere
    // else.
    folders_ = {root_ / "home", root_ / "config", root_ / "data"};
  }
  void TearDown() override { fs::remove_all(root_); }

  // A file not yet written reads as empty, and the wait for the started program relies on that.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Missing folders are created first, so a test can place a file anywhere under the root.
  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path DesktopLauncher() const { return folders_.home / "Desktop" / "zentally.desktop"; }
  fs::path MenuLauncher() const { return folders_.dataHome / "applications" / "zentally.desktop"; }

  fs::path root_;
  XdgFolders folders_;
};

// A path with a blank is quoted in Exec, and both launchers point Icon at the SVG installed under
// the data folder.
TEST_F(LauncherTest, WritesIconAndBothLaunchers) {
  ASSERT_TRUE(WriteProgramObject("/opt/My Apps/zentally", folders_));
  const fs::path icon = folders_.dataHome / "icons/hicolor/scalable/apps/zentally.svg";
  EXPECT_NE(Read(icon).find("<svg"), std::string::npos);
  for (const fs::path& launcher : {DesktopLauncher(), MenuLauncher()}) {
    SCOPED_TRACE(launcher.string());
    const std::string text = Read(launcher);
    EXPECT_NE(text.find("\nName=Zentally\n"), std::string::npos);
    EXPECT_NE(text.find("\nGenericName=Calculator\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/My Apps/zentally\"\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=" + icon.string() + "\n"), std::string::npos);
    // Both launchers must carry the owner's execute bit.
    EXPECT_EQ(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  }
  // desktop-file-validate is optional, so this check runs only when the command is found.
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
    const std::string command = "desktop-file-validate '" + DesktopLauncher().string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}

TEST_F(LauncherTest, DesktopFolderComesFromUserDirs) {
  // $HOME here is the test's home folder, so the desktop lies at home/Bureau.
  Write(folders_.configHome / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  ASSERT_TRUE(WriteProgramObject("/usr/bin/zentally", folders_));
  EXPECT_TRUE(fs::exists(folders_.home / "Bureau" / "zentally.desktop"));
  // The default Desktop folder goes unused once user-dirs.dirs names another.
  EXPECT_FALSE(fs::exists(DesktopLauncher()));
}

// An existing launcher is replaced whole; a symbolic link in its place is replaced, and the
// file it pointed to is left alone.
TEST_F(LauncherTest, ExistingLauncherIsReplacedNotFollowed) {
  Write(MenuLauncher(), "[Desktop Entry]\nExec=/old/zentally\n");
  const fs::path elsewhere = root_ / "not-ours.txt";
  Write(elsewhere, "keep me");
  fs::create_directories(DesktopLauncher().parent_path());
  // The desktop launcher's path is a symbolic link to a file outside the launcher folders.
  fs::create_symlink(elsewhere, DesktopLauncher());
  ASSERT_TRUE(WriteProgramObject("/new/zentally", folders_));
  // The old menu launcher is replaced entirely, so nothing of its text remains.
  EXPECT_EQ(Read(MenuLauncher()).find("/old/"), std::string::npos);
  EXPECT_FALSE(fs::is_symlink(DesktopLauncher()));
  EXPECT_NE(Read(DesktopLauncher()).find("Exec=/new/zentally"), std::string::npos);
  EXPECT_EQ(Read(elsewhere), "keep me");
  // The folder must hold only the launcher, so no temporary file of the replacement may remain.
  for (const auto& entry : fs::directory_iterator(DesktopLauncher().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "zentally.desktop") << "temporary file left behind";
  }
}

TEST_F(LauncherTest, UnwritableDesktopFails) {
  // A regular file where the Desktop folder should be makes the write fail.
  Write(folders_.home / "Desktop", "a file where the folder should be");
  EXPECT_FALSE(WriteProgramObject("/usr/bin/zentally", folders_));
}

// A launcher started the way a desktop starts it runs the program at its odd path unchanged.
TEST_F(LauncherTest, LauncherStartsProgramAtPathWithReservedCharacters) {
  if (std::system("command -v gio >/dev/null 2>&1") != 0) GTEST_SKIP() << "gio is not installed";
  // Every character in this folder name needs quoting or escaping in Exec.
  const fs::path program = root_ / "my \"calc\" $HOME \\ `x` 'y' (z) =" / "zentally";
  const fs::path out = root_ / "started.txt";
  // The script writes the path it was started by ($0) to the out file.
  Write(program, "#!/bin/sh\nprintf '%s' \"$0\" > '" + out.string() + "'\n");
  // owner_all makes the script executable.
  fs::permissions(program, fs::perms::owner_all);
  ASSERT_TRUE(WriteProgramObject(program.string(), folders_));
  const std::string command = "gio launch '" + MenuLauncher().string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // gio starts the program and returns; wait for it to have written its path.
  for (int i = 0; i < 200 && Read(out).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(out), program.string());
}

// This message box hook prints to standard error and answers OK, so the death test can match the
// text.
MessageAnswer PrintMessage(const std::string& text, const std::string&, std::uint32_t) {
  std::cerr << text << std::endl;
  return AnswerOk;
}

TEST_F(LauncherTest, FailureIsTheInternalError) {
  const fs::path notAFolder = root_ / "home-is-a-file";
  Write(notAFolder, "x");
  // The block runs in a child process, so the environment changes stay there. With HOME a regular
  // file, no launcher can be written, and the program reports the error and exits with 1.
  EXPECT_EXIT(
      {
        SetMessageBoxHook(PrintMessage);
        setenv("HOME", notAFolder.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        CreateProgramObject("/usr/bin/zentally");
      },
      ::testing::ExitedWithCode(1), "CreateProgramObject\\([0-9]+\\):  Unable to create program object\\.");
}

// An absolute path stays as it is. A relative path with a slash is joined to the working folder
// without normalizing, and a bare name becomes the running program, read from /proc/self/exe.
TEST(LauncherExecutable, RelativePathsBecomeAbsolute) {
  EXPECT_EQ(LauncherExecutable("/opt/zentally"), "/opt/zentally");
  EXPECT_EQ(fs::path(LauncherExecutable("./bin/zentally")), fs::current_path() / "./bin/zentally");
  EXPECT_EQ(fs::path(LauncherExecutable("zentally")), fs::read_symlink("/proc/self/exe"));
}

}  // namespace
