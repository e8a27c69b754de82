// Places an object on the surface a short ray hits, facing out of the surface.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleRaycastPlacementDetector : public engine::Behaviour {
  public:
    LayerMask raycastLayermask;
    bool placementEnabled = true;
    float raycastDistance = 2;
    Ref<Transform> raycastDirection;
    Ref<Transform> mainTransform;

    void activePlacement();

    const engine::MessageTable* messageTable() const override;
};
