#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes the program has allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define FERRYPORT_HEAP_STATS 1
#endif

#include "GameInvariants.h"
#include "SoakPlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"

namespace {

// How long the soak plays, in minutes of game time: FERRYPORT_SOAK_MINUTES, else a short
// run for every test pass.
double SoakMinutes() {
  const char* set = std::getenv("FERRYPORT_SOAK_MINUTES");
  const double minutes = set ? std::atof(set) : 0;
  return minutes > 0 ? minutes : 2;
}

unsigned SoakSeed() {
  const char* set = std::getenv("FERRYPORT_SOAK_SEED");
  return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 20261227u;
}

struct Memory {
  double minute = 0;
  long residentKb = 0;       // the process's resident set
  long long heapBytes = -1;  // the allocator's bytes in use, -1 without its statistics
};

Memory Measure(double minute) {
  Memory memory;
  memory.minute = minute;
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") status >> memory.residentKb;
  }
#ifdef FERRYPORT_HEAP_STATS
  memory.heapBytes = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#endif
  return memory;
}

// The real game in this process on a phone-sized screen with fresh saved preferences,
// started by the first tap and played by the scripted player.
class SoakTest : public ::testing::Test {
 protected:
  SoakTest() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
  }
  ~SoakTest() override {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  void Boot() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
    world.StepFrames(180);
    engine::Input::QueuePointerDown(engine::Vector2(270, 480));
    world.Step();
    engine::Input::QueuePointerUp(engine::Vector2(270, 480));
    world.StepSeconds(2.0);
  }

  engine::World world;
};

TEST_F(SoakTest, ARandomPlayerKeepsTheLevelSoundAndItsMemoryLevel) {
  Boot();
  const double minutes = SoakMinutes();
  soak::GameInvariants invariants(world);
  const double start = world.clocks().time;
  double nextCheck = start + 1;
  std::vector<double> samples = {1, 10, 30};
  if (minutes < 10) samples = {1, minutes};
  std::vector<Memory> memory;
  int faults = 0;
  auto step = [&] {
    world.Step();
    const double played = world.clocks().time - start;
    if (world.clocks().time < nextCheck) return;
    nextCheck += 1;
    for (const std::string& fault : invariants.Check()) {
      if (++faults <= 20) ADD_FAILURE() << "at " << played << " s: " << fault;
    }
    if (memory.size() < samples.size() && played >= samples[memory.size()] * 60) {
      memory.push_back(Measure(played / 60));
    }
  };
  soak::SoakPlayer player(world, SoakSeed(), step);
  player.SetTrace(std::getenv("FERRYPORT_SOAK_TRACE") != nullptr);
  player.SetTrace(std::getenv("FERRYPORT_SOAK_TRACE") != nullptr);
  // Game time stands still while the game is paused; the player never pauses it for long.
  const double unscaledLimit = world.clocks().unscaledTime + minutes * 60 * 2 + 60;
  while (world.clocks().time - start < minutes * 60 && faults <= 20) {
    ASSERT_LT(world.clocks().unscaledTime, unscaledLimit) << "the game stood still";
    player.Turn();
  }

  const soak::SoakPlayer::Moves& moves = player.moves();
  std::printf(
      "soak: %.1f min of game time, seed %u: %d car drags, %d ferry drags, %d zooms, %d zoom "
      "outs, %d purchase taps, %d purchases, %d waits; %d cars delivered, %d coins spent\n",
      (world.clocks().time - start) / 60, SoakSeed(), moves.carDrags, moves.ferryDrags, moves.zooms,
      moves.zoomOuts, moves.purchaseTaps, moves.purchases, moves.waits, invariants.carsDelivered(),
      invariants.coinsSpent());
  for (const Memory& at : memory) {
    std::printf("soak: memory at %.1f min: resident %ld KiB, heap %lld bytes\n", at.minute,
                at.residentKb, at.heapBytes);
  }
  EXPECT_GT(invariants.carsDelivered(), 0) << "the player delivered no car";
  ASSERT_EQ(memory.size(), samples.size());
  // Once the level has been played a while the game holds what it needs: the last sample may
  // not exceed the one before by more than a tenth (and 4 MiB of the allocator's own slack).
  const Memory& before = memory[memory.size() - 2];
  const Memory& last = memory.back();
  if (last.heapBytes >= 0) {
    EXPECT_LE(last.heapBytes, before.heapBytes * 11 / 10 + (4 << 20))
        << "the heap grew from minute " << before.minute << " to " << last.minute;
  }
}

}  // namespace
