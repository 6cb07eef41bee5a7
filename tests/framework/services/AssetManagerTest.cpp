/*
 * Checks two services: the asset registry, which finds sprites, prefabs, materials and textures by
 * key, and the remote config getter, which refreshes its variables. The registry is filled by hand
 * or from a data asset, and Initialize is called before any lookup. The getter is watched through
 * variables that count their refreshes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "gameplay/GameTypes.h"
#include "framework/services/AssetManager.h"
#include "framework/services/RemoteConfigGetter.h"

namespace Vandrel::Testing {
namespace {

class AssetManagerTest : public ::testing::Test {
 protected:
  // Types are registered and the content root is set before the template is loaded, because the
  // load depends on both.
  AssetManagerTest() {
    RegisterGameTypes();
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/menus");
    prefab = engine::Assets::Load<engine::Prefab>("templates/CurrencyUI.template.json");
  }
  // The root is global, so it is put back for the tests that follow.
  ~AssetManagerTest() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  engine::World world;
  engine::Prefab* prefab = nullptr;
  std::shared_ptr<engine::Sprite> icon = std::make_shared<engine::Sprite>(nullptr, engine::Rect());
  std::shared_ptr<engine::Sprite> other = std::make_shared<engine::Sprite>(nullptr, engine::Rect());
};

TEST_F(AssetManagerTest, LooksUpEachKindByItsExactKey) {
  ASSERT_TRUE(prefab);
  AssetManager registry;
  registry.spriteData = {{"CurrencyUI", icon}};
  registry.prefabData = {{"CurrencyUI", prefab}};
  registry.Initialize();
  EXPECT_EQ(registry.GetPrefab("CurrencyUI"), prefab);
  EXPECT_EQ(registry.GetSprite("CurrencyUI"), icon);  // the kinds are separate
  // Keys match exactly: another case, a trailing space, an unknown name and an empty key each give
  // null, with no fallback.
  for (const char* key : {"currencyui", "CurrencyUI ", "Coin", ""}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(registry.GetPrefab(key), nullptr);
    EXPECT_EQ(registry.GetSprite(key), nullptr);
    EXPECT_EQ(registry.GetMaterial(key), nullptr);
    EXPECT_EQ(registry.GetTexture2D(key), nullptr);
  }
}

TEST_F(AssetManagerTest, ARepeatedKeyKeepsTheFirstEntryAndNamesTheKey) {
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  AssetManager registry;
  registry.spriteData = {{"Coin", icon}, {"Coin", other}};
  registry.Initialize();
  EXPECT_EQ(registry.GetSprite("Coin"), icon);
  // The later entry is dropped with a single log line that names the list and the key.
  EXPECT_EQ(log.Count("spriteData repeats the key \"Coin\""), 1);
  engine::Debug::SetStderr(true);
}

TEST_F(AssetManagerTest, TheRegistryIsReadFromItsDataAsset) {
  auto* registry = engine::Assets::Load<AssetManager>("data/Assets.asset.json");
  ASSERT_TRUE(registry);
  registry->Initialize();
  // Pointer equality shows that the data asset refers to the same loaded template that the fixture
  // holds, not to a second copy.
  EXPECT_EQ(registry->GetPrefab("CurrencyUI"), prefab);
}

// A variable that counts its refreshes.
class CountingVariable : public ScriptableVariable {
 public:
  void GetFromRemote() override { ++refreshes; }
  int refreshes = 0;
};

class RemoteConfigGetterTest : public HubFixture {};

TEST_F(RemoteConfigGetterTest, RefreshesEveryVariableAtInitialiseAndAtEachLevelLoad) {
  hub->Initialize();
  CountingVariable first, second;
  auto* getter = world.CreateObject("Remote")->AddComponent<RemoteConfigGetter>();
  // The getter holds plain pointers to variables owned by this test.
  getter->variables = {&first, &second};
  getter->Initialize();
  EXPECT_EQ(first.refreshes, 1);
  // The refresh must work without event arguments, as none are passed here.
  bus().InvokeEvent(EventTypes::LevelLoaded, nullptr);
  EXPECT_EQ(first.refreshes, 2);
  EXPECT_EQ(second.refreshes, 2);
}

}  // namespace
}  // namespace Vandrel::Testing
