// The base of every camera that a character controller drives: the controller reaches its
// camera only through these operations. The bodies here are what a camera answers that has no
// such feature (the vehicle camera keeps most of them).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

// Supplies a default for each camera operation, so a derived camera overrides just those it
// supports. Queries answer false, a zero vector, a null transform or -1, and commands do nothing.
// The class keeps no state, so the order of calls matters only once a derived camera gives them
// bodies.
class cameraControllerManager : public engine::Behaviour {
  public:
    virtual bool isFirstPersonActive() { return false; }
    virtual bool isMoveInXAxisOn2_5d() { return false; }
    virtual void setMoveInXAxisOn2_5dState(bool state) {}
    // Zero is also a valid position, so a caller can't tell from the value alone that the camera
    // has no locked pivot.
    virtual Vector3 getOriginalLockedCameraPivotPosition() { return Vector3::zero(); }
    virtual void changeCameraFov(bool state) {}
    // Null is a normal answer here, so callers have to test the pointer before using it.
    virtual Transform* getPivotCameraTransform() { return nullptr; }
    virtual Transform* getLockedCameraTransform() { return nullptr; }
    virtual void crouch(bool isCrouching) {}
    virtual void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue,
                                             float speed) {}
    // No real field of view is negative, so -1 can be told apart from a measured value.
    virtual float getOriginalCameraFov() { return -1; }
    virtual bool isPlayerLookingAtTarget() { return false; }
    virtual void setShakeCameraState(bool state, const std::string& stateName) {}
    virtual float getLastTimeMoved() { return -1; }
    virtual void setDrivingState(bool state) {}
    virtual bool is2_5ViewActive() { return false; }
    virtual bool istargetToLookLocated() { return false; }
    virtual void setPlayerAndCameraParent(Transform* newParent) {}
    virtual void stopShakeCamera() {}
    // Null agrees with `istargetToLookLocated` answering false; overriding one without the other
    // can make the two answers contradict each other.
    virtual Transform* getCurrentTargetToLook() { return nullptr; }
    virtual void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) {}
    virtual void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) {}
    virtual bool isFullBodyAwarenessEnabled() { return false; }
    virtual void setPivotCameraTransformParentCurrentTransformToFollow() {}
    virtual void setPivotCameraTransformOriginalParent() {}
    virtual void resetPivotCameraTransformLocalRotation() {}
    virtual void setHeadColliderStateOnFBA(bool state) {}
    virtual void setFBAPivotCameraTransformActiveState(bool state) {}
    virtual void startOrStopUpdatePivotPositionOnFBA(bool state) {}
    virtual void checkActivateOrDeactivateHeadColliderOnFBA(bool state) {}
    virtual void checkResetLeanState(bool resetPivotCameraTransform) {}
};
