/*
 * Drives the static PlayerPrefs calls in both of their states: with no store installed, where
 * values live in memory, and with a store opened on a temporary folder, where they reach its file.
 * Installing and uninstalling switch between the two.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/TempFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The store behind the static calls outlives a test, so without this the values of one test
  // would be seen by the next.
  void TearDown() override { PlayerPrefs::Uninstall(); }
};

TEST_F(PlayerPrefsTest, WithoutAnInstalledStoreValuesLiveInMemory) {
  EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
  PlayerPrefs::SetInt("Level", 3);
  PlayerPrefs::SetFloat("upgradePrice", 12.5f);
  PlayerPrefs::SetString("LevelList", R"({"levels":[0]})");
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("upgradePrice"), 12.5f);
  EXPECT_EQ(PlayerPrefs::GetString("LevelList"), R"({"levels":[0]})");
  EXPECT_EQ(PlayerPrefs::GetInt("MusicState", 1), 1);
  // Keys come back in byte order and not in the order they were set, so capitals sort before small
  // letters.
  EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Level", "LevelList", "upgradePrice"}));
  EXPECT_TRUE(PlayerPrefs::DeleteKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, UninstallLeavesAFreshEmptyStore) {
  PlayerPrefs::SetInt("RouteTut", 2);
  PlayerPrefs::Uninstall();
  EXPECT_FALSE(PlayerPrefs::HasKey("RouteTut"));
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, InstalledStoreSavesToItsFile) {
  TempFolder folder;
  PlayerPrefs::Install(PrefsStore::Open(folder.Path()));
  ASSERT_TRUE(PlayerPrefs::Store().IsPersistent());
  PlayerPrefs::SetInt("Port 2", 1);
  PlayerPrefs::SetString("LevelList", R"({"levels":[]})");
  EXPECT_EQ(PlayerPrefs::Dump(),
            (std::vector<PrefEntry>{{"LevelList", PrefKind::kString, R"({"levels":[]})"},
                                    {"Port 2", PrefKind::kInt, "1"}}));
  PlayerPrefs::Uninstall();

  // A second store on the same folder shows that the values came from the file and not from
  // memory.
  std::unique_ptr<PrefsStore> reopened = PrefsStore::Open(folder.Path());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("Port 2"), 1);
  EXPECT_TRUE(PlayerPrefs::DeleteAll());
  EXPECT_TRUE(reopened->HasKey("Port 2")) << "the uninstalled store's file is no longer reached";
}

}  // namespace
}  // namespace engine
