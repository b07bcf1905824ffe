#include "../Fixture.h"

#include "engine/platform/Random.h"
#include "engine/store/ProgressStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace pk {
namespace {

namespace fs = std::filesystem;
using test::LogRecorder;

// The child: rounds of a, b, c = i (in that order), each reported on the pipe once all three
// set() calls have returned. It starts from the stored "a", so the values only ever grow.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
    log::setEcho(false);
    ProgressStore store = ProgressStore::open(path);
    if (!store.persistent()) ::_exit(2);
    for (int i = store.get("a"); i < 100'000'000; ++i) {
        store.set("a", i);
        store.set("b", i);
        store.set("c", i);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
    ::_exit(0);
}

struct Observed {
    int a = 0, b = 0, c = 0;
};

TEST(ProgressStoreCrash, KilledWriterNeverLeavesADamagedOrInventedValue) {
    const fs::path dir =
        fs::temp_directory_path() / ("pk-store-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "progress.db").string();

    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    SCOPED_TRACE("kill moments seed " + std::to_string(seed));
    Random random;
    random.seed(seed);

    Observed before;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);

        int reported = -1;
        // Half the rounds wait for a first finished round so most kills land mid-write; the
        // others may also hit the child while it opens the store.
        if (round % 2 == 1) {
            const ssize_t got = ::read(fds[0], &reported, sizeof reported);
            ASSERT_EQ(got, static_cast<ssize_t>(sizeof reported)) << "the writer died early";
        }
        ::usleep(static_cast<useconds_t>(random.range(0, 10000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        for (int value; ::read(fds[0], &value, sizeof value) == sizeof value;)
            reported = value;
        ::close(fds[0]);

        LogRecorder logs;
        Observed now;
        {
            ProgressStore store = ProgressStore::open(file);
            ASSERT_TRUE(store.persistent());
            now = {store.get("a"), store.get("b"), store.get("c")};
            for (auto& [key, value] : store.all())
                EXPECT_TRUE(key == "a" || key == "b" || key == "c") << key;
        }
        EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
        for (auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << entry.path();

        // Nothing committed is lost: every reported round and everything seen before is there.
        const int floor = std::max(before.c, reported);
        EXPECT_GE(now.c, floor);
        // Nothing is invented: at most the one round the child was in when it died.
        EXPECT_LE(now.a, std::max(before.a, reported) + 1);
        // The three keys were written in order, so they can only be that round's prefix.
        EXPECT_GE(now.a, now.b);
        EXPECT_GE(now.b, now.c);
        EXPECT_LE(now.a - now.c, 1);
        before = now;
    }
    EXPECT_GT(before.a, 0) << "the writer never got to write";
    fs::remove_all(dir);
}

} // namespace
} // namespace pk
