// An object the grappling hook pulls toward the character (its velocity set each physics step,
// gravity off), releasing it near him, optionally slowed, grabbed or used; or, with
// `attractPlayerEnabled`, the object the character is pulled to. Named remote events fire on the
// character when a hook starts and ends on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class objectToAttractWithGrapplingHook : public engine::Behaviour {
  public:
    bool attractObjectEnabled = true;
    bool attractPlayerEnabled = false;
    bool enableGravityOnDeactivateAttract = true;
    bool useReducedVelocityOnDisableAttract = false;
    float maxReducedSpeed = 0;
    float reducedSpeedDuration = 0;
    float newSpeedAfterReducedDurationMultiplier = 1;
    bool ignoreApplySpeedOnHookStopOnPlayer = false;
    bool resetPlayerSpeedOnHookStop = false;
    bool autoGrabObjectOnCloseDistance = false;
    float minDistanceToAutoGrab = 0;
    bool activateInteractionActionWithObject = false;
    float minDistanceToActivateInteractionActionWithObject = 0;
    Ref<SceneObject> objectToActivate;
    bool useHookTargetPostionOffset = false;
    Vector3 hookTargetPositionOffset;
    Ref<Rigidbody> mainRigidbody;
    bool useRigidbodyList = false;
    std::vector<Ref<Rigidbody>> rigidbodyList;
    bool useCustomForceAttractionValues = false;
    float customMinDistanceToStopAttractObject = 5;
    bool customAddUpForceForAttraction = false;
    float customUpForceForAttraction = 0;
    float customAddUpForceForAttractionDuration = 0;
    bool useEventsOnAttractState = false;
    Event<> eventOnActivateAttract;
    Event<> eventOnDeactivateAttract;
    bool useEventAfterReduceSpeed = false;
    Event<> eventAfterReduceSpeed;
    bool useRemoteEventsOnStateChange = false;
    std::vector<std::string> remoteEventNameListOnStart;
    std::vector<std::string> remoteEventNameListOnEnd;
    Ref<engine::Transform> mainTransform;
    bool showGizmo = false;
    Color gizmoLabelColor = Color(0, 1, 0, 1);
    Color gizmoColor = Color(1, 1, 1, 1);
    float gizmoRadius = 0.3f;

    // Run-time state.
    bool attractingObjectActive = false;
    bool attractionHookRemovedByDistance = false;
    bool reducedSpeedInProcess = false;
    Vector3 speedDirection;
    float previousSpeed = 0;
    Vector3 previousAngularVelocity;
    engine::TaskHandle reduceSpeedCoroutine;

    const engine::MessageTable* messageTable() const override;

    // Starts or ends being pulled; whether the object is pulled now.
    bool setAttractObjectState(bool state);
    void checkToReduceSpeed();
    void stopCheckToReduceSpeed() { stopTask(reduceSpeedCoroutine); }
    Rigidbody* getRigidbodyToAttract() const { return mainRigidbody.get(); }
    void setAttractionHookRemovedByDistanceState(bool state) {
        attractionHookRemovedByDistance = state;
    }
    void stopGrapplingHookAndResumeValues();
    void stopGrapplingHookAndResumeValuesWithoutForce();
    void stopGrapplingHookIfActiveOnGrabObject();

  private:
    void resumeSpeed();
    void finishReduce();
    engine::Task reduceSpeedTask();
};
