// Conversions between engine vectors and Recast/Detour's float triples. Both are Y-up and
// neither cares about handedness here, so points map one to one (nothing is mirrored).
// Included only by sources inside engine/navigation.
#pragma once

#include <cmath>

#include "engine/math/vector3.h"

namespace engine::detail {

struct DtVec {
    float v[3];
    explicit DtVec(const Vector3& p) : v{p.x, p.y, p.z} {}
    operator const float*() const { return v; }
    operator float*() { return v; }
};

inline Vector3 toVector(const float* p) {
    return Vector3(p[0], p[1], p[2]);
}

inline bool isFinite(const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace engine::detail
