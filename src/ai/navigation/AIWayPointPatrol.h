// A patrol path: one or more patrols, each an ordered list of waypoint transforms.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AIWayPointPatrol : public engine::Behaviour {
  public:
    struct patrolElementInfo {
        std::string name;
        Ref<Transform> patrolTransform;
        std::vector<Ref<Transform>> wayPoints;
    };

    std::vector<patrolElementInfo> patrolList;
    int currentPatrol = 0;
    float waitTimeBetweenPoints = 0;
    LayerMask layerMask = 0;
    Vector3 newWaypointOffset;
    float surfaceAdjusmentOffset = 0.1f;
};
