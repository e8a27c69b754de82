// Laser vision: while on, a beam from the eyes follows the view, and whenever its hit point has
// moved far enough since the last cut (and no sooner than the cut rate allows) the player's
// slicing component cuts along the beam's movement.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class sliceSystem;

class laserVisionSystem : public engine::Behaviour {
  public:
    bool laserVisionEnabled = true;
    bool sliceWithLaserEnabled = true;
    float sliceObjectsActiveRate = 0.5f;
    LayerMask mainLayermask;
    float laserRaycastDistance = 0;
    float minLaserMovementToActivateSlice = 0;
    Event<> eventOnLaserVisionEnabled;
    Event<> eventOnLaserVisionDisabled;
    // The cut reference: follows the hit point and turns with the beam's movement.
    Ref<Transform> cutParentRefence;
    Ref<sliceSystem> mainSliceSystem;
    Ref<Transform> laserPositionTransform;
    Ref<Transform> laserDirectionTransform;
    Ref<SceneObject> laserGameObject;
    Vector3 cutOverlapBoxSize;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // Run-time state.
    bool laserVisionActive = false;
    float lastTimeSliceActive = 0;
    Vector3 currentLaserPosition;
    Vector3 previousLaserPosition;
    engine::RaycastHit hit;

    void update() override;
    void setLaserVisionActiveState(bool state);
    void toggleLaserVisionActiveState() { setLaserVisionActiveState(!laserVisionActive); }

    const engine::MessageTable* messageTable() const override;

  private:
    void cut();
};
