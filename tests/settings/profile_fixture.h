// A settings profile in a temporary folder of its own, with the calculator state cleared.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/persisted.h"
#include "ui/frame_placement.h"  // the screen size LoadSettings takes

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Folder() const { return folder_; }
  void WriteProfile(std::string_view text) const;
  std::string ReadProfile() const;
  // The defaults LoadSettings starts from on this screen.
  static PersistedSettings Defaults();

 private:
  std::filesystem::path folder_;
};
