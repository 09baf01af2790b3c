// Every setting survives a save and a load unchanged, in a file a person can read.
#include <bit>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "core/state.h"
#include "profile_fixture.h"
#include "settings/settings.h"
#include "settings/settings_table.h"
#include "platform/files.h"

namespace {

// Values unlike every default, including the awkward ones: negative positions, an
// out-of-range mode, a face with blanks at its ends, -0.0, NaN and empty registers.
PersistedSettings UnusualSettings() {
  PersistedSettings s;
  // Zeroing first leaves every field that is not set below at zero, including the last colour
  // category and the bytes after the face's terminator, so each call returns the same bytes.
  std::memset(&s, 0, sizeof s);
  s.ClientColor = 0x010203;
  // The loop stops one short of ColorCategoryCount, so the last category keeps the zeros from the
  // memset; for i = 2 the colours are 0x2A0B0C and 0xFFFFFFFD.
  for (int i = 0; i < ColorCategoryCount - 1; ++i) {
    s.Colors[i].Foreground = 0x100000u * static_cast<std::uint32_t>(i) + 0x0A0B0C;
    s.Colors[i].Background = 0xFFFFFFFFu - static_cast<std::uint32_t>(i);
  }
  s.PosX = -35;
  s.PosY = -1;
  s.Width = 1234;
  s.Height = 567;
  s.BorderX = 3;
  s.BorderY = 0;
  s.EntryMode = EntryHexadecimal;
  s.DisplayMode = 42;  // out of range: shown as "???", kept as it is
  s.AngleMode = AngleGrad;
  s.Decimals = 12;
  s.Timeout = 30;
  s.HideStatus = 1;
  s.FlashDelay = -1;
  s.FirstUse = 0;
  // FontFace must hold these 18 characters plus the terminator; besides the blanks at the ends, a
  // carriage return and a tab sit inside the face.
  std::strcpy(s.FontFace, " DejaVu\rSans\tMono ");
  // The list gives sixteen values; any further registers stay zero.
  const double registers[RegisterCount] = {
      0.1, -0.0, EmptyValue, 1e308, std::numeric_limits<double>::denorm_min(),
      -EmptyValue, std::bit_cast<double>(0x7FF4000000000123u), 42, 0, 0, 0, 0, 0, 0, 0, -7.25};
  std::memcpy(s.Registers, registers, sizeof registers);
  return s;
}

TEST_F(ProfileTest, EverySettingReadsBackBitForBit) {
  // Snapshot holds the defaults so that Settings differ from it and the save writes the file.
  State.Snapshot = Defaults();
  State.Settings = UnusualSettings();
  SaveSettings(plat::WriteFileAtomically);

  // With all of State wiped, every value that is checked afterwards can only have come from the
  // file.
  std::memset(&State, 0, sizeof State);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  const PersistedSettings expected = UnusualSettings();
  EXPECT_TRUE(SameSettings(State.Settings, expected));
  // After a load, Snapshot matches what was read, so SettingsChanged reports no change.
  EXPECT_TRUE(SameSettings(State.Snapshot, expected));
  EXPECT_FALSE(SettingsChanged());
}

TEST_F(ProfileTest, FileHoldsTheItemsInTheirOrderUnderTheirApplications) {
  State.Snapshot = Defaults();
  State.Settings = Defaults();
  // FirstUse differs from the snapshot, which is what makes this save write the file.
  State.Settings.FirstUse = 0;
  SaveSettings(plat::WriteFileAtomically);

  std::vector<std::string> expected;
  for (const SettingItem& item : SettingItems) expected.push_back(std::string(item.application) + "/" + item.key);
  std::vector<std::string> found;
  std::istringstream lines(ReadProfile());
  std::string line, application;
  // Blank lines and ';' comment lines are skipped, and a bracketed line names the application for
  // the lines after it. The key is the part before '='.
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      application = line.substr(1, line.size() - 2);
      continue;
    }
    found.push_back(application + "/" + line.substr(0, line.find('=')));
  }
  EXPECT_EQ(found, expected);

  const std::string text = ReadProfile();
  for (const char* item : {"\nClient=0x1F007F\n", "\nFont=Times New Roman\n", "\nFlashDelay=65536\n",
                           "\nFirstUse=0\n", "\n00=inf\n", "\n15=inf\n"})
    EXPECT_NE(text.find(item), std::string::npos) << item;
}

// The fixture writes no file here, so this load finds none; it keeps the defaults with FirstUse at
// 1 and creates no file.
TEST_F(ProfileTest, FirstRunWithoutAFileTakesEveryDefault) {
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_TRUE(SameSettings(State.Settings, Defaults()));
  EXPECT_EQ(State.Settings.FirstUse, 1);
  EXPECT_STREQ(State.Settings.FontFace, "Times New Roman");
  EXPECT_EQ(State.Settings.Registers[0], EmptyValue);
  EXPECT_FALSE(std::filesystem::exists(INIFileName));
}

TEST(SettingsDefaults, BevelsFollowTheScreenSize) {
  struct Case {
    int width, height, borderX, borderY;
  };
  // Each axis is judged on its own: 1024x600 keeps X at 2 but drops Y to 1, and 1023x768 does the
  // reverse.
  for (const Case& c : {Case{1024, 768, 2, 2}, Case{800, 600, 1, 1}, Case{1024, 600, 2, 1}, Case{1023, 768, 1, 2},
                        Case{3840, 2160, 2, 2}}) {
    const PersistedSettings s = DefaultSettings(c.width, c.height);
    EXPECT_EQ(s.BorderX, c.borderX) << c.width << "x" << c.height;
    EXPECT_EQ(s.BorderY, c.borderY) << c.width << "x" << c.height;
  }
}

TEST_F(ProfileTest, StoredBevelWinsOverTheScreenDefault) {
  // A stored Y of 0 must win too, not only values that differ from what the screen suggests.
  WriteProfile("[Border]\nX=7\nY=0\n");
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_EQ(State.Settings.BorderX, 7);
  EXPECT_EQ(State.Settings.BorderY, 0);
}

}  // namespace
