// Box helpers shared by the renderers.
#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine::render_bounds {

// The axis-aligned box around a box carried through an affine matrix.
Bounds transformBox(const Bounds& local, const Matrix4x4& m);
// The box around points (empty box at the origin when there are none).
Bounds around(std::span<const Vector3> points);

}  // namespace engine::render_bounds
