// The places of a scene where companions can hide: its child positions, read by the hide order.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AIHidePositionsManager : public engine::Behaviour {
  public:
    std::vector<Ref<Transform>> hidePositionList;
    bool showGizmo = false;
    float gizmoRadius = 0;
};
