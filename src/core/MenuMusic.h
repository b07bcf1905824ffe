#pragma once
// The menu tune ("music" in the main menu, under the kitchen's question and on
// the map): one player across those scenes, so it carries on from where it was
// when one gives way to the other. The copy a scene brings stands down for the
// one already playing; a scene without a copy lets the tune go.

#include "engine/scene/Script.h"

#include <string>

namespace pk {

class MenuMusic : public Script {
public:
    void start() override;
    void update() override;

private:
    std::string m_scene;   ///< the scene it plays in
    std::string m_claimed; ///< a scene whose own copy stood down for it
};

} // namespace pk
