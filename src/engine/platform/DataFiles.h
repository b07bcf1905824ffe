#pragma once
// The one door to the game's data: scenes, includes, settings, pictures, sounds
// and fonts are all read through here, on SDL_RWops, so the same code reads a
// folder on the desktop and the assets packed inside an Android app (which SDL
// opens by their path). Nothing here lists a folder: see DataIndex.h for that.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace pk {

struct RwClose {
    void operator()(SDL_RWops* rw) const {
        if (rw) SDL_RWclose(rw);
    }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwClose>;

/// `path` open for reading; null when it cannot be opened or is no plain file
/// (a folder, or a named pipe that would keep the game waiting).
RwPtr openDataFile(const std::string& path);
/// The whole of `path`; nullopt when it cannot be opened or read to its end.
std::optional<std::string> readDataFile(const std::string& path);
/// Whether `path` is a file that can be opened for reading.
bool dataFileExists(const std::string& path);

} // namespace pk
