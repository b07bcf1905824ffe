#pragma once
// What a running scene may ask of the engine that runs it: game time's scale,
// the next scene, the progress store, the settings, the sound, the words, the
// random draws and this frame's pointer. Scripts reach it through their own scene
// (`scene().services()`), never through a global. The engine implements it.

#include <string>

namespace pk {

class Audio;
class ProgressStore;
class Random;
class Settings;
class TextTables;
struct PointerEvent;

class SceneServices {
public:
    virtual ~SceneServices() = default;

    virtual float timeScale() const = 0;
    virtual void setTimeScale(float scale) = 0;
    /// Changes scene at the end of this frame; one that fails to load is logged.
    virtual void requestScene(std::string name) = 0;
    /// Ends the game after this frame (the back key on the first screen).
    virtual void requestQuit() = 0;
    virtual ProgressStore& store() const = 0;
    virtual const Settings& settings() const = 0;
    virtual Audio& audio() const = 0;
    /// The words in every language and the one in use.
    virtual TextTables& texts() const = 0;
    virtual Random& random() const = 0;
    /// The pointer as this frame's input step left it (held or not).
    virtual const PointerEvent& pointerEvent() const = 0;

protected:
    SceneServices() = default;
    SceneServices(const SceneServices&) = default;
    SceneServices& operator=(const SceneServices&) = default;
};

} // namespace pk
