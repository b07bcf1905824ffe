// The deb-src entry tools/setup-deps writes comes from the machine's own apt
// sources: a fake sources folder per case, and what the tool prints for it.

#include "../ScratchFolder.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

// One fake machine and what the tool must make of it. The strings in `says` and `never` are looked
// up as plain substrings, so a trailing newline pins the end of a line: "Suites: bookworm\n" is
// not met by "Suites: bookworm bookworm-updates\n".
struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; ///< under the fake /etc/apt
    int status;
    std::vector<std::string> says, never;
};

TEST(AptSrcEntry, TakesTheArchiveFromTheMachinesOwnSources) {
    // The first four cases must yield an entry and status 0; the last two must fail with status 1
    // and print no "Types:" at all, so no half-made entry comes out. In the proxy case
    // "Components: main non-free\n" can only come from the first deb line, as the bookworm-updates
    // line has just main.
    const Case cases[] = {
        {"a mirror in deb822",
         {{"sources.list.d/debian.sources",
           "Types: deb\n# a comment inside\nURIs: http://mirror.example.org/debian\n"
           "Suites: bookworm bookworm-updates\nComponents: main contrib\n"
           "Signed-By: /usr/share/keyrings/mirror.gpg\n\n"
           "Types: deb\nURIs: http://mirror.example.org/debian-security\n"
           "Suites: bookworm-security\nComponents: main\n"}},
         0,
         {"Types: deb-src\n", "URIs: http://mirror.example.org/debian\n",
          "Suites: bookworm bookworm-updates\n", "Components: main contrib\n",
          "Signed-By: /usr/share/keyrings/mirror.gpg\n", "# Made from the deb entry in ",
          "debian.sources"},
         {"deb.debian.org", "debian-security"}},
        {"security first, a disabled entry, then the archive",
         {{"sources.list.d/a.sources",
           "Types: deb\nURIs: http://sec.example.org/debian-security\n"
           "Suites: bookworm-security\nComponents: main\n\n"
           "Types: deb\nURIs: http://old.example.org/debian\nSuites: bookworm\n"
           "Components: main\nEnabled: no\n\n"
           "Types: deb deb-src\nURIs: http://new.example.org/debian\nSuites: bookworm\n"
           "Components: main\n"}},
         0,
         {"URIs: http://new.example.org/debian\n", "Suites: bookworm\n"},
         {"sec.example.org", "old.example.org", "\nSigned-By"}},
        {"a proxy in a one-line list, with options",
         {{"sources.list", "# the archive through the proxy\n"
                           "deb [arch=amd64 signed-by=/etc/apt/keyrings/local.gpg] "
                           "http://apt-proxy.lan:3142/debian bookworm main non-free\n"
                           "deb http://apt-proxy.lan:3142/debian bookworm-updates main\n"}},
         0,
         {"URIs: http://apt-proxy.lan:3142/debian\n", "Suites: bookworm\n",
          "Components: main non-free\n", "Signed-By: /etc/apt/keyrings/local.gpg\n", "deb line in ",
          "sources.list"},
         {"deb.debian.org", "arch="}},
        {"a key ring written into the entry",
         {{"sources.list.d/k.sources",
           "Types: deb\nURIs: http://m.example.org/debian\nSuites: bookworm\n"
           "Components: main\nSigned-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n abc\n"
           " -----END PGP PUBLIC KEY BLOCK-----\n"}},
         0,
         {"Signed-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n abc\n"
          " -----END PGP PUBLIC KEY BLOCK-----\n"},
         {}},
        {"only another release",
         {{"sources.list", "deb http://deb.example.org/debian bullseye main\n"}},
         1,
         {"no deb entry for 'bookworm'"},
         {"Types:"}},
        {"no sources at all", {}, 1, {"no deb entry for 'bookworm'"}, {"Types:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchFolder apt{"pk-apt-"};
        // The tool's folder layout has to exist first: an ofstream creates a file but not the
        // folder above it, and the write would be lost without an error.
        fs::create_directories(apt.path() / "sources.list.d");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the tool reads the file.
        for (const auto& [name, text] : c.files)
            std::ofstream(apt.path() / name) << text;
        // The single quotes keep a path with spaces as one argument. Joining stderr to stdout lets
        // the lookups below find an error message, or a forbidden text, on either stream.
        const test::Exit e =
            test::shell(std::string("'") + PK_SOURCE_DIR + "/tools/apt-src-entry' '" +
                        apt.path().string() + "' bookworm 2>&1");
        // EXPECT rather than ASSERT, so a wrong status still lets the text checks and the
        // remaining cases run.
        EXPECT_EQ(e.status, c.status) << e.output;
        for (const std::string& s : c.says)
            EXPECT_NE(e.output.find(s), std::string::npos) << s << " in:\n" << e.output;
        // Absence alone proves little, since empty output would pass it; it counts only together
        // with the `says` checks above.
        for (const std::string& s : c.never)
            EXPECT_EQ(e.output.find(s), std::string::npos) << s << " in:\n" << e.output;
    }
}

} // namespace
} // namespace pk
