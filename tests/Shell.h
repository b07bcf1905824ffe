#pragma once
// Runs a shell command the way a CI job would and keeps what it printed and its
// exit status: the tests that start the real game binary all go through here.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace pk::test {

struct Exit {
    int status = -1;    ///< the exit status; -1 when the command did not exit (a signal)
    std::string output; ///< what it wrote to stdout (add 2>&1 to the command for stderr)
};

inline Exit shell(const std::string& cmd) {
    Exit e;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return e;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        e.output.append(buf, n);
    const int raw = pclose(p);
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return e;
}

} // namespace pk::test
