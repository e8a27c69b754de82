// The camera rig's full-body awareness view: its own pivot inside the head, the follow offset, the
// rotation switches and the head collider.
#pragma once

#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class SphereCollider;
}  // namespace engine

struct playerCameraFullBodyAwarenessState {
    // ---- Full-body awareness ----
    Ref<Transform> FBAPivotCameraTransform;
    bool FBAPivotCameraTransformAssigned = false;
    Vector3 FBAPivotCameraTransformTargetPosition;
    bool updateFBAPivotCameraTransformInsideHeadPositionActive = false;
    bool checkCameraCollisionEvenOnFullBodyAwarenessActive = false;
    bool useExtraFollowTransformPositionOffsetActiveFBA = false;
    Vector3 extraFollowTransformPositionOffsetFBA;
    Vector3 currentExtraFollowTransformPositionOffsetFBA;
    bool ignorePlayerRotationToCameraOnFBA = false;
    bool useHeadColliderOnFBA = false;
    bool useHeadColliderOnThirdPerson = false;
    Ref<Collider> headColliderOnFBA;
    bool headColliderOnFBAActive = false;
    Event<> eventToActivateHeadColliderOnFBA;
    Event<> eventToDeactivateHeadColliderOnFBA;

    // The pivot riding the followed transform for a while.
    engine::TaskHandle pivotFollowWithDurationCoroutine;
    bool pivotFollowWithDurationActive = false;

    // The head collider's sphere and its radius at creation.
    Ref<engine::SphereCollider> headSphereColliderOnFBA;
    float originalHeadColliderRadiusOnFBA = 0;
};
