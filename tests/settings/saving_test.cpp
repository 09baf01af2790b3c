// Saving: only when something changed, everything at once, and never a half-written file.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/state.h"
#include "platform/files.h"
#include "profile_fixture.h"
#include "settings/settings.h"
#include "ui/message_box.h"

namespace {

namespace fs = std::filesystem;

// This is a global because the hook is a plain function pointer and cannot carry the step.
plat::WriteStep g_failingStep = plat::WriteStep::Open;
// This returns false only for the chosen step and true for every other, so each save fails at
// exactly one point.
bool FailAtChosenStep(plat::WriteStep step) { return step != g_failingStep; }

constexpr const char OldProfile[] = "[Settings]\nDecimals=7\n[Register]\n03=2.5\n";

TEST_F(ProfileTest, RunThatChangesNothingLeavesTheFileUntouched) {
  WriteProfile(OldProfile);
  // Backdating by a day means any rewrite, even one with the same bytes, shows up as a newer time.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(INIFileName, old);

  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  SaveSettings(plat::WriteFileAtomically);
  EXPECT_EQ(ReadProfile(), OldProfile);
  EXPECT_EQ(fs::last_write_time(INIFileName), old);
}

TEST_F(ProfileTest, OneChangeRewritesEveryItem) {
  WriteProfile(OldProfile);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.FirstUse = 0;
  SaveSettings(plat::WriteFileAtomically);
  const std::string text = ReadProfile();
  // Items that were not in the old file, such as register 00, also appear, so the whole table is
  // written and not only the changed item.
  for (const char* item : {"\nDecimals=7\n", "\n03=2.5\n", "\nFirstUse=0\n", "\n00=inf\n", "\n15=inf\n", "\nModeTextF="})
    EXPECT_NE(text.find(item), std::string::npos) << item;
}

TEST_F(ProfileTest, ItemsOfOtherProgramsAndHandSpellingsSurviveASave) {
  // A lower-case section and key are read and rewritten in the table's spelling. The unknown
  // section is kept with its text, after [Register].
  WriteProfile("[colors]\nclient=0x000001\n[Extra]\nkeep=me ; and this\n");
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.Decimals = 2;
  SaveSettings(plat::WriteFileAtomically);
  const std::string text = ReadProfile();
  EXPECT_NE(text.find("[Colors]\nClient=0x000001\n"), std::string::npos);
  EXPECT_EQ(text.find("[colors]"), std::string::npos);
  EXPECT_NE(text.find("\n[Extra]\nkeep=me ; and this\n"), std::string::npos);
  EXPECT_GT(text.find("[Extra]"), text.find("[Register]"));
}

TEST_F(ProfileTest, SaveFailingAtAnyStepLeavesThePreviousProfileWhole) {
  WriteProfile(OldProfile);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.Decimals = 1;
  // Each save runs in a death-test child, so the parent's profile and State stay as loaded for
  // every step.
  for (plat::WriteStep step : plat::WriteSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    g_failingStep = step;
    plat::SetWriteStepHook(FailAtChosenStep);
    // The parentheses are escaped for the regex, and any number may stand inside them.
    EXPECT_EXIT(SaveSettings(plat::WriteFileAtomically), ::testing::ExitedWithCode(1),
                "Internal Error: CloseINIFile\\([0-9]+\\):  Unable to write to INI file");
    EXPECT_EQ(ReadProfile(), OldProfile);
    // A count of one means only the profile is in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
  }
}

// A file size limit fails writes with EFBIG as a full disk fails them with ENOSPC. Only the
// soft limit is lowered, so that the report can lift it again to reach the captured
// standard error (a file too).
void LimitFileSize(rlim_t bytes) {
  plat::FailWritesBeyondFileSizeLimit();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

MessageAnswer ReportWithoutLimit(const std::string& text, const std::string& title, std::uint32_t) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The soft limit is raised to the hard one before printing, or the write to the captured
  // standard error could fail too.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
  // The title and text go to standard error, where EXPECT_EXIT matches them against the expected
  // message.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return AnswerOk;
}

TEST_F(ProfileTest, FullDiskEndsWithTheErrorAndKeepsTheOldProfileByteForByte) {
  const std::string old = "; hand-written\n[Settings]\nDecimals=7\n[Extra]\nkeep=me\n";
  // How long the new profile is: saved once under another name.
  const std::string profile = INIFileName;
  // The measuring save goes under another name in the same folder, and the real name is put back
  // after the file is removed.
  INIFileName = (Folder() / "measure.INI").string();
  WriteProfile(old);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.Decimals = 1;
  SaveSettings(plat::WriteFileAtomically);
  // This is the byte count of the new profile; a limit of size - 1 leaves the save one byte short.
  const auto size = static_cast<rlim_t>(fs::file_size(INIFileName));
  fs::remove(INIFileName);
  INIFileName = profile;

  WriteProfile(old);
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  State.Settings.Decimals = 1;
  SetMessageBoxHook(ReportWithoutLimit);
  // The limits cover no room at all, half the room, and all but one byte.
  for (rlim_t limit : {rlim_t{0}, size / 2, size - 1}) {
    SCOPED_TRACE(limit);
    EXPECT_EXIT(
        {
          LimitFileSize(limit);
          SaveSettings(plat::WriteFileAtomically);
        },
        ::testing::ExitedWithCode(1), "Internal Error: CloseINIFile\\([0-9]+\\):  Unable to write to INI file");
    EXPECT_EQ(ReadProfile(), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1)
        << "a temporary file was left behind";
  }
  // With room for exactly the new profile the save goes through.
  EXPECT_EXIT(
      {
        LimitFileSize(size);
        SaveSettings(plat::WriteFileAtomically);
        std::exit(ReadProfile().find("\nDecimals=1\n") != std::string::npos ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ProfileTest, ProfileInAMissingFolderLoadsDefaultsAndFailsToSave) {
  // The profile's folder does not exist, so the load finds no file.
  INIFileName = (Folder() / "missing" / "zentally.INI").string();
  LoadSettings(QueryScreenSize().width, QueryScreenSize().height);
  EXPECT_TRUE(SameSettings(State.Settings, Defaults()));
  State.Settings.FirstUse = 0;
  EXPECT_EXIT(SaveSettings(plat::WriteFileAtomically), ::testing::ExitedWithCode(1), "Unable to write to INI file");
  // The failed save must not create the missing folder.
  EXPECT_FALSE(fs::exists(Folder() / "missing"));
}

}  // namespace
