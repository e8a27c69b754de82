#include "engine/render/renderBounds.h"

#include <cmath>

namespace engine::render_bounds {

Bounds transformBox(const Bounds& local, const Matrix4x4& m) {
    // Centre moves with the matrix; each world half-extent is the sum of the absolute matrix
    // entries times the local half-extents (exact for boxes).
    Vector3 c = m.multiplyPoint3x4(local.center);
    Vector3 e = local.extents;
    Vector3 out;
    for (int r = 0; r < 3; ++r)
        out[r] =
            std::fabs(m.at(r, 0)) * e.x + std::fabs(m.at(r, 1)) * e.y + std::fabs(m.at(r, 2)) * e.z;
    Bounds b;
    b.center = c;
    b.extents = out;
    return b;
}

Bounds around(std::span<const Vector3> points) {
    if (points.empty()) return Bounds();
    Vector3 mn = points[0], mx = points[0];
    for (const Vector3& p : points) {
        mn = Vector3::min(mn, p);
        mx = Vector3::max(mx, p);
    }
    return Bounds::fromMinMax(mn, mx);
}

}  // namespace engine::render_bounds
