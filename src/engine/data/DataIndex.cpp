/*
 * Turns a data folder's JSON index into a sorted list of relative paths and answers name queries
 * from that list alone. DataIndex::read loads the text, checks its shape, passes each entry
 * through insideFolder and throws DataIndexError at the first one that fails, so no half-filled
 * index gets out. DataIndex::namesIn then filters the list and keeps its order.
 */
#include "engine/data/DataIndex.h"

#include "engine/platform/DataFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pk {
namespace {

// A path the index may name: relative, inside the folder, no empty part.
bool insideFolder(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        // Cutting at every slash also catches "a//b" and "a/", which both yield an empty part.
        std::string_view part(path.data() + start,
                              (slash == std::string::npos ? path.size() : slash) - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

} // namespace

DataIndex DataIndex::read(const std::string& dataDir) {
    const std::string file = dataDir + "/" + kFileName;
    const std::string remake =
        " (the build writes it: cmake -DDATA=<folder> -P tools/data-index.cmake)";
    std::optional<std::string> text = readDataFile(file);
    if (!text) throw DataIndexError(file + ": cannot be read" + remake);
    // With exceptions off, broken JSON comes back as a discarded value, which is no object and so
    // ends in the same error as a wrong shape.
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    const auto files = root.is_object() ? root.find("files") : root.end();
    if (root.is_discarded() || !root.is_object() || files == root.end() || !files->is_array())
        throw DataIndexError(file + ": expected {\"files\": [\"path\", ...]}" + remake);
    DataIndex index;
    for (const nlohmann::json& f : *files) {
        if (!f.is_string() || !insideFolder(f.get<std::string>()))
            throw DataIndexError(file + ": " + f.dump() + " is not a path inside the folder");
        index.m_files.push_back(f.get<std::string>());
    }
    std::ranges::sort(index.m_files);
    index.m_text = std::move(*text);
    return index;
}

std::vector<std::string> DataIndex::namesIn(std::string_view folder,
                                            std::string_view extension) const {
    std::vector<std::string> names;
    const std::string prefix = std::string(folder) + "/";
    for (const std::string& f : m_files) {
        if (!f.starts_with(prefix) || !f.ends_with(extension)) continue;
        std::string_view rest = std::string_view(f).substr(prefix.size());
        rest.remove_suffix(extension.size());
        // For "scenes" and ".json", "scenes/includes/Lamp.json" leaves "includes/Lamp" and is
        // dropped for its slash.
        if (!rest.empty() && rest.find('/') == std::string_view::npos) names.emplace_back(rest);
    }
    return names;
}

} // namespace pk
