/*
 * Opens the store where the file system or another connection obstructs it, and checks both what
 * the store offers and what is left on disk. The parameterized test saves progress, lets a case
 * change the folder, takes a snapshot, opens the store as the player's user and compares the
 * folder with the snapshot. That user matters because root passes most permission checks. The
 * findings come back as JSON text, which the test then parses. The lock and link tests open the
 * store directly.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempFolder.h"
#include "support/FolderSnapshot.h"
#include "support/PlayerProcess.h"

// How the saved preferences behave when the machine, not the file, is in the way: links,
// permissions and locks. Each case keeps the player's file exactly as it was.
namespace engine {
namespace {

namespace fs = std::filesystem;

// Opens the store in `folder` and tells what it found: whether it saves to a file, the values
// it holds (as text) and the lines it logged; then checks that a set still reaches memory.
std::string OpenAndReport(const std::string& folder) {
  Debug::SetStderr(false);
  // The capture has to start before the store is opened, as the lines of interest are logged
  // during opening.
  LogCapture log;
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder);
  nlohmann::json report;
  report["opened"] = store != nullptr;
  // With no store the report ends here and has no other fields, so the test has to assert "opened"
  // before it reads them.
  if (!store) return report.dump();
  report["persistent"] = store->IsPersistent();
  report["values"] = nlohmann::json::object();
  for (const PrefEntry& entry : store->Dump()) report["values"][entry.key] = entry.value;
  // The lines are taken before the set below, so they cover the opening and the dump alone.
  report["log"] = log.Lines();
  store->SetInt("Level", 8);
  report["setReachesMemory"] = store->GetInt("Level") == 8;
  return report.dump();
}

// A saved database with some progress in it, closed cleanly.
void SaveProgress(const std::string& folder) {
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder);
  // A failed assertion leaves this helper only, and the calling test carries on.
  ASSERT_TRUE(store && store->IsPersistent());
  store->SetInt("Level", 7);
  store->SetString("LevelList", R"({"levels":[0]})");
}

struct AccessCase {
  const char* name;
  // Puts the folder (which holds the saved progress) in the case's state; false with `why`.
  std::function<bool(const std::string& folder, const std::string& file, std::string& why)> make;
  // False also covers the cases that remove the file: the store must then hold no values.
  bool progressReadable;  // the saved values can still be read
};

void PrintTo(const AccessCase& c, std::ostream* out) {
  *out << c.name;
}

bool Chmod(const std::string& path, mode_t mode, std::string& why) {
  if (chmod(path.c_str(), mode) == 0) return true;
  why = "chmod " + path + ": " + std::strerror(errno);
  return false;
}

// Each entry starts from a folder with saved progress and adds one obstacle. Mode 0 takes away all
// access to the file, 0444 leaves it readable but not writable, and 0555 lets a folder be listed
// and entered while nothing in it can be created, renamed or removed.
const AccessCase kAccessCases[] = {
    {"FileThePlayerCannotRead",
     [](const std::string& folder, const std::string& file, std::string& why) {
       return testsupport::GiveToPlayer(folder, why) && Chmod(file, 0, why);
     },
     false},
    {"FileThePlayerCannotWrite",
     [](const std::string& folder, const std::string& file, std::string& why) {
       return testsupport::GiveToPlayer(folder, why) && Chmod(file, 0444, why);
     },
     true},
    {"ReadOnlyFolder",
     [](const std::string& folder, const std::string& file, std::string& why) {
       // The folder's mode is the obstacle here, and the file keeps the mode it was saved with.
       return testsupport::GiveToPlayer(file, why) && Chmod(folder, 0555, why);
     },
     true},
    {"ReadOnlyFolderWithoutAFile",
     [](const std::string& folder, const std::string& file, std::string& why) {
       // The file has to go first, since an ordinary user cannot remove it once the folder is
       // read-only.
       fs::remove(file);
       return Chmod(folder, 0555, why);
     },
     false},
    {"LinkToAMissingFile",
     [](const std::string& folder, const std::string& file, std::string& why) {
       fs::remove(file);
       // Creating a file through this link would make gone.sqlite3 in the data folder, which has
       // to look the same afterwards.
       fs::create_symlink(folder + "/gone.sqlite3", file);
       return true;
     },
     false},
};

class PrefsAccessTest : public ::testing::TestWithParam<AccessCase> {};

TEST_P(PrefsAccessTest, GameRunsWithoutSavingAndLeavesTheFileAlone) {
  TempFolder root;
  // The data folder is one level down, so a case can change its mode without touching the
  // temporary folder around it.
  const std::string folder = root / "data";
  const std::string file = folder + "/" + PrefsStore::kFileName;
  fs::create_directory(folder);
  chmod(root.Path().c_str(), 0755);  // the player's user may reach the data folder
  Debug::SetStderr(false);
  SaveProgress(folder);
  Debug::SetStderr(true);
  std::string why;
  // A state that cannot be set up on this machine skips the case, as it says nothing about the
  // store.
  if (!GetParam().make(folder, file, why)) GTEST_SKIP() << why;
  // The snapshot comes after the case's own changes, so any later difference is due to opening the
  // store.
  const auto before = testsupport::FolderSnapshot(folder);

  std::optional<std::string> answer =
      testsupport::RunAsPlayer([&] { return OpenAndReport(folder); }, why);
  // Two cases leave the folder read-only. Write access is given back before the skip and the
  // assertions below, so the contents can be removed whichever way the test ends.
  chmod(folder.c_str(), 0755);
  if (!answer) GTEST_SKIP() << why;
  nlohmann::json report = nlohmann::json::parse(*answer);

  ASSERT_TRUE(report["opened"].get<bool>()) << "a store in memory stands in for the file";
  EXPECT_FALSE(report["persistent"].get<bool>());
  EXPECT_TRUE(report["setReachesMemory"].get<bool>());
  ASSERT_EQ(report["log"].size(), 1u) << report["log"].dump(1);
  const std::string line = report["log"][0];
  // The single line has to name the file and say that this run is not saved.
  EXPECT_NE(line.find(file), std::string::npos) << line;
  EXPECT_NE(line.find("not saved this run"), std::string::npos) << line;
  if (GetParam().progressReadable) {
    // The report carries the text form of each value, so the integer 7 is expected as "7".
    EXPECT_EQ(report["values"],
              nlohmann::json::parse(R"({"Level": "7", "LevelList": "{\"levels\":[0]}"})"));
  } else {
    EXPECT_EQ(report["values"], nlohmann::json::object());
  }
  EXPECT_EQ(testsupport::FolderSnapshot(folder), before)
      << "the player's files are left exactly as they were";
}

INSTANTIATE_TEST_SUITE_P(States, PrefsAccessTest, ::testing::ValuesIn(kAccessCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsLockTest, DatabaseLockedByAnotherCopyIsLeftAloneAndTheRunStaysInMemory) {
  TempFolder folder;
  const std::string file = folder / PrefsStore::kFileName;
  Debug::SetStderr(false);
  SaveProgress(folder.Path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In write-ahead log mode BEGIN EXCLUSIVE alone would still let others read. The exclusive
  // locking mode keeps them out altogether.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    // This scope closes the store while the lock is still held, so it gets no chance to save once
    // the file is free.
    LogCapture log;
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_NE(log.Lines()[0].find("not saved this run"), std::string::npos);
    EXPECT_TRUE(store->SetInt("Level", 9));
  }
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  // In exclusive locking mode the commit keeps the lock, and closing the connection is what
  // releases it for the reopening below.
  sqlite3_close(other);
  // A locked database is not a damaged one, so it must not be renamed as broken.
  for (const std::string& name : folder.Entries()) {
    EXPECT_EQ(name.find("broken"), std::string::npos) << name;
  }
  std::unique_ptr<PrefsStore> reopened = PrefsStore::Open(folder.Path());
  EXPECT_EQ(reopened->GetInt("Level"), 7) << "the locked run saved nothing over the file";
  Debug::SetStderr(true);
}

TEST(PrefsLinkTest, SaveBehindALinkIsReadAndWrittenThroughIt) {
  TempFolder folder;
  const std::string elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  Debug::SetStderr(false);
  SaveProgress(elsewhere);
  const std::string target = elsewhere + "/" + PrefsStore::kFileName;
  const std::string data = folder / "data";
  fs::create_directory(data);
  const std::string link = data + "/" + PrefsStore::kFileName;
  // The data folder holds just the link, while the database and its earlier progress are in the
  // other folder.
  fs::create_symlink(target, link);
  {
    LogCapture log;
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(data);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_TRUE(store->SetInt("Level", 8));
  }
  Debug::SetStderr(true);
  // Replacing the file by renaming a new one over it would have turned the link into a plain file.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), target);
  // Opening the other folder directly shows that the 8 reached the linked file itself.
  EXPECT_EQ(PrefsStore::Open(elsewhere)->GetInt("Level"), 8);
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
