/*
 * Tests each graphic in turn against a screen point and gathers the survivors with their draw
 * keys, then sorts them and hands back the bare results. Layout is rebuilt before any rectangle is
 * read, and the cheap flags are checked before the geometry, the masks and the canvas groups.
 * Index and depth are filled in after sorting, as they depend on the final order.
 */
#include "engine/ui/uiRaycaster.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/rectTransformUtility.h"
#include "engine/ui/uiDrawOrder.h"

namespace engine {
namespace {

// The key and path serve the sort alone and are dropped when the result is handed out.
struct Hit {
    RaycastResult result;
    UiDrawKey key;
    std::vector<int> drawPath;  // sibling indices from the root canvas down
};

// Masks between the graphic and its root canvas must contain the point too.
bool insideMasks(const Graphic& g, const Canvas& root, Vector2 point, const UiCamera* camera) {
    // The walk starts at the graphic's own object and leaves the loop after testing the root's, so
    // masks on either of these count as well.
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        const SceneObject& o = t->sceneObject();
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        if (rt) {
            const Mask* mask = o.getComponent<Mask>();
            const RectMask2D* mask2D = o.getComponent<RectMask2D>();
            if ((mask && mask->enabled()) || (mask2D && mask2D->enabled())) {
                Vector2 local;
                if (!RectTransformUtility::screenPointToLocalPointInRectangle(*rt, point, camera,
                                                                              local))
                    return false;
                Rect r = rt->rect();
                if (mask2D && mask2D->enabled()) {
                    const Vector4 p = mask2D->padding;
                    // Padding shrinks the rectangle by x left, y bottom, z right and w top: a
                    // width of 0..100 with x 10 and z 20 accepts 10..80. A negative value widens
                    // it.
                    r = Rect::fromMinMax(r.xMin() + p.x, r.yMin() + p.y, r.xMax() - p.z,
                                         r.yMax() - p.w);
                }
                if (!r.contains(local)) return false;
            }
        }
        if (&o == &root.sceneObject()) break;
    }
    return true;
}

}  // namespace

void UiRaycaster::raycastAll(Vector2 point, std::vector<RaycastResult>& results) {
    results.clear();
    // Hit tests see the layout as the frame's changes so far left it.
    LayoutRebuilder::rebuildPending();
    std::vector<Hit> hits;
    for (Graphic* g : findObjectsOfType<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
        Canvas* canvas = g->canvas();
        RectTransform* rt = g->rectTransform();
        if (!canvas || !rt) continue;
        Canvas* root = canvas->rootCanvas();
        const UiCamera* camera = root->eventCamera();
        // A world-space canvas has no way to turn a screen point into a ray without a camera, so
        // its graphics are passed over.
        if (root->renderMode == RenderMode::WorldSpace && !camera) continue;
        Vector3 world;
        if (!RectTransformUtility::screenPointToWorldPointInRectangle(*rt, point, camera, world))
            continue;
        // The rectangle is in the graphic's local space, so the world point is brought there
        // before the test.
        const Vector3 local3 = rt->inverseTransformPoint(world);
        if (!rt->rect().contains({local3.x, local3.y})) continue;
        if (!insideMasks(*g, *root, point, camera)) continue;
        if (!CanvasGroup::allowsRaycasts(g->sceneObject())) continue;

        Hit h;
        h.result.gameObject = &g->sceneObject();
        h.result.graphic = g;
        h.key = uiDrawKeyOf(*g, *root);
        // Taken from the key, so a nested canvas that overrides sorting reports its own order and
        // not the root's.
        h.result.sortingOrder = h.key.sortingOrder;
        h.result.screenPosition = point;
        h.result.worldPosition = world;
        appendUiDrawPath(g->transform(), *root, h.drawPath);
        hits.push_back(std::move(h));
    }
    // Front first: what is drawn last comes first.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // The arguments are swapped to turn the back-to-front comparison into front first.
        return uiDrawnUnder(b.key, b.drawPath, a.key, a.drawPath);
    });
    // Depth: position in draw order within the list (larger is further in front).
    const int n = static_cast<int>(hits.size());
    for (int i = 0; i < n; ++i) {
        hits[i].result.index = i;
        // With three hits, indices 0, 1, 2 get depths 2, 1, 0.
        hits[i].result.depth = n - 1 - i;
        results.push_back(std::move(hits[i].result));
    }
}

}  // namespace engine
