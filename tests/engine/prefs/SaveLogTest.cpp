#include "engine/prefs/SaveLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempFolder.h"
#include "support/ScopedEnv.h"

namespace engine {
namespace {

std::vector<nlohmann::json> Lines(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Each change of a store kept in a file is announced before it is written and confirmed
// after, in the order made; keys and strings of any bytes come back as they were.
TEST(SaveLogTest, AStoreInAFileJournalsEveryChangeAroundItsWrite) {
  TempFolder folder;
  const std::string journal = folder / "saves.jsonl";
  testsupport::ScopedEnv variable(SaveLog::kVariable, journal);
  {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder / "data");
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("Currency0", 40);
    store->SetFloat("DeliveryPrice", 12.5f);
    store->SetString("Port \"1\"\n", "{\"levels\":[0]}\nline");
    store->DeleteKey("Currency0");
    store->DeleteAll();
  }
  const nlohmann::json saved = {{"saved", true}};
  const std::vector<nlohmann::json> expected = {
      {{"set", "Currency0"}, {"kind", "int"}, {"value", "40"}},
      saved,
      {{"set", "DeliveryPrice"}, {"kind", "float"}, {"value", "12.5"}},
      saved,
      {{"set", "Port \"1\"\n"}, {"kind", "string"}, {"value", "{\"levels\":[0]}\nline"}},
      saved,
      {{"delete", "Currency0"}},
      saved,
      {{"deleteAll", true}},
      saved,
  };
  EXPECT_EQ(Lines(journal), expected);
}

// The journal is appended to across runs, and stays empty for a store kept only in memory.
TEST(SaveLogTest, RunsAppendAndAStoreInMemoryWritesNothing) {
  TempFolder folder;
  const std::string journal = folder / "saves.jsonl";
  testsupport::ScopedEnv variable(SaveLog::kVariable, journal);
  PrefsStore::OpenInMemory()->SetInt("Level", 3);
  EXPECT_FALSE(std::ifstream(journal).good());
  for (int run = 1; run <= 2; ++run) PrefsStore::Open(folder / "data")->SetInt("Level", run);
  ASSERT_EQ(Lines(journal).size(), 4u);
  EXPECT_EQ(Lines(journal)[2]["value"], "2");
}

TEST(SaveLogTest, AJournalThatCannotBeOpenedLeavesTheStoreSaving) {
  TempFolder folder;
  Debug::SetStderr(false);
  testsupport::ScopedEnv variable(SaveLog::kVariable, folder / "missing/saves.jsonl");
  {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder / "data");
    EXPECT_TRUE(store->SetInt("Level", 1));
  }
  Debug::SetStderr(true);
  EXPECT_EQ(PrefsStore::Open(folder / "data")->GetInt("Level"), 1);
}

}  // namespace
}  // namespace engine
