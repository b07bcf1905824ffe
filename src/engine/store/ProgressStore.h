#pragma once
// The player's progress: whole numbers under string keys, kept in an SQLite file in the
// user's data folder. Each set() is committed before it returns, so a crash or a killed app
// loses nothing already set. Not for settings (Settings) or for anything but integers.

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pk {

class ProgressStore {
public:
    /// Opens (or creates) the store at path. Never throws, and writes nothing to a file before
    /// it is known to be a progress store: a damaged file is renamed to
    /// "<path>.damaged-<YYYYMMDD-HHMMSS>", another program's database to
    /// "<path>.not-progress-<...>", untouched, and the store starts empty. A file that cannot
    /// be read is left where it is; one that can be read but not written shows its values.
    /// In those cases and where no file can be written the values live in memory for this run
    /// (persistent() is false), and the log says so once.
    static ProgressStore open(std::string path);

    /// "<user data folder>/progress.db", or "" when the system has no such folder.
    static std::string defaultPath();

    /// The stored value, or 0 when the key was never set.
    int get(std::string_view key) const;
    /// Stores and commits the value. When the write fails the value is kept for this run
    /// only, the failure is logged once and persistent() turns false.
    void set(std::string_view key, int value);
    bool has(std::string_view key) const;
    /// Every key and value (for the QA harness's dump).
    std::map<std::string, int> all() const;

    /// False when values are only kept in memory and will be gone at the next start.
    bool persistent() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct Attempt;

    explicit ProgressStore(std::string path);
    /// `readOnlyCopy`: read the file without writing to it, opened with the URI query `how`
    /// ("immutable=1" writes not even SQLite's own files beside it, nor reads them).
    Attempt tryOpen(bool readOnlyCopy, const char* how = "mode=ro");
    void dropToMemory();

    std::string m_path;
    std::map<std::string, int, std::less<>> m_values;
    // Declared before the statements: they must be finalized before the connection closes.
    std::unique_ptr<sqlite3, CloseDb> m_db;
    std::unique_ptr<sqlite3_stmt, Finalize> m_upsert;
};

} // namespace pk
