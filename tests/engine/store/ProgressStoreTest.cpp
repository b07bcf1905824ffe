/*
 * Exercises the progress store against real files in a scratch folder, checking after each open
 * what the values read as, whether the store still claims to save, what lies on disk and what was
 * logged. Most cases first put a file or folder into some state, then clear the recorded log
 * lines, so that the counts cover just the open and writes under test. Reopening the path shows
 * what really reached the disk, as opposed to what the first store holds in memory. Checks that
 * depend on file permissions run their body through a helper that may fork, and hand back text
 * instead of using gtest inside it.
 */
#include "../../ScratchFolder.h"
#include "../Fixture.h"

#include "engine/store/ProgressStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace pk {
namespace {

namespace fs = std::filesystem;
using test::LogRecorder;

// Reads through stream buffer iterators, so whitespace and zero bytes come back as they are. A
// file that cannot be opened gives an empty string, not an error.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the store can open the file straight after.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh folder per test, removed afterwards (permissions restored first so removal works).
class ProgressStoreTest : public ::testing::Test {
protected:
    // Only the path is worked out here: no file exists until a test opens a store or writes one.
    ProgressStoreTest() { file = (dir / "progress.db").string(); }
    // Lists the files moved aside as damaged, in whatever order the folder yields them, so a test
    // with several copies must not rely on their positions.
    std::vector<fs::path> damagedCopies() const {
        std::vector<fs::path> found;
        for (auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // SQLite's side files may sit beside a copy under the same prefix. A name such as
            // progress.db.damaged-1 counts, progress.db.damaged-1-wal does not, so one damaged
            // store is one entry.
            if (name.starts_with("progress.db.damaged-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }
    // Collects log lines for the whole test, setup included, which is why tests clear it just
    // before the open they are about.
    LogRecorder logs;
    test::ScratchFolder scratch{"pk-store-"};
    // Has to stay below scratch: members are initialised in declaration order, and this one calls
    // scratch.path().
    const fs::path& dir = scratch.path();
    std::string file;
};

// Covers one open store with no reopening. A missing key and a stored 0 both read as 0, so has()
// is what tells them apart.
TEST_F(ProgressStoreTest, MissingKeysReadAsZeroAndSetValuesReadBack) {
    ProgressStore store = ProgressStore::open(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.path(), file);
    EXPECT_FALSE(store.has("stars"));
    EXPECT_EQ(store.get("stars"), 0);

    store.set("stars", 3);
    store.set("stars", 5);
    store.set("gift", -7);
    store.set("", 1); // an empty key is still a key
    EXPECT_TRUE(store.has("stars"));
    EXPECT_EQ(store.get("stars"), 5);
    EXPECT_EQ(store.get("gift"), -7);
    // Comparing the whole map also proves that the second write to "stars" replaced the 3 and that
    // reading a missing key did not add one.
    EXPECT_EQ(store.all(), (std::map<std::string, int>{{"", 1}, {"gift", -7}, {"stars", 5}}));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(ProgressStoreTest, ValuesSurviveReopeningIncludingExtremes) {
    {
        // The inner scope destroys this store, so the values checked below come from the file and
        // not from its memory.
        ProgressStore store = ProgressStore::open(file);
        store.set("stars", 5);
        store.set("stars", 6);
        store.set("min", INT_MIN);
        store.set("max", INT_MAX);
        // A stored zero must come back as a key that is set; dropping it as a default would still
        // satisfy get() but not has().
        store.set("zero", 0);
    }
    ProgressStore again = ProgressStore::open(file);
    EXPECT_TRUE(again.persistent());
    EXPECT_EQ(again.all(), (std::map<std::string, int>{
                               {"max", INT_MAX}, {"min", INT_MIN}, {"stars", 6}, {"zero", 0}}));
    EXPECT_TRUE(again.has("zero"));
    EXPECT_TRUE(logs.lines.empty());
}

// Values another program or an edit may have put in the file: a whole number
// reads back (bounded to an int), anything else is damaged and reads as unset
// with a warning naming the file and the key, and the other values stay.
TEST_F(ProgressStoreTest, AStoredValueThatIsNotAWholeNumberIsDamagedAndReadsAsUnset) {
    struct Case {
        const char* what;
        const char* sql; ///< the value as SQL
        bool kept;
        // What get() must return. For a damaged value it is 0, the same as for a key never set.
        int read;
    };
    // The numbers beyond an int are 2^40 and its negative: they are held to the nearest limit,
    // where a plain cast to a 32-bit int would keep the low bits and give 0.
    const Case cases[] = {
        {"a whole number", "7", true, 7},
        {"a whole number written as text", "'12'", true, 12},
        {"a whole number beyond an int", "1099511627776", true, INT_MAX},
        {"far below an int", "-1099511627776", true, INT_MIN},
        {"a word", "'lots'", false, 0},
        {"a number with letters after it", "'2x'", false, 0},
        {"a fraction", "2.5", false, 0},
        {"empty text", "''", false, 0},
        {"bytes", "x'0102'", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so neither the store of the previous case nor its
        // side files can affect this one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Opening a store creates the progress table that the raw INSERT below needs. The
        // temporary is gone at the end of the statement, so the second connection finds the file
        // free.
        ProgressStore::open(file).set("stars", 3);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // The value is pasted in as an SQL literal, not bound as a parameter, so that each case
        // picks its own SQL type: '2x' goes in as text, 2.5 as a real, x'0102' as a blob.
        const std::string insert =
            std::string("INSERT INTO progress (key, value) VALUES ('TotalCoins', ") + c.sql + ")";
        ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        logs.lines.clear();

        ProgressStore store = ProgressStore::open(file);
        EXPECT_EQ(store.has("TotalCoins"), c.kept);
        EXPECT_EQ(store.get("TotalCoins"), c.read);
        EXPECT_EQ(store.get("stars"), 3) << "the other values stay";
        EXPECT_TRUE(store.persistent());
        if (c.kept) {
            EXPECT_TRUE(logs.lines.empty());
            continue;
        }
        // One line for the one bad value, although has() and get() have both asked for it by now:
        // asking must not repeat the warning.
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find(file), std::string::npos) << logs.lines[0];
        EXPECT_NE(logs.lines[0].find("'TotalCoins'"), std::string::npos) << logs.lines[0];
        store.set("TotalCoins", 40); // the next write mends it
        EXPECT_EQ(ProgressStore::open(file).get("TotalCoins"), 40);
    }
}

TEST_F(ProgressStoreTest, WritesAreOnDiskBeforeSetReturns) {
    // A second connection sees the value while the first is still open: it was committed.
    ProgressStore writer = ProgressStore::open(file);
    writer.set("level", 4);
    ProgressStore reader = ProgressStore::open(file);
    EXPECT_EQ(reader.get("level"), 4);
}

// A valid store file, to cut up for the damaged cases.
std::string validStoreBytes(const fs::path& where) {
    {
        // Four hundred long keys make the file span many pages, so that halving it or overwriting
        // its later part destroys real content. The scope closes the store before the bytes are
        // read.
        ProgressStore store = ProgressStore::open(where.string());
        for (int i = 0; i < 400; ++i)
            store.set("key-with-a-long-name-to-fill-pages-" + std::to_string(i), i);
    }
    return readBytes(where);
}

// Each case writes bytes that are not a usable store, opens it, and expects a byte-for-byte copy
// beside it, one log line naming both paths, and an empty store that saves.
TEST_F(ProgressStoreTest, DamagedFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
    const std::string valid = validStoreBytes(dir / "valid.db");
    std::string overwritten = valid;
    // Starting at 4096 leaves the beginning of the file, with its SQLite header, as it was, so the
    // damage has to be noticed further in. Every seventh byte is replaced: offset 4096 gets 0,
    // offset 4103 gets 217 (127193 modulo 256).
    for (size_t i = 4096; i < overwritten.size(); i += 7)
        overwritten[i] = static_cast<char>(i * 31);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The strings with zero bytes are given their length: 12 for the noise, 16 for the header.
    // Without it they would end at the first zero byte.
    const Case cases[] = {
        {"plain text", "this is not a database at all\n"},
        {"binary noise", std::string("\x01\x02\xff\x00\x10garbage", 12)},
        {"sqlite header then noise", std::string("SQLite format 3\0", 16) + std::string(200, 'x')},
        {"a valid store cut short", valid.substr(0, valid.size() / 2)},
        {"a valid store with its pages overwritten", overwritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeBytes(file, c.bytes);
        logs.lines.clear();

        ProgressStore store = ProgressStore::open(file);
        const auto aside = damagedCopies();
        ASSERT_EQ(aside.size(), 1u);
        // The aside copy is compared after the open, so this also shows that looking for the
        // damage did not alter the file.
        EXPECT_EQ(readBytes(aside[0]), c.bytes);
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.all().empty());
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find(file), std::string::npos) << logs.lines[0];
        EXPECT_NE(logs.lines[0].find(aside[0].string()), std::string::npos) << logs.lines[0];

        // The fresh store is a working one.
        store.set("stars", 2);
        EXPECT_EQ(ProgressStore::open(file).get("stars"), 2);
    }
}

// Both copies come from the same path, one right after the other, so the name of the second must
// differ even when hardly any time lies between them.
TEST_F(ProgressStoreTest, SecondDamagedFileNeverReplacesTheFirstCopy) {
    writeBytes(file, "first garbage");
    ProgressStore::open(file);
    writeBytes(file, "second garbage");
    ProgressStore::open(file);
    const auto aside = damagedCopies();
    ASSERT_EQ(aside.size(), 2u);
    // A set, because the folder may list the copies in either order.
    std::set<std::string> contents{readBytes(aside[0]), readBytes(aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first garbage", "second garbage"}));
}

// Runs `body` where file permissions bind: as it is for a normal user; for root (who reads and
// writes anything) in a child process switched to the user "nobody", after handing it `dir`.
// `body` returns "" or what went wrong.
std::string wherePermissionsBind(const fs::path& dir, const std::function<std::string()>& body) {
    // An ordinary user needs no child: the body runs right here, and an exception from it goes on
    // to gtest.
    if (::geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    // Done while still root: once the child has switched user it could not create anything in a
    // folder it does not own.
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot hand the folder to nobody";
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first, since after setuid the process no longer has the right to change
        // its group.
        const bool nobody = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        std::string result = "cannot become nobody";
        // An exception must not leave the child by unwinding into its copy of the test runner, so
        // its message becomes the result.
        try {
            if (nobody) result = body();
        } catch (const std::exception& e) {
            result = e.what();
        }
        // The result travels as one write, and a short or failed one shows in the exit status.
        // Leaving by _exit runs no destructors, so the child's copy of the fixture does not remove
        // the folder the parent still uses.
        const ssize_t written = ::write(fds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 3);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    ssize_t n = 0;
    // Ends when the last write end is closed. That is why the parent closes its own first: with it
    // open, this loop would wait for ever after the child had gone.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal or ending with a non-zero status makes the result non-empty, so a
    // crash cannot pass for the "" that means success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the check did not finish)";
    return result;
}

// What differs from what was expected, for a check run where gtest cannot see it.
struct Differences {
    std::string text;
    // Adds to the text and carries on, so one run reports every difference. A gtest failure
    // recorded in a forked child would be lost with the child.
    void expect(bool ok, const std::string& what) {
        if (!ok) text += what + "; ";
    }
};

// A file that cannot be read may still hold good progress, so it must not be treated as damaged:
// it stays where it is, and new values live in memory only.
TEST_F(ProgressStoreTest, UnreadableFileIsLeftInPlaceAndTheRunIsMemoryOnly) {
    const std::string result = wherePermissionsBind(dir, [&] {
        // Written inside the body so that the file belongs to the user who is then shut out of it.
        ProgressStore::open(file).set("stars", 1);
        const std::string bytes = readBytes(file);
        fs::permissions(file, fs::perms::none);
        logs.lines.clear();
        ProgressStore store = ProgressStore::open(file);
        store.set("stars", 2);
        Differences d;
        d.expect(!store.persistent(), "claims to save");
        d.expect(store.get("stars") == 2, "lost the value set in this run");
        d.expect(damagedCopies().empty(), "moved the file aside");
        d.expect(fs::exists(file), "the file is gone");
        // Permission comes back before the bytes are compared, since readBytes would otherwise
        // return an empty string.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        d.expect(readBytes(file) == bytes, "the file was changed");
        d.expect(logs.lines.size() == 1, std::to_string(logs.lines.size()) + " log lines");
        if (!logs.lines.empty()) {
            d.expect(logs.lines[0].find("will not be saved") != std::string::npos, logs.lines[0]);
            d.expect(logs.lines[0].find("cannot be read") != std::string::npos, logs.lines[0]);
        }
        return d.text;
    });
    EXPECT_EQ(result, "");
}

// Unlike an unreadable file, one that can be read but not written still supplies its saved values,
// with this run's values laid over them in memory.
TEST_F(ProgressStoreTest, StoreThatCannotBeWrittenShowsTheSavedProgressAndSaysSoOnce) {
    struct Case {
        const char* what;
        fs::perms folder;
        fs::perms store;
    };
    const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec;
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"read-only folder", rx, rw},
        {"read-only folder and file", rx, fs::perms::owner_read},
        {"read-only file", fs::perms::owner_all, fs::perms::owner_read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / "saves";
        const std::string result = wherePermissionsBind(dir, [&] {
            // Created by the body, so the folder and the store belong to the user whose
            // permissions are being tested.
            fs::create_directories(folder);
            const std::string path = (folder / "progress.db").string();
            {
                ProgressStore writer = ProgressStore::open(path);
                writer.set("stars", 8);
                writer.set("level", 3);
            }
            fs::permissions(path, c.store);
            fs::permissions(folder, c.folder);
            logs.lines.clear();
            ProgressStore store = ProgressStore::open(path);
            store.set("stars", 9);
            store.set("coins", 4);
            Differences d;
            // Of the saved pair, "level" is untouched and must read 3 from the file, while "stars"
            // must read the new 9 and not the saved 8.
            d.expect(!store.persistent(), "claims to save");
            d.expect(store.get("level") == 3, "saved level not shown");
            d.expect(store.get("stars") == 9 && store.get("coins") == 4, "this run's values lost");
            d.expect(logs.lines.size() == 1, std::to_string(logs.lines.size()) + " log lines");
            if (!logs.lines.empty())
                d.expect(logs.lines[0].find("will not be saved") != std::string::npos,
                         logs.lines[0]);
            // The folder is opened up first, then the file, so that the store below can be opened
            // normally.
            fs::permissions(folder, fs::perms::owner_all);
            fs::permissions(path, rw);
            ProgressStore after = ProgressStore::open(path);
            // A fresh open finds the old 8 and no "coins": neither of the two values set meanwhile
            // reached the file.
            d.expect(after.get("stars") == 8 && !after.has("coins"), "the file was written");
            return d.text;
        });
        EXPECT_EQ(result, "");
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        // The next case uses the same folder name and must not find this one's store in it.
        fs::remove_all(folder);
    }
}

// A healthy SQLite file is still not ours if its tables differ. The third case has the right
// progress table and is refused for the extra one, so finding our table is not enough.
TEST_F(ProgressStoreTest, AnotherProgramsDatabaseIsMovedAsideUntouched) {
    struct Case {
        const char* what;
        const char* schema;
    };
    const Case cases[] = {
        {"a table of its own",
         "CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('x')"},
        {"a progress table with other columns",
         "CREATE TABLE progress (level INTEGER, done INTEGER); INSERT INTO progress VALUES (1, 1)"},
        {"our table beside one of its own",
         "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
         "CREATE TABLE scores (n INTEGER)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        // Taken after the other connection is closed, so these are the final bytes that the aside
        // copy has to match.
        const std::string bytes = readBytes(file);
        logs.lines.clear();

        ProgressStore store = ProgressStore::open(file);
        std::vector<fs::path> aside;
        // These copies carry a different marker from damaged ones. Side files are not filtered out
        // here, so one lying beside the copy would also match and break the count of one.
        for (auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("progress.db.not-progress-"))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), bytes); // not switched to WAL, nothing written
        EXPECT_FALSE(fs::exists(aside[0].string() + "-wal"));
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.all().empty());
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find("was not ours"), std::string::npos) << logs.lines[0];
        store.set("stars", 2);
        EXPECT_EQ(ProgressStore::open(file).get("stars"), 2);
    }
}

// Here no file can be opened or made at all, yet set(), get() and has() must go on working for the
// run.
TEST_F(ProgressStoreTest, UnwritableFolderKeepsValuesInMemoryAndSaysSoOnce) {
    struct Case {
        const char* what;
        bool needsNonRoot;
        std::function<std::string(const fs::path&)> prepare; // returns the store path
    };
    // The cases share one folder without clearing it, so each prepares a name of its own: file,
    // missing, locked, progress.db.
    const Case cases[] = {
        {"the folder is a file", false,
         [](const fs::path& d) {
             writeBytes(d / "file", "x");
             return (d / "file" / "progress.db").string();
         }},
        {"the folder does not exist", false,
         [](const fs::path& d) { return (d / "missing" / "progress.db").string(); }},
        {"the folder is read-only", true,
         [](const fs::path& d) {
             fs::create_directories(d / "locked");
             fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
             return (d / "locked" / "progress.db").string();
         }},
        {"the path is a folder", false,
         [](const fs::path& d) {
             fs::create_directories(d / "progress.db");
             return (d / "progress.db").string();
         }},
        {"no user data folder", false, [](const fs::path&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue; // chmod does not stop root
        logs.lines.clear();
        const std::string path = c.prepare(dir);

        ProgressStore store = ProgressStore::open(path);
        EXPECT_FALSE(store.persistent());
        store.set("stars", 3);
        store.set("stars", 4);
        EXPECT_EQ(store.get("stars"), 4);
        EXPECT_TRUE(store.has("stars"));
        // One line for the open and both writes together: later writes to a store that cannot save
        // stay silent.
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find("will not be saved"), std::string::npos) << logs.lines[0];
        // A folder standing at the store's path must not be moved aside as if it were a damaged
        // file.
        EXPECT_TRUE(damagedCopies().empty());
    }
}

TEST_F(ProgressStoreTest, ReadOnlyFileStillShowsSavedProgress) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes any file";
    // The temporary store is closed before the permission changes, so the 8 is already in the file
    // when it becomes read-only.
    ProgressStore::open(file).set("stars", 8);
    fs::permissions(file, fs::perms::owner_read);
    logs.lines.clear();
    ProgressStore store = ProgressStore::open(file);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.get("stars"), 8);
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

// The store opens normally and loses the ability to save only later, so persistent() has to change
// during its life.
TEST_F(ProgressStoreTest, FailedWriteKeepsTheValueAndStopsClaimingToSave) {
    ProgressStore store = ProgressStore::open(file);
    store.set("stars", 1);
    // Another program holds the write lock longer than the store waits for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds SQLite's write lock until the rollback below, so both writes in between find the file
    // locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.set("stars", 2);
    store.set("stars", 3);
    EXPECT_EQ(store.get("stars"), 3);
    EXPECT_FALSE(store.persistent());
    // Two writes follow the lock but only one line is logged: the first failure reports the
    // change, the second adds nothing.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("will not be saved"), std::string::npos) << logs.lines[0];

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone the file still says 1, so neither 2 nor 3 was written late, although the
    // first store still reads 3.
    EXPECT_EQ(ProgressStore::open(file).get("stars"), 1);
}

TEST_F(ProgressStoreTest, DefaultPathIsInTheUserDataFolder) {
    // SDL builds the folder from XDG_DATA_HOME on Linux; point it here for the test.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the text getenv points to may change once setenv replaces the variable.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    const std::string path = ProgressStore::defaultPath();
    // Put back before the checks. A variable that was not set is removed again, since an empty one
    // is not the same as none.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, (dir / "studio" / "pizza-kitchen" / "progress.db").string());
    // The scratch folder began without these subfolders, so asking for the path is what created
    // them, and a store can be opened there directly.
    EXPECT_TRUE(fs::is_directory(dir / "studio" / "pizza-kitchen"));
}

} // namespace
} // namespace pk
