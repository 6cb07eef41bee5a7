#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SaveJournal.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// How many times the game is killed: FERRYPORT_KILLS, else a short run for every test pass.
int Kills() {
  const char* set = std::getenv("FERRYPORT_KILLS");
  const int kills = set ? std::atoi(set) : 0;
  return kills > 0 ? kills : 10;
}

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The game played as its own process, headless, with its saves journaled.
class KillTest : public ::testing::Test {
 protected:
  KillTest() {
    char pattern[] = "/tmp/ferryport-kill-XXXXXX";
    folder = mkdtemp(pattern);
    data = folder + "/data";
    journal = folder + "/saves.jsonl";
  }
  ~KillTest() override {
    if (!HasFailure()) fs::remove_all(folder);
  }

  // Starts the game with `arguments` after its data folder; its output goes to `output`.
  pid_t Start(const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<std::string> words = {FERRYPORT_BINARY, "--headless", "--data-dir", data};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const pid_t child = fork();
    if (child != 0) return child;
    std::freopen(output.c_str(), "w", stdout);
    dup2(fileno(stdout), STDERR_FILENO);
    setenv("FERRYPORT_SAVE_LOG", journal.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Waits for the game; its exit code, or -signal when a signal ended it.
  static int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  // Checks the database as the next start finds it, on a copy so the check changes nothing:
  // SQLite's integrity check passes and it holds exactly what the journal says was saved.
  void CheckDatabase(const std::string& when) {
    const std::string copy = folder + "/copy";
    fs::remove_all(copy);
    fs::copy(data, copy);
    const std::string file = copy + "/" + engine::PrefsStore::kFileName;
    EXPECT_EQ(IntegrityCheck(file), "ok") << when;
    killtest::SaveJournal saves;
    std::string why;
    ASSERT_TRUE(saves.Read(journal, why)) << when << ": " << why;
    engine::Debug::SetStderr(false);
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(copy);
    engine::Debug::SetStderr(true);
    ASSERT_TRUE(store->IsPersistent()) << when;
    killtest::SavedValues held;
    for (const engine::PrefEntry& entry : store->Dump()) {
      held[entry.key] = {std::string(engine::KindName(entry.kind)), entry.value};
    }
    store.reset();
    const std::optional<killtest::SavedValues> alsoPending = saves.withPending();
    EXPECT_TRUE(held == saves.confirmed() || (alsoPending && held == *alsoPending))
        << when << ": the database holds " << Describe(held) << " but the journal confirmed "
        << Describe(saves.confirmed());
    if (saves.pending()) ++killedMidSave;
    fs::remove_all(copy);
  }

  static std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
          sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      } else {
        result = sqlite3_errmsg(db);
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
  }

  static std::string Describe(const killtest::SavedValues& values) {
    std::string text;
    for (const auto& [key, saved] : values) text += key + "=" + saved.second + " ";
    return "{ " + text + "}";
  }

  // No start of the game found its database unusable or moved it aside.
  void CheckStartReadTheDatabase(const std::string& output, const std::string& when) {
    const std::string log = ReadAll(output);
    EXPECT_EQ(log.find("Saved preferences database"), std::string::npos) << when << ":\n" << log;
    EXPECT_EQ(log.find("Cannot use saved preferences"), std::string::npos) << when << ":\n" << log;
    for (const auto& entry : fs::directory_iterator(data)) {
      EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << when;
    }
  }

  std::string folder, data, journal;
  int killedMidSave = 0;
};

// The game plays the road (a car onto the first ferry, the ferry across) and then the debug
// keys' coins and deliveries, saving all the while; it is killed at a random moment, again
// and again, each start going on from what the last one saved.
TEST_F(KillTest, EveryKillLeavesASoundDatabaseHoldingEverySaveAndTheGameGoesOn) {
  const std::string road = folder + "/play.replay";
  {
    std::ofstream replay(road);
    replay << ReadAll(std::string(FERRYPORT_TEST_FIXTURES) + "/road.replay")
           << "# Then the debug keys, over and over: 100 coins and one delivery.\n";
    for (int i = 0; i < 150; ++i) replay << "key a\nwait 0.05\nkey b\nwait 0.05\n";
  }
  const std::vector<std::string> play = {"--debug", "--replay", road};
  // How long a whole run takes here, so the kills fall anywhere in it.
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(Wait(Start(play, folder + "/whole.txt")), 0) << ReadAll(folder + "/whole.txt");
  const double whole =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  CheckDatabase("after a whole run");
  std::mt19937 random(20261227u);
  std::uniform_real_distribution<double> moment(0.0, whole);
  int killed = 0, finished = 0;
  while (killed < Kills() && !HasFatalFailure()) {
    const std::string output = folder + "/run.txt";
    const std::string when = "kill " + std::to_string(killed + 1);
    const pid_t child = Start(play, output);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    ::kill(child, SIGKILL);
    const int code = Wait(child);
    if (code == -SIGKILL) {
      ++killed;
    } else {
      ++finished;
      ASSERT_EQ(code, 0) << when << " ended by itself:\n" << ReadAll(output);
    }
    CheckStartReadTheDatabase(output, when);
    CheckDatabase(when);
    ASSERT_LT(finished, Kills()) << "the runs end before the kills come";
  }
  // The next start plays on from what was saved: its balance is the saved one.
  const std::string dump = folder + "/dump.json", output = folder + "/last.txt";
  ASSERT_EQ(Wait(Start({"--frames", "120", "--dump", dump}, output)), 0) << ReadAll(output);
  CheckStartReadTheDatabase(output, "the last start");
  const nlohmann::json state = nlohmann::json::parse(ReadAll(dump));
  EXPECT_EQ(state["currencies"][0], state["prefs"].value("Currency0", 0));
  killtest::SaveJournal saves;
  std::string why;
  ASSERT_TRUE(saves.Read(journal, why)) << why;
  EXPECT_GT(saves.confirmed().count("FerryDelever"), 0u) << "no run got the ferry across";
  std::printf(
      "kill: %d kills survived (%d during a save), %d runs ended first; a whole run "
      "takes %.2f s, %d saves journaled\n",
      killed, killedMidSave, finished, whole, saves.changes());
}

}  // namespace
