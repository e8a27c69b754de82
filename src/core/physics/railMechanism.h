// An object that slides along a rail while a character holds it. Brought near its final
// position it engages (one way, with callback lists); near its stop position it is pushed back;
// released, it can return to its start. The grab system slides the held object at
// `displaceRailSpeed` and reports grabbing and releasing through `setUsingRailState`.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class grabbedObjectState;

class railMechanism : public engine::Behaviour {
  public:
    bool checkIfFinalPositionReached = true;
    bool usePositionToMoveOnFinal = false;
    bool resetToInitialPositionOndrop = false;
    float resetToInitialPositionSpeed = 0;
    float displaceRailSpeed = 1;
    float movementSpeed = 2;
    float multiplierValue = 1;
    bool speedReduced = false;
    bool activated = false;
    bool usingRail = false;
    bool mechanismCanBeEngaged = true;
    Ref<Transform> objectOnRail;
    Ref<Transform> stopPosition;
    Ref<Transform> finalPosition;
    Ref<Transform> positionToMoveOnFinal;
    Ref<Transform> initialPositionTransform;
    Ref<Transform> positionToMoveOnStop;
    bool moveObjectsWhileRailIsMoving = false;
    std::vector<Ref<Transform>> objectsToMoveList;
    Event<> eventOnMechanismConnected;
    Event<> eventOnMechanismStopped;
    bool useEventOnUsingRail = false;
    Event<> eventOnUsingRail;
    bool useEventOnDropRail = false;
    Event<> eventOnDropRail;
    bool showGizmo = false;
    float gizmoRadius = 0.2f;
    float gizmoScale = 0.2f;
    float originalMultiplierValue = 1;

    Vector3 initPos;
    Ref<grabbedObjectState> currentGrabbedObject;
    engine::TaskHandle resetCoroutine;
    float distanceToPositionToMoveOnFinal = 0;
    float distanceToFinalPosition = 0;
    float currentDistanceToFinalPosition = 0;
    float currentDistanceToPositionToMoveOnFinal = 0;
    float currentDistanceToStopPosition = 0;
    float currentTimer = 0;

    void setUsingRailState(bool state);
    void engageRailAutomatically();
    void setReducedVelocity(float newMultiplierValue);
    void setNormalVelocity() { multiplierValue = originalMultiplierValue; }
    void setMechanismCanBeEngagedState(bool state) { mechanismCanBeEngaged = state; }
    float getDisplaceRailSpeed() const { return displaceRailSpeed; }
    void stopResetCoroutine();
    // Moves the object to the target's present position at `speed`, engaging on arrival when
    // asked; replaces a running move.
    void resetPosition(Transform* target, float speed, bool engageAfterwards);

    void start() override;
    void update() override;

  private:
    engine::Task movementTask(Vector3 target, float speed, bool engageAfterwards);
    void engage();
    void dropFromHolder();
};
