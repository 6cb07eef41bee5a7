#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The first bytes of every SQLite database file.
constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes

// Layout of the one table. The kind column says which getter a value answers to, so a real
// saved under a key is never read back as an int. The value column has no declared type, so
// SQLite keeps each value exactly as bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Another running copy of the game may hold a write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

// Errors that say the file itself is bad, when the read-only check meets them. Anything else
// (locked, disk full, read-only, I/O, out of memory) is a passing state of the machine, and moving
// the player's file aside for it would hide their progress.
bool IsContentError(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_SCHEMA:
      return true;
    default:
      return false;
  }
}

// A file name as an SQLite URI ("file:" and the path with the characters a URI reserves
// escaped), so query parameters can follow it.
std::string FileUri(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// Reads up to `size` bytes from the start of a file; false with `reason` when it cannot.
bool ReadStart(const std::string& path, char* bytes, size_t size, size_t& count,
               std::string& reason) {
  int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = file >= 0;
  for (count = 0; ok && count < size;) {
    ssize_t got = ::read(file, bytes + count, size - count);
    if (got == 0) break;
    if (got > 0) count += static_cast<size_t>(got);
    ok = got > 0 || errno == EINTR;
  }
  if (!ok) reason = std::string("it cannot be read: ") + std::strerror(errno);
  if (file >= 0) ::close(file);
  return ok;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  int size = sqlite3_column_bytes(row, column);
  return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

// Reads a value column as the given kind; false when the stored value does not fit the kind.
bool ReadValue(sqlite3_stmt* row, int column, PrefKind kind, PrefValue& value) {
  int type = sqlite3_column_type(row, column);
  switch (kind) {
    case PrefKind::kInt: {
      if (type != SQLITE_INTEGER) return false;
      sqlite3_int64 number = sqlite3_column_int64(row, column);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
      value = static_cast<int>(number);
      return true;
    }
    case PrefKind::kFloat:
      // SQLite stores NaN as NULL; see Write.
      if (type == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
      value = static_cast<float>(sqlite3_column_double(row, column));
      return true;
    case PrefKind::kString:
      if (type != SQLITE_TEXT) return false;
      value = ColumnText(row, column);
      return true;
  }
  return false;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    if (std::isnan(*real)) {
      sqlite3_bind_null(statement, index);
    } else {
      sqlite3_bind_double(statement, index, *real);
    }
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& path, PrefMap& values) {
  OpenResult result;
  bool exists = false;
  result.status = Inspect(path, exists, result.reason);
  if (result.status == Status::kOk && exists) {
    result.status = ReadSaved(path, values, result.reason);
  }
  if (result.status == Status::kOk) result.status = OpenForWriting(path, result);
  return result;
}

// Looks at the file before SQLite opens it: what a link points to, whether the player may read
// it, and its first bytes. SQLite would take over and reset the -wal and -shm files of a file
// that is not a database at all, and those must be kept too.
PrefsDatabase::Status PrefsDatabase::Inspect(const std::string& path, bool& exists,
                                             std::string& reason) {
  exists = false;
  std::error_code error;
  fs::file_status found = fs::symlink_status(path, error);
  if (found.type() == fs::file_type::not_found) return Status::kOk;
  if (!error && fs::is_symlink(found)) found = fs::status(path, error);
  if (found.type() == fs::file_type::not_found) {
    reason = "it is a link to " + fs::read_symlink(path, error).string() + ", which does not exist";
    return Status::kUnavailable;
  }
  if (error) {
    reason = "it cannot be looked at: " + error.message();
    return Status::kUnavailable;
  }
  if (found.type() != fs::file_type::regular) {
    reason = "it is not a regular file";
    return Status::kBroken;
  }
  exists = true;
  char header[sizeof kHeader] = {};
  size_t count = 0;
  if (!ReadStart(path, header, sizeof header, count, reason)) return Status::kUnavailable;
  // An empty file is a new database to SQLite.
  if (count == 0) return Status::kOk;
  if (count == sizeof header && std::memcmp(header, kHeader, sizeof header) == 0)
    return Status::kOk;
  reason = "it is not an SQLite database";
  return Status::kBroken;
}

// Checks the file and reads its values on a read-only connection, which never folds the
// write-ahead log into the file nor deletes it. A file without a log holds everything that was
// saved and is read as it stands, so reading leaves no -wal or -shm behind and works in a
// read-only folder.
PrefsDatabase::Status PrefsDatabase::ReadSaved(const std::string& path, PrefMap& values,
                                               std::string& reason) {
  // SQLite keeps the log beside the file a link points to, not beside the link.
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  const bool hasLog = error || fs::exists(file.string() + "-wal", error) || error;
  std::unique_ptr<PrefsDatabase> reader =
      hasLog
          ? Connect(path, SQLITE_OPEN_READONLY, reason)
          : Connect(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, reason);
  if (!reader) return Status::kUnavailable;
  reader->path_ = path;
  Status status = reader->Check(reason);
  if (status == Status::kOk) status = reader->Load(values, reason);
  if (status != Status::kOk) values.clear();
  return status;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Connect(const std::string& path, int flags,
                                                      std::string& reason) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db, path));
  if (code != SQLITE_OK) {
    reason = db ? database->Why() : sqlite3_errstr(code);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (flags & SQLITE_OPEN_READONLY) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  return database;
}

// The read-only check has judged the content, so whatever goes wrong from here is the
// machine's doing and leaves the file alone.
PrefsDatabase::Status PrefsDatabase::OpenForWriting(const std::string& path, OpenResult& result) {
  std::unique_ptr<PrefsDatabase> database =
      Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result.reason);
  if (!database) return Status::kUnavailable;
  Status status = database->Configure(result.reason);
  if (status == Status::kOk) status = database->CheckWritable(result.reason);
  if (status == Status::kOk) status = database->Prepare(result.reason);
  if (status != Status::kOk) return Status::kUnavailable;
  result.database = std::move(database);
  return Status::kOk;
}

PrefsDatabase::~PrefsDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  sqlite3_close(db_);
}

PrefsDatabase::Status PrefsDatabase::Failure(int code, std::string& reason) const {
  reason = Why();
  return IsContentError(code) ? Status::kBroken : Status::kUnavailable;
}

// SQLite's message, with the operating system's reason when there is one.
std::string PrefsDatabase::Why() const {
  std::string why = sqlite3_errmsg(db_);
  int system = sqlite3_system_errno(db_);
  if (system != 0) why += std::string(" (") + std::strerror(system) + ")";
  return why;
}

PrefsDatabase::Status PrefsDatabase::Configure(std::string& reason) {
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file cannot be written";
    return Status::kUnavailable;
  }
  // With a write-ahead log, synchronous=NORMAL syncs the log only at checkpoints, not at every
  // commit. A committed set is already in the operating system's cache when the call returns,
  // so it survives the game being killed or crashing; only a power cut or a kernel crash can
  // lose the last few sets, and never leaves the file damaged.
  std::string journal;
  Status status = QueryText("PRAGMA journal_mode = WAL", journal, reason);
  if (status != Status::kOk) return status;
  if (journal != "wal") {
    reason = "its folder cannot hold the write-ahead log beside it";
    return Status::kUnavailable;
  }
  int code = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  return Status::kOk;
}

// Runs a statement that answers with one row of text and reads that text.
PrefsDatabase::Status PrefsDatabase::QueryText(const char* sql, std::string& text,
                                               std::string& reason) {
  sqlite3_stmt* query = nullptr;
  int code = sqlite3_prepare_v2(db_, sql, -1, &query, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  code = sqlite3_step(query);
  text = code == SQLITE_ROW ? ColumnText(query, 0) : std::string();
  sqlite3_finalize(query);
  return code == SQLITE_ROW ? Status::kOk : Failure(code, reason);
}

// Takes the write lock once and lets it go: a file another copy of the game holds, or one
// whose log cannot be written, says so now rather than at the first save.
PrefsDatabase::Status PrefsDatabase::CheckWritable(std::string& reason) {
  int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return Status::kOk;
  Status status = Failure(code, reason);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return status;
}

PrefsDatabase::Status PrefsDatabase::Check(std::string& reason) {
  std::string verdict;
  Status status = QueryText("PRAGMA quick_check(1)", verdict, reason);
  if (status != Status::kOk || verdict == "ok") return status;
  reason = "integrity check failed: " + verdict;
  return Status::kBroken;
}

PrefsDatabase::Status PrefsDatabase::Load(PrefMap& values, std::string& reason) {
  Status status = CheckTables(reason);
  if (status != Status::kOk || !hasTable_) return status;
  sqlite3_stmt* rows = nullptr;
  int code = sqlite3_prepare_v2(db_, kSelectAll, -1, &rows, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  while ((code = sqlite3_step(rows)) == SQLITE_ROW) ReadRow(rows, values);
  sqlite3_finalize(rows);
  if (code != SQLITE_DONE) return Failure(code, reason);
  return Status::kOk;
}

// A database with a "prefs" table is ours. One with no tables at all is new. One with other
// tables only belongs to something else and is not written into.
PrefsDatabase::Status PrefsDatabase::CheckTables(std::string& reason) {
  sqlite3_stmt* query = nullptr;
  int code = sqlite3_prepare_v2(
      db_, "SELECT count(*), count(CASE WHEN name = 'prefs' THEN 1 END) FROM sqlite_schema", -1,
      &query, nullptr);
  if (code != SQLITE_OK) return Failure(code, reason);
  code = sqlite3_step(query);
  int objects = sqlite3_column_int(query, 0);
  hasTable_ = sqlite3_column_int(query, 1) > 0;
  sqlite3_finalize(query);
  if (code != SQLITE_ROW) return Failure(code, reason);
  if (objects > 0 && !hasTable_) {
    reason = "it holds no saved preferences table";
    return Status::kBroken;
  }
  return Status::kOk;
}

void PrefsDatabase::ReadRow(sqlite3_stmt* row, PrefMap& values) const {
  std::string key = ColumnText(row, 0);
  std::string kindName = ColumnText(row, 1);
  PrefKind kind;
  PrefValue value;
  if (!KindFromName(kindName, kind) || !ReadValue(row, 2, kind, value)) {
    Debug::Log("Saved preference '" + key + "' in " + path_ + " has an unreadable value of kind '" +
               kindName + "'; it is ignored");
    return;
  }
  values.insert_or_assign(std::move(key), std::move(value));
}

PrefsDatabase::Status PrefsDatabase::Prepare(std::string& reason) {
  for (auto [sql, statement] : {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &delete_},
                                std::pair{kDeleteAll, &deleteAll_}}) {
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (code != SQLITE_OK) return Failure(code, reason);
  }
  return Status::kOk;
}

// Each write is one statement outside any open transaction, so SQLite runs it in its own
// transaction and has committed it when the step returns.
bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
  BindText(upsert_, 1, key);
  BindText(upsert_, 2, KindName(KindOf(value)));
  BindValue(upsert_, 3, value);
  if (Run(upsert_)) return true;
  LogFailure("save preference '" + std::string(key) + "'");
  return false;
}

bool PrefsDatabase::Delete(std::string_view key) {
  BindText(delete_, 1, key);
  if (Run(delete_)) return true;
  LogFailure("delete preference '" + std::string(key) + "'");
  return false;
}

bool PrefsDatabase::DeleteAll() {
  if (Run(deleteAll_)) return true;
  LogFailure("delete all preferences");
  return false;
}

// Closing makes no checkpoint either: the log stays beside the file, holding what was set,
// and the next run's checkpointer copies it in.
void PrefsDatabase::LeaveCheckpointsToOthers() {
  sqlite3_wal_autocheckpoint(db_, 0);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

bool PrefsDatabase::Run(sqlite3_stmt* statement) {
  int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

void PrefsDatabase::LogFailure(const std::string& action) const {
  Debug::Log("Cannot " + action + " in " + path_ + ": " + sqlite3_errmsg(db_));
}

}  // namespace engine
