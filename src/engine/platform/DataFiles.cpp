#include "engine/platform/DataFiles.h"

#include <sys/stat.h>

namespace pk {
namespace {

// Where the system can say what a path is (a folder on the desktop), only a
// plain file is opened, and a missing one is not handed to SDL at all: SDL keeps
// its error text per thread, which a thread it did not start never gives back.
// A packed asset has no such answer: SDL opens it or not.
bool worthOpening(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

} // namespace

RwPtr openDataFile(const std::string& path) {
    if (path.empty() || !worthOpening(path)) return nullptr;
    return RwPtr(SDL_RWFromFile(path.c_str(), "rb"));
}

std::optional<std::string> readDataFile(const std::string& path) {
    RwPtr rw = openDataFile(path);
    if (!rw) return std::nullopt;
    std::string text;
    // The size where the stream knows it; else read on until the end.
    const Sint64 size = SDL_RWsize(rw.get());
    if (size > 0) text.reserve(static_cast<std::size_t>(size));
    char chunk[16384];
    for (;;) {
        const size_t got = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
        text.append(chunk, got);
        if (got < sizeof chunk) break;
    }
    if (size >= 0 && text.size() != static_cast<std::size_t>(size)) return std::nullopt;
    return text;
}

bool dataFileExists(const std::string& path) {
    return openDataFile(path) != nullptr;
}

} // namespace pk
