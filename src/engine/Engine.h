#pragma once
// The running engine: the clock, the current scene, the pointer, scene loading
// and the frame in its fixed order. One per program; scripts reach it through
// Engine::current() for the few engine calls they need (time scale, loading a
// scene, the pointer). The app draws each frame after it runs;
// the sound output is attached with setAudio.

#include "engine/data/SceneLoader.h"
#include "engine/input/Pointer.h"
#include "engine/input/Viewport.h"
#include "engine/time/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pk {

class Audio;
class ProgressStore;
class Scene;
class Settings;
class ScriptRegistry;

class Engine {
public:
    Engine(std::string dataDir, const ScriptRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this program (the last one made); null before.
    static Engine* current();

    /// Loads a scene now (start-up, tests); throws LoadError and keeps the old one.
    void loadNow(const std::string& name);
    /// Installs an already built scene (tests, fixtures).
    void setScene(std::unique_ptr<Scene> scene);
    /// Asks for a scene change at the end of this frame. A scene that fails to
    /// load is logged and the current one stays.
    void requestScene(std::string name);
    bool sceneRequested() const { return !m_requested.empty(); }

    /// Queues `fn` to run on the main thread between frames, at the start of the
    /// next one (platform events and results: ads, app lifecycle).
    void post(std::function<void()> fn) { m_posted.push_back(std::move(fn)); }

    /// One frame of `realSeconds` wall time, in the fixed order.
    void frame(float realSeconds);

    Scene& scene() const;
    bool hasScene() const { return m_scene != nullptr; }
    Clock& clock() { return m_clock; }
    Pointer& pointer() { return m_pointer; }
    Viewport& viewport() { return m_viewport; }
    const SceneLoader& loader() const { return m_loader; }
    /// The progress store of this run (set by the app before the first scene).
    ProgressStore& store() const;
    void setStore(std::unique_ptr<ProgressStore> store);
    /// The settings of this run (set by the app at start-up; outlive the engine).
    const Settings& settings() const;
    void setSettings(const Settings* settings) { m_settings = settings; }
    /// The sound of this run: silent until the app sets the mixer's.
    Audio& audio() const { return *m_audio; }
    /// Null puts the silent audio back.
    void setAudio(std::unique_ptr<Audio> audio);
    /// The app went to (true) or came back from the background: game time and
    /// every sound hold until it is back.
    void setInBackground(bool background);
    float timeScale() const { return m_clock.timeScale(); }
    void setTimeScale(float s) { m_clock.setTimeScale(s); }

private:
    void changeScene(std::unique_ptr<Scene> next);

    Clock m_clock;
    Pointer m_pointer;
    Viewport m_viewport;
    SceneLoader m_loader;
    std::unique_ptr<ProgressStore> m_store;
    const Settings* m_settings = nullptr;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Scene> m_scene;
    std::string m_requested;
    std::vector<std::function<void()>> m_posted;
};

} // namespace pk
