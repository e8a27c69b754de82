// Foot IK: keeps a humanoid's two feet on uneven ground and lowers the hips so the lower foot
// reaches. In the IK pass it casts short rays down the character's up axis under each foot and
// its toes (from knee height, at most once per `ikRaycastInterval`), lifts a foot goal onto its
// surface when the animation would sink the foot, tilts it to the surface and fades the foot
// weights; after each frame's updates it moves the hips bone down by the smoothed offset.
// Everything is measured in the character's own frame, so it follows custom gravity.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/physics/raycastHit.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class playerController;

class IKFootSystem : public OnAnimatorIKComponent {
  public:
    static constexpr float noSurface = 3.4028235e38f;
    static constexpr float ikRaycastInterval = 0.033f;

    struct legInfo {
        std::string Name;
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::LeftFoot;
        Ref<Transform> lowerLeg, foot, toes;
        float IKWeight = 0;
        float offset = 0;
        float maxLegLength = 0;
        float raycastDistance = 0;
        float surfaceDistance = noSurface;
        Vector3 surfacePoint, surfaceNormal;
    };

    // ---- Settings ----
    bool IKFootSystemEnabled = true;
    LayerMask layerMask;
    float IKWeightEnabledSpeed = 10;
    float IKWeightDisabledSpeed = 2;
    float extraFootOffset = 0.005f;
    float hipsMovementSpeed = 1.2f;
    float hipsPositionUpClampAmount = 0.2f;
    float hipsPositionDownClampAmount = -0.2f;
    float hipsPositionUpMovingClampAmount = 0.2f;
    float hipsPositionDownMovingClampAmount = -0.2f;
    std::vector<legInfo> legInfoList;

    // ---- Run-time state ----
    bool canUseIkFoot = false;
    bool IKFootPaused = false;
    bool removeIKValue = false;
    float currentSurfaceAngle = 0;
    bool fullBodyaAwarenessActive = false;
    bool canAdjustHipsPosition = true;
    Ref<playerController> playerControllerManager;
    Ref<engine::Animator> mainAnimator;
    Ref<Transform> playerTransform;
    Ref<Transform> hips;
    float newHipsOffset = 0;
    bool usingIKFootPreviously = false;
    Vector3 hipsPosition;
    float currentHipsOffset = 0;
    bool playerOnGround = false;
    engine::RaycastHit hit;
    float currentRaycastDistance = 0;
    float currentAdjustmentSpeed = 0;
    Vector3 currentRaycastPosition;
    float newRaycastDistance = 0;
    float newOffset = 0;
    Vector3 newFootPosition;
    Quaternion newFootRotation;
    float targetWeight = 0;
    bool initialPositionAssigned = false;
    bool playerIsMoving = false;
    bool checkRaycast = false;
    Vector3 currentTransfrormUp;
    Vector3 currentGravityNormal;
    float currentWeightToApply = 0;
    float minIKValue = 0.001f;
    Vector3 rightFootHitPoint, leftFootHitPoint;
    bool fullBodyaAwarenessActiveChecked = false;
    float lastIKRaycastTime = -1e9f;

    void start() override;
    void lateUpdate() override;
    void updateOnAnimatorIKState() override;

    void setIKFootPausedState(bool state) { IKFootPaused = state; }
    void setIKFootSystemEnabledState(bool state) { IKFootSystemEnabled = state; }
    void setIKFootSystemEnabledStateFromEditor(bool state) {
        setIKFootSystemEnabledState(state);
        updateComponent();
    }
    void setLegsInfo(Transform* newHips, Transform* rightLowerLeg, Transform* leftLowerLeg,
                     Transform* rightFoot, Transform* leftFoot, Transform* rightToes,
                     Transform* leftToes);
    // The ray start under a bone: its local x and z at the lower leg's local height, in world
    // space; `newDistance` is the lower leg's local height above the bone.
    Vector3 getNewRaycastPosition(Vector3 targetTransformPosition, Vector3 lowerLegPosition,
                                  float& newDistance) const;
    // Edit-time hook.
    void updateComponent() {}

  private:
    Transform* root() const;
    void castLeg(legInfo& leg);
    void adjustLeg(engine::Animator& anim, legInfo& leg, float step);
};
