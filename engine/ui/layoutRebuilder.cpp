/*
 * Finds the layouts whose inputs changed and lays out their trees again. rebuildPending climbs
 * from each controller that needs it to a root, drops roots that lie inside another root's tree
 * and runs rebuild on the rest. The late-update entry gets there at most once per frame, while
 * render has no such limit and picks up later changes. forceRebuildLayoutImmediate goes straight
 * to rebuild, without looking at rebuilding_.
 */
#include "engine/ui/layoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/layoutController.h"
#include "engine/ui/layoutGroup.h"
#include "engine/ui/rectTransform.h"

namespace engine {
namespace {

bool hasEnabledGroup(const RectTransform& rt) {
    const SceneObject& o = rt.sceneObject();
    if (!o.activeInHierarchy()) return false;
    if (!rt.layoutSources().hasKind(o, LayoutSources::Kind::Group)) return false;
    for (const LayoutGroup* g : o.getComponents<LayoutGroup>())
        if (g->enabled()) return true;
    return false;
}

// Climbs while the direct parent has an enabled group. A parent without one ends the climb, even
// if a group sits higher up, because sizes do not pass through it.
RectTransform* layoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
        if (!hasEnabledGroup(*parent)) break;
        root = parent;
    }
    return root;
}

// Enabled controllers of the subtree, parents first, self controllers first on each object.
void collect(const Transform& t, std::vector<LayoutController*>& out) {
    const SceneObject& o = t.sceneObject();
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    std::vector<LayoutController*> own;
    for (LayoutController* c : o.getComponents<LayoutController>())
        if (c->enabled()) own.push_back(c);
    // Stable, so controllers of the same sort keep their component order.
    std::stable_partition(own.begin(), own.end(),
                          [](LayoutController* c) { return c->isSelfController(); });
    out.insert(out.end(), own.begin(), own.end());
    for (const Transform* child : t.children()) collect(*child, out);
}

void rebuild(RectTransform& root) {
    std::vector<LayoutController*> controllers;
    collect(root, controllers);
    // The whole tree finishes its horizontal pass before the vertical one starts, so heights can
    // depend on final widths.
    for (int axis = 0; axis < 2; ++axis)
        for (LayoutController* c : controllers) c->setLayout(axis);
    // Waits for both axes of the whole tree: the hash reads sizes that setLayout changes, and one
    // taken earlier would differ at the next check and cause another rebuild.
    for (LayoutController* c : controllers) c->markBuilt();
}

LayoutRebuilder* instance() {
    Engine* e = Engine::current();
    return e ? &e->system<LayoutRebuilder>() : nullptr;
}

}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& rect) {
    rebuild(rect);
}

void LayoutRebuilder::markLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = layoutRoot(rect);
    // Marking the root's controllers is enough, since a rebuild from there covers the tree below.
    // Nothing is laid out until the next pending check.
    for (LayoutController* c : root->sceneObject().getComponents<LayoutController>()) c->setDirty();
}

void LayoutRebuilder::rebuildPending() {
    LayoutRebuilder* self = instance();
    // A controller's callbacks during a rebuild (a resize seen by a scroll view) never nest one.
    if (!self || self->rebuilding_) return;
    self->rebuilding_ = true;
    std::vector<RectTransform*> roots;
    for (LayoutController* c : findObjectsOfType<LayoutController>()) {
        if (!c->isActiveAndEnabled() || !c->needsRebuild()) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) {
            // Nothing can be laid out without a rect transform; marking it built keeps it from
            // coming up again until its inputs change.
            c->markBuilt();
            continue;
        }
        RectTransform* root = layoutRoot(*rt);
        // Several changed controllers often share a root, which must be laid out just once.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // A root inside another root's tree is laid out with it.
    for (RectTransform* root : roots) {
        const bool nested = std::any_of(roots.begin(), roots.end(), [root](RectTransform* other) {
            return other != root && root->isChildOf(*other);
        });
        if (!nested) rebuild(*root);
    }
    self->rebuilding_ = false;
}

void LayoutRebuilder::rebuildPendingOnceThisFrame() {
    LayoutRebuilder* self = instance();
    if (!self || self->lastLateCheck_ == Time::frameCount()) return;
    // Noted before the rebuild, so the other controllers' late updates in this frame return at the
    // test above.
    self->lastLateCheck_ = Time::frameCount();
    rebuildPending();
}

void LayoutRebuilder::render() {
    rebuildPending();
}

}  // namespace engine
