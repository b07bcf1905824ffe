#include "app/Screenshots.h"

#include "app/HarnessHooks.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace pk {

std::size_t pictureCacheBytes(const Settings& settings) {
    if (!settings.has("pictureCacheMegabytes")) return CacheBudget::kDefaultBytes;
    int mb = settings.integer("pictureCacheMegabytes");
    // Below a few screens' worth every frame would rasterise its pictures afresh.
    if (mb < 16 || mb > 4096)
        settings.refuse("pictureCacheMegabytes", std::to_string(mb) + " is not within 16 .. 4096");
    return static_cast<std::size_t>(mb) << 20;
}

Fit fitSetting(const Settings& settings) {
    if (!settings.has("fit")) return Fit::Expand;
    std::string name = settings.string("fit");
    if (std::optional<Fit> fit = fitNamed(name)) return *fit;
    settings.refuse("fit", "expected \"expand\" or \"stretch\", got \"" + name + "\"");
}

RenderOptions renderOptionsFor(const Settings& settings, const std::string& dataDir) {
    RenderOptions o;
    o.dataDir = dataDir;
    std::string font = settings.has("font") ? settings.string("font") : "";
    o.fontFile = findFont(font, dataDir);
    o.cacheBytes = pictureCacheBytes(settings);
    o.fit = fitSetting(settings);
    return o;
}

HeadlessScreenshots::HeadlessScreenshots(Engine& engine, RenderOptions options)
    : m_engine(engine), m_options(std::move(options)) {
    // The hook holds a bare this, so the object must stay in place while it is set; the destructor
    // empties the hook for the same reason.
    harnessHooks().screenshot = [this](const std::string& path) { return take(path); };
}

HeadlessScreenshots::~HeadlessScreenshots() {
    harnessHooks().screenshot = nullptr;
}

bool HeadlessScreenshots::take(const std::string& path) {
    if (!m_engine.hasScene()) return false;
    // The screen the harness plays on: a `set size` since the last picture
    // resizes it under the same renderer, as a window's resize does, so what
    // the renderer keeps from one size to the next is exercised here too.
    const Viewport& vp = m_engine.viewport();
    if (!m_canvas) {
        m_canvas = std::make_unique<SoftwareCanvas>(vp.width, vp.height);
        m_renderer = std::make_unique<Renderer>(m_canvas->renderer(), m_options);
    }
    m_canvas->resize(vp.width, vp.height);
    m_renderer->draw(m_engine.scene());
    if (!m_canvas->savePng(path)) {
        log::warn("screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    log::info("screenshot " + path);
    return true;
}

} // namespace pk
