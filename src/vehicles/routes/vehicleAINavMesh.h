// The computer driver of a vehicle: instead of moving a character motor it writes steering,
// throttle and brakes into the vehicle's input router as override values, which every vehicle
// kind reads like a human driver's axes. In route mode it steers toward a target transform that a
// route tracker moves ahead of it; in navigation mode it steers along the navigation path of its
// base, reversing out of dead ends and stopping for chosen layers. The wanted speed drops with
// cautiousness (a near target, a spinning body or a sharp corner); the aim point and the throttle
// wander slowly on this vehicle's own noise row.
#pragma once

#include "src/ai/AINavMesh.h"
#include "src/prelude.h"

class inputActionManager;
class vehicleHUDManager;
class AIPatrolSystem;
namespace engine {
struct Collision;
}

class vehicleAINavMesh : public AINavMesh {
  public:
    enum class BrakeCondition { NeverBrake = 0, TargetDirectionDifference = 1, TargetDistance = 2 };

    // ---- settings ----
    bool vehicleAIActive = true;
    bool useNavmeshActive = false;
    bool autoBrakeOnRemoveTarget = false;
    float m_CautiousSpeedFactor = 0.05f;
    float m_CautiousMaxAngle = 50;
    float m_CautiousMaxDistance = 100;
    float m_CautiousAngularVelocityFactor = 30;
    float m_SteerSensitivity = 0.05f;
    float m_AccelSensitivity = 0.04f;
    float m_BrakeSensitivity = 1;
    float m_LateralWanderDistance = 3;
    float m_LateralWanderSpeed = 0.1f;
    float m_AccelWanderAmount = 0.1f;
    float m_AccelWanderSpeed = 0.1f;
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2;
    // Wanted speed on a straight, in miles per hour.
    float maxSpeed = 0;
    LayerMask obstacleInFrontLayermask;
    float obstacleInFrontRaycastDistance = 2;
    float obstacleInFrontRaycastOffset = 2;
    bool stopIfCertainObstacleLayerDetected = false;
    LayerMask layermaskToStopIfDetected;
    float capsuleCastRadiusToStopIfDetected = 0;
    float capsuleCastDistanceToStopIfDetected = 0;
    float reversingAccelereationDuration = 3;
    float minWaitToActivateReversing = 2;
    bool showVehicleDebugPrint = false;
    Ref<inputActionManager> mainInputActionManager;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Transform> m_Target;
    Ref<Transform> vehicleTransform;
    Ref<vehicleHUDManager> mainVehicleHudManager;
    Ref<AIPatrolSystem> AIPatrolManager;

    // ---- run-time state ----
    Vector2 currentInputValues;
    bool driving = false;
    bool usingTrackActive = false;
    bool reversingActiveTemporaly = false;
    bool obstacleToStopDetected = false;
    float m_RandomPerlin = 0;
    float m_AvoidOtherCarTime = 0;
    float m_AvoidOtherCarSlowdown = 0;
    float m_AvoidPathOffset = 0;
    float currentSpeed = 0;
    Vector3 currentVelocity;
    float cautiousnessRequired = 0;
    float spinningAngle = 0;
    float lastTimeReversingActive = 0, lastTimeReversingDisabled = 0, lastSteerDirection = 0;
    bool AIPatrolManagerLocated = false;

    void awake() override;
    void fixedUpdate() override;
    void onCollisionStay(const engine::Collision& collision) override;

    void firstFrameSetUp() override;
    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    void setPatrolTarget(Transform* newTarget) override;
    void removeTarget() override;

    void setDrivingState(bool state);
    void SetTarget(Transform* target);
    void setUsingTrackActive(bool state) { usingTrackActive = state; }
    void setVehicleAIActiveState(bool state) { vehicleAIActive = state; }
    void setAutoBrakeOnRemoveTargetState(bool state) { autoBrakeOnRemoveTarget = state; }
    void setUsedByAIState(bool state);
    void setUsedByAIStateWithoutActivatingDrvingState(bool state);
    void enableOrDisableAIObject(bool state);
    void enableOrDisableAIObjectWithoutActivatingDrivingState(bool state);
    void enableOrDisablePatrolState(bool state);
    bool checkIfObstacleInFront();
    bool checkIfObstacleToStopInFront();
    // The reversing manoeuvre forgotten: not reversing, no steer kept, no times.
    void clearReversingState();

  private:
    void writeInput(Vector2 axis, float footBrake, float handBrake, bool overrideState = true);
    void refreshVelocity();
    float wantedSpeed(float cautiousness) const {
        return Mathf::lerp(maxSpeed, maxSpeed * m_CautiousSpeedFactor, cautiousness);
    }
    // Aim point, throttle and steer toward `m_Target` for a wanted speed (route steps 5 to 7).
    Vector2 steerAndThrottle(float wanted);
    void setEnabledState(bool state, bool activateDriving);
    // Distance to the aim point in the vehicle's local space, from the last steer computed.
    float lastLocalAimDistance_ = 0;
};
