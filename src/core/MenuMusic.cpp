#include "core/MenuMusic.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace pk {

void MenuMusic::start() {
    for (SceneObject* o : scene().findAll(object().name())) {
        if (o == &object() || !o->survivesSceneLoad) continue;
        auto* playing = o->get<MenuMusic>();
        if (!playing) continue;
        playing->m_claimed = scene().name();
        // Silent at once: its play-on-start would restart the tune for a frame.
        if (object().sound) {
            object().sound->playOnAwake = false;
            object().sound->playing = false;
        }
        object().destroy();
        return;
    }
    object().survivesSceneLoad = true;
    m_scene = scene().name();
}

void MenuMusic::update() {
    if (scene().name() == m_scene) return;
    if (m_claimed == scene().name()) {
        m_scene = m_claimed;
        return;
    }
    object().destroy(); // a scene of its own sounds
}

} // namespace pk
