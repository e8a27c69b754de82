#include "engine/ui/imageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `pivot` (inside or on the unit square) at `angle` (radians) leaves it.
Vector2 exitPoint(Vector2 pivot, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - pivot.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -pivot.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - pivot.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -pivot.y / dy);
    return Vector2(std::clamp(pivot.x + dx * t, 0.0f, 1.0f),
                   std::clamp(pivot.y + dy * t, 0.0f, 1.0f));
}

void rectangle(float x0, float y0, float x1, float y1, std::vector<Vector2>& out) {
    if (x1 <= x0 || y1 <= y0) return;
    out.insert(out.end(), {Vector2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f), Vector2(x0, y0),
                           Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0), Vector2(x0, y0)});
}

}  // namespace

std::vector<Vector2> ImageFill::fan(Image::FillMethod method, int origin, bool clockwise,
                                    float amount) {
    std::vector<Vector2> out;
    fan(method, origin, clockwise, amount, out);
    return out;
}

void ImageFill::fan(Image::FillMethod method, int origin, bool clockwise, float amount,
                    std::vector<Vector2>& out) {
    out.clear();
    amount = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    using M = Image::FillMethod;
    if (method == M::Horizontal)
        return origin == 1 ? rectangle(1 - amount, 0, 1, 1, out) : rectangle(0, 0, amount, 1, out);
    if (method == M::Vertical)
        return origin == 1 ? rectangle(0, 1 - amount, 1, 1, out) : rectangle(0, 0, 1, amount, out);

    // The pivot and the range of angles (degrees, counter-clockwise from +x) inside the image.
    Vector2 pivot(0.5f, 0.5f);
    float low = 0, range = 360;
    const int o = ((origin % 4) + 4) % 4;
    if (method == M::Radial90) {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float lows[4] = {0, -90, 180, 90};
        pivot = corners[o], low = lows[o], range = 90;
    } else if (method == M::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float lows[4] = {0, -90, 180, 90};
        pivot = edges[o], low = lows[o], range = 180;
    } else {
        // The sweep starts toward the origin side and runs a full turn.
        static const float starts[4] = {-90, 0, 90, 180};
        low = clockwise ? starts[o] - 360 : starts[o];
    }
    // Clockwise sweeps run from the top of the range downward.
    const float from = clockwise ? low + range : low;
    const float sweep = (clockwise ? -1.0f : 1.0f) * range * amount;
    const float to = from + sweep;

    // The fan's rays: both ends of the sweep and every corner of the square strictly between,
    // so consecutive rays leave through one edge and each triangle is exact.
    std::array<float, 6> angles{from, to};
    size_t count = 2;
    static const Vector2 squareCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float lo = std::min(from, to), hi = std::max(from, to);
    for (const Vector2& c : squareCorners) {
        const Vector2 d = c - pivot;
        if (d.magnitude() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        // Bring the corner's angle into the sweep's turn.
        while (a < lo - 1e-4f) a += 360;
        while (a > lo + 360) a -= 360;
        if (a > lo + 1e-4f && a < hi - 1e-4f) angles[count++] = a;
    }
    // At most six rays: an insertion sort over them (std::sort's unrolled small-range pass reads
    // as indexing past the array to GCC 12's -Warray-bounds).
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && angles[j] < angles[j - 1]; --j)
            std::swap(angles[j], angles[j - 1]);
    if (clockwise) std::reverse(angles.begin(), angles.begin() + count);
    out.push_back(pivot);
    for (size_t i = 0; i < count; ++i) out.push_back(exitPoint(pivot, angles[i] * kPi / 180));
}

}  // namespace engine
