#pragma once
// The JSON files the loads of one SceneLoader have parsed, kept with their text:
// a later load reads the file again but parses it only when its text changed, so
// an edited file is always seen. Shared by loads running on several threads at once.

#include "engine/data/loader/JsonRead.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pk::loader {

class ParsedFiles {
public:
    /// readJson of the file, kept for the next load; LoadError as readJson.
    std::shared_ptr<const json> parse(const Source& src);

private:
    struct File {
        std::string text;
        std::shared_ptr<const json> parsed;
    };
    std::mutex m_mutex;
    std::map<std::filesystem::path, File> m_files; // by the file's canonical path
};

} // namespace pk::loader
