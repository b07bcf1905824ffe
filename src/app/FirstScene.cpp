#include "app/FirstScene.h"

#include "app/StartupLaunch.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace pk {

FirstScene::FirstScene(Engine& engine, const std::string& name, const RenderOptions& drawing,
                       int width, int height) {
    std::shared_future<Size> sized = m_size.get_future().share();
    if (width > 0 && height > 0) windowSize(width, height);
    m_built = std::async(kStartupLaunch, [&engine, name, &drawing, sized, &ready = m_ready] {
        // However building ends, take() stops waiting for rasters.
        struct Close {
            ReadyRasters& ready;
            ~Close() { ready.close(); }
        } closing{ready};
        Built b;
        b.scene = engine.loader().load(name, engine.clock());
        Size size = sized.get();
        // Writing the files would hold the first frame up: they wait for it.
        if (!drawing.rasterFolder.empty())
            b.kept = std::make_unique<RasterFiles>(drawing.rasterFolder, RasterFiles::kDefaultBytes,
                                                   RasterFiles::Writes::Queued);
        // Where there are threads, what the first frame has off the screen is
        // made after it.
        bool threads = kStartupLaunch == std::launch::async;
        if (size.width > 0)
            b.art =
                Renderer::rasteriseAhead(*b.scene, size.width, size.height, drawing, b.kept.get(),
                                         threads ? &b.later : nullptr, threads ? &ready : nullptr);
        return b;
    });
}

FirstScene::~FirstScene() {
    // An unset promise would keep the worker blocked and the wait below would hang; the empty size
    // has width 0, which skips the pictures.
    if (!m_sizeGiven) m_size.set_value({});
    if (m_built.valid()) m_built.wait();
}

void FirstScene::windowSize(int width, int height) {
    if (m_sizeGiven) return;
    m_sizeGiven = true;
    m_size.set_value({width, height});
}

FirstScene::Built
FirstScene::take(const std::function<void(const std::string& key, SDL_Surface* pixels)>& ready) {
    using namespace std::chrono_literals;
    // (Deferred, in a page, the building runs inside get() and hands nothing over.)
    while (kStartupLaunch == std::launch::async && !m_ready.closed())
        for (const ReadyRasters::Ready& r : m_ready.take(50ms))
            ready(r.key, r.pixels);
    return m_built.get();
}

} // namespace pk
