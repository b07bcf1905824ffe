#include "engine/render/DrawList.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace pk {
namespace {

struct Collector {
    DrawList list;
    int sequence = 0;

    void add(DrawItem::Kind kind, const SceneObject& o, const Affine& world, int order, int root,
             bool ui) {
        DrawItem item;
        item.kind = kind;
        item.object = &o;
        item.world = world;
        item.order = order;
        item.z = world.translation().z;
        item.sequence = sequence++;
        item.root = root;
        (ui ? list.ui : list.world).push_back(item);
    }

    /// `parentOrder`: interface texts and fill bars have no sorting order of their
    /// own; they sit at the order of the nearest sprite above them in the tree,
    /// so a label is drawn on its button and not under a card drawn high.
    void visit(const SceneObject& o, const Affine& parent, int root, bool parentUi,
               int parentOrder) {
        if (!o.activeSelf() || o.destroyPending()) return;
        Affine world = parent * o.localMatrix();
        // A transform gone to NaN or infinity (a tween fed a bad value) has no
        // place on screen; leave the object and what hangs under it out.
        for (float v : world.m)
            if (!std::isfinite(v)) return;
        // The same rule as SceneObject::isInterface, which hit testing uses.
        bool treeUi = parentUi || o.ui;
        bool ui = treeUi || o.uiText || o.fillImage;
        int order = o.sprite ? o.sprite->order : parentOrder;
        if (o.sprite && o.sprite->visible)
            add(o.sprite->mask ? DrawItem::Kind::Mask : DrawItem::Kind::Sprite, o, world,
                o.sprite->order, root, ui);
        if (o.fillImage && o.fillImage->visible)
            add(DrawItem::Kind::Fill, o, world, order, root, ui);
        if (o.textMesh && o.textMesh->visible && !o.textMesh->text.empty())
            add(DrawItem::Kind::TextMesh, o, world, o.textMesh->order, root, ui);
        if (o.uiText && o.uiText->visible && !o.uiText->text.empty())
            add(DrawItem::Kind::UiText, o, world, order, root, ui);
        if (o.particles && !o.particles->particles.empty())
            add(DrawItem::Kind::Particles, o, world, o.particles->order, root, ui);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(o.child(i), world, root, treeUi, order);
    }
};

void sortLayer(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
}

} // namespace

DrawList collectDrawList(const Scene& scene) {
    Collector c;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        c.visit(scene.root(i), Affine{}, static_cast<int>(i), false, 0);
    sortLayer(c.list.world);
    sortLayer(c.list.ui);
    return std::move(c.list);
}

} // namespace pk
