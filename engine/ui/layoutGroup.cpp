/*
 * Supplies what layout groups share: the children to place, a hash of the inputs, and the
 * arithmetic from alignment and padding to positions. getStartOffset gives a distance from the
 * left or top edge, and setChildAlongAxis takes its position in the same measure and converts it
 * to anchors, size and pivot. The hash also covers sizes that a layout itself sets, so it has to
 * be taken again after one.
 */
#include "engine/ui/layoutGroup.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/layoutUtility.h"
#include "engine/ui/rectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->sceneObject().activeSelf()) continue;
        if (LayoutUtility::ignoresLayout(t->sceneObject())) continue;
        out.push_back(rt);
    }
    return out;
}

std::uint64_t LayoutGroup::inputsHash() const {
    LayoutHash h;
    hashSettings(h);
    h.add(padding.left);
    h.add(padding.right);
    h.add(padding.top);
    h.add(padding.bottom);
    h.add(static_cast<int>(childAlignment));
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        h.add(r.width);
        h.add(r.height);
    }
    // Every child counts (an inactive or ignored one coming back changes the layout).
    for (Transform* t : transform().children()) {
        const SceneObject& o = t->sceneObject();
        // The pointer goes in by position in the list, so swapping two otherwise equal children
        // changes the hash.
        h.add(static_cast<const void*>(t));
        h.add(o.activeSelf());
        h.add(LayoutUtility::ignoresLayout(o));
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !o.activeSelf()) continue;
        for (int axis = 0; axis < 2; ++axis) {
            h.add(LayoutUtility::getMinSize(*rt, axis));
            h.add(LayoutUtility::getPreferredSize(*rt, axis));
            h.add(LayoutUtility::getFlexibleSize(*rt, axis));
        }
        // The actual size is hashed beside the layout sizes, so a child resized from elsewhere
        // also triggers a rebuild.
        const Rect r = rt->rect();
        h.add(r.width);
        h.add(r.height);
        h.add(rt->localScale().x);
        h.add(rt->localScale().y);
    }
    return h.value;
}

float LayoutGroup::getAlignmentOnAxis(int axis) const {
    // Read as a grid of three columns, row by row: value 5 is column 2, row 1, which gives 1
    // horizontally and 0.5 vertically.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0;
    // In a width of 100 with padding 10 on both sides, content of 40 leaves 40; centred, it starts
    // at 10 + 20 = 30. The surplus is negative when the content is too large, and centred content
    // then spills over equally on both sides.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingTotal(axis));
    return paddingStart(axis) + surplus * getAlignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scale) {
    // Keep the current size when not setting it: re-anchoring alone must not resize the child.
    const float current = child.rect().size()[axis];
    Vector2 anchor = child.anchorMin;
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    child.anchorMin = anchor;
    anchor = child.anchorMax;
    anchor[axis] = axis == 0 ? 0.0f : 1.0f;
    child.anchorMax = anchor;
    // With both anchors on one edge sizeDelta is the size itself, so `s` can be stored there
    // directly.
    const float s = size >= 0 ? size : current;
    Vector2 delta = child.sizeDelta;
    delta[axis] = s;
    child.sizeDelta = delta;
    Vector2 p = child.anchoredPosition;
    // The vertical axis points up from the top anchor, hence the minus signs. At 10 with size 20,
    // pivot 0.5 and scale 1, the result is 20 horizontally and -20 vertically.
    p[axis] = axis == 0 ? pos + s * child.pivot.x * scale : -pos - s * (1 - child.pivot.y) * scale;
    child.anchoredPosition = p;
}

}  // namespace engine
