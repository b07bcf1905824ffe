#pragma once
// What the loads of one SceneLoader have learned about the pictures they name:
// that a file exists and the size its SVG declares. Shared by loads running on
// several threads at once, so a scene change does not stat and read every SVG again.

#include "engine/data/AssetCatalogue.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace pk::loader {

class PictureFacts {
public:
    /// `dataDir` is the folder pictures are named relative to.
    explicit PictureFacts(std::string dataDir);

    /// The file a picture name refers to.
    std::string fullPath(const std::string& image) const { return m_assets.fullPath(image); }
    bool exists(const std::string& image);
    /// The picture's size in world units; null when the file can't be read or
    /// does not say its size.
    std::optional<Vec2> worldSize(const std::string& image);
    /// Why the picture cannot be drawn as it stands (svgDamage), or nullopt;
    /// true in `first` only for the first caller told of this damage, so it is
    /// said once however many objects and loads show the picture.
    std::optional<std::string> damage(const std::string& image, bool& first);

private:
    struct Fact {
        bool exists = false;
        std::optional<Vec2> size;
        bool checked = false, told = false;
        std::optional<std::string> damage;
    };

    // Only what a load succeeds with is kept: a picture missing or without a
    // size is looked at again next time, so one fixed on disk is found at the
    // next load. A good picture edited while the game runs keeps its first size,
    // as the renderer keeps every SVG text it read for the whole run anyway.
    AssetCatalogue m_assets;
    std::mutex m_mutex;
    std::map<std::string, Fact, std::less<>> m_facts;
};

} // namespace pk::loader
