// Places a list of transforms at a given world pose at level start (or on demand), optionally
// dropped onto the surface below.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class setInitialPositionAtGameStart : public engine::Behaviour {
  public:
    bool setInitialPositionEnabled = false;
    // Absolute world position and world Euler angles.
    Vector3 positionOffset;
    Vector3 rotationOffset;
    bool useCustomTransform = false;
    Ref<Transform> customTransform;
    bool adjustObjectToSurface = false;
    LayerMask layerToPlaceElements;
    std::vector<Ref<Transform>> objectsToMoveList;
    // Edit-time drawing.
    bool showGizmo = false;
    Color gizmoColor{0, 1, 0, 1};
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor{1, 1, 1, 1};
    float arrowLength = 3;

    void start() override;
    void setInitialPosition();

    const engine::MessageTable* messageTable() const override;
};
