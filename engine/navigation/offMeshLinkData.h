// The off-mesh link an agent stands on: its ends in the direction of travel.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

enum class OffMeshLinkType {
    LinkTypeManual = 0,  // placed by the level (every link we build)
    LinkTypeDropDown = 1,
    LinkTypeJumpAcross = 2,
};

struct OffMeshLinkData {
    Vector3 startPos;
    Vector3 endPos;
    bool valid = false;
    bool activated = false;
    OffMeshLinkType linkType = OffMeshLinkType::LinkTypeManual;
    int area = 0;
};

}  // namespace engine
