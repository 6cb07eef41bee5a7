/*
 * Tests the store against real database files in a temporary folder. Stores opened by one test
 * share that folder's file, so a typical test sets values, closes the store by ending a scope, and
 * reopens it to tell what reached the file from what was in memory. Other tests kill a writing
 * process, wait for the checkpointer, or put a damaged file in the database's place. They expect
 * that file to be moved aside unchanged, with its companions, and a fresh store to work.
 */
#include "engine/prefs/PrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/prefs/BrokenDatabase.h"
#include "engine/prefs/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Reads a key with the getter of `kind`, with a default no case below uses as a value.
PrefValue ReadAs(const PrefsStore& store, const std::string& key, PrefKind kind) {
  switch (kind) {
    case PrefKind::kInt:
      return store.GetInt(key, -12345);
    case PrefKind::kFloat:
      return store.GetFloat(key, -12345.0f);
    case PrefKind::kString:
      return store.GetString(key, "<default>");
  }
  return {};
}

// Equal values; reals compare by bits so NaN equals NaN and nothing is rounded.
bool Same(const PrefValue& a, const PrefValue& b) {
  // Values of different kinds are never the same. This check also ensures that b holds a float
  // when it is fetched as one below.
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    float y = std::get<float>(b);
    // Comparing bytes tells 0.0 from -0.0, which == would not, and two NaNs match whatever their
    // bits.
    return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

// Runs SQL on a database file directly, as a damaged or foreign file would have it.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  // The message is streamed on failure only. On success it stays null, which sqlite3_free accepts.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
  sqlite3_free(message);
  sqlite3_close(db);
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  // Many of these tests provoke log lines on purpose, so they are kept off the error output until
  // the test ends.
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override { Debug::SetStderr(true); }

  std::unique_ptr<PrefsStore> OpenStore() {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder_.Path());
    // ASSERT_NE returns without a value and cannot be used in a function that returns one. Tests
    // that must stop on a null store assert it themselves.
    EXPECT_NE(store, nullptr);
    return store;
  }
  std::string DatabasePath() const { return folder_ / PrefsStore::kFileName; }
  // Sets 20 values and waits for the checkpointer to fold them into the file, which then
  // holds them alone.
  void CheckpointAfterWrites(bool idleFirst);

  // GoogleTest builds a new fixture for each test, so each one starts with its own folder.
  TempFolder folder_;
};

struct ValueCase {
  std::string key;
  PrefValue value;
};

const std::vector<ValueCase>& ValueCases() {
  // The values sit at the edges of each kind: both int limits, a float below the normal range,
  // infinities, NaN and a tenth that binary cannot hold exactly. The s suffix keeps the nul inside
  // its string: "before\0after" has 12 characters and would otherwise end after 6.
  static const std::vector<ValueCase> cases = {
      {"int zero", 0},
      {"int negative", -1},
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"float half", 2.5f},
      {"float tenth", 0.1f},
      {"float denormal", -1e-40f},
      {"float huge", 3.4e38f},
      {"float infinity", std::numeric_limits<float>::infinity()},
      {"float minus infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"string empty", ""s},
      {"string level list", R"({"levels":[0,1,2]})"s},
      {"string unicode", "Fähre ⛴ 渡し舟 🚗"s},
      {"string with nul", "before\0after"s},
      {"string long", std::string(100000, 'x')},
  };
  return cases;
}

TEST_F(PrefsStoreTest, EveryKindRoundTripsInMemoryAndAfterReopen) {
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    for (const ValueCase& c : ValueCases()) {
      // The value's own type picks the setter. For each type just one of the branches is compiled
      // in, so every instantiation has a single return.
      bool saved = std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return store->SetInt(c.key, v);
            if constexpr (std::is_same_v<T, float>) return store->SetFloat(c.key, v);
            if constexpr (std::is_same_v<T, std::string>) return store->SetString(c.key, v);
          },
          c.value);
      EXPECT_TRUE(saved) << c.key;
      EXPECT_TRUE(Same(ReadAs(*store, c.key, KindOf(c.value)), c.value)) << c.key;
    }
  }
  std::unique_ptr<PrefsStore> reopened = OpenStore();
  // Equal counts show that no key was lost, merged with another or added.
  EXPECT_EQ(reopened->Keys().size(), ValueCases().size());
  for (const ValueCase& c : ValueCases()) {
    EXPECT_TRUE(Same(ReadAs(*reopened, c.key, KindOf(c.value)), c.value)) << c.key;
  }
}

TEST_F(PrefsStoreTest, MissingKeyGivesTheDefaultOfEachGetter) {
  std::unique_ptr<PrefsStore> store = OpenStore();
  EXPECT_EQ(store->GetInt("VibrationState"), 0);
  EXPECT_EQ(store->GetInt("VibrationState", 1), 1);
  EXPECT_EQ(store->GetFloat("Price"), 0.0f);
  EXPECT_EQ(store->GetFloat("Price", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("LevelList"), "");
  EXPECT_EQ(store->GetString("LevelList", "none"), "none");
  EXPECT_FALSE(store->HasKey("VibrationState"));
}

TEST_F(PrefsStoreTest, WrongKindReadGivesTheDefaultAlsoAfterReopen) {
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.0f);
    store->SetString("string", "7");
  }
  std::unique_ptr<PrefsStore> store = OpenStore();
  // Kinds are not converted into each other: the string "7" does not read as the integer 7, and
  // the float 2.0 does not read as 2.
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetInt("string", -1), -1);
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "d"), "d");
  EXPECT_EQ(store->GetString("float", "d"), "d");
  EXPECT_EQ(store->GetInt("int"), 5);
  EXPECT_EQ(store->GetFloat("float"), 2.0f);
  EXPECT_EQ(store->GetString("string"), "7");
}

TEST_F(PrefsStoreTest, OverwriteReplacesValueAndKind) {
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    store->SetInt("Currency0", 10);
    store->SetInt("Currency0", 20);
    EXPECT_EQ(store->GetInt("Currency0"), 20);
    store->SetInt("Port 1", 1);
    // A key has one value of one kind. Setting the float removes the integer 1, so GetInt falls
    // back to its default from here on, also after reopening.
    store->SetFloat("Port 1", 1.5f);
    EXPECT_EQ(store->GetInt("Port 1", -1), -1);
    EXPECT_EQ(store->GetFloat("Port 1"), 1.5f);
  }
  std::unique_ptr<PrefsStore> store = OpenStore();
  EXPECT_EQ(store->GetInt("Currency0"), 20);
  EXPECT_EQ(store->GetInt("Port 1", -1), -1);
  EXPECT_EQ(store->GetFloat("Port 1"), 1.5f);
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Currency0", "Port 1"}));
}

TEST_F(PrefsStoreTest, HasKeyDeleteKeyAndDeleteAllReachTheFile) {
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->DeleteKey("b"));
    EXPECT_FALSE(store->HasKey("b"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store->DeleteKey("never saved"));
  }
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Keys().empty());
    // Finding this key alone after reopening shows both that the deletion reached the file and
    // that the store could still write after it.
    store->SetInt("after", 1);
  }
  std::unique_ptr<PrefsStore> store = OpenStore();
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"after"});
}

TEST_F(PrefsStoreTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
  // Besides quotes and SQL fragments, the list has parameter markers, an empty key and a key with
  // a nul in it. The keys must reach the database as data and at full length.
  const std::vector<std::string> keys = {
      "a'; DROP TABLE prefs;--",
      "Robert'); DELETE FROM prefs WHERE ('1'='1",
      "\"double\" and 'single' quotes",
      "%_* wildcards ? ?1 :name @x $y",
      "",
      "Hafen ⚓ 1",
      "key\0with nul"s,
  };
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    // Each value is built from its key, so a value stored under the wrong key would be noticed.
    for (const std::string& key : keys) store->SetString(key, key + "'); --");
  }
  std::unique_ptr<PrefsStore> store = OpenStore();
  std::vector<std::string> sorted = keys;
  // Sorting strings compares their bytes, which is the order the store must return too.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(store->Keys(), sorted);
  for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), key + "'); --") << key;
}

TEST_F(PrefsStoreTest, KeysAreSortedAndDumpShowsKindAndText) {
  std::unique_ptr<PrefsStore> store = OpenStore();
  store->SetString("c", "x y");
  store->SetInt("b", -3);
  store->SetFloat("a", 0.1f);
  store->SetInt("B", 1);
  // "B" comes before "a" because capitals have lower byte values.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"B", "a", "b", "c"}));
  // The float shows as "0.1" although its exact value is about 0.1000000015, so the dump must not
  // print the extra digits.
  EXPECT_EQ(store->Dump(), (std::vector<PrefEntry>{{"B", PrefKind::kInt, "1"},
                                                   {"a", PrefKind::kFloat, "0.1"},
                                                   {"b", PrefKind::kInt, "-3"},
                                                   {"c", PrefKind::kString, "x y"}}));
}

TEST_F(PrefsStoreTest, CreatesAMissingDataFolder) {
  // Neither "one" nor "two" exists yet, so both levels have to be created.
  std::string nested = folder_ / "one/two";
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(nested);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Path(), nested + "/prefs.sqlite3");
  EXPECT_TRUE(std::filesystem::is_regular_file(store->Path()));
}

TEST_F(PrefsStoreTest, ValuesSetJustBeforeSigkillAreThereAfterReopen) {
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child leaves through _exit on every failure, which skips destructors and exit handlers.
    // Otherwise it could run the parent's cleanup, including that of the shared folder. The
    // different exit codes tell which step failed.
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder_.Path());
    if (!store) _exit(3);
    for (int i = 0; i < 100; ++i) {
      if (!store->SetInt("Delivery", i)) _exit(4);
    }
    if (!store->SetString("LevelList", R"({"levels":[2,0,1]})")) _exit(5);
    if (!store->SetFloat("FerryPrice", 12.5f)) _exit(6);
    // SIGKILL cannot be caught, so nothing is closed or flushed here. What the parent finds is
    // what the setters had handed to the system before they returned. This covers the death of the
    // process and not a power failure.
    kill(getpid(), SIGKILL);
    _exit(7);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Stops the test if the child left through one of its exit codes instead of dying by the signal.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  std::unique_ptr<PrefsStore> store = OpenStore();
  // The loop ran from 0 to 99, so even its last write must be there.
  EXPECT_EQ(store->GetInt("Delivery"), 99);
  EXPECT_EQ(store->GetString("LevelList"), R"({"levels":[2,0,1]})");
  EXPECT_EQ(store->GetFloat("FerryPrice"), 12.5f);
}

// The write-ahead log is copied back into the file by the store's checkpointer once writes
// pause: the file on its own, without its log, then holds what was set.
// Writes that come at once, and writes that come after the store has sat idle (its
// checkpointer asleep, waiting for the first one).
TEST_F(PrefsStoreTest, CheckpointerCopiesTheLogIntoTheFileWhenWritesPause) {
  for (bool idleFirst : {false, true}) {
    // Adds the value of idleFirst to any failure reported from the helper.
    SCOPED_TRACE(idleFirst);
    CheckpointAfterWrites(idleFirst);
  }
}

void PrefsStoreTest::CheckpointAfterWrites(bool idleFirst) {
  std::unique_ptr<PrefsStore> store = OpenStore();
  if (idleFirst) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Read before the writes, because a checkpoint may already be done by the time the waiting
  // starts.
  const std::int64_t before = store->checkpoints();
  // Both rounds write the same keys to the same file. The second adds 100, so Coins19 goes from 19
  // to 119 and a value left from the first round cannot pass for a new one.
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(store->SetInt("Coins" + std::to_string(i), i + (idleFirst ? 100 : 0)));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls for at most five seconds, so a quick checkpoint ends the wait early and a missing one
  // fails the assertion below.
  while (store->checkpoints() == before && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(store->checkpoints(), before);
  TempFolder copy;
  // Only the database file is copied, without its log, and while the store is still open. The
  // values in the copy therefore cannot come from the log or from work done on closing.
  std::filesystem::copy_file(DatabasePath(), copy / PrefsStore::kFileName);
  std::unique_ptr<PrefsStore> alone = PrefsStore::Open(copy.Path());
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->GetInt("Coins19", -1), idleFirst ? 119 : 19);
}

TEST_F(PrefsStoreTest, EmptyFileIsANewDatabaseAndNothingIsMovedAside) {
  // SQLite treats a file of zero length as an empty database, so it must not be taken for a broken
  // one.
  WriteBytes(DatabasePath(), "");
  LogCapture log;
  std::unique_ptr<PrefsStore> store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->SetInt("Level", 1));
  EXPECT_TRUE(log.Lines().empty());
  for (const std::string& name : folder_.Entries())
    EXPECT_EQ(name.find("broken"), std::string::npos);
}

TEST_F(PrefsStoreTest, UnreadableRowIsLoggedAndSkippedAndDeleteKeyRemovesIt) {
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // SQL is run on it.
  OpenStore()->SetInt("good", 1);
  // Each row is wrong in its own way: an unknown kind, text where an integer belongs, and
  // 4294967296, which is 2 to the power of 32 and would become 0 if cut to 32 bits.
  RunSql(DatabasePath(),
         "INSERT INTO prefs VALUES('bad kind', 'colour', 1);"
         "INSERT INTO prefs VALUES('text as int', 'int', 'seven');"
         "INSERT INTO prefs VALUES('too big', 'int', 4294967296);");
  {
    LogCapture log;
    std::unique_ptr<PrefsStore> store = OpenStore();
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"good"});
    EXPECT_EQ(log.Count("has an unreadable value"), 3);
    EXPECT_TRUE(log.Contains("'text as int'"));
    EXPECT_TRUE(log.Contains(DatabasePath()));
    // The key is not among the loaded ones, so the deletion has to reach the file even though
    // memory has nothing to remove.
    store->DeleteKey("bad kind");
  }
  LogCapture log;
  std::unique_ptr<PrefsStore> store = OpenStore();
  // One of the three bad rows is gone. The other two are still in the file and are logged at each
  // opening.
  EXPECT_EQ(log.Count("has an unreadable value"), 2);
  EXPECT_FALSE(log.Contains("'bad kind'"));
  EXPECT_EQ(store->GetInt("good"), 1);
}

// A file in the database's place that is not a usable database of ours.
struct BrokenCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.name;
}

std::string PseudoRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  unsigned state = 12345;
  for (char& byte : bytes) {
    // A linear congruential generator with a fixed seed gives the same bytes in every run.
    // Unsigned arithmetic wraps around by definition, and the top byte is used because the low
    // bits of such a generator repeat quickly.
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

void MakeTruncatedDatabase(const std::string& path) {
  {
    std::unique_ptr<PrefsStore> store =
        PrefsStore::Open(std::filesystem::path(path).parent_path().string());
    // 300 values of 200 characters are 60000 bytes, enough to spread over many database pages.
    for (int i = 0; i < 300; ++i)
      store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  // The values may still be in the log alone, so they are folded into the file first. Cutting the
  // file then removes real data.
  RunSql(path, "PRAGMA wal_checkpoint(TRUNCATE);");  // the store leaves its log beside the file
  // The first half keeps the SQLite header, so the start of the file still looks right while later
  // pages are missing.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// The cases run from a file that is not SQLite at all to a sound database whose prefs table has
// other columns. The header is 16 bytes with its nul, so with 8176 more the garbage file has 8192.
const BrokenCase kBrokenCases[] = {
    {"Text", [](const std::string& p) { WriteBytes(p, std::string(2000, 't')); }},
    {"RandomBytes", [](const std::string& p) { WriteBytes(p, PseudoRandomBytes(8192)); }},
    {"SqliteHeaderThenGarbage",
     [](const std::string& p) { WriteBytes(p, "SQLite format 3\0"s + PseudoRandomBytes(8176)); }},
    {"TruncatedDatabase", MakeTruncatedDatabase},
    {"ForeignTableNamedPrefs",
     [](const std::string& p) {
       RunSql(p, "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1);");
     }},
};

// The base fixture is already a Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class BrokenDatabaseFileTest : public PrefsStoreTest,
                               public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDatabaseFileTest, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
  GetParam().make(DatabasePath());
  // Read before the store is opened, as the moved file must have exactly these bytes.
  const std::string original = ReadBytes(DatabasePath());
  LogCapture log;
  {
    std::unique_ptr<PrefsStore> store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_TRUE(store->SetInt("Level", 4));
  }

  std::vector<std::string> broken;
  for (const std::string& name : folder_.Entries()) {
    if (name.find(".broken-") != std::string::npos) broken.push_back(name);
  }
  ASSERT_EQ(broken.size(), 1u) << ::testing::PrintToString(folder_.Entries());
  // The name ends in a date of eight digits and a time of six.
  EXPECT_THAT(broken[0], ::testing::MatchesRegex(R"(prefs\.sqlite3\.broken-[0-9]{8}-[0-9]{6})"));
  // A plain comparison in EXPECT_TRUE keeps kilobytes of binary data out of a failure message.
  EXPECT_TRUE(ReadBytes(folder_ / broken[0]) == original)
      << "the broken file must be kept as it was";

  ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
  // The space after the path makes sure the original name is matched, as the moved name starts
  // with the same characters but goes on with ".broken-".
  EXPECT_NE(log.Lines()[0].find(DatabasePath() + " "), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(folder_ / broken[0]), std::string::npos) << log.Lines()[0];

  std::unique_ptr<PrefsStore> reopened = OpenStore();
  EXPECT_EQ(reopened->GetInt("Level"), 4);
  // The fresh database is accepted on reopening, so no second line is logged.
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDatabaseFileTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, FolderInTheDatabasesPlaceIsMovedAside) {
  std::filesystem::create_directory(DatabasePath());
  // The file inside shows that the folder is renamed with its contents and not emptied or
  // replaced.
  WriteBytes(DatabasePath() + "/inside", "kept");
  LogCapture log;
  std::unique_ptr<PrefsStore> store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->SetInt("Level", 1));
  EXPECT_EQ(log.Count("moved it aside"), 1);
  std::vector<std::string> entries = folder_.Entries();
  auto moved = std::find_if(entries.begin(), entries.end(),
                            [](const std::string& n) { return n.find(".broken-") != n.npos; });
  ASSERT_NE(moved, entries.end());
  EXPECT_EQ(ReadBytes(folder_ / (*moved + "/inside")), "kept");
}

TEST_F(PrefsStoreTest, BrokenDatabaseTakesItsWalAndShmFilesAlong) {
  WriteBytes(DatabasePath(), "not a database");
  // SQLite finds these companions by name. Left behind, they would sit beside the fresh database
  // as if they were its own, and the moved file would have lost its log.
  WriteBytes(DatabasePath() + "-wal", "old log");
  WriteBytes(DatabasePath() + "-shm", "old index");
  LogCapture log;
  ASSERT_NE(OpenStore(), nullptr);
  std::vector<std::string> entries = folder_.Entries();
  auto moved = std::find_if(entries.begin(), entries.end(),
                            [](const std::string& n) { return n.find(".broken-") != n.npos; });
  ASSERT_NE(moved, entries.end());
  EXPECT_EQ(ReadBytes(folder_ / *moved), "not a database");
  EXPECT_EQ(ReadBytes(folder_ / (*moved + "-wal")), "old log");
  EXPECT_EQ(ReadBytes(folder_ / (*moved + "-shm")), "old index");
  EXPECT_EQ(log.Count("moved it aside"), 1);
}

// A database of something else whose last writes are still in its write-ahead log: the check
// must not fold the log into the file or delete it before both are moved aside.
TEST_F(PrefsStoreTest, BrokenDatabaseIsMovedAsideWithItsLogUnfolded) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &db), SQLITE_OK);
  // Closing the last connection normally folds the log into the file and deletes it. This option
  // and the automatic checkpoint limit of 0 below keep the writes in the log.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                         "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // Both files are read before the store sees them, so any folding during the check would change
  // the comparison.
  const std::string file = ReadBytes(DatabasePath());
  const std::string log = ReadBytes(DatabasePath() + "-wal");
  ASSERT_FALSE(log.empty()) << "the fixture keeps its writes in the log";

  ASSERT_NE(OpenStore(), nullptr);
  std::vector<std::string> entries = folder_.Entries();
  auto moved = std::find_if(entries.begin(), entries.end(),
                            [](const std::string& n) { return n.find(".broken-") != n.npos; });
  ASSERT_NE(moved, entries.end()) << ::testing::PrintToString(entries);
  EXPECT_TRUE(ReadBytes(folder_ / *moved) == file) << "the file is moved as it was found";
  EXPECT_TRUE(ReadBytes(folder_ / (*moved + "-wal")) == log) << "its log is moved unfolded";
  // The shared memory file is an index that SQLite can rebuild from the log, so its presence is
  // checked but not its bytes.
  EXPECT_TRUE(std::filesystem::exists(folder_ / (*moved + "-shm")));
}

class BrokenNameTest : public PrefsStoreTest {
 protected:
  void SetUp() override {
    PrefsStoreTest::SetUp();
    const char* zone = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    savedZone_ = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // The C library keeps its own record of the zone, so it has to be told to read TZ again after
    // each change.
    tzset();
  }
  void TearDown() override {
    if (savedZone_) {
      setenv("TZ", savedZone_->c_str(), 1);
    } else {
      // A variable that was not set is removed again, since an empty TZ would not mean the same as
      // none.
      unsetenv("TZ");
    }
    tzset();
    PrefsStoreTest::TearDown();
  }
  std::optional<std::string> savedZone_;
};

TEST_F(BrokenNameTest, StampedNameGetsACounterWhenItOrACompanionIsTaken) {
  const std::time_t at = 1709622489;  // 2024-03-05 07:08:09 UTC
  const std::string stamped = DatabasePath() + ".broken-20240305-070809";
  EXPECT_EQ(BrokenDatabase::FreeName(DatabasePath(), at), stamped);
  WriteBytes(stamped, "earlier");
  // The plain stamped name counts as the first, so the counter starts at 2.
  EXPECT_EQ(BrokenDatabase::FreeName(DatabasePath(), at), stamped + "-2");
  // The name ending in "-2" is itself free, but its log's name is taken. Moving a database there
  // with its log would collide, so the whole name is passed over and "-3" is next.
  WriteBytes(stamped + "-2-wal", "earlier log");
  EXPECT_EQ(BrokenDatabase::FreeName(DatabasePath(), at), stamped + "-3");

  WriteBytes(DatabasePath(), "garbage");
  std::string movedTo, error;
  // The move picks its name by the same rule, and the earlier broken file must keep its contents.
  ASSERT_TRUE(BrokenDatabase::MoveAside(DatabasePath(), at, movedTo, error)) << error;
  EXPECT_EQ(movedTo, stamped + "-3");
  EXPECT_EQ(ReadBytes(stamped), "earlier");
  EXPECT_EQ(ReadBytes(stamped + "-3"), "garbage");
  EXPECT_FALSE(std::filesystem::exists(DatabasePath()));
}

TEST(PrefsStoreInMemoryTest, KeepsValuesWithoutAFile) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->Path(), "");
  EXPECT_TRUE(store->SetInt("Level", 2));
  // As in a store with a file, setting another kind replaces the integer, so GetInt below gives
  // its default.
  EXPECT_TRUE(store->SetFloat("Level", 2.5f));
  EXPECT_EQ(store->GetInt("Level", -1), -1);
  EXPECT_EQ(store->GetFloat("Level"), 2.5f);
  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("Level"));
}

}  // namespace
}  // namespace engine
