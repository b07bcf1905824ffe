#pragma once
// Builds a scene from its JSON file under <data>/scenes/ (format: docs/scene-format.md).
// Either the whole scene is built or nothing is: bad input throws LoadError with
// one message naming the file, the object path and the key. One loader may build
// several scenes at once on different threads.

#include <memory>
#include <stdexcept>
#include <string>

namespace pk {

class Clock;
class Scene;
class ScriptRegistry;
namespace loader {
class ParsedFiles;
class PictureFacts;
} // namespace loader

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneLoader {
public:
    /// `dataDir` holds scenes/ and art/; `registry` must outlive the loader.
    SceneLoader(std::string dataDir, const ScriptRegistry& registry);
    /// The scene named `name` (file <data>/scenes/<name>.json).
    std::unique_ptr<Scene> load(const std::string& name, Clock& clock) const;
    /// A scene from any file (tests, examples).
    std::unique_ptr<Scene> loadFile(const std::string& path, Clock& clock) const;
    bool exists(const std::string& name) const;
    const std::string& dataDir() const { return m_dataDir; }

private:
    std::string m_dataDir;
    const ScriptRegistry* m_registry;
    // What its loads learned of the files and pictures, kept for the next ones
    // (shared by copies of the loader: they name the same data folder).
    std::shared_ptr<loader::ParsedFiles> m_files;
    std::shared_ptr<loader::PictureFacts> m_pictures;
};

} // namespace pk
