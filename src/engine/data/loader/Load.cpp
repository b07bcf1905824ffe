/*
 * Keeps the books of one scene load: which files were read and under what name messages show them,
 * how many includes and objects were made, and which steps wait for the finished tree. Canonical
 * paths are the common key, since the parse cache and the include cycle check both compare them,
 * so they are resolved through two caches. Readers queue work with `later` while the tree is
 * built, and finish runs it afterwards.
 */
#include "engine/data/loader/Load.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <utility>

namespace pk::loader {
namespace fs = std::filesystem;

Load::Load(std::string dataDir, const ScriptRegistry& registry, ParsedFiles& files,
           PictureFacts& pictures)
    : m_dataDir(std::move(dataDir)), m_registry(registry), m_files(files), m_pictures(pictures) {
    std::error_code ec;
    m_dataCanonical = fs::weakly_canonical(m_dataDir, ec);
    // With this empty, addSource treats each file as outside the data folder and shows its path as
    // given.
    if (ec) m_dataCanonical.clear();
}

const fs::path& Load::canonical(const fs::path& file) {
    auto it = m_canonical.find(file);
    // A failed lookup is remembered too, as an empty path. References handed out stay valid
    // because a std::map does not move its entries.
    if (it != m_canonical.end()) return it->second;
    std::error_code ec;
    fs::path c;
    // A plain file that is no link is its folder's canonical path and its own
    // name; the folder is resolved once for all the files in it, a file costs one lstat.
    fs::path name = file.filename();
    // symlink_status does not follow links, so a link is not "regular" here and takes the full
    // resolution below, as does a path that does not exist.
    if (!name.empty() && name != "." && name != ".." &&
        fs::symlink_status(file, ec).type() == fs::file_type::regular) {
        const fs::path& folder = canonicalFolder(file.parent_path());
        if (!folder.empty()) c = folder / name;
    }
    if (c.empty()) {
        c = fs::weakly_canonical(file, ec);
        if (ec) c.clear();
    }
    return m_canonical.emplace(file, std::move(c)).first->second;
}

const fs::path& Load::canonicalFolder(const fs::path& folder) {
    auto it = m_folders.find(folder);
    if (it != m_folders.end()) return it->second;
    std::error_code ec;
    // A bare file name has an empty parent path; the empty answer sends canonical() to its
    // fallback.
    fs::path c = folder.empty() ? fs::path() : fs::canonical(folder, ec);
    if (ec) c.clear();
    return m_folders.emplace(folder, std::move(c)).first->second;
}

const Source& Load::addSource(const fs::path& file, const Source* includedBy) {
    Source s;
    s.file = file;
    s.canonical = canonical(file);
    if (s.canonical.empty()) {
        std::error_code ec;
        // The canonical path must not stay empty: it is the key for the parsed files and for the
        // cycle check, where two unresolved files would otherwise look like one.
        s.canonical = fs::absolute(file, ec).lexically_normal();
    }
    bool inside = false;
    if (!m_dataCanonical.empty()) {
        fs::path rel = s.canonical.lexically_relative(m_dataCanonical);
        // A relative path that begins with ".." leads out of the data folder. With the folder at
        // /d, /d/scenes/T.json is shown as "scenes/T.json", while /e/T.json keeps its own path.
        inside = !rel.empty() && *rel.begin() != "..";
        if (inside) s.shown = rel.generic_string();
    }
    if (!inside) s.shown = file.lexically_normal().generic_string();
    s.includedBy = includedBy;
    return m_sources.emplace_back(std::move(s));
}

json Load::parsed(const Source& src) {
    auto it = m_parsed.find(src.canonical);
    if (it == m_parsed.end()) it = m_parsed.emplace(src.canonical, m_files.parse(src)).first;
    // Returned by value on purpose: expandInclude rewrites and moves from what it gets, while the
    // stored JSON is shared with other loads.
    return *it->second;
}

void Load::checkImage(const std::string& image, const At& at) {
    fs::path p(image);
    // Compares whole path components, so "art/a..b.svg" passes and "art/../x.svg" is refused even
    // though it would end inside the folder.
    bool escapes = std::any_of(p.begin(), p.end(), [](const fs::path& c) { return c == ".."; });
    if (p.is_absolute() || escapes)
        at.fail("'" + image + "' must be a path inside the data folder, like \"art/x.svg\"");
    if (!m_pictures.exists(image))
        at.fail("no picture file '" + image + "' (looked for " + m_pictures.fullPath(image) + ")");
    // A damaged picture does not stop the scene: it shows as a magenta box,
    // and the error says so once.
    bool first = false;
    if (std::optional<std::string> damage = m_pictures.damage(image, first); damage && first)
        log::error(at.src->shown + ": " + at.path + ": key '" + at.key + "': the picture " +
                   m_pictures.fullPath(image) + " is damaged: " + *damage +
                   " (drawn as a magenta box)");
}

void Load::countInclude(const At& at) {
    // Counts first and compares afterwards: include number 1000 is still followed, number 1001
    // fails.
    if (++m_includes > kMaxIncludes)
        at.fail("more than " + std::to_string(kMaxIncludes) +
                " includes in one scene (do included files include each other more than once?)");
}

void Load::countObject(const At& at) {
    if (++m_objects > kMaxObjects)
        at.fail("more than " + std::to_string(kMaxObjects) + " objects in one scene");
}

void Load::finish() {
    // A step must not call `later`, because growing the vector would invalidate this loop. A
    // LoadError from one step ends the loop, and the remaining steps do not run.
    for (auto& step : m_deferred)
        step();
}

} // namespace pk::loader
