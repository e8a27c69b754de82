// A balance beam that places itself: attached to the nearest surface in front of or around it,
// it stretches forward to the next surface, so a beam placed or spawned anywhere spans the gap.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class portableWalkOnBalanceTriggerSystem : public engine::Behaviour {
  public:
    LayerMask raycastLayermask;
    float maxRaycastDistance = 0;
    bool adjustEndToAnyDistance = false;
    bool activateOnStart = false;
    bool checkSurfaceLayer = false;
    float raycastRadius = 0;
    bool destroyObjectIfSurfaceNotFound = false;
    bool checkSurfaceInclination = false;
    float minSurfaceInclination = 0;
    bool showDebugPrint = false;
    Ref<engine::Transform> pivotTransform;
    Ref<engine::Transform> startTransform;
    Ref<engine::Transform> endTransform;
    engine::RaycastHit hit;

    void start() override {
        if (activateOnStart) activateWalkOnBalanceTrigger();
    }
    const engine::MessageTable* messageTable() const override;
    void activateWalkOnBalanceTrigger();
};
