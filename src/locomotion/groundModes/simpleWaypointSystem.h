// An ordered path of transforms placed in the scene; balance beams walk along it.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class simpleWaypointSystem : public engine::Behaviour {
  public:
    std::vector<Ref<engine::Transform>> wayPoints;
    bool showGizmo = false;
    Color gizmoLabelColor = Color(0, 0, 0, 1);
    float gizmoRadius = 0;

    // The path itself, not a copy: callers see later edits.
    std::vector<Ref<engine::Transform>>& getWayPoints() { return wayPoints; }
};
