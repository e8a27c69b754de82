#pragma once
// Convenience: all the geometric primitives.
#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
