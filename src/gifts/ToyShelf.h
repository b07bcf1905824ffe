#pragma once
// The gift room's toy shelf: each toy kind ("shelfToy1" ...) shown from its first
// win with a badge counting them, rebuilt from the stored counts (toys::won) on
// every visit, so nothing ever leaves it. A shown toy is a button: its sound, a
// wiggle and a squish. Not the chests (GiftScript).

#include "engine/scene/Script.h"
#include "gifts/ToyCounts.h"

#include <array>
#include <string>

namespace pk {

class ToyShelf : public Script {
public:
    static std::string toyName(int toy);   ///< "shelfToy3"
    static std::string spotName(int toy);  ///< "shelfSpot3": the empty place's faint outline
    static std::string badgeName(int toy); ///< "shelfBadge3"
    static std::string countName(int toy); ///< "shelfCount3": the badge's number

    /// Shows what the store holds; the toys are not pressable until EnableToys(true).
    void start() override;
    void update() override; ///< runs the wiggles

    /// Every toy won so far, with its count, as the store has them now.
    void Refresh();
    /// A toy just won comes onto the shelf: refreshed, and it pops up in its place.
    void ShowWon(int toy);
    /// The room is choosing (true) or showing a gift, a prompt or leaving (false).
    void EnableToys(bool flag);
    /// A shown toy's button: the toy's own sound, a wiggle and a squish that play out.
    void PressToy(SceneObject* toy);

    bool wiggling(int toy) const { return m_wiggleLeft.at(toy - 1) > 0; }
    bool squishing(int toy) const { return m_squishLeft.at(toy - 1) > 0; }

private:
    int toyNumber(const SceneObject& toy) const;
    std::array<float, toys::kKinds> m_wiggleLeft{}; ///< seconds of game time per toy
    std::array<float, toys::kKinds> m_squishLeft{};
    std::array<float, toys::kKinds> m_restScale{};
    std::array<float, toys::kKinds> m_countSize{}; ///< the badge's text size in the scene
    bool m_enabled = false;
};

} // namespace pk
