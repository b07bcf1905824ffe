#pragma once
// The first scene of a window, built on a worker from the very start (SDL's
// video start is mostly waiting for the display server, so the two go on side
// by side), and the pictures of its first frame rasterised there as soon as the
// window's size is known: at once for the size the window is asked for, after
// the window where the screen decides (full screen, a page). Those made anew
// are kept on disk only once asked (after the first frame is shown). Until
// take() returns nothing else may touch the scene, the loader or the clock.

#include "engine/render/ArtCache.h"
#include "engine/render/RasterFiles.h"
#include "engine/render/ReadyRasters.h"

#include <SDL.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace pk {

class Engine;
class Scene;
struct RenderOptions;

class FirstScene {
public:
    struct Built {
        std::unique_ptr<Scene> scene;
        ArtCache::Ahead art;
        /// The rasters made anew, for writeQueued(); null when none are kept.
        std::unique_ptr<RasterFiles> kept;
        /// The pictures the first frame has off the screen: made once it is
        /// shown (runWindow), so that nothing competes with it.
        std::vector<ArtCache::Wish> later;
    };

    /// Starts building `name` of `engine`'s loader; `drawing` must outlive this.
    /// With a size the pictures follow at once; without one (0 x 0) they wait
    /// for windowSize().
    FirstScene(Engine& engine, const std::string& name, const RenderOptions& drawing, int width,
               int height);
    /// Waits for the worker (which is never left waiting for a size).
    ~FirstScene();
    FirstScene(const FirstScene&) = delete;
    FirstScene& operator=(const FirstScene&) = delete;

    /// The window's size, when it was not given at the start; else nothing.
    void windowSize(int width, int height);
    /// The scene and its first frame's pictures; throws what building threw.
    /// Meanwhile each raster done is handed to `ready` (on this thread), to
    /// make its texture while the others are still being rasterised.
    Built take(const std::function<void(const std::string& key, SDL_Surface* pixels)>& ready);

private:
    struct Size {
        int width = 0, height = 0; ///< 0: no pictures after all
    };
    std::promise<Size> m_size;
    bool m_sizeGiven = false;
    ReadyRasters m_ready; // before m_built: the worker uses it until it ends
    std::future<Built> m_built;
};

} // namespace pk
