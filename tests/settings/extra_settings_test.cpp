// The tape window's place and the window on top: kept in sections of their own after all the
// others, and only by a profile that uses them.
#include <cstring>
#include <string>

#include "core/state.h"
#include "profile_fixture.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

namespace {

ExtraSettings UsedExtras() {
  ExtraSettings e{};
  e.TapeOpen = 1;
  e.TapePosX = -40;
  e.TapePosY = 30;
  e.TapeWidth = 320;
  e.TapeHeight = 480;
  e.OnTop = 1;
  return e;
}

TEST_F(ProfileTest, ExtrasReadBackAfterEveryOtherSection) {
  State.Snapshot = Defaults();
  State.Settings = Defaults();
  State.Extras = UsedExtras();
  ASSERT_TRUE(SettingsChanged()) << "the extras alone are a change to save";
  SaveSettings(plat::WriteFileAtomically);

  const std::string text = ReadProfile();
  const std::size_t tape = text.find("[Tape]\n");
  const std::size_t options = text.find("[Options]\n");
  ASSERT_NE(tape, std::string::npos);
  ASSERT_NE(options, std::string::npos);
  EXPECT_GT(tape, text.find("[Register]")) << text;
  EXPECT_GT(options, tape);
  EXPECT_NE(text.find("[Tape]\nOpen=1\nPosX=-40\nPosY=30\nWidth=320\nHeight=480\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Options]\nOnTop=1\n"), std::string::npos) << text;

  std::memset(&State, 0, sizeof State);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_TRUE(SameExtras(State.Extras, UsedExtras()));
  EXPECT_FALSE(SettingsChanged());
}

TEST_F(ProfileTest, ProfileThatNeverUsedTheExtrasHasNoneOfThem) {
  State.Snapshot = Defaults();
  State.Settings = Defaults();
  State.Settings.FirstUse = 0;
  SaveSettings(plat::WriteFileAtomically);
  const std::string text = ReadProfile();
  EXPECT_EQ(text.find("[Tape]"), std::string::npos) << text;
  EXPECT_EQ(text.find("[Options]"), std::string::npos) << text;
}

// Closing the tape again is written, although everything is back at its default.
TEST_F(ProfileTest, ExtrasBackAtTheirDefaultsAreWritten) {
  WriteProfile("[Tape]\nOpen=1\n");
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_EQ(State.Extras.TapeOpen, 1);
  State.Extras.TapeOpen = 0;
  SaveSettings(plat::WriteFileAtomically);
  EXPECT_NE(ReadProfile().find("[Tape]\nOpen=0\n"), std::string::npos) << ReadProfile();
}

}  // namespace
