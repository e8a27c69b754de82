// Padding inside a rectangle, in canvas units (top and bottom measured inward from the top and
// bottom edges).
#pragma once

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
