// Damaged and hand-edited profiles load without harm: what parses is taken, the rest keeps
// its default.
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/state.h"
#include "profile_fixture.h"
#include "settings/settings.h"

namespace {

// expect edits a copy of the defaults into the settings this profile should load as.
struct DamagedCase {
  const char* name;
  std::string text;
  std::function<void(PersistedSettings&)> expect;  // applied to the defaults
};

// Longer than FontFaceSize, so the loaded face must be cut.
const std::string LongFace(300, 'F');

TEST_F(ProfileTest, DamagedProfilesLoadWithDefaultsWhereUnparsable) {
  // Unparsable or out-of-range values keep their defaults, while out-of-range modes are kept as
  // written. In the 1 MB case, "Decimals=9" belongs to the Font value, so only Timeout is read
  // after it. The binary case is given an explicit length of 42 because it contains NULs.
  const DamagedCase cases[] = {
      {"garbage values",
       "[Settings]\nDecimals=abc\nTimeout=12x\nFlashDelay=\n[Colors]\nClient=0xZZ\n[Register]\n00=one\n01=2.5\n",
       [](PersistedSettings& s) { s.Registers[1] = 2.5; }},
      {"binary bytes",
       std::string("\x7f" "ELF\x02\x01\x01\0\0\0[Window]\xff\xfe\n\0PosX=5\n[Window]\nPosY=\x80\x81\n", 42),
       [](PersistedSettings&) {}},
      {"truncated in a value", "[Window]\nPosX=-12\nWidth=6", [](PersistedSettings& s) {
         s.PosX = -12;
         s.Width = 6;
       }},
      {"truncated in a section name", "[Mode]\nAngle=1\n[Sett", [](PersistedSettings& s) { s.AngleMode = AngleRad; }},
      {"1 MB line, then items", "[Fonts]\nFont=" + std::string(1 << 20, 'x') + "Decimals=9\n[Settings]\nTimeout=5\n",
       [](PersistedSettings& s) {
         // The long value fills the face up to its last byte, which holds the terminator.
         std::memset(s.FontFace, 'x', FontFaceSize - 1);
         s.FontFace[FontFaceSize - 1] = '\0';
         s.Timeout = 5;
       }},
      {"overlong face cut to 127", "[Fonts]\nFont=" + LongFace + "\n",
       [](PersistedSettings& s) {
         std::memcpy(s.FontFace, LongFace.data(), FontFaceSize - 1);
         s.FontFace[FontFaceSize - 1] = '\0';
       }},
      {"missing sections", "[Window]\nHeight=222\n", [](PersistedSettings& s) { s.Height = 222; }},
      {"out-of-range modes kept", "[Mode]\nEntry=99\nDisplay=-5\nAngle=2147483647\n[Settings]\nDecimals=4000000000\n",
       [](PersistedSettings& s) {
         s.EntryMode = 99;
         s.DisplayMode = -5;
         s.AngleMode = 2147483647;
         s.Decimals = 4000000000u;
       }},
      {"values too large for 32 bits", "[Window]\nPosX=99999999999\n[Colors]\nClient=0x1FFFFFFFF\n",
       [](PersistedSettings&) {}},
      {"names in any case, last one wins", "[window]\nposx=1\nPOSX=2\n[COLORS]\nentryb=0x123456\n",
       [](PersistedSettings& s) {
         s.PosX = 2;
         CategoryColorsOf(s, ColorCategory::Entry).Background = 0x123456;
       }},
      {"comments, blanks and a byte-order mark",
       "\xef\xbb\xbf; note\n# note\n\n[Settings]\n  Decimals = 5  \n; Decimals=6\n",
       [](PersistedSettings& s) { s.Decimals = 5; }},
      {"items before any section are ignored", "Decimals=8\n[Settings]\n", [](PersistedSettings&) {}},
      {"continuation lines are not values", "[Fonts]\nFont=Serif\n  Bold\n", [](PersistedSettings& s) {
         // The whole array is zeroed before copying. The indented "Bold" line is not appended to
         // the face.
         std::memset(s.FontFace, 0, FontFaceSize);
         std::strcpy(s.FontFace, "Serif");
       }},
      {"empty file", "", [](PersistedSettings&) {}},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteProfile(c.text);
    std::memset(&State, 0xA5, sizeof State.Settings);
    LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
    PersistedSettings expected = Defaults();
    c.expect(expected);
    EXPECT_TRUE(SameSettings(State.Settings, expected));
    // Even a cut face must end in a terminator at its last byte.
    EXPECT_EQ(State.Settings.FontFace[FontFaceSize - 1], '\0');
    // Loading on its own must never count as a change to the settings.
    EXPECT_FALSE(SettingsChanged());
  }
}

TEST_F(ProfileTest, ProfileThatCannotBeReadEndsTheProgramBeforeAnyWindow) {
  // A folder at the profile path cannot be opened as a file. LoadSettings then exits with code 1,
  // and the fixture's message-box hook prints the error to stderr, where EXPECT_EXIT matches it.
  std::filesystem::create_directory(INIFileName);
  EXPECT_EXIT(LoadSettings(QueryScreenSize().width, QueryScreenSize().height), ::testing::ExitedWithCode(1),
              "Internal Error: OpenINIFile\\([0-9]+\\):  Unable to open \\.INI file");
}

TEST_F(ProfileTest, FifoNamedAsProfileIsRefusedWithoutWaiting) {
  // A death test runs this body again in a new process, which finds the FIFO made.
  if (!std::filesystem::is_fifo(INIFileName)) {
    // Only the first run of this body makes the FIFO. The child process finds it already there and
    // skips this step.
    ASSERT_EQ(mkfifo(INIFileName.c_str(), 0600), 0);
  }
  // The FIFO is refused without waiting for a writer: the test expects exit code 1 and the same
  // error text.
  EXPECT_EXIT(LoadSettings(QueryScreenSize().width, QueryScreenSize().height), ::testing::ExitedWithCode(1), "Unable to open \\.INI file");
}

}  // namespace
