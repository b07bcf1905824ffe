/*
 * Runs scene loading on a worker while the caller's thread opens the window, with a promise
 * carrying the size across. The worker loads first and only then blocks on the size.
 */
#include "app/FirstScene.h"

#include "app/StartupLaunch.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace pk {

FirstScene::FirstScene(Engine& engine, const std::string& name, const RenderOptions& drawing,
                       int width, int height) {
    std::shared_future<Size> sized = m_size.get_future().share();
    if (width > 0 && height > 0) windowSize(width, height);
    m_built = std::async(kStartupLaunch, [&engine, name, &drawing, sized] {
        Built b;
        b.scene = engine.loader().load(name, engine.clock());
        Size size = sized.get();
        if (size.width > 0)
            b.art = Renderer::rasteriseAhead(*b.scene, size.width, size.height, drawing);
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

FirstScene::Built FirstScene::take() {
    return m_built.get();
}

} // namespace pk
