#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MainManager.h"

namespace Vandrel::Testing {

// A world holding a hub with a wallet of `currencyCount` currencies and an SDK manager,
// with fresh in-memory saved preferences.
class HubFixture : public ::testing::Test {
 protected:
  explicit HubFixture(int currencyCount = 1) {
    engine::PlayerPrefs::Uninstall();
    wallet = std::make_unique<Managers::CurrencyManager>();
    wallet->currencies.resize(currencyCount);
    engine::GameObject* managers = world.CreateObject("Managers");
    hub = managers->AddComponent<Managers::MainManager>();
    hub->currencyManager = wallet.get();
    hub->sdkManager = managers->AddComponent<Managers::SDKManager>();
  }
  ~HubFixture() override { engine::PlayerPrefs::Uninstall(); }

  Managers::EventManager& bus() { return *hub->eventManager; }

  engine::World world;
  std::unique_ptr<Managers::CurrencyManager> wallet;
  Managers::MainManager* hub = nullptr;
};

}  // namespace Vandrel::Testing
