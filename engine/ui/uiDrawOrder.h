// The order screen UI is drawn in, back to front; the click test reads the same order front to
// back, so what a player sees on top is what his click reaches. Overlay canvases lie over camera
// and world canvases; then a higher sorting order is in front (the root canvas's, or that of the
// nearest enabled nested canvas with overrideSorting, such as an open drop-down's list, which so
// lies over the rows below it); then, between root canvases of one order, the one made later;
// then, within a root canvas, hierarchy order (children over their parents, later siblings over
// earlier ones).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Transform;

struct UiDrawKey {
    int overlay = 0;  // 1 on an overlay canvas
    int sortingOrder = 0;
    std::int32_t root = 0;  // the root canvas's instance id: later made, later drawn
};

// The key of a graphic drawn on `root`.
UiDrawKey uiDrawKeyOf(const Graphic& graphic, const Canvas& root);
// Appends the sibling index of each transform from below the root canvas down to `t`.
void appendUiDrawPath(const Transform& t, const Canvas& root, std::vector<int>& out);
// True when the first graphic is drawn under (before) the second.
bool uiDrawnUnder(const UiDrawKey& a, std::span<const int> pathA, const UiDrawKey& b,
                  std::span<const int> pathB);

}  // namespace engine
