// Names of the profile and the help library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/file_names.h"
#include "settings/settings.h"

namespace {

// Each case shows MakeINIFileName swapping only the extension of the last path component. A dot in
// a folder name is ignored, so "/my.dir/calc" just gains ".INI". A leading dot is not an
// extension, so ".zentally" keeps it. Only the final extension goes, so "archive.tar.gz" gives
// "archive.tar.INI".
TEST(FileNames, ExtensionIsCutOnlyInTheLastComponent) {
  struct Case {
    const char* path;
    const char* profile;
  };
  for (const Case& c : {
           Case{"/opt/zentally/zentally", "/opt/zentally/zentally.INI"},
           Case{"/data/my.cfg", "/data/my.INI"},
           Case{"/data/my", "/data/my.INI"},
           Case{"/home/ann/.local/bin/zentally", "/home/ann/.local/bin/zentally.INI"},
           Case{"/my.dir/calc", "/my.dir/calc.INI"},
           Case{"-min", "-min.INI"},
           Case{"archive.tar.gz", "archive.tar.INI"},
           Case{"/home/ann/.zentally", "/home/ann/.zentally.INI"},
       }) {
    // MakeINIFileName returns nothing and sets the global INIFileName, so each case reads that
    // global right after the call.
    MakeINIFileName(c.path);
    EXPECT_EQ(INIFileName, c.profile) << c.path;
  }
  // The ".bin" extension is dropped and ".help/index.html" added, which names the contents page in
  // a folder beside the program.
  MakeHelpFileName("/opt/z/zentally.bin");
  EXPECT_EQ(HelpFileName, "/opt/z/zentally.help/index.html");
}

// With a read-only program folder, the profile goes into a folder named after the program, below
// the given config folder. The program name loses its extension there, so "zentally.exe" gives
// "zentally/zentally.INI".
TEST(FileNames, DefaultProfileMovesToTheConfigFolderWhenTheProgramsFolderIsReadOnly) {
  EXPECT_EQ(DefaultINIFileName("/home/ann/bin/zentally", FolderAccess::Writable, "/home/ann/.config"),
            "/home/ann/bin/zentally.INI");
  EXPECT_EQ(DefaultINIFileName("/usr/bin/zentally", FolderAccess::ReadOnly, "/home/ann/.config"),
            "/home/ann/.config/zentally/zentally.INI");
  EXPECT_EQ(DefaultINIFileName("/usr/bin/zentally.exe", FolderAccess::ReadOnly, "/xdg"), "/xdg/zentally/zentally.INI");
  // Without any home folder the profile stays beside the program; saving may then fail.
  EXPECT_EQ(DefaultINIFileName("/usr/bin/zentally", FolderAccess::ReadOnly, ""), "/usr/bin/zentally.INI");
}

TEST(FileNames, RunningExecutableIsFoundThroughProc) {
  // The argument plays no part in the expectations: both paths are compared with the
  // /proc/self/exe link.
  FindExecutable("a-name-that-does-not-matter");
  EXPECT_EQ(ExecutablePath(), std::filesystem::read_symlink("/proc/self/exe"));
  EXPECT_EQ(ExecutableFolder(), ExecutablePath().parent_path());
  // The test program's build folder is writable: the profile lies beside it.
  MakeDefaultINIFileName();
  // The expected profile is the whole executable path with ".INI" added.
  EXPECT_EQ(INIFileName, ExecutablePath().string() + ".INI");
}

}  // namespace
