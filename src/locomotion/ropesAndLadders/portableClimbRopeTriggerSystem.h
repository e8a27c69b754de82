// A placed rope that fits itself to the world: it finds the ground below its anchor (or, when
// that is near, the ceiling above), sets its rope trigger's ends, stretches its visual, and can
// destroy itself where no suitable support is found.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class climbRopeTriggerSystem;

class portableClimbRopeTriggerSystem : public engine::Behaviour {
  public:
    bool useDownRaycastDirection = false;
    LayerMask raycastLayermask;
    float maxRaycastDistance = 0;
    bool adjustRopeEndToAnyDistance = false;
    bool activateOnStart = false;
    bool checkSurfaceLayer = false;
    // Kept with the settings; the support check looks at every layer.
    LayerMask layerSurface;
    float raycastRadius = 0;
    bool destroyObjectIfSurfaceNotFound = false;
    bool checkSurfaceInclination = false;
    float maxSurfaceInclination = 0;
    bool showDebugPrint = false;
    Ref<climbRopeTriggerSystem> mainClimbRopeTriggerSystem;
    Ref<engine::Transform> ropePivotTransform;
    Ref<engine::Transform> customRaycastDirection;
    engine::RaycastHit hit;

    void start() override {
        if (activateOnStart) activateClimbRopeTrigger();
    }
    const engine::MessageTable* messageTable() const override;
    void activateClimbRopeTrigger();
};
