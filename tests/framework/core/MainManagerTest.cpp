#include <gtest/gtest.h>

#include "HubFixture.h"

namespace Vandrel::Testing {
namespace {

using MainManagerTest = HubFixture;

TEST_F(MainManagerTest, InitializeRunsOnceAndRegistersInStartUpOrder) {
  hub->Initialize();
  Managers::EventManager* first = hub->eventManager.get();
  hub->OnOrvaneReady();  // the other start-up path arrives second
  EXPECT_EQ(hub->eventManager.get(), first);
  // The bus's own clean-up, then nothing else on the level-end events; the wallet and the SDK
  // manager registered exactly once each.
  EXPECT_EQ(bus().HandlerCount(EventTypes::LevelRestart), 1);
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencyEarned), 1);
  EXPECT_EQ(bus().HandlerCount(EventTypes::CurrencySpent), 1);
  EXPECT_EQ(bus().HandlerCount(EventTypes::LevelStart), 1);
  EXPECT_TRUE(hub->sdkManager->isInitialized);
}

TEST_F(MainManagerTest, SdkReadyStartsTheGameBeforeTheFirstFrameCalls) {
  EXPECT_FALSE(hub->initialized());
  world.Step();
  EXPECT_TRUE(hub->initialized());
  EXPECT_EQ(world.targetFrameRate(), 60);
}

TEST_F(MainManagerTest, SingletonFindsTheAuthoredHub) {
  EXPECT_EQ(Managers::MainManager::Instance(), hub);
}

TEST(MainManagerSingletonTest, MadeHubIsNamedAfterTheFullTypeName) {
  engine::World world;
  Managers::MainManager* hub = Managers::MainManager::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameObject()->name(), "Vandrel.Managers.MainManager (Singleton)");
  EXPECT_EQ(Managers::MainManager::Instance(), hub);
}

}  // namespace
}  // namespace Vandrel::Testing
