// The shape of a filled image, as a fan of triangles over its rectangle in unit coordinates
// (0..1 from the bottom left), so that drawing and hit tests agree on what is filled.
//
// Horizontal and vertical fills grow from the origin side (0 left or bottom, 1 right or top).
// Radial fills sweep `amount` of their range about a pivot, clockwise or counter-clockwise:
// Radial90 about a corner (origin 0 bottom left, 1 top left, 2 top right, 3 bottom right),
// Radial180 about the middle of an edge (0 bottom, 1 left, 2 top, 3 right), Radial360 about the
// centre starting toward a side (0 bottom, 1 right, 2 top, 3 left).
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/image.h"

namespace engine {

class ImageFill {
  public:
    // The first point is the fan's centre; triangles are (centre, p[i], p[i + 1]). Empty when
    // nothing is filled.
    static std::vector<Vector2> fan(Image::FillMethod method, int origin, bool clockwise,
                                    float amount);
    // The same fan written into `out` (cleared first), reusing its storage: drawing asks for it
    // every frame and allocates nothing once `out` has held a fan (at most 7 points).
    static void fan(Image::FillMethod method, int origin, bool clockwise, float amount,
                    std::vector<Vector2>& out);
};

}  // namespace engine
