// An off-mesh link: a connection between two points of the mesh that the mesh itself does not
// join (a gap to jump, a ledge to drop from, a ladder). The start must lie over the mesh where
// the link begins; the end may lie in another tile.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct NavMeshLinkData {
    Vector3 startPosition;
    Vector3 endPosition;
    float width = 0.0f;  // reach around each end when the link is joined to the mesh
    bool bidirectional = true;
    int area = 0;           // area index (0 "Walkable"); sets the cost and the mask bit of the link
    bool activated = true;  // a deactivated link is kept but no path uses it
};

}  // namespace engine
