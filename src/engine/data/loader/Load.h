#pragma once
// The state of one scene load: the files read so far, the pictures' facts, the
// scene being built and the work left for when the whole tree stands (references
// and the checks that need them). It lives for one SceneLoader call only.

#include "engine/data/loader/JsonRead.h"
#include "engine/data/loader/ParsedFiles.h"
#include "engine/data/loader/PictureFacts.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pk {
class Scene;
class ScriptRegistry;
} // namespace pk

namespace pk::loader {

class Load {
public:
    /// `registry`, `files` and `pictures` must outlive the load.
    Load(std::string dataDir, const ScriptRegistry& registry, ParsedFiles& files,
         PictureFacts& pictures);

    /// std::filesystem::weakly_canonical of `file`, empty when that fails; each
    /// path is asked once per load (an include used twenty times is one file).
    const std::filesystem::path& canonical(const std::filesystem::path& file);
    /// Records a file read by this load; the reference stays valid for the load.
    const Source& addSource(const std::filesystem::path& file, const Source* includedBy);
    /// readJson of the file, read once per load: later uses get a copy of it.
    json parsed(const Source& src);
    /// LoadError at `at` unless `image` names a picture inside the data folder.
    void checkImage(const std::string& image, const At& at);

    PictureFacts& assets() { return m_pictures; }
    const ScriptRegistry& registry() const { return m_registry; }
    /// The scene being built; set before any object is read.
    Scene& scene() const { return *m_scene; }
    void setScene(Scene& scene) { m_scene = &scene; }

    /// Counts one include followed; LoadError at `at` past kMaxIncludes (files that
    /// include the next one twice, twenty deep, would otherwise take for ever).
    void countInclude(const At& at);
    /// Counts one object made; LoadError at `at` past kMaxObjects.
    void countObject(const At& at);

    /// Runs `step` once every object of the scene exists (in the order given).
    void later(std::function<void()> step) { m_deferred.push_back(std::move(step)); }
    /// Runs the steps `later` was given.
    void finish();

private:
    /// fs::canonical of an existing folder; empty when it has none.
    const std::filesystem::path& canonicalFolder(const std::filesystem::path& folder);

    std::string m_dataDir;
    const ScriptRegistry& m_registry;
    ParsedFiles& m_files;
    PictureFacts& m_pictures;
    std::filesystem::path m_dataCanonical; // empty when the data folder's could not be had
    std::map<std::filesystem::path, std::filesystem::path> m_canonical;
    std::map<std::filesystem::path, std::filesystem::path> m_folders; // canonical, empty if none
    std::map<std::filesystem::path, std::shared_ptr<const json>> m_parsed; // by canonical path
    std::deque<Source> m_sources; // a deque: Source pointers stay valid as it grows
    Scene* m_scene = nullptr;
    std::vector<std::function<void()>> m_deferred;
    int m_includes = 0;
    int m_objects = 0;
};

/// Includes one scene load may follow, all files together (the game's scenes use dozens).
inline constexpr int kMaxIncludes = 1000;
/// Objects in one scene, includes counted in: the game's scenes have a few
/// hundred; a file of hundreds of thousands would take a child's minute to load.
inline constexpr int kMaxObjects = 20000;
/// Levels of children below a top-level object, includes counted in.
inline constexpr int kMaxObjectDepth = 64;

} // namespace pk::loader
