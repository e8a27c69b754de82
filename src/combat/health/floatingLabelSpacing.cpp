#include "src/combat/health/floatingLabelSpacing.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/math/rect.h"
#include "engine/ui/rectTransform.h"

namespace {

// Widens `area` (in the label's own space, about its pivot) by the rectangles of the shown
// elements under `parent`, whose pivot lies at `origin` in that space: a name above a bar lies
// outside the bar's own rectangle. Read from the layout's values alone, so that the place the
// drawer has just written stays as it is.
template <class Box>
void addChildren(const engine::RectTransform& parent, engine::Vector2 origin, Box& area) {
    for (engine::Transform* child : parent.children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (!rect || !child->sceneObject().activeSelf()) continue;
        const engine::Vector2 pivot = origin + rect->anchorReference() + rect->anchoredPosition;
        const engine::Rect r = rect->rect();
        area.xmin = std::min(area.xmin, pivot.x + r.x);
        area.ymin = std::min(area.ymin, pivot.y + r.y);
        area.xmax = std::max(area.xmax, pivot.x + r.x + r.width);
        area.ymax = std::max(area.ymax, pivot.y + r.y + r.height);
        addChildren(*rect, pivot, area);
    }
}

}  // namespace

floatingLabelSpacing::box floatingLabelSpacing::areaOf(engine::RectTransform& rect) const {
    const engine::Rect own = rect.rect();
    box local{own.x, own.y, own.x + own.width, own.y + own.height};
    addChildren(rect, engine::Vector2(), local);
    // Labels face the screen unturned: their area is the local one about the pivot's place,
    // scaled to the space the labels are placed in.
    if (anchored) {
        const engine::Vector2 at = rect.anchoredPosition;
        const engine::Vector3 scale = rect.localScale();
        return {at.x + local.xmin * scale.x, at.y + local.ymin * scale.y,
                at.x + local.xmax * scale.x, at.y + local.ymax * scale.y};
    }
    const engine::Vector3 at = rect.position(), scale = rect.lossyScale();
    return {at.x + local.xmin * scale.x, at.y + local.ymin * scale.y, at.x + local.xmax * scale.x,
            at.y + local.ymax * scale.y};
}

void floatingLabelSpacing::add(engine::RectTransform& label, float distance) {
    labels.push_back({&label, distance, areaOf(label)});
}

void floatingLabelSpacing::separate(float gap) {
    std::sort(labels.begin(), labels.end(),
              [](const label& a, const label& b) { return a.distance < b.distance; });
    const auto overlap = [](const box& a, const box& b) {
        return a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
    };
    for (size_t i = 1; i < labels.size(); ++i) {
        label& farther = labels[i];
        float lift = 0;
        // Each lift clears one nearer label; it may land on another, so look again. A label
        // passes each nearer one at most once, going up only.
        for (size_t pass = 0; pass < i; ++pass) {
            bool moved = false;
            for (size_t j = 0; j < i; ++j) {
                const box& nearer = labels[j].area;
                if (!overlap(farther.area, nearer)) continue;
                const float up = nearer.ymax + gap - farther.area.ymin;
                farther.area.ymin += up;
                farther.area.ymax += up;
                lift += up;
                moved = true;
            }
            if (!moved) break;
        }
        if (lift <= 0) continue;
        if (anchored)
            farther.rect->anchoredPosition.y += lift;
        else
            farther.rect->setPosition(farther.rect->position() + engine::Vector3(0, lift, 0));
    }
}
