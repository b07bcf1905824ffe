#include "engine/store/ProgressStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/SavedFiles.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace pk {

namespace fs = std::filesystem;

// What one attempt to open the file found. Damaged files and other programs' databases are
// moved aside and the attempt is repeated once; a file we may not read is left alone; anything
// else that fails means the folder cannot hold the store.
struct ProgressStore::Attempt {
    enum Result { Ok, Damaged, NotOurs, Unreadable, ReadOnly, Unwritable } result = Ok;
    std::string reason;
};

namespace {

// Codes that say the bytes on disk are not a usable database (as opposed to the disk or the
// folder refusing us).
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// "<path>.damaged-20240131-154501" (`why` is "damaged"), with "-2", "-3"... when that name is
// taken, so an older copy is never overwritten.
std::string asideName(const std::string& path, const std::string& why) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + "." + why + "-" + stamp;
    std::string name = base;
    for (int n = 2; exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// A "file:" URI for SQLite: everything but plain path characters percent-encoded, so a '?' or
// '#' in a folder name stays part of the path.
std::string fileUri(const std::string& path, const char* query) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// The tables of an open database, or false when they cannot be read.
bool tableNames(sqlite3* db, std::vector<std::string>& out, int& rc) {
    sqlite3_stmt* list = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list,
                            nullptr);
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        out.emplace_back(name ? name : "");
    }
    sqlite3_finalize(list);
    return rc == SQLITE_DONE;
}

} // namespace

void ProgressStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void ProgressStore::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

ProgressStore::ProgressStore(std::string path) : m_path(std::move(path)) {}

ProgressStore ProgressStore::open(std::string path) {
    ProgressStore store(std::move(path));
    if (store.m_path.empty()) {
        // An empty name would make SQLite open a private temporary database: it would look
        // saved and be gone at exit.
        log::warn("progress will not be saved this run: there is no user data folder");
        return store;
    }
    Attempt attempt = store.tryOpen(false);
    if (attempt.result == Attempt::Damaged || attempt.result == Attempt::NotOurs) {
        const bool damaged = attempt.result == Attempt::Damaged;
        store.dropToMemory();
        store.m_values.clear();
        const std::string aside = asideName(store.m_path, damaged ? "damaged" : "not-progress");
        const std::string what = damaged ? "is damaged" : "is not a progress file";
        std::error_code ec;
        fs::rename(store.m_path, aside, ec);
        if (ec) {
            log::warn("progress will not be saved this run: " + store.m_path + " " + what + " (" +
                      attempt.reason + ") and could not be moved aside: " + ec.message());
            return store;
        }
        // A journal left next to the file belongs to it; left in place, SQLite would play it
        // into the fresh database.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (exists(store.m_path + suffix))
                fs::rename(store.m_path + suffix, aside + suffix, ec);
        }
        log::warn("progress file " + store.m_path + " " +
                  (damaged ? "was damaged" : "was not ours") + " (" + attempt.reason +
                  "); moved it to " + aside + " and started with empty progress");
        attempt = store.tryOpen(false);
        if (attempt.result == Attempt::Damaged || attempt.result == Attempt::NotOurs)
            attempt.result = Attempt::Unwritable;
    }
    if (attempt.result == Attempt::Unwritable && isRegularFile(store.m_path)) {
        // The folder (or the disk) refuses writing, but the saved progress may still be read:
        // show it rather than an empty game.
        Attempt reading = store.tryOpen(true);
        if (reading.result != Attempt::ReadOnly) reading = store.tryOpen(true, "immutable=1");
        if (reading.result == Attempt::ReadOnly) {
            store.dropToMemory();
            log::warn("progress will not be saved this run: " + store.m_path +
                      " cannot be written (" + attempt.reason + "); showing the saved progress");
            return store;
        }
    }
    if (attempt.result == Attempt::Unreadable) {
        // Nothing is known to be wrong with the bytes: leave the file for whoever can read it.
        store.dropToMemory();
        store.m_values.clear();
        log::warn("progress will not be saved this run: " + store.m_path + " cannot be read (" +
                  attempt.reason + "); left it as it is");
    } else if (attempt.result == Attempt::ReadOnly) {
        store.dropToMemory();
        log::warn("progress will not be saved this run: " + store.m_path + " is read-only");
    } else if (attempt.result == Attempt::Unwritable) {
        store.dropToMemory();
        store.m_values.clear();
        log::warn("progress will not be saved this run: cannot open " + store.m_path + ": " +
                  attempt.reason);
    }
    savedFilesChanged(); // a new or moved-aside file is kept as well
    return store;
}

ProgressStore::Attempt ProgressStore::tryOpen(bool readOnlyCopy, const char* how) {
    m_values.clear();
    if (isRegularFile(m_path) && ::access(m_path.c_str(), R_OK) != 0)
        return {Attempt::Unreadable, std::strerror(errno)};

    sqlite3* raw = nullptr;
    // Reading only: a folder that refuses SQLite its -shm file can still be read as it is.
    const std::string name = readOnlyCopy ? fileUri(m_path, how) : m_path;
    const int flags = readOnlyCopy ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                                   : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, CloseDb> db(raw); // closed even when opening failed
    auto failure = [&](int code) {
        const std::string reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return Attempt{isDamage(code) ? Attempt::Damaged : Attempt::Unwritable, reason};
    };
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_extended_result_codes(raw, 1);
    // SQLite quietly falls back to read-only when the file is not writable.
    const bool readOnly = readOnlyCopy || sqlite3_db_readonly(raw, "main") == 1;
    sqlite3_busy_timeout(raw, 2000);

    // Look before writing: nothing below changes the file until it is known to be ours. The
    // header can be intact while pages are not; a quick check on a store this small is cheap
    // and catches a file truncated or overwritten in the middle.
    {
        sqlite3_stmt* check = nullptr;
        if ((rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
            return failure(rc);
        std::unique_ptr<sqlite3_stmt, Finalize> owned(check);
        rc = sqlite3_step(check);
        if (rc != SQLITE_ROW) return failure(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string verdict = text ? text : "";
        if (verdict != "ok") return {Attempt::Damaged, "integrity check: " + verdict};
    }
    // Another program's database: any table but ours, or ours with other columns.
    std::vector<std::string> tables;
    if (!tableNames(raw, tables, rc)) return failure(rc);
    for (const std::string& table : tables)
        if (table != "progress") return {Attempt::NotOurs, "it holds the table '" + table + "'"};
    if (!tables.empty()) {
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(raw, "SELECT key, value FROM progress", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if ((rc & 0xff) == SQLITE_ERROR)
            return {Attempt::NotOurs, "its progress table has other columns"};
        if (rc != SQLITE_OK) return failure(rc);
    }

    // WAL with synchronous=FULL: every commit is on disk before set() returns, and a process
    // killed mid-write leaves a log SQLite rolls forward or ignores at the next open.
    const char* setup =
        readOnly ? "PRAGMA synchronous=FULL;" : "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
    if ((rc = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return failure(rc);

    if (!readOnly) {
        rc = sqlite3_exec(raw,
                          "CREATE TABLE IF NOT EXISTS progress ("
                          "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc);
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(raw, "SELECT key, value FROM progress", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        // A read-only file that never got our table simply holds no progress yet.
        if (readOnly && (rc & 0xff) == SQLITE_ERROR) return {Attempt::ReadOnly, {}};
        return failure(rc);
    }
    std::unique_ptr<sqlite3_stmt, Finalize> rows(select);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string keyName =
            key ? std::string(key, sqlite3_column_bytes(select, 0)) : std::string();
        // The column keeps whatever it was given that is not a plain integer
        // ('lots', '2x', 2.5) as it is; read as a number that would silently
        // become some other value, so the value is damaged and reads as unset.
        if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) {
            std::string held = "bytes";
            if (sqlite3_column_type(select, 1) != SQLITE_BLOB) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                held = "'" + (text ? std::string(text, sqlite3_column_bytes(select, 1)) : "");
                held = held.substr(0, 40) + "'";
            }
            log::warn("progress file " + m_path + ": '" + keyName + "' holds " + held +
                      ", not a whole number: it is damaged and reads as never set");
            continue;
        }
        const sqlite3_int64 value =
            std::clamp<sqlite3_int64>(sqlite3_column_int64(select, 1), INT_MIN, INT_MAX);
        m_values[std::move(keyName)] = static_cast<int>(value);
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (readOnly) return {Attempt::ReadOnly, {}};

    sqlite3_stmt* upsert = nullptr;
    rc = sqlite3_prepare_v2(raw,
                            "INSERT INTO progress (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                            -1, &upsert, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    m_upsert.reset(upsert);
    m_db = std::move(db);
    return {Attempt::Ok, {}};
}

void ProgressStore::dropToMemory() {
    m_upsert.reset();
    m_db.reset();
}

std::string ProgressStore::defaultPath() {
    char* folder = SDL_GetPrefPath("studio", "pizza-kitchen");
    if (!folder) return {};
    std::string path = std::string(folder) + "progress.db";
    SDL_free(folder);
    return path;
}

int ProgressStore::get(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? 0 : it->second;
}

bool ProgressStore::has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

std::map<std::string, int> ProgressStore::all() const {
    return {m_values.begin(), m_values.end()};
}

void ProgressStore::set(std::string_view key, int value) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        m_values.emplace(std::string(key), value);
    else
        it->second = value;
    if (!m_db) return;

    sqlite3_stmt* upsert = m_upsert.get();
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    const int rc = sqlite3_step(upsert); // autocommit: its own transaction
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc == SQLITE_DONE) savedFilesChanged();
    if (rc != SQLITE_DONE) {
        log::warn("progress will not be saved from now on: writing '" + std::string(key) + "' to " +
                  m_path + " failed: " + sqlite3_errmsg(m_db.get()));
        dropToMemory();
    }
}

} // namespace pk
