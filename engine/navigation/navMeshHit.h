// The result of a point query on the navigation mesh (sample, ray cast, closest edge).
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;  // area mask bit of the polygon at `position`
    bool hit = false;
};

}  // namespace engine
