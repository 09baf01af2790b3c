// Test entry point: a window system on Qt's offscreen platform, numbers in the C locale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app.h"
#include "ui/window_view.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Death tests fork; the thread-safe style re-executes the binary, which Qt prefers.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  plat::InitWindowSystem(argv[0]);
  InstallWindowView();
  return RUN_ALL_TESTS();
}
