/*
 * Reduces a graphic to a sort key plus a path of sibling indices, both found by walking up its
 * parents towards the root canvas. Two graphics are compared by key first, and the path decides
 * when the keys are equal.
 */
#include "engine/ui/uiDrawOrder.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

UiDrawKey uiDrawKeyOf(const Graphic& graphic, const Canvas& root) {
    UiDrawKey key;
    key.overlay = root.renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    key.sortingOrder = root.sortingOrder;
    key.root = root.instanceId();
    for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
        const Canvas* c = t->sceneObject().getComponent<Canvas>();
        // The root is tested before overrideSorting, so that flag on the root itself changes
        // nothing here.
        if (c == &root) break;
        if (c && c->enabled() && c->overrideSorting) {
            key.sortingOrder = c->sortingOrder;
            break;
        }
    }
    return key;
}

void appendUiDrawPath(const Transform& t, const Canvas& root, std::vector<int>& out) {
    const size_t start = out.size();
    for (const Transform* p = &t; p && &p->sceneObject() != &root.sceneObject(); p = p->parent())
        out.push_back(p->siblingIndex());
    // Reverses just the indices appended by this call; what the caller already had in `out` stays.
    std::reverse(out.begin() + std::ptrdiff_t(start), out.end());
}

bool uiDrawnUnder(const UiDrawKey& a, std::span<const int> pathA, const UiDrawKey& b,
                  std::span<const int> pathB) {
    if (a.overlay != b.overlay) return a.overlay < b.overlay;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.root != b.root) return a.root < b.root;
    // A prefix sorts first: parent {2} is under child {2, 0}, which is under {3}.
    return std::lexicographical_compare(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
}

}  // namespace engine
