/*
 * Checks that the static pulse calls end up, in call order, in the Haptics service of the running
 * world and leave a log line for each pulse. A pulse given while no world exists is only logged.
 * Each test turns stderr output off first and on again at its end, because that switch is global
 * and outlives the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/device/Haptics.h"

namespace engine {
namespace {

TEST(HapticsTest, PulsesAreDeliveredInOrderAndLogged) {
  Debug::SetStderr(false);
  World world;
  LogCapture log;
  Haptics::Light();
  Haptics::Medium();
  Haptics::Heavy();
  Haptics::Medium();
  Haptics& haptics = world.Service<Haptics>();
  EXPECT_EQ(haptics.pulses(),
            (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Medium,
                                       HapticImpact::Heavy, HapticImpact::Medium}));
  EXPECT_EQ(log.Count("Haptics: Medium impact"), 2);
  EXPECT_EQ(log.Count("Haptics: Light impact"), 1);
  EXPECT_EQ(log.Count("Haptics: Heavy impact"), 1);
  haptics.Clear();
  EXPECT_TRUE(haptics.pulses().empty());
  Debug::SetStderr(true);
}

TEST(HapticsTest, EachWorldKeepsItsOwnRecord) {
  Debug::SetStderr(false);
  {
    World first;
    Haptics::Heavy();
    EXPECT_EQ(first.Service<Haptics>().pulses().size(), 1u);
  }
  // The first world is gone by the end of the block above, so its Heavy pulse must not appear
  // here.
  World second;
  Haptics::Light();
  EXPECT_EQ(second.Service<Haptics>().pulses(), (std::vector<HapticImpact>{HapticImpact::Light}));
  Debug::SetStderr(true);
}

TEST(HapticsTest, PulseWithoutAWorldIsOnlyLogged) {
  Debug::SetStderr(false);
  ASSERT_EQ(World::Current(), nullptr);
  LogCapture log;
  Haptics::Medium();
  EXPECT_TRUE(log.Contains("Haptics: Medium pulse without a running world"));
  Debug::SetStderr(true);
}

}  // namespace
}  // namespace engine
