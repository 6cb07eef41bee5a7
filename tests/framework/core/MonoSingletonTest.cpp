/*
 * Checks how the two singleton bases find their instance. MonoSingleton searches the loaded world
 * and makes a holder object when it finds none, unless the program is quitting; Singleton only
 * searches. Each test builds its own world, and the shutting-down flag, read from the type itself,
 * decides what the next access does.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/Singleton.h"

namespace Vandrel::Testing {
namespace {

// The holder's expected name contains this type's full name, anonymous namespace included, so
// renaming or moving the type changes that string.
struct Hub : Utility::MonoSingleton<Hub> {
  int value = 0;
};
struct Lookup : Singleton<Lookup> {};

TEST(MonoSingletonTest, MakesANamedHolderWhenNoneIsLoadedThenKeepsIt) {
  engine::World world;
  Hub* hub = Hub::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameObject()->name(), "Vandrel.Testing.(anonymous namespace).Hub (Singleton)");
  EXPECT_EQ(Hub::Instance(), hub);
}

TEST(MonoSingletonTest, FindsTheSceneInstanceAndSearchesAgainAfterItIsDestroyed) {
  engine::World world;
  Hub* authored = world.CreateObject("Managers")->AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), authored);
  world.DestroyImmediate(authored->gameObject());
  EXPECT_TRUE(Hub::ShuttingDown());
  Hub* second = world.CreateObject("Managers 2")->AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), second);
  // A search that finds an object leaves the flag set: every access searches again.
  EXPECT_TRUE(Hub::ShuttingDown());
  // Now no instance is left to find, so the access makes one, and that clears the flag.
  world.DestroyImmediate(second->gameObject());
  Hub* made = Hub::Instance();
  EXPECT_NE(made, nullptr);
  EXPECT_FALSE(Hub::ShuttingDown());
}

TEST(MonoSingletonTest, MakesNothingOnceTheProgramIsQuitting) {
  engine::World world;
  Hub* hub = Hub::Instance();
  world.Quit();
  EXPECT_TRUE(Hub::ShuttingDown());
  EXPECT_EQ(Hub::Instance(), hub);  // the live one is still found
  // With the live one gone, the same call that would make a holder in a running program gives null
  // after Quit.
  world.DestroyImmediate(hub->gameObject());
  EXPECT_EQ(Hub::Instance(), nullptr);
}

TEST(SingletonTest, NeverCreates) {
  engine::World world;
  EXPECT_EQ(Lookup::Instance(), nullptr);
  Lookup* placed = world.CreateObject("L")->AddComponent<Lookup>();
  EXPECT_EQ(Lookup::Instance(), placed);
}

}  // namespace
}  // namespace Vandrel::Testing
