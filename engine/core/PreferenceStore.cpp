#include "engine/core/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TAG = "PreferenceStore: ";
constexpr std::string_view IN_MEMORY = ":memory:";
// A second process holding the file briefly (another instance starting up) is waited for this long.
constexpr int BUSY_TIMEOUT_MS = 100;

// Stored in the kind column; the index matches the alternative of PreferenceValue.
constexpr std::string_view KIND_NAMES[] = {"int", "float", "string"};

constexpr const char* CREATE_SQL =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* UPSERT_SQL =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* SELECT_SQL = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* EXISTS_SQL = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";
constexpr const char* LIST_SQL = "SELECT key, kind, value FROM prefs ORDER BY key";

struct StatementDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Why a database could not be used: the SQLite result code, a readable cause, and whether the file itself
// is proven unusable (damaged, or not our store). Only such a file may be moved aside.
struct Failure {
    int code = SQLITE_OK;
    std::string cause;
    bool damage = false;
};

// Damage is what SQLite found in the file's bytes; every other code (rights, descriptors, a full disk,
// a failing device, a lock held elsewhere, memory) says nothing against the file and may pass.
bool ProvesDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The failure of the last call on db, with the system's reason where SQLite keeps one.
Failure FailureOf(sqlite3* db, int code) {
    // SQLite's message for this one does not say that the folder is to blame, not the file.
    if (code == SQLITE_READONLY_DIRECTORY) return {code, "the folder is read-only"};
    std::string cause = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    int primary = code & 0xff;
    int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && systemError != 0)
        cause += ": " + std::generic_category().message(systemError);
    return {code, std::move(cause), ProvesDamage(code)};
}

// Resets a cached statement when one use of it ends, so no read transaction or binding lingers.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* used) : stmt(used) {}
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt;
};

// Binds text by length, so an empty view binds an empty string rather than NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (data == nullptr) return {};
    return std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string Quoted(std::string_view key) {
    std::string quoted;
    quoted.reserve(key.size() + 2);
    quoted.append(1, '"').append(key).append(1, '"');
    return quoted;
}

// Runs a statement that yields a text row (a pragma) and returns the text of its first row.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, Failure& failure) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (code == SQLITE_OK) code = sqlite3_step(stmt.get());
    if (code == SQLITE_ROW) {
        std::string text = ColumnText(stmt.get(), 0);
        // A statement's work may fail at its last step: a change of journal mode commits only there.
        while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (code == SQLITE_DONE) return text;
    }
    failure = FailureOf(db, code == SQLITE_DONE ? SQLITE_ERROR : code);
    return std::nullopt;
}

// The first problem of a check report, which may run to many lines.
std::string FirstProblem(const std::string& report) {
    std::vector<std::string> problems;
    size_t start = 0;
    while (start <= report.size()) {
        size_t end = std::min(report.find('\n', start), report.size());
        std::string line = report.substr(start, end - start);
        if (!line.empty() && line.rfind("*** ", 0) != 0) problems.push_back(line);
        start = end + 1;
    }
    if (problems.empty()) return report;
    if (problems.size() == 1) return problems[0];
    return problems[0] + " and further problems";
}

bool Exec(sqlite3* db, const char* sql, Failure& failure) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    failure = FailureOf(db, code);
    return false;
}

// One column of a table as PRAGMA table_info describes it.
struct ColumnShape {
    std::string name;
    std::string type;
    int notNull = 0;
    int primaryKey = 0;
};

// The columns CREATE_SQL declares.
const ColumnShape COLUMNS[] = {{"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 0, 0}};

// SQLite's names ignore ASCII case.
bool SameName(const std::string& a, const std::string& b) {
    return sqlite3_stricmp(a.c_str(), b.c_str()) == 0;
}

// Steps stmt through its rows, handing each to onRow until onRow returns false; false on a SQLite error.
template <class OnRow>
bool EachRow(sqlite3* db, sqlite3_stmt* stmt, int prepared, Failure& failure, OnRow onRow) {
    int code = prepared;
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW && !onRow(stmt)) return true;
    }
    if (code == SQLITE_DONE) return true;
    failure = FailureOf(db, code);
    return false;
}

// Checks that our table is the database's only table, or that it has none yet (the table is then created);
// SQLite's own bookkeeping tables are not counted. Another program's database, or a prefs table of other
// columns, counts as damage; a SQLite error on the way is reported as it is.
bool CheckSchema(sqlite3* db, Failure& failure) {
    auto foreign = [&failure](std::string cause) {
        failure = {SQLITE_ERROR, std::move(cause), true};
        return false;
    };
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
        -1, &raw, nullptr);
    Statement tables(raw);
    bool hasTable = false;
    std::string stranger;
    if (!EachRow(db, raw, code, failure, [&](sqlite3_stmt* row) {
            if (SameName(ColumnText(row, 0), "prefs")) {
                hasTable = true;
                return true;
            }
            stranger = "it holds the table " + Quoted(ColumnText(row, 0)) + ", which is not ours";
            return false;
        }))
        return false;
    if (!stranger.empty()) return foreign(stranger);
    if (!hasTable) return true;

    code = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
    Statement info(raw);
    std::vector<ColumnShape> columns;
    if (!EachRow(db, raw, code, failure, [&columns](sqlite3_stmt* row) {
            columns.push_back({ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 3),
                               sqlite3_column_int(row, 5)});
            return true;
        }))
        return false;
    for (const auto& ours : COLUMNS) {
        auto it = std::find_if(columns.begin(), columns.end(), [&ours](const ColumnShape& column) {
            return SameName(column.name, ours.name);
        });
        if (it == columns.end()) return foreign("table prefs has no column named " + ours.name);
        if (!SameName(it->type, ours.type) || it->notNull != ours.notNull ||
            it->primaryKey != ours.primaryKey)
            return foreign("column " + ours.name + " of table prefs is declared otherwise");
    }
    for (const auto& column : columns) {
        auto ours = [&column](const ColumnShape& known) { return SameName(column.name, known.name); };
        if (std::none_of(std::begin(COLUMNS), std::end(COLUMNS), ours))
            return foreign("table prefs has a column " + Quoted(column.name) + ", which is not ours");
    }
    return true;
}

// Decodes the kind and value columns of a row; a value that does not fit its kind is logged and skipped.
std::optional<PreferenceValue> Decode(sqlite3_stmt* stmt, int kindColumn, int valueColumn,
                                      std::string_view key) {
    std::string kind = ColumnText(stmt, kindColumn);
    int type = sqlite3_column_type(stmt, valueColumn);
    if (kind == KIND_NAMES[0] && type == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(stmt, valueColumn);
        if (value >= INT_MIN && value <= INT_MAX) return PreferenceValue(static_cast<int>(value));
    } else if (kind == KIND_NAMES[1] && type == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
    } else if (kind == KIND_NAMES[1] && type == SQLITE_FLOAT) {
        double value = sqlite3_column_double(stmt, valueColumn);
        if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX)
            return PreferenceValue(static_cast<float>(value));
    } else if (kind == KIND_NAMES[2] && type == SQLITE_TEXT) {
        return PreferenceValue(ColumnText(stmt, valueColumn));
    }
    Log::Error(std::string(TAG) + Quoted(key) + " holds an unreadable value of kind \"" + kind +
               "\"; ignoring it");
    return std::nullopt;
}

// One open database with its cached statements; the statements are finalised before the database closes.
struct Connection {
    Database db;
    Statement upsert, select, exists, remove, removeAll, list;

    // Opens and checks the database at path (or in memory) through the named VFS (the default when empty);
    // when it is unusable, failure says why and the returned connection is still open, so the caller decides
    // what happens to the files before it closes. Nothing is written to a file that has not passed its
    // checks.
    static std::unique_ptr<Connection> Create(const std::string& path, const std::string& vfs,
                                              Failure& failure) {
        bool inMemory = path == IN_MEMORY;
        auto conn = std::make_unique<Connection>();
        sqlite3* raw = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   vfs.empty() ? nullptr : vfs.c_str());
        conn->db.reset(raw);
        if (code != SQLITE_OK) {
            failure = FailureOf(raw, code);
            return conn;
        }
        sqlite3* db = conn->db.get();
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        // SQLite opens a file it may not write read-only without saying so.
        if (!inMemory && sqlite3_db_readonly(db, "main") == 1) {
            failure = {SQLITE_READONLY, "the file is read-only"};
            return conn;
        }
        auto check = QueryText(db, "PRAGMA quick_check(20)", failure);
        if (!check) return conn;
        if (*check != "ok") {
            failure = {SQLITE_CORRUPT, "quick_check: " + FirstProblem(*check), true};
            return conn;
        }
        if (!CheckSchema(db, failure)) return conn;
        if (!inMemory) {
            auto mode = QueryText(db, "PRAGMA journal_mode = WAL", failure);
            if (!mode) return conn;
            if (*mode != "wal")
                Log::Warning(std::string(TAG) + path +
                             " cannot use write-ahead logging; it keeps journal mode " + *mode);
            if (!Exec(db, "PRAGMA synchronous = NORMAL", failure)) return conn;
        }
        if (!Exec(db, CREATE_SQL, failure)) return conn;
        code = conn->Prepare(conn->upsert, UPSERT_SQL);
        if (code == SQLITE_OK) code = conn->Prepare(conn->select, SELECT_SQL);
        if (code == SQLITE_OK) code = conn->Prepare(conn->exists, EXISTS_SQL);
        if (code == SQLITE_OK) code = conn->Prepare(conn->remove, DELETE_SQL);
        if (code == SQLITE_OK) code = conn->Prepare(conn->removeAll, DELETE_ALL_SQL);
        if (code == SQLITE_OK) code = conn->Prepare(conn->list, LIST_SQL);
        if (code != SQLITE_OK) failure = FailureOf(db, code);
        return conn;
    }

    int Prepare(Statement& stmt, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        stmt.reset(raw);
        return code;
    }

    // Steps a write statement to completion; logs and returns false on failure.
    bool Run(sqlite3_stmt* stmt, std::string_view what) {
        int code = sqlite3_step(stmt);
        if (code == SQLITE_DONE) return true;
        Log::Error(std::string(TAG) + "cannot " + std::string(what) + " (" + sqlite3_errmsg(db.get()) + ")");
        return false;
    }
};

// Moves path and its -wal and -shm companions to a fresh ".corrupt-<ms>" name; returns the new main name.
std::string MoveAside(const std::string& path, std::error_code& error) {
    std::string base = path + ".corrupt-" + std::to_string(WallClock::NowMs());
    std::string aside = base;
    std::error_code ignored;
    for (int n = 2; fs::exists(aside, ignored) || fs::exists(aside + "-wal", ignored); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, error);
    if (error) return aside;
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(path + companion, ignored)) fs::rename(path + companion, aside + companion, ignored);
    return aside;
}

}  // namespace

struct PreferenceStore::Impl {
    std::mutex mutex;
    // Null until first use and after Close; then a fresh in-memory store is made on demand.
    std::unique_ptr<Connection> conn;
    std::string path;
    PreferenceStore::WriteListener listener;

    // The connection to use, opening the in-memory fallback when none is open; null if even that fails.
    Connection* Use() {
        if (conn == nullptr) {
            Log::Info(std::string(TAG) + "no data folder opened; preferences are kept in memory only");
            UseMemory();
        }
        return conn.get();
    }

    void UseMemory() {
        path.clear();
        Failure failure;
        conn = Connection::Create(std::string(IN_MEMORY), {}, failure);
        if (failure.code == SQLITE_OK) return;
        conn.reset();
        Log::Error(std::string(TAG) + "cannot create an in-memory store (" + failure.cause +
                   "); preferences are lost");
    }

    bool FallBack(const std::string& why) {
        Log::Error(std::string(TAG) + why + "; preferences are kept in memory only for this run");
        UseMemory();
        return false;
    }

    // Calls the write listener outside the lock, so that it may use the store.
    void Notify(std::string_view key) {
        PreferenceStore::WriteListener heard;
        {
            std::lock_guard lock(mutex);
            heard = listener;
        }
        if (heard) heard(key);
    }

    template <class Bind>
    void Write(std::string_view key, size_t kind, Bind bindValue) {
        if (WriteLocked(key, kind, bindValue)) Notify(key);
    }

    template <class Bind>
    bool WriteLocked(std::string_view key, size_t kind, Bind bindValue) {
        std::lock_guard lock(mutex);
        Connection* c = Use();
        if (c == nullptr) return false;
        sqlite3_stmt* stmt = c->upsert.get();
        StatementUse use(stmt);
        int code = BindText(stmt, 1, key);
        if (code == SQLITE_OK) code = BindText(stmt, 2, KIND_NAMES[kind]);
        if (code == SQLITE_OK) code = bindValue(stmt);
        // A value that could not be bound would otherwise be written as NULL over the old one.
        if (code != SQLITE_OK) {
            Log::Error(std::string(TAG) + "cannot write " + Quoted(key) + " (" + sqlite3_errstr(code) + ")");
            return false;
        }
        return c->Run(stmt, "write " + Quoted(key));
    }

    std::optional<PreferenceValue> Find(std::string_view key) {
        std::lock_guard lock(mutex);
        Connection* c = Use();
        if (c == nullptr) return std::nullopt;
        sqlite3_stmt* stmt = c->select.get();
        StatementUse use(stmt);
        BindText(stmt, 1, key);
        int code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) return Decode(stmt, 0, 1, key);
        if (code != SQLITE_DONE)
            Log::Error(std::string(TAG) + "cannot read " + Quoted(key) + " (" + sqlite3_errmsg(c->db.get()) +
                       ")");
        return std::nullopt;
    }

    // The value under key when it holds a T; a value of another type is reported and gives nothing.
    template <class T>
    std::optional<T> Get(std::string_view key) {
        auto value = Find(key);
        if (!value) return std::nullopt;
        if (auto* typed = std::get_if<T>(&*value)) return std::move(*typed);
        Log::Warning(std::string(TAG) + Quoted(key) + " is stored as " +
                     std::string(KIND_NAMES[value->index()]) + ", not " +
                     std::string(KIND_NAMES[PreferenceValue(T{}).index()]) + "; using the default");
        return std::nullopt;
    }
};

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore instance;
    static const bool registered = [] {
        Services::Register("PreferenceStore", [] {
            Instance().Close();
            Instance().SetWriteListener(nullptr);
        });
        return true;
    }();
    (void)registered;
    return instance;
}

PreferenceStore::PreferenceStore() : impl(std::make_unique<Impl>()) {}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Open(const std::string& dataFolder, const std::string& vfs) {
    std::lock_guard lock(impl->mutex);
    impl->conn.reset();
    impl->path.clear();
    if (dataFolder.empty()) return impl->FallBack("no data folder given");
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error)
        return impl->FallBack("cannot create the data folder " + dataFolder + " (" + error.message() + ")");

    std::string path = (fs::path(dataFolder) / FILE_NAME).string();
    Failure failure;
    auto conn = Connection::Create(path, vfs, failure);
    if (failure.code != SQLITE_OK) {
        std::error_code ignored;
        // A folder in the file's place is no database at all, whatever SQLite reports of it.
        if (!failure.damage && fs::is_directory(path, ignored)) failure.damage = true;
        // Only a file proven unusable is moved; any other cause may pass, so the file waits for the next run.
        if (!failure.damage || !fs::exists(fs::symlink_status(path, ignored)))
            return impl->FallBack("cannot open " + path + " (" + failure.cause +
                                  "); the file is left as it is for the next start");
        // Moved while still open, because closing first lets SQLite delete a log it judged of no use.
        std::string aside = MoveAside(path, error);
        conn.reset();
        if (error)
            return impl->FallBack("cannot use " + path + " (" + failure.cause + ") nor move it aside (" +
                                  error.message() + ")");
        std::string moved = "cannot use " + path + " (" + failure.cause + "); moved it aside to " + aside;
        Failure fresh;
        conn = Connection::Create(path, vfs, fresh);
        if (fresh.code != SQLITE_OK) {
            conn.reset();
            return impl->FallBack(moved + ", then could not start a fresh store (" + fresh.cause + ")");
        }
        Log::Error(std::string(TAG) + moved + " and started a fresh store");
    }
    impl->conn = std::move(conn);
    impl->path = path;
    return true;
}

void PreferenceStore::Close() {
    std::lock_guard lock(impl->mutex);
    impl->conn.reset();
    impl->path.clear();
}

std::string PreferenceStore::FilePath() const {
    std::lock_guard lock(impl->mutex);
    return impl->path;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    impl->Write(key, 0, [value](sqlite3_stmt* stmt) { return sqlite3_bind_int(stmt, 3, value); });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    impl->Write(key, 1, [value](sqlite3_stmt* stmt) { return sqlite3_bind_double(stmt, 3, value); });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl->Write(key, 2, [value](sqlite3_stmt* stmt) { return BindText(stmt, 3, value); });
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return impl->Get<int>(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl->Get<float>(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = impl->Get<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl->mutex);
    Connection* c = impl->Use();
    if (c == nullptr) return false;
    sqlite3_stmt* stmt = c->exists.get();
    StatementUse use(stmt);
    BindText(stmt, 1, key);
    int code = sqlite3_step(stmt);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error(std::string(TAG) + "cannot look up " + Quoted(key) + " (" + sqlite3_errmsg(c->db.get()) +
                   ")");
    return code == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    bool deleted = false;
    {
        std::lock_guard lock(impl->mutex);
        Connection* c = impl->Use();
        if (c == nullptr) return;
        sqlite3_stmt* stmt = c->remove.get();
        StatementUse use(stmt);
        BindText(stmt, 1, key);
        deleted = c->Run(stmt, "delete " + Quoted(key));
    }
    if (deleted) impl->Notify(key);
}

void PreferenceStore::SetWriteListener(WriteListener listener) {
    std::lock_guard lock(impl->mutex);
    impl->listener = std::move(listener);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(impl->mutex);
    Connection* c = impl->Use();
    if (c == nullptr) return;
    StatementUse use(c->removeAll.get());
    c->Run(c->removeAll.get(), "delete every key");
}

void PreferenceStore::Save() {
    std::lock_guard lock(impl->mutex);
    if (impl->conn == nullptr || impl->path.empty()) return;
    sqlite3* db = impl->conn->db.get();
    int code = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK)
        Log::Error(std::string(TAG) + "cannot checkpoint " + impl->path + " (" + sqlite3_errmsg(db) + ")");
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& entry : Entries()) keys.push_back(std::move(entry.key));
    return keys;
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::lock_guard lock(impl->mutex);
    std::vector<PreferenceEntry> entries;
    Connection* c = impl->Use();
    if (c == nullptr) return entries;
    sqlite3_stmt* stmt = c->list.get();
    StatementUse use(stmt);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        if (auto value = Decode(stmt, 1, 2, key)) entries.push_back({std::move(key), std::move(*value)});
    }
    if (code != SQLITE_DONE)
        Log::Error(std::string(TAG) + "cannot list the keys (" + sqlite3_errmsg(c->db.get()) + ")");
    return entries;
}

bool PreferenceStore::CheckIntegrity() const {
    std::lock_guard lock(impl->mutex);
    Connection* c = impl->Use();
    if (c == nullptr) return false;
    Failure failure;
    auto result = QueryText(c->db.get(), "PRAGMA integrity_check", failure);
    if (result == "ok") return true;
    Log::Error(std::string(TAG) + "integrity check failed (" +
               (result ? FirstProblem(*result) : failure.cause) + ")");
    return false;
}

}  // namespace engine
