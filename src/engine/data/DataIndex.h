#pragma once
// What files a data folder holds, read from its index.json (written by the build:
// tools/data-index.cmake). The game never lists a data folder: an Android app's
// packed assets cannot be listed, only opened by name.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

struct DataIndexError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DataIndex {
public:
    static constexpr const char* kFileName = "index.json";

    /// The index of `dataDir`; throws DataIndexError, naming the file, when it is
    /// missing, malformed or names a path outside the folder.
    static DataIndex read(const std::string& dataDir);

    /// Every file's path relative to the folder ("scenes/MainMenu.json"), sorted.
    const std::vector<std::string>& files() const { return m_files; }
    /// The names of the files directly in `folder` ending in `extension`, without
    /// either: namesIn("scenes", ".json") gives "MainMenu", not "includes/...".
    std::vector<std::string> namesIn(std::string_view folder, std::string_view extension) const;
    /// The index file's text as read.
    const std::string& text() const { return m_text; }

private:
    std::vector<std::string> m_files;
    std::string m_text;
};

} // namespace pk
