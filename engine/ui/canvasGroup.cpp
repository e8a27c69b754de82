#include "engine/ui/canvasGroup.h"

#include "engine/core/sceneObject.h"

namespace engine {
namespace {

// Visits the counting groups from the object upwards; stops after a group that ignores its
// parents, or when the visitor returns false.
template <typename F>
void forEachGroup(const SceneObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->sceneObject().getComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

bool CanvasGroup::allowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

float CanvasGroup::combinedAlpha(const SceneObject& object) {
    float a = 1;
    forEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

}  // namespace engine
