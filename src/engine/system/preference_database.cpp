/*
 * Keeps preferences as rows of one SQLite table. Check turns a failing result into an exception
 * whose type tells the caller what to do: wait for a BusyDatabase, set a DamagedDatabase aside, or
 * treat the rest as a plain failure. Opening, ReadInto, Write and Sync first pass through
 * Files::BeginStep, so an interceptor can fail them. SetAside works on paths alone and needs the
 * connection closed before it.
 */
#include "engine/system/preference_database.h"

#include <array>
#include <filesystem>
#include <limits>
#include <string_view>

#include <fmt/format.h>
#include <sqlite3.h>

namespace zen {
namespace {

namespace fs = std::filesystem;

/// What SQLite may keep beside the store.
constexpr std::array<std::string_view, 3> kJournals = {"-wal", "-shm", "-journal"};

// Links are not followed, so a link that leads nowhere still counts as there.
bool IsThere(const FilePath& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

void Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) throw BusyDatabase(sqlite3_errstr(result));
  // The statements are fixed, so a plain error can only mean that the table is not what it should be.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedDatabase(sqlite3_errstr(result));
  }
  throw std::runtime_error(sqlite3_errstr(result));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) { Check(sqlite3_prepare_v2(connection, sql, -1, &handle_, nullptr)); }
  ~Statement() { sqlite3_finalize(handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Run(const auto&... parameters) {
    int position = 0;
    (Bind(++position, parameters), ...);
    NextRow();
    // Without the reset the statement could not take the next key's parameters.
    sqlite3_reset(handle_);
  }

  bool NextRow() {
    const int result = sqlite3_step(handle_);
    Check(result);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : std::string();
  }

  PreferenceValue Value(int column) const {
    // The value column has no declared type, so SQLite keeps what was bound: 2.0f comes back as a
    // float, not as the int 2.
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(handle_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(handle_, column));
      case SQLITE_NULL:
        return std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL.
      default:
        return Text(column);
    }
  }

 private:
  void Bind(int position, int value) { Check(sqlite3_bind_int(handle_, position, value)); }
  void Bind(int position, float value) { Check(sqlite3_bind_double(handle_, position, value)); }
  void Bind(int position, const std::string& text) {
    // SQLITE_STATIC makes no copy: the text must live until the step, which it does as a parameter
    // of Run.
    Check(sqlite3_bind_text64(handle_, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

// sqlite3_close refuses while statements are open; those here are locals of the methods and are
// finalized by then.
void PreferenceDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

PreferenceDatabase::PreferenceDatabase(const Files& files, FilePath path, std::chrono::milliseconds patience)
    : files_(files), path_(std::move(path)) {
  files_.BeginStep(FileStep::Open, path_);
  // SQLite cannot open such a journal, and would refuse the store on every start.
  for (const std::string_view suffix : kJournals) {
    const FilePath journal = path_.string() + std::string(suffix);
    if (IsThere(journal) && !files_.Exists(journal)) throw DamagedDatabase(journal.string() + " is not a file");
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path_.c_str(), &connection);
  // SQLite may hand back a connection even when opening fails, so it is owned before Check can
  // throw.
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, static_cast<int>(patience.count()));
  // With a write-ahead log a commit is one append and no wait for the disk. Exclusive locking keeps the log's index
  // in memory, so that the store can be read when the disk is full.
  Execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void PreferenceDatabase::SetAside(const Files& files, const FilePath& path) {
  // The store goes last: if a rename fails midway, it still stands under its name and can be set
  // aside again. The suffix follows ".damaged", as in "p.damaged-wal", so that SQLite still
  // matches the log to its store.
  for (const std::string_view suffix : {kJournals[0], kJournals[1], kJournals[2], std::string_view()}) {
    const FilePath file = path.string() + std::string(suffix);
    if (!IsThere(file)) continue;
    const FilePath damaged = fmt::format("{}.damaged{}", path.string(), suffix);
    files.Remove(damaged);
    files.Rename(file, damaged);
  }
}

void PreferenceDatabase::ReadInto(PreferenceMap& values) {
  files_.BeginStep(FileStep::Read, path_);
  Statement rows(connection_.get(), "SELECT key, value FROM preferences");
  while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));

  Statement check(connection_.get(), "PRAGMA quick_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw DamagedDatabase(check.Text(0));
}

void PreferenceDatabase::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
  files_.BeginStep(FileStep::Write, path_);
  // Both statements are prepared before BEGIN, so a failure here leaves no transaction open.
  Statement put(connection_.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)");
  Statement erase(connection_.get(), "DELETE FROM preferences WHERE key = ?");
  Execute("BEGIN");
  try {
    for (const std::string& key : keys) {
      // With the keys a and b and the values {a: 3}, a is stored as 3 and b is deleted.
      if (const auto found = values.find(key); found != values.end()) {
        std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
      } else {
        erase.Run(key);
      }
    }
    Execute("COMMIT");
  } catch (const std::exception&) {
    // The result is ignored: SQLite may have rolled back by itself, and the first error is the one
    // to report.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceDatabase::Sync() {
  files_.BeginStep(FileStep::Sync, path_);
  // Under synchronous = NORMAL a commit is not synced; the checkpoint syncs the log and copies it
  // into the store.
  Execute("PRAGMA wal_checkpoint");
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace zen
