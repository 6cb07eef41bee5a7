/*
 * Checks a preference store that copies declared values from PlayerPrefs into a cache at
 * Initialize and afterwards reads from that cache. The fixture declares one preference of each
 * type, and the tests compare the store's answers with what PlayerPrefs holds. Setters update both
 * sides, while a direct PlayerPrefs write reaches the cache only through another Initialize.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/PlayerPrefsManager.h"

namespace Vandrel::Managers {
namespace {

class PlayerPrefsManagerTest : public ::testing::Test {
 protected:
  PlayerPrefsManagerTest() {
    engine::PlayerPrefs::Uninstall();
    store.IntPrefs.resize(1);
    store.IntPrefs[0].PrefName = "int1";
    store.IntPrefs[0].DefaultValue = 3;
    store.FloatPrefs.resize(1);
    store.FloatPrefs[0].PrefName = "float1";
    store.StringPrefs.resize(1);
    // The name is not "string1", which leaves PrefStringID::string1 without a declaration for the
    // unknown-id test.
    store.StringPrefs[0].PrefName = "other";
    store.StringPrefs[0].DefaultValue = "x";
  }
  ~PlayerPrefsManagerTest() override {
    // The destructor body runs before the member store is destroyed, so Instance is cleared while
    // the object it points to still exists.
    PlayerPrefsManager::Instance.reset();
    engine::PlayerPrefs::Uninstall();
  }
  PlayerPrefsManager store;
};

TEST_F(PlayerPrefsManagerTest, InitializeLoadsDefaultsOrSavedValuesAndWritesThemBack) {
  store.Initialize();
  EXPECT_EQ(store.GetInt(PrefIntID::int1), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("int1"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString("other"), "x");
  engine::PlayerPrefs::SetInt("int1", 7);
  // A second Initialize finds the saved 7 and prefers it to the default of 3.
  store.Initialize();
  EXPECT_EQ(store.GetInt(PrefIntID::int1), 7);
  EXPECT_EQ(PlayerPrefsManager::Instance.get(), &store);
}

TEST_F(PlayerPrefsManagerTest, SetCachesAndSavesAtOnce) {
  store.Initialize();
  store.SetFloat(PrefFloatID::float1, 2.5f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("float1"), 2.5f);
  engine::PlayerPrefs::SetFloat("float1", 9);  // the cache is not re-read
  EXPECT_FLOAT_EQ(store.GetFloat(PrefFloatID::float1), 2.5f);
}

TEST_F(PlayerPrefsManagerTest, UnknownIdIsLoggedReadsTheDefaultAndSavesNothing) {
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  store.Initialize();
  store.SetString(PrefStringID::string1, "lost");
  EXPECT_EQ(store.GetString(PrefStringID::string1), "");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("string1"));
  EXPECT_TRUE(log.Contains("no declared preference 'string1'"));
  engine::Debug::SetStderr(true);
}

}  // namespace
}  // namespace Vandrel::Managers
