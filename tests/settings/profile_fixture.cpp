/*
 * Gives each profile test its own temporary folder and points INIFileName at zentally.INI inside
 * it. The folder's path is passed to death-test children through an environment variable, so a
 * child reuses its parent's folder instead of making one. SetUp clears State, routes message boxes
 * to stderr and clears the write step hook; TearDown undoes each of these and deletes the folder.
 * WriteProfile and ReadProfile move raw bytes, and Defaults gives the defaults for the current
 * screen size.
 */
#include "profile_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/state.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "settings/settings_table.h"
#include "ui/message_box.h"

namespace {

// A death test re-runs the test in a new process; it finds the parent's folder here, so
// that both look at the same profile.
constexpr const char FolderVariable[] = "ZENTALLY_TEST_PROFILE_FOLDER";

// Prints title and text to stderr, where death tests can match them, and answers OK so no dialog
// waits for a person.
MessageAnswer PrintMessageBox(const std::string& text, const std::string& title, std::uint32_t) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return AnswerOk;
}

}  // namespace

void ProfileTest::SetUp() {
  // Set only when this process is a death-test child, which reuses its parent's folder.
  if (const char* inherited = std::getenv(FolderVariable)) {
    folder_ = inherited;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentally-profile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    setenv(FolderVariable, pattern.c_str(), 1);
  }
  INIFileName = (folder_ / "zentally.INI").string();
  // Clears the whole calculator state, so no test sees values left by the one before.
  std::memset(&State, 0, sizeof State);
  SetMessageBoxHook(PrintMessageBox);
  plat::SetWriteStepHook(nullptr);
}

void ProfileTest::TearDown() {
  plat::SetWriteStepHook(nullptr);
  SetMessageBoxHook(nullptr);
  // Unsetting the variable makes the next test create a fresh folder instead of reusing this one,
  // which is about to be deleted.
  unsetenv(FolderVariable);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ProfileTest::WriteProfile(std::string_view text) const {
  std::ofstream(INIFileName, std::ios::binary | std::ios::trunc) << text;
}

std::string ProfileTest::ReadProfile() const {
  std::ifstream in(INIFileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

PersistedSettings ProfileTest::Defaults() { return DefaultSettings(QueryScreenSize().width, QueryScreenSize().height); }
