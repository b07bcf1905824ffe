/*
 * Holds the running scene with its clock, audio and progress store, and drives them a frame at a
 * time. Each frame runs the posted events, then the pointer, scripts, scene time, animators,
 * particles and sound, and last any requested change of scene. Every replacement of the scene goes
 * through changeScene, which carries surviving objects across. The accessors for scene, store and
 * settings throw std::logic_error until there is one to return.
 */
#include "engine/Engine.h"

#include "engine/anim/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/base/Guard.h"
#include "engine/particles/Particles.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/ProgressStore.h"

namespace pk {

Engine::Engine(std::string dataDir, const ScriptRegistry& registry)
    : m_loader(std::move(dataDir), registry),
      m_audio(std::make_unique<Audio>(SoundFolder(SoundFolder::defaultDir()))) {}

// The scene goes first, in the body, while the engine's other members still exist for its scripts
// to use as they shut down.
Engine::~Engine() {
    if (m_scene) m_scene->shutdown();
    m_scene.reset();
}

Random& Engine::random() const {
    return Random::shared();
}

Scene& Engine::scene() const {
    if (!m_scene) throw std::logic_error("no scene is loaded");
    return *m_scene;
}

ProgressStore& Engine::store() const {
    if (!m_store) throw std::logic_error("no progress store is open");
    return *m_store;
}

const Settings& Engine::settings() const {
    if (!m_settings) throw std::logic_error("no settings are loaded");
    return *m_settings;
}

void Engine::setAudio(std::unique_ptr<Audio> audio) {
    m_audio =
        audio ? std::move(audio) : std::make_unique<Audio>(SoundFolder(SoundFolder::defaultDir()));
    // Spoken lines follow the words: a sound output attached later speaks the same language.
    m_audio->setLanguage(texts().codes().empty() ? std::string() : texts().language());
}

void Engine::setInBackground(bool background) {
    m_clock.setPaused(background);
    if (background)
        m_audio->pauseAll();
    else
        m_audio->resumeAll();
}

void Engine::pressBack() {
    post([this] {
        if (!m_scene) return;
        std::vector<SceneObject*> active;
        m_scene->forEach([&](SceneObject& o) { active.push_back(&o); }, true);
        for (SceneObject* o : active)
            if (m_scene->byId(o->id()) != nullptr) o->send("OnBack");
    });
}

void Engine::setStore(std::unique_ptr<ProgressStore> store) {
    m_store = std::move(store);
}

void Engine::loadNow(const std::string& name) {
    changeScene(m_loader.load(name, m_clock));
}

void Engine::setScene(std::unique_ptr<Scene> scene) {
    changeScene(std::move(scene));
}

void Engine::requestQuit() {
    log::info("quit asked");
    m_quitRequested = true;
}

void Engine::requestScene(std::string name) {
    // An empty name would otherwise mean "no request" and leave the child stuck.
    if (name.empty()) throw LoadError("cannot load a scene without a name");
    // Only noted here and loaded at the end of the frame; a second request in the same frame
    // replaces the first.
    m_requested = std::move(name);
}

void putInWords(Scene& scene, const TextTables& texts) {
    if (texts.codes().empty()) return;
    scene.forEach([&](SceneObject& o) {
        if (o.textMesh && !o.textMesh->key.empty())
            o.textMesh->text = texts.text(o.textMesh->key, o.textMesh->text);
        if (o.uiText && !o.uiText->key.empty())
            o.uiText->text = texts.text(o.uiText->key, o.uiText->text);
    });
}

void Engine::changeScene(std::unique_ptr<Scene> next) {
    if (m_scene) {
        m_scene->shutdown();
        // Survivors move over before the old scene (and everything else) goes.
        std::vector<SceneObject*> keep;
        // The roots are gathered before any is released, so moving them out cannot upset the walk
        // by index.
        for (std::size_t i = 0; i < m_scene->rootCount(); ++i)
            if (m_scene->root(i).survivesSceneLoad) keep.push_back(&m_scene->root(i));
        for (SceneObject* o : keep)
            next->adopt(m_scene->release(*o));
    }
    m_pointer.reset();
    putInWords(*next, texts());
    next->setServices(this);
    m_scene = std::move(next);
    log::info("scene " + m_scene->name());
    m_audio->checkClips(*m_scene);
}

void Engine::frame(float realSeconds) {
    m_clock.advance(realSeconds);
    // The queue is emptied before its events run, so one posted by an event waits for the next
    // frame instead of growing the list being walked.
    for (auto& fn : std::exchange(m_posted, {}))
        guarded("Platform", "event", fn);
    if (!m_scene) return;
    // This reference is used until endFrame, so scripts must change scene through requestScene:
    // loadNow and setScene replace the scene at once and would leave it dangling.
    Scene& s = *m_scene;
    m_pointer.dispatch(s, m_viewport);
    s.startPending();
    s.update();
    s.advanceTime();
    advanceAnimators(s, m_clock.delta());
    advanceParticles(s, m_clock.delta());
    if (m_pointer.pressLandedOn()) m_audio->touched();
    m_audio->update(s, m_clock.realDelta()); // sound runs on real time, whatever the time scale
    s.endFrame();
    if (!m_requested.empty()) {
        // The name is taken out before loading, so a failed load is not tried again every frame.
        // The loader runs before changeScene touches anything, so when it throws the current scene
        // plays on.
        std::string name = std::exchange(m_requested, {});
        try {
            changeScene(m_loader.load(name, m_clock));
        } catch (const std::exception& e) {
            log::error("cannot load scene '" + name + "': " + e.what());
        }
    }
}

} // namespace pk
