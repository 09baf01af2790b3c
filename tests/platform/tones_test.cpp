// Tones go to the hook when one is installed, and never fail without a sound device.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/tones.h"

namespace {

std::vector<std::pair<unsigned, unsigned>> g_tones;
void RecordTone(unsigned hz, unsigned ms) { g_tones.emplace_back(hz, ms); }

TEST(TonesTest, HookReceivesTheToneInsteadOfTheSoundOutput) {
  g_tones.clear();
  plat::SetToneHook(RecordTone);
  plat::Beep(1500, 50);
  plat::Beep(1200, 50);
  plat::SetToneHook(nullptr);
  EXPECT_EQ(g_tones, (std::vector<std::pair<unsigned, unsigned>>{{1500, 50}, {1200, 50}}));
}

TEST(TonesTest, BeepWithoutHookReturnsWhateverTheSoundOutput) {
  // On a machine without a sound device this falls back to the bell; either way it returns.
  plat::Beep(1500, 1);
  plat::Beep(0, 1);  // no frequency: still a short tone at the lowest pitch, no fault
  SUCCEED();
}

}  // namespace
