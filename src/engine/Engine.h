#pragma once
// The running engine: the clock, the current scene, the pointer, scene loading
// and the frame in its fixed order. One per program, known to no global: it hands
// itself to each scene it installs as that scene's services, so scripts ask their
// own scene. The app draws each frame after it runs; the sound output is
// attached with setAudio.

#include "engine/data/SceneLoader.h"
#include "engine/input/CameraView.h"
#include "engine/input/Pointer.h"
#include "engine/input/Viewport.h"
#include "engine/platform/TextTables.h"
#include "engine/scene/SceneServices.h"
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

class Engine final : public SceneServices {
public:
    Engine(std::string dataDir, const ScriptRegistry& registry);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads a scene now (start-up, tests); throws LoadError and keeps the old one.
    void loadNow(const std::string& name);
    /// Installs an already built scene (tests, fixtures).
    void setScene(std::unique_ptr<Scene> scene);
    /// Asks for a scene change at the end of this frame. A scene that fails to
    /// load is logged and the current one stays.
    void requestScene(std::string name) override;
    void requestQuit() override;
    bool quitRequested() const { return m_quitRequested; }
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
    /// The current scene's camera through this window, as of now.
    CameraView camera() const { return CameraView::of(scene(), m_viewport); }
    const SceneLoader& loader() const { return m_loader; }
    /// The progress store of this run (set by the app before the first scene).
    ProgressStore& store() const override;
    void setStore(std::unique_ptr<ProgressStore> store);
    /// The settings of this run (set by the app at start-up; outlive the engine).
    const Settings& settings() const override;
    void setSettings(const Settings* settings) { m_settings = settings; }
    /// The words of this run (set by the app at start-up; outlive the engine).
    /// A scene's texts that name a key read it in the language in use as the
    /// scene comes in; without tables they keep the scene file's own words.
    TextTables& texts() const override { return m_texts ? *m_texts : m_noTexts; }
    void setTexts(TextTables* texts) { m_texts = texts; }
    /// The sound of this run: silent until the app sets the mixer's.
    Audio& audio() const override { return *m_audio; }
    /// Null puts the silent audio back.
    void setAudio(std::unique_ptr<Audio> audio);
    /// The app went to (true) or came back from the background: game time and
    /// every sound hold until it is back.
    void setInBackground(bool background);
    /// The back key (Android's back, Escape on the desktop): at the start of the next
    /// frame every active object of the scene gets the message "OnBack".
    void pressBack();
    float timeScale() const override { return m_clock.timeScale(); }
    void setTimeScale(float s) override { m_clock.setTimeScale(s); }
    /// The run's one generator (seeded by --seed).
    Random& random() const override;
    const PointerEvent& pointerEvent() const override { return m_pointer.event(); }

private:
    void changeScene(std::unique_ptr<Scene> next);

    Clock m_clock;
    Pointer m_pointer;
    Viewport m_viewport;
    SceneLoader m_loader;
    std::unique_ptr<ProgressStore> m_store;
    const Settings* m_settings = nullptr;
    TextTables* m_texts = nullptr;
    mutable TextTables m_noTexts;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Scene> m_scene;
    std::string m_requested;
    bool m_quitRequested = false;
    std::vector<std::function<void()>> m_posted;
};

/// Texts with a key, in the language in use; a key the tables lack (or a family
/// key such as "digit.*", filled in by a script) keeps the scene's words.
void putInWords(Scene& scene, const TextTables& texts);

} // namespace pk
