// The held-weapon component of a fire weapon: its poses per view, the draw and holster movement
// between the holster and the hands, recoil and sway. It is the weapon object's
// `weaponObjectInfo`; the firearm (`playerWeaponSystem`) sits on a child object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/heldWeapon/weaponSwayInfo.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class BezierSpline;
class IKSystem;
class weaponAnimatorSystem;
class playerWeaponsManager;
class playerWeaponSystem;
class weaponAttachmentSystem;
namespace engine {
class Renderer;
class Task;
}  // namespace engine

class IKWeaponSystem : public weaponObjectInfo {
  public:
    // The elbow hint of one hand on the weapon. Hint: 2 the left elbow, 3 the right elbow.
    struct IKWeaponsPositionElbow {
        int elbow = 0;
        Ref<Transform> position;
        // Written by the character's IK: the hint's weight and the weight it moves toward.
        float elbowIKWeight = 0;
        float targetValue = 0;
        // Where the hint returns to when the hands take hold again.
        Ref<Transform> elbowOriginalPosition;
    };

    // One hand on the weapon. Limb: 2 the left hand, 3 the right hand.
    struct IKWeaponsPosition {
        // The character's hand bone.
        Ref<Transform> handTransform;
        int limb = 0;
        // The hand's grip on the weapon.
        Ref<Transform> position;
        // Written by the character's IK: the hand's weight and the weight it moves toward.
        float HandIKWeight = 0;
        float targetValue = 0;
        // Rate of the hand and elbow weights (per second).
        float IKSpeed = 1;
        // Speed along the draw path (metres per second).
        float handMovementSpeed = 1;
        // Moved along the draw path; the hand follows it while it travels.
        Ref<Transform> waypointFollower;
        std::vector<Ref<Transform>> wayPoints;
        // This hand draws the weapon (and keeps it in a one-hand grip).
        bool usedToDrawWeapon = false;
        IKWeaponsPositionElbow elbowInfo;
        // The running movement of this hand along its path.
        engine::TaskHandle handMovementCoroutine;
        // The weapon uses this hand; a hand it does not use never moves.
        bool handUsedInWeapon = true;
        bool ignoreIKWeight = false;
        bool handInPositionToAim = false;
        // What the hand follows: its grip, or the path follower while it travels.
        Ref<Transform> transformFollowByHand;
        // The animator's grabbing pose of this hand while it holds the weapon (0 = none).
        bool useGrabbingHandID = false;
        int grabbingHandID = 0;
    };

    // The pose set of one hand when the weapon is one of a dual pair (or held in one hand).
    struct dualWeaponInfo {
        Ref<Transform> aimPosition;
        Ref<Transform> aimRecoilPosition;
        Ref<Transform> walkPosition;
        Ref<Transform> walkRecoilPosition;
        Ref<Transform> keepPosition;
        Ref<Transform> crouchPosition;
        Ref<Transform> crouchRecoilPosition;
        // This hand's obstacle ray and lowered poses, and its run and jump poses.
        float collisionRayDistance = 0.54f;
        Ref<Transform> surfaceCollisionPosition;
        Ref<Transform> surfaceCollisionRayPosition;
        Ref<Transform> lowerWeaponPosition;
        Ref<Transform> runPosition;
        Ref<Transform> jumpStartPosition;
        Ref<Transform> jumpEndPosition;
        Ref<Transform> meleeAttackRaycastPosition;
        std::vector<Ref<Transform>> keepPath;
        // Entry 0 is the hand that holds this weapon.
        std::vector<IKWeaponsPosition> handsInfo;
        // Written by the character's IK: the hand holds its grip.
        bool handsInPosition = false;
        // Hand IK only while aiming.
        bool deactivateIKIfNotAiming = false;
        // Before a draw the weapon jumps to this side's keep pose.
        bool placeWeaponOnKeepPositionSideBeforeDraw = false;
        // The weapon's local pose in this hand while hand IK is off.
        Ref<Transform> weaponPositionInHandForDeactivateIK;
        // The draw path while hand IK is off (visited in reverse when holstering).
        std::vector<Ref<Transform>> deactivateIKDrawPath;
        // The draw along a curve instead of the keep path.
        bool useBezierCurve = false;
        Ref<BezierSpline> spline;
        float bezierDuration = 0.5f;
        float lookDirectionSpeed = 11;
        // The visible hand of this side in first person for a dual pair.
        Ref<SceneObject> firstPersonHandMesh;
        // The pose of a first-person blow with this hand's weapon.
        Ref<Transform> meleeAttackPosition;
        // The first-person reload movement of this hand's weapon: a curve the weapon follows.
        bool useReloadMovement = false;
        Ref<BezierSpline> reloadSpline;
        float reloadDuration = 1;
        float reloadLookDirectionSpeed = 11;
        bool useQuickDrawKeepWeapon = false;
        // This hand's own rotation point for the upper-body turn.
        bool useDualRotationPoint = false;
        Ref<Transform> weaponRotationPoint;
        Ref<Transform> weaponRotationPointHolder;
        // The attachment editor's poses of this hand's weapon and of the camera over it.
        Ref<Transform> editAttachmentPosition;
        Ref<Transform> attachmentCameraPosition;
    };

    // A named set of full-body-awareness aim offsets that may replace the record's own.
    struct FBAAimInfo {
        std::string Name;
        Vector3 FBAAimPositionOffset;
        Vector3 FBAAimRotationOffset;
        Vector3 FBAAimRecoilPositionOffset;
        Vector3 FBAAimRecoilRotationOffset;
    };

    // The poses and speeds of one view (one record for third person, one for first person).
    struct IKWeaponInfo {
        Ref<SceneObject> weapon;
        Ref<Transform> aimPosition;
        Ref<Transform> walkPosition;
        Ref<Transform> keepPosition;
        Ref<Transform> aimRecoilPosition;
        Ref<Transform> walkRecoilPosition;
        Ref<Transform> crouchPosition;
        Ref<Transform> crouchRecoilPosition;
        // Obstacle check: a ray from `surfaceCollisionRayPosition` along its forward; a hit
        // lowers the weapon to `surfaceCollisionPosition` (first person: `lowerWeaponPosition`
        // while the manager carries weapons lowered).
        bool checkSurfaceCollision = false;
        float collisionRayDistance = 0.54f;
        float collisionMovementSpeed = 10;
        Ref<Transform> surfaceCollisionPosition;
        Ref<Transform> surfaceCollisionRayPosition;
        bool hideCursorOnCollision = false;
        bool checkSurfaceOnlyOnAiming = false;
        bool avoidShootOnSurfaceDetected = false;
        bool avoidAimingIfSurfaceDetected = false;
        Ref<Transform> lowerWeaponPosition;
        // Sway and run.
        bool useSwayInfo = true;
        bool useRunPosition = false;
        float runMovementSpeed = 10;
        Ref<Transform> runPosition;
        bool hideCursorOnRun = false;
        bool useRunSwayInfo = false;
        // Crouch and jump poses.
        bool useCrouchPosition = false;
        float crouchMovementSpeed = 10;
        bool useJumpPositions = false;
        Ref<Transform> jumpStartPosition;
        Ref<Transform> jumpEndPosition;
        float jumpStartMovementSpeed = 3;
        float jumpEndtMovementSpeed = 3;
        float resetJumpMovementSped = 3;
        float delayAtJumpEnd = 0.4f;
        // The point the upper body turns the weapon about while aiming.
        bool useWeaponRotationPoint = false;
        Ref<Transform> weaponRotationPoint;
        Ref<Transform> weaponRotationPointHolder;
        Ref<Transform> weaponRotationPointHeadLookTarget;
        weaponRotationPointInfo rotationPointInfo;
        // The point the weapons manager turns toward the movement in free-fire mode.
        Ref<Transform> weaponPivotPoint;
        // The character's idle pose while the weapon is drawn.
        bool useNewIdleID = false;
        int newIdleID = 0;
        // Full-body awareness: per situation a position offset and a rotation offset (Euler
        // degrees) added to the third-person pose, or placing the weapon outright when
        // `overrideFBAValuesForOffset` is set.
        Vector3 FBAWalkPositionOffset;
        Vector3 FBAWalkRotationOffset;
        Vector3 FBAWalkRecoilPositionOffset;
        Vector3 FBAWalkRecoilRotationOffset;
        Vector3 FBARunPositionOffset;
        Vector3 FBARunRotationOffset;
        Vector3 FBAAimPositionOffset;
        Vector3 FBAAimRotationOffset;
        Vector3 FBAAimRecoilPositionOffset;
        Vector3 FBAAimRecoilRotationOffset;
        Vector3 FBACrouchPositionOffset;
        Vector3 FBACrouchRotationOffset;
        Vector3 FBACrouchRecoilPositionOffset;
        Vector3 FBACrouchRecoilRotationOffset;
        Vector3 FBAJumpStartPositionOffset;
        Vector3 FBAJumpStartRotationOffset;
        Vector3 FBAJumpEndPositionOffset;
        Vector3 FBAJumpEndRotationOffset;
        Vector3 FBAObstaclePositionOffset;
        Vector3 FBAObstacleRotationOffset;
        bool overrideFBAValuesForOffset = false;
        float FBAMoveWalkPositionSpeed = 20;
        float FBARandomRecoilWalkPositionMultiplier = 1;
        float FBARandomRecoilAimPositionMultiplier = 1;
        bool useFBARunPosition = false;
        std::vector<FBAAimInfo> FBAAimInfoList;
        // The left hand mesh shown on the weapon, and its second grip (attachments move the
        // hand there).
        Ref<SceneObject> leftHandMesh;
        bool usingSecondPositionForHand = false;
        Ref<Transform> secondPositionForHand;
        // The attachment editor: the weapon's edit pose, the camera's pose over it (third person),
        // where the supporting hand goes meanwhile and its normal parents, and the speeds.
        bool hasAttachments = false;
        Ref<Transform> editAttachmentPosition;
        Ref<Transform> attachmentCameraPosition;
        Ref<SceneObject> extraLeftHandMesh;
        Ref<Transform> leftHandEditPosition;
        Ref<Transform> leftHandParent;
        Ref<Transform> extraLeftHandMeshParent;
        float editAttachmentMovementSpeed = 2;
        float editAttachmentHandSpeed = 6;
        bool canRunWhileCarrying = true;
        bool canRunWhileAiming = true;
        // The character's movement speed while the weapon is drawn, and while it aims.
        bool useNewCarrySpeed = false;
        float newCarrySpeed = 0;
        bool useNewAimSpeed = false;
        float newAimSpeed = 0;
        // A draw or holster step toward a pose lasts its distance divided by this speed.
        float drawWeaponMovementSpeed = 2;
        // Speeds (per second, over the distance) of the return to the hands after an action:
        // during a reload by animation, after a full-body-awareness change, after any other.
        float resetWeaponPositionAfterReloadSpeed = 3;
        float resetWeaponPositionAfterActionSpeed = 5;
        float resumeWeaponIKPositionAfterActionSpeed = 8;
        // A blow with the weapon: in first person the weapon thrusts to its melee pose, in
        // third person a character action plays it and calls back at the impact.
        bool useMeleeAttack = false;
        bool useActionSystemForMeleeAttack = false;
        std::string meleeAttackActionName;
        Ref<Transform> meleeAttackPosition;
        float meleeAttackStartMovementSpeed = 5;
        float meleeAttackEndMovementSpeed = 5;
        float meleeAttackEndDelay = 0;
        Ref<Transform> meleeAttackRaycastPosition;
        bool useCustomMeleeAttackLayer = false;
        LayerMask customMeleeAttackLayer;
        bool useCapsuleRaycast = false;
        // The ray length, or the capsule radius with the capsule test.
        float meleeAttackRaycastDistance = 1;
        float meleeAttackCapsuleDistance = 1.5f;
        // The radius of the damage sphere round the hit point.
        float meleeAttackRaycastRadius = 0.3f;
        float meleeAttackDamageAmount = 0;
        bool meleeAttackIgnoreShield = false;
        bool useMeleeAttackShakeInfo = false;
        bool applyMeleeAtackForce = false;
        float meleeAttackForceAmount = 0;
        engine::ForceMode meleeAttackForceMode = engine::ForceMode::Impulse;
        bool meleeAttackApplyForceToVehicles = false;
        float meleAttackForceToVehicles = 0;
        bool useMeleeAttackSound = false;
        Ref<AudioClip> meleeAttackSurfaceSound;
        Trelvik::Audio::AudioElement meleeAttackSurfaceAudioElement;
        Ref<AudioClip> meleeAttackAirSound;
        Trelvik::Audio::AudioElement meleeAttackAirAudioElement;
        // Each melee clip that is set becomes the clip of its sound element (once, at set-up).
        void InitializeAudioElements() {
            if (meleeAttackSurfaceSound) meleeAttackSurfaceAudioElement.clip = meleeAttackSurfaceSound;
            if (meleeAttackAirSound) meleeAttackAirAudioElement.clip = meleeAttackAirSound;
        }
        bool useMeleeAttackParticles = false;
        Ref<SceneObject> meleeAttackParticles;
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool damageCanBeBlocked = true;
        bool ignoreDamageValueOnLayer = false;
        LayerMask layerToIgnoreDamage;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventToEnableParryInteraction = false;
        std::vector<std::string> remoteEventToEnableParryInteractionNameList;
        // The first-person reload movement: the walk pose, then along the curve.
        bool useReloadMovement = false;
        Ref<BezierSpline> reloadSpline;
        float reloadDuration = 1;
        float reloadLookDirectionSpeed = 11;
        float aimMovementSpeed = 0;
        bool weaponHasRecoil = true;
        float recoilSpeed = 5;
        float endRecoilSpeed = 4;
        bool useExtraRandomRecoil = false;
        bool useExtraRandomRecoilPosition = true;
        Vector3 extraRandomRecoilPosition;
        bool useExtraRandomRecoilRotation = true;
        Vector3 extraRandomRecoilRotation;
        bool useQuickDrawKeepWeapon = false;
        // Draws and holsters by a character animation: the weapons manager plays the named
        // actions, and the weapon changes hands after the delays.
        bool useDrawKeepWeaponAnimation = false;
        std::string drawWeaponActionName;
        std::string keepWeaponActionName;
        float delayToPlaceWeaponOnHandOnDrawAnimation = 1;
        float delayToPlaceWeaponOnKeepAnimation = 1;
        // Waypoints visited in list order when drawing and in reverse order when holstering.
        std::vector<Ref<Transform>> keepPath;
        // The draw along a curve instead of the keep path.
        bool useBezierCurve = false;
        Ref<BezierSpline> spline;
        float bezierDuration = 0.5f;
        float lookDirectionSpeed = 11;
        // The draw path while hand IK is off (visited in reverse when holstering).
        std::vector<Ref<Transform>> deactivateIKDrawPath;
        // Camera states the rig takes while this weapon aims in third person.
        // ---- dual and one-hand wield ----
        bool dualWeaponActive = false;
        bool usedOnRightHand = false;
        bool canBeUsedAsDualWeapon = false;
        dualWeaponInfo rightHandDualWeaopnInfo;
        dualWeaponInfo leftHandDualWeaponInfo;
        float changeOneOrTwoHandWieldSpeed = 5;
        bool usingWeaponAsOneHandWield = false;
        std::vector<IKWeaponsPosition> handsInfo;
        // Written by the character's IK: both hands hold their grips.
        bool handsInPosition = false;
        // Hand IK only while aiming.
        bool deactivateIKIfNotAiming = false;
        // The weapon's local pose in the drawing hand while hand IK is off.
        Ref<Transform> weaponPositionInHandForDeactivateIK;
        // In full-body awareness the elbow hints let go.
        bool ignoreIKElbowsOnFBA = false;
        // Field of view while running with this weapon.
        bool useNewFovOnRun = false;
        float changeFovSpeed = 0;
        float newFovOnRun = 0;
        bool useCustomThirdPersonAimActive = false;
        std::string customDefaultThirdPersonAimRightStateName;
        std::string customDefaultThirdPersonAimLeftStateName;
        bool useCustomThirdPersonAimCrouchActive = false;
        std::string customDefaultThirdPersonAimRightCrouchStateName;
        std::string customDefaultThirdPersonAimLeftCrouchStateName;
    };

    // One camera shake played by the head bob for a shot or a melee blow.
    struct weaponShotShakeInfo {
        float shotForce = 0;
        float shakeSmooth = 0;
        float shakeDuration = 0;
        Vector3 shakePosition;
        Vector3 shakeRotation;
    };

    // ---- records ----
    IKWeaponInfo thirdPersonWeaponInfo;
    IKWeaponInfo firstPersonWeaponInfo;
    weaponSwayInfo firstPersonSwayInfo;
    weaponSwayInfo runFirstPersonSwayInfo;
    weaponSwayInfo thirdPersonSwayInfo;
    weaponSwayInfo runThirdPersonSwayInfo;
    weaponSwayInfo currentSwayInfo;
    bool currentSwayInfoAssigned = false;
    bool currentlyUsingSway = false;

    // ---- dual pair and one-hand grip ----
    bool usingDualWeapon = false;
    // The pair is being given up; until cleared the weapon still reads its dual record.
    bool disablingDualWeapon = false;
    bool usingRightHandDualWeapon = false;
    bool weaponConfiguredAsDualWeapon = false;
    std::string linkedDualWeaponName;
    bool weaponConfiguredAsDualWeaponPreviously = false;
    bool usingWeaponAsOneHandWield = false;
    // Hand and elbow IK weights the hands move toward (left, right).
    Vector2 handsIKTarget{1, 1};
    Vector2 elbowsIKTarget{1, 1};

    // ---- shot shakes ----
    bool useShotShakeInFirstPerson = false;
    bool useShotShakeInThirdPerson = false;
    // The third-person shake serves both views.
    bool sameValueBothViews = false;
    weaponShotShakeInfo thirdPersonshotShakeInfo;
    weaponShotShakeInfo firstPersonshotShakeInfo;
    weaponShotShakeInfo thirdPersonMeleeAttackShakeInfo;
    weaponShotShakeInfo firstPersonMeleeAttackShakeInfo;

    // ---- main state ----
    bool canAimInFirstPerson = true;
    bool aiming = false;
    // This weapon is the character's current one.
    bool currentWeapon = false;
    bool carrying = false;
    bool carryingWeapon = false;
    bool moving = false;
    bool weaponEnabled = false;
    // Firing is refused against a surface close ahead: in full-body awareness when the
    // first-person record says so, otherwise only while the firearm aims in third person and
    // the third-person record says so.
    bool weaponCanFire() const;
    // Aiming is refused only in full-body awareness against a surface, when the record says so.
    bool weaponCanAim() const {
        return !(fullBodyAwarenessActive && surfaceDetected &&
                 firstPersonWeaponInfo.avoidAimingIfSurfaceDetected);
    }
    bool weaponOnRecoil = false;
    // The muzzle is blocked by a surface close ahead.
    bool surfaceDetected = false;
    bool playerRunning = false;
    // ---- full-body-awareness offsets in use, refreshed before each pose is taken ----
    Vector3 currentFBAWalkPositionOffset;
    Vector3 currentFBAWalkRotationOffset;
    Vector3 currentFBAWalkRecoilPositionOffset;
    Vector3 currentFBAWalkRecoilRotationOffset;
    Vector3 currentFBARunPositionOffset;
    Vector3 currentFBARunRotationOffset;
    Vector3 currentFBAAimPositionOffset;
    Vector3 currentFBAAimRotationOffset;
    Vector3 currentFBAAimRecoilPositionOffset;
    Vector3 currentFBAAimRecoilRotationOffset;
    Vector3 currentFBACrouchPositionOffset;
    Vector3 currentFBACrouchRotationOffset;
    Vector3 currentFBACrouchRecoilPositionOffset;
    Vector3 currentFBACrouchRecoilRotationOffset;
    Vector3 currentFBAJumpStartPositionOffset;
    Vector3 currentFBAJumpStartRotationOffset;
    Vector3 currentFBAJumpEndPositionOffset;
    Vector3 currentFBAJumpEndRotationOffset;
    Vector3 currentFBAObstaclePositionOffset;
    Vector3 currentFBAObstacleRotationOffset;
    bool overrideFBAValuesForOffset = false;
    bool newFBAAimInfoActive = false;
    FBAAimInfo currentFBAAimInfo;
    Vector3 extraColliderCenterOnFireWeaponOnFBA;
    Vector3 extraColliderScaleOnFireWeaponOnFBA;

    // ---- movement poses ----
    bool weaponInRunPosition = false;
    bool jumpingOnProcess = false;
    bool weaponInJumpStart = false;
    bool weaponInJumpEnd = false;
    // Set by the weapons manager when the character leaves and touches the ground.
    bool playerOnJumpStart = false;
    bool playerOnJumpEnd = false;
    bool meleeAtacking = false;
    bool actionActive = false;
    // Head look while aiming in third person: the character's IK hub turns the head toward
    // the current target (the plain target unless the weapon sets another).
    bool headLookWhenAiming = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    Ref<Transform> currentHeadLookTarget;
    bool cursorHidden = false;
    // First person: the aim and recoil poses used while the firearm looks through its sight.
    bool useSightPosition = false;
    Ref<Transform> sightPosition;
    Ref<Transform> sightRecoilPosition;
    bool IKPausedOnHandsActive = false;
    // The running hand-IK pause or resume comes from a change of full-body awareness.
    bool changingIKOnHandsFromFBAStateChangeActive = false;
    // The weapon's parent before an action put it in the drawing hand.
    Ref<Transform> previousParentBeforeActivateAction;
    // The hands' mount points (the hand bones stand in when missing), and the one in use.
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> newWeaponParent;
    // The pose the weapon returns to after an action.
    Ref<Transform> currentDrawPositionTransform;
    // The poses last taken by the aim, obstacle, run, jump and crouch changes, and the obstacle
    // ray in use with its length.
    Ref<Transform> currentAimPositionTransform;
    Ref<Transform> currentCollisionPositionTransform;
    Ref<Transform> currentCollisionRayPositionTransform;
    float currentCollisionRayDistance = 0;
    Ref<Transform> currentWalkOrRunPositionTransform;
    Ref<Transform> currentJumpPositionTransform;
    Ref<Transform> currentCrouchPositionTransform;
    // The dual record of the hand in use within `record` while one of a pair, else null.
    const dualWeaponInfo* activeDualRecord(const IKWeaponInfo& record) const;
    // Obstacles the weapon's ray sees, and the waits after the last shot before the obstacle
    // and run checks run again.
    LayerMask layer = ~(1 << 2);
    float timeToCheckSurfaceCollision = 0.4f;
    float timeToCheckRunPosition = 0.4f;
    bool useRunPositionThirdPerson = false;
    bool useRunPositionFirstPerson = false;
    bool useRunPositionFBA = false;
    bool useNewFovOnRunThirdPerson = false;
    bool useNewFovOnRunFirstPerson = false;
    bool ignoreCrouchWhileWeaponActive = true;
    // A shot nudges the camera by an amount drawn from these ranges (minimum, maximum).
    bool useShotCameraNoise = false;
    Vector2 verticalShotCameraNoiseAmountFirstPerson;
    Vector2 horizontalShotCameraNoiseAmountFirstPerson;
    Vector2 verticalShotCameraNoiseAmountThirdPerson;
    Vector2 horizontalShotCameraNoiseAmountThirdPerson;
    bool useShotCameraNoiseDuration = false;
    float shotCameraNoiseDuration = 0;
    // The main camera's field of view while this weapon aims, and the rate it moves there.
    float aimFovValue = 0;
    float aimFovSpeed = 0;
    // Unlocking the mouse cursor while drawn (first person, third person), and the player HUD
    // hidden meanwhile.
    bool canUnlockCursor = false;
    bool canUnlockCursorOnThirdPerson = false;
    bool disableHUDWhenCursorUnlocked = false;
    bool fullBodyAwarenessActive = false;
    bool hideWeaponIfKeptInThirdPerson = false;
    bool canBeDropped = true;
    // A holstered weapon's container leaves the character's body (it hangs from the manager's
    // holder for weapon parts) and comes back when the weapon is drawn.
    bool parentWeaponOutsidePlayerBodyWhenNotActive = true;
    bool aimingWeaponInProcess = false;
    float lastTimeMoved = 0;
    // Drawn while crouching: the first-person carry pose is the crouch one.
    bool crouchingActive = false;
    // The first-person view model plays its own animator.
    bool useWeaponAnimatorFirstPerson = false;
    Ref<weaponAnimatorSystem> mainWeaponAnimatorSystem;
    bool shootAnimatorActive = false;
    bool reloadAnimatorActive = false;
    bool reloadingWeapon = false;
    // The first-person arms shown with the view model; with `disableOnlyFirstPersonArmsMesh`
    // only their renderers are switched.
    Ref<SceneObject> firstPersonArms;
    bool disableOnlyFirstPersonArmsMesh = false;
    Ref<engine::Renderer> firstPersonArmsMesh;
    std::vector<Ref<engine::Renderer>> extraFirstPersonArmsMeshes;
    // The character's animator settings while this weapon is drawn in third person.
    bool setNewAnimatorWeaponID = false;
    int newAnimatorWeaponID = 0;
    bool setNewAnimatorDualWeaponID = true;
    int newAnimatorDualWeaponID = 0;
    bool setNewAnimatorCrouchID = false;
    int newAnimatorCrouchID = 0;
    bool useNewMaxAngleDifference = false;
    float horizontalMaxAngleDifference = 90;
    float verticalMaxAngleDifference = 90;
    bool pivotPointRotationActive = true;
    // The movement values of the current view's record, copied at each carry or aim change.
    bool canRunWhileCarrying = true;
    bool canRunWhileAiming = true;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;
    // A slower camera while this weapon aims: the first-person pair (also used in full-body
    // awareness) and the third-person pair, in the camera's rotation-speed units.
    bool useLowerRotationSpeedAimed = false;
    float verticalRotationSpeedAimedInFirstPerson = 4;
    float horizontalRotationSpeedAimedInFirstPerson = 4;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    // The upper body's turn while this weapon aims: an extra yaw (degrees) and the bending.
    float extraRotation = 0;
    bool setUpperBodyBendingMultiplier = false;
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;
    bool followFullRotationPointDirection = false;
    Vector2 followFullRotationClampX{80, 80};
    Vector2 followFullRotationClampY{40, 1};
    Vector2 followFullRotationClampZ{80, 80};

    // The world model a drop creates, and the inventory pickup a drop creates when weapons are
    // inventory items (templates).
    Ref<SceneObject> weaponPrefabModel;
    Ref<SceneObject> inventoryWeaponPrefabObject;

    // ---- links ----
    Ref<SceneObject> player;
    Ref<playerWeaponSystem> weaponSystemManager;
    // The weapons manager of the character that holds this weapon.
    Ref<playerWeaponsManager> weaponsManager;
    // The transform that moves (the weapon object's own by default).
    Ref<Transform> weaponTransform;
    // The firearm's weapon mesh, which sways about its rest pose (zero local position,
    // identity); the sway reset takes it again when it starts.
    Ref<Transform> mainWeaponMeshTransform;
    Ref<Transform> weaponSwayTransform;
    // Whether a weapons manager holds this weapon (recorded at set-up).
    bool weaponsManagerLocated = false;
    // Stand-ins for the drawn parent and the holster parent (see `getDrawnParent`).
    Ref<Transform> drawnParent;
    Ref<Transform> holsterParent;

    // ---- movement target ----
    Vector3 weaponPositionTarget;
    Quaternion weaponRotationTarget;
    // The random ranges of the current kick and the offsets drawn from them.
    Vector3 recoilExtraPosition;
    Vector3 recoilExtraRotatation;
    Vector3 recoilRandomPosition;
    Vector3 recoilRandomRotation;
    // The pose the running kick or return approaches.
    Ref<Transform> currentAimRecoilPositionTransform;
    // The weapons manager's aim-mode input and the character's crouch, as the manager says.
    bool isAimModeInputPressed() const;
    bool isPlayerCrouching() const;
    float currentRecoilSpeed = 0;
    Vector3 swayPosition;
    Vector3 swayRotation;

    void awake() override;
    // First frame: the one-time set-up (initializeComponents).
    void start() override;
    // The weapon state update runs only while the component is enabled.
    void onEnable() override { weaponObjectActive = true; }
    void onDisable() override { weaponObjectActive = weaponUpdateActive = false; }
    bool weaponObjectActive = true;
    // Once (also when the weapons manager adds the weapon at run time): the rotation point
    // holder, the walking sway, the weapon object on both view records, the per-view run and
    // run-fov switches copied from the records, and the head look target.
    void initializeComponents();
    bool componentsInitialized = false;
    // Whether the third-person poses turn about the rotation point (copied from its record).
    bool usingWeaponRotationPoint = false;
    // Once: the holders take this weapon's pose and the aim, walk and aim-recoil poses hang
    // from the third-person holder, keeping their local poses, so they turn with it.
    void checkWeaponRotationPointHolderInitialized();
    bool weaponRotationPointHolderInitialized = false;
    // The character's hand bones and mount points, for a weapon added at run time.
    void setHandTransform(Transform* rightHand, Transform* leftHand,
                          Transform* newRightHandMountPoint, Transform* newLeftHandMountPoint);
    // The firearm of the weapon object and the weapons manager of its character.
    void setWeaponSystemManager();
    // The weapon's durability, through its firearm (each inert, or -1, without durability).
    void updateDurabilityAmountState();
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    float getDurabilityAmount();
    void breakFullDurabilityOnCurrentWeapon();
    void checkEventOnEmptyDurability();
    // A pair given up keeps reading its dual poses until its movement has ended.
    void fixedUpdate() override;

    // ---- the weapon interface ----
    std::string getWeaponName() override;
    // The weapon system's name (its settings' name), as per-weapon tables key it.
    std::string getWeaponSystemName() { return getWeaponName(); }
    bool isFireWeapon() override { return true; }
    std::string getAmmoText() override;
    int getProjectilesInWeaponMagazine() override;
    std::string getWeaponAmmoName() override;
    std::string getWeaponSystemAmmoName() { return getWeaponAmmoName(); }
    // Forwarders to the firearm (the durability two only act with object durability) and to
    // the weapons manager.
    int getWeaponSystemKeyNumber();
    void setInventoryObjectIndex(int currentObjectIndex);
    void repairObjectFully();
    void setPlayer(SceneObject* newPlayer);
    SceneObject* getPlayer() const;
    playerWeaponSystem* getWeaponSystemManager() const;
    playerWeaponsManager* getPlayerWeaponsManager() const;
    void setPlayerControllerMovementOriginalValues();
    void setPlayerControllerCurrentIdleIDValue(int newValue);
    void activateCustomAction(const std::string& actionName);
    bool isPlayerCarringWeapon() const { return carryingWeapon; }
    void setWeaponRemainAmmoAmount(int newRemainAmmoAmount) override;
    bool isWeaponUseRemainAmmoFromInventoryActive() override;

    // Whether the firearm shows a reticle while carried, and while aimed, in the current view.
    bool isUseReticleEnabled();
    bool isUseReticleOnAimingEnabled();
    // Forwards the aim state to the weapons manager's sniper sight.
    void checkSniperSightUsedOnWeapon(bool state);
    // Whether the owning weapons manager is in first-person view.
    bool isPlayerCameraFirstPersonActive();
    // Edit-time: creates the weapon's ammunition item through the shared helper's builder.
    void createInventoryWeaponAmmo();
    // Forgets the pickup template; a built weapon gets its own later.
    void removeWeaponRegularPickup() { weaponPrefabModel = nullptr; }
    void setLastTimeMoved();
    // Jump poses apply in the current view (always in full-body awareness).
    bool weaponUseJumpPositions();
    // Exactly two third-person hands hold their aim grips.
    bool isWeaponHandsOnPositionToAim() const;
    bool isRightWeaponHandOnPositionToAim() const;
    bool isLeftWeaponHandOnPositionToAim() const;
    void enableOrDisableWeaponMesh(bool state);
    // The weapon animator's shot and reload states ended.
    void shootAnimatorStateComplete();
    void reloadAnimatorStateComplete();
    void setCurrentWeaponState(bool state);
    // Owned or not; the firearm fires its owned or not-owned callback list.
    void setWeaponEnabledState(bool state);
    bool isWeaponMoving() const { return moving; }
    bool isWeaponOnRecoil() const { return weaponOnRecoil; }

    // ---- drawing and holstering in third person (IKWeaponSystemDraw.cpp) ----
    void drawOrKeepWeaponThirdPerson(bool state);
    void quickDrawWeaponThirdPerson();
    void quickKeepWeaponThirdPerson();
    void quickDrawWeaponThirdPersonAction() { quickDrawWeaponThirdPerson(); }
    // As the quick holster, but the hands drop their weights where they are and an explicit
    // hand IK pause ends.
    void quickKeepWeaponThirdPersonAction();
    void stopWeaponMovement();
    void setWeaponTransformParent(Transform* newParent);
    // Aiming in third person moves to the aim pose; leaving it back to the walk pose.
    void aimOrDrawWeaponThirdPerson(bool state);

    // ---- the weapon's container in and out of the body (IKWeaponSystemParent.cpp) ----
    // In use (true) the container hangs from the manager's weapons parent; holstered (false)
    // it goes to the holder for weapon parts once the hands have let go. The weapon itself
    // hangs in its holster at the keep pose (or under the container in first person).
    void setWeaponParent(bool state);
    void stopSetWeaponParent();

    // ---- drawing and aiming in first person (IKWeaponSystemFirstPerson.cpp) ----
    // The view model moves from its keep pose to its walk (or crouch) pose at the first-person
    // draw speed, and back at half that speed.
    void drawOrKeepWeaponFirstPerson(bool state);
    // Aiming moves to the first-person aim pose at the aim speed; leaving it back to the carry
    // pose.
    void aimOrDrawWeaponFirstPerson(bool state);
    void quickKeepWeaponFirstPerson();
    // Puts the weapon at its first-person keep pose at once (when it has one).
    void resetWeaponPositionInFirstPerson();
    void enableOrDisableFirstPersonArms(bool state);
    // Moves the firearm's weapon mesh toward the local pose of `referenceTransform`, and stops
    // that move.
    void setWeaponMeshPositionRotation(Transform* referenceTransform);
    void stopSetWeaponMeshPositionRotation();
    // Places the left hand mesh at its grip for the view (the second grip when in use).
    void checkHandsPosition();

    // ---- movement poses while drawn (IKWeaponSystemPositions.cpp) ----
    // The weapon state update runs each physics step while active; it stops itself 5 s after
    // the weapon stops being current.
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate() { weaponUpdateActive = false; }
    bool isWeaponUpdateActive() const { return weaponUpdateActive; }
    void setInitialWeaponState();
    void updateWeaponState();
    // Lowered against an obstacle (true) or back to the aim or carry pose.
    void walkOrSurfaceCollision(bool state);
    void walkOrRunWeaponPosition(bool state);
    void setCrouchStatetWeaponPosition(bool state);
    void setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd);
    void setPlayerOnJumpStartState(bool state) { playerOnJumpStart = state; }
    void setPlayerOnJumpEndState(bool state) { playerOnJumpEnd = state; }
    // The weapon cursor follows the obstacle and the run pose.
    void setWeaponRegularCursorState(bool firstPersonActive);
    void checkCursorState(bool firstPersonActive);
    // A shot's camera noise, drawn from the view's ranges.
    void setShotCameraNoise();

    // ---- full-body-awareness offsets (IKWeaponSystemFullBody.cpp) ----
    // Each refresh takes one situation's offsets from the third-person record (zero outside
    // full-body awareness).
    void checkIfAddFBAWalkPositionOffset();
    void checkIfAddFBAWalkRecoilPositionOffset();
    void checkIfAddFBARunPositionOffset();
    void checkIfAddFBAAimPositionOffset();
    void checkIfAddFBAAimRecoilPositionOffset();
    void checkIfAddFBACrouchPositionOffset();
    void checkIfAddFBACrouchRecoilPositionOffset();
    void checkIfAddFBAJumpStartPositionOffset();
    void checkIfAddFBAJumpEndPositionOffset();
    void checkIfAddFBAObstaclePositionOffset();
    void setNewFBAAimInfo(const std::string& infoName);
    void setRegularFBAAimInfo() { newFBAAimInfoActive = false; }
    // Full-body awareness switched: the weapon moves to its walk pose, with the offsets when on.
    void updateWeaponWalkPositionToFullBodyAwarenessState(bool state);
    void setFullBodyAwarenessActiveState(bool state);
    bool isFullBodyAwarenessActive() const { return fullBodyAwarenessActive; }
    void setNewExtraColliderOnFireWeaponOnFBAValues(Vector3 newScaleValues,
                                                    Vector3 newCenterValues);
    // Edit time: clears the record's offsets but the run and obstacle ones.
    void resetFBAValues();

    // ---- dual pair and one-hand grip (IKWeaponSystemDual.cpp) ----
    bool isUsingDualWeapon() const { return usingDualWeapon || disablingDualWeapon; }
    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState() { disablingDualWeapon = true; }
    void setDisablingDualWeaponState(bool state) { disablingDualWeapon = state; }
    void setUsingRightHandDualWeaponState(bool state);
    // The hand's dual record asks for a draw without the path, or the manager forces it.
    bool isQuickDrawKeepDualWeaponActive() const;
    // Whether this weapon draws and holsters by animation: never in a pair or while the manager
    // ignores draw animations.
    bool isUseDrawKeepWeaponAnimationActive() const;
    // The weapon's own switch for the view (the first-person record's in full-body awareness).
    bool isUseDrawKeepWeaponAnimationActiveOnThisWeapon() const {
        return fullBodyAwarenessActive ? firstPersonWeaponInfo.useDrawKeepWeaponAnimation
                                       : thirdPersonWeaponInfo.useDrawKeepWeaponAnimation;
    }
    void setWeaponConfiguredAsDualWeaponState(bool state, const std::string& newWeaponName);
    void disableWeaponConfiguredAsDualWeaponPreviously() {
        weaponConfiguredAsDualWeaponPreviously = false;
    }
    bool isWeaponConfiguredAsDualWeapon() const { return weaponConfiguredAsDualWeapon; }
    const std::string& getLinkedDualWeaponName() const { return linkedDualWeaponName; }
    // The pose set of the hand in use while one of a pair, else null.
    const dualWeaponInfo* currentDualWeaponInfo() const;
    // The drawing hand keeps the weapon and the other lets go; the weapon moves to the grip
    // hand's carry pose.
    void setCurrentWeaponAsOneHandWield();
    // The free hand takes hold again and the weapon returns to its two-hand carry pose.
    void setCurrentWeaponAsTwoHandsWield();
    bool getUsingWeaponAsOneHandWieldState() const { return usingWeaponAsOneHandWield; }

    // ---- recoil and sway (IKWeaponSystemRecoil.cpp) ----
    void startRecoil(bool isThirdPersonView);
    // A kick for the current view while aimed (for callback lists), and the return of one.
    void startRecoilFromExternalFunction();
    // The pose a kick goes to (recoil) or comes back to, for the view and the aim state.
    Transform* recoilPose(bool isThirdPersonView, bool recoil) const;
    void endRecoil(bool isThirdPersonView);
    // The periodic bob and idle offset: amount times the sine of speed times the game time.
    Vector3 getSwayPosition(Vector3 speed, Vector3 amount, float multiplier);
    // Brings the weapon mesh back onto the weapon; the sway step waits for it.
    void resetSwayValue();
    void stopResetSwayValue();
    void checkIfResetWeaponSway();
    void checkIfResetWeaponSway(bool ignoreIfAiming);
    // While paused the sway step leaves the mesh where it is.
    void setWeaponSwayPausedState(bool state) { weaponSwayPaused = state; }
    bool resetingWeaponSwayValue = false;
    bool weaponSwayPaused = false;
    Vector3 currentSwayPosition;
    // Hands the shot to the first-person weapon animator.
    void checkShootAnimatorState(bool state);
    void setWeaponHasRecoilState(bool state);
    void setUseShotShakeState(bool state) {
        useShotShakeInFirstPerson = state;
        useShotShakeInThirdPerson = state;
    }
    // The shot shake for the view the weapon is drawn in (first person covers full-body
    // awareness), or null when this weapon does not shake the camera there.
    const weaponShotShakeInfo* shotShakeFor(bool firstPersonOrFBA, bool thirdPerson) const;
    // Asks the firearm to have this weapon's shot shake played.
    void checkWeaponCameraShake();
    void setCurrentSwayInfo(bool state);
    // One sway step (each physics step): the mesh trails the camera input, bobs with the steps,
    // drifts with the idle motion while the character stands still, and settles at rest for a
    // pair in third person.
    void setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running,
                       bool shooting, bool onGround, bool externalShakingActive, bool usingDevice,
                       bool isThirdPersonView, bool canMove, bool isFullBodyAwarenessActive);
    void resetWeaponSwayValues();
    // Sway running state: the offsets aimed at (rotations in Euler degrees) and the smoothing.
    Vector3 swayExtraPosition;
    Vector3 mainSwayTargetPosition;
    Vector3 swayTilt;
    Quaternion swayTargetRotation;
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    float currentSwayPositionSmooth = 0;
    float currentSwayRotationSmooth = 0;
    bool usingPositionSway = false;
    bool usingRotationSway = false;
    // Idle motion: after `timeToActiveWeaponIdle` s without movement or camera input the mesh
    // follows the periodic idle offset.
    bool useWeaponIdle = false;
    float timeToActiveWeaponIdle = 3;
    Vector3 idlePositionAmount;
    Vector3 idleRotationAmount;
    Vector3 idleSpeed;
    bool idleActive = false;
    bool playerMoving = false;
    float lastTimePlayerMoving = 0;
    bool movementNotActive = false;
    bool cameraRotationNotActive = false;
    float horizontalABS = 0;
    float verticalABS = 0;
    float mouseXABS = 0;
    float mouseYABS = 0;

    // ---- state flags, cursor, arms and tag rules (IKWeaponSystemStates.cpp) ----
    void setWeaponMovingState(bool state) { moving = state; }
    void setPlayerRunningState(bool state) { playerRunning = state; }
    bool isCursorHidden() const { return cursorHidden; }
    void setCursorHiddenState(bool state) { cursorHidden = state; }
    void setCameraPositionMouseWheelEnabledState(bool state);
    // A weapon built by the weapon builder takes this character's weapons parent from it.
    void checkWeaponBuilder();
    // Clears the obstacle, run and melee states (the attachment edit uses it).
    void disableOtherWeaponsStates();
    void checkIdleAnimatorState(bool state);
    void checkWalkAnimatorState(bool state);
    void checkRunAnimatorState(bool state);
    // Hands the character's animator this weapon's ID, crouch ID and look limits while drawn in
    // third person, and takes them back otherwise.
    void checkIfSetNewAnimatorWeaponID();
    void enableOrDisableFirstPersonArmsDualWeapons(bool state);
    void setNewFirstPersonArms(SceneObject* newArms);
    void enableOrDisableFirstPersonArmsFromEditor(bool state) {
        enableOrDisableFirstPersonArms(state);
    }
    bool canWeaponAutoShootOnTag() const;
    bool canWeaponAvoidShootAtTag() const;

    // ---- attachment editing (IKWeaponSystemAttachments.cpp) ----
    bool editingAttachments = false;
    Ref<Transform> currentEditAttachmentPositionTransform;
    Ref<weaponAttachmentSystem> mainWeaponAttachmentSystem;
    bool weaponUsesAttachment = false;
    // The smooth move into (true) or out of the edit pose, with the supporting hand.
    void enableOrDisableEditAttachment(bool state);
    void quickEnableOrDisableEditAttachment(bool state);
    void moveHandForAttachment();
    void stopEditAttachment();
    void setUsingSecondPositionHandState(bool state);
    void setNewSecondPositionHandTransformFirstPerson(Transform* newTransform);
    void setNewSecondPositionHandTransformThirdPerson(Transform* newTransform);
    Transform* getThirdPersonAttachmentCameraPosition() const;
    bool pickupAttachment(const std::string& attachmentName);
    bool isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName) const;
    void setWeaponAttachmentSystem(weaponAttachmentSystem* attachmentSystem);
    void removeAttachmentSystem() { setWeaponAttachmentSystem(nullptr); }
    weaponAttachmentSystem* getWeaponAttachmentSystem() const {
        return mainWeaponAttachmentSystem.get();
    }
    bool checkAttachmentsHUD();
    void enableAllAttachments();
    // Hand IK holds this weapon: always in first person, otherwise unless hand IK is off while
    // not aiming (the attachment editor takes the hands even then).
    bool checkIfIKHandsIsActive() const {
        return managerInFirstPerson() || !checkIfDeactivateIKIfNotAimingActive() ||
               editingAttachments;
    }

    // ---- melee attack with the fire weapon (IKWeaponSystemMelee.cpp) ----
    Ref<Transform> currentMeleeAttackPositionTransform;
    // The last hit of the melee test.
    engine::RaycastHit hit;
    // The entry of a blow: a first-person thrust, or the character action in third person.
    void walkOrMeleeAttackWeaponPosition();
    // The impact callback of a blow played as a character action.
    void checkMeleeAttackExternally();
    void checkMeleeAttackShakeInfo();
    // The hit test in front of the camera (first person) or the character, and its effects.
    void checkMeleeAttackDamage();
    bool isMeleeAtacking() const { return meleeAtacking; }
    bool ikPhysicsRaycast(Vector3 origin, Vector3 direction, engine::RaycastHit& rayHit,
                          float maxDistance, int collisionMask);

    // ---- reloading movement (IKWeaponSystemReload.cpp) ----
    Ref<Transform> currentReloadPosition;
    // The curve of the running draw, holster or reload movement.
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 1;
    float lookDirectionSpeed = 11;
    // Called by the firearm after its pre-reload delay in first person.
    void reloadWeaponFirstPerson();
    bool isReloadingWeapon() const;
    void cancelReloadIfActive();
    void setReloadingWithAnimationActiveState(bool state);
    void checkReloadAnimatorState(bool state);
    void setNewReloadTimeFirstPerson(float newValue);
    void reloadSingleProjectile();
    void pauseOrResumePlaySoundOnWeapon(bool state);
    // Puts a magazine in the supporting hand at the given local pose.
    void placeMagazineInPlayerHand(Transform& magazineTransform,
                                   const Transform& magazineInHandTransform);
    void setInitialProjectilesInMagazine(int newProjectilesInMagazine);
    int getProjectilesInMagazine() const;
    bool isCurrentMagazineEmpty() const;
    bool isRemainAmmoEmpty() const;
    // The minor states around a movement: the jump and run states end, the cursor returns.
    void resetOtherWeaponsStates();

    // ---- hand IK during actions (IKWeaponSystemActionIK.cpp) ----
    // False lets the hands go for an action (the weapon sits in the drawing hand), true takes
    // the weapon back to its pose and the hands back to IK.
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void stopEnableOrDisableIKOnWeaponsDuringActionCoroutine();
    // An explicit pause (false) or resume (true); while paused, action pauses are ignored.
    void enableOrDisableIKOnHands(bool state);
    void enableOrDisableIKOnHandsFromFBAStateChange(bool state);
    void setIKPausedOnHandsActiveState(bool state) { IKPausedOnHandsActive = state; }
    void setActionActiveState(bool state);
    void setDeactivateIKIfNotAimingState(bool state);
    void setHandDeactivateIKStateToDisable(IKWeaponsPosition& currentIKWeaponsPosition);
    // The supporting hand's grab pose, through the weapons manager.
    void setGrabbingHandStateOnSingleHand(bool carryingWeapon, bool handInPosition);
    // Hand IK is off while not aiming: as the character's IK decides for this weapon's record
    // (also while the character crouches; never in full-body awareness).
    bool checkIfDeactivateIKIfNotAimingActive() const;
    // The record's own switch (the side's dual record for one of a pair); never in full-body
    // awareness.
    bool isDeactivateIKIfNotAimingActive() const;
    // The weapon's local pose for hands without IK, without re-parenting.
    void adjustWeaponPositionToDeactivateIKOnHands();
    // Hand and elbow target weights (left, right) of the hands that hold the weapon.
    void setHandsIKTargetValue(float leftValue, float rightValue);
    void setElbowsIKTargetValue(float leftValue, float rightValue);

    // ---- straight into the drawing hand (IKWeaponSystemDrawHand.cpp) ----
    // Drawing puts the weapon into the drawing hand and moves it on to the walk pose;
    // holstering lets the hands go and puts it away once their weights are gone.
    void placeWeaponDirectlyOnDrawHand(bool state);
    // The hand weights (left, right) of the main hands, or of this side's hand of a pair.
    void setIKWeight(float leftValue, float rightValue);
    void setHandIKWeightValue(IKWeaponsPosition& handInfo, float newValue);
    void setHandTargetValue(IKWeaponsPosition& handInfo, float newValue);
    void setElbowTargetValue(IKWeaponsPosition& handInfo, float newValue);
    // Elbow hints back under their original places.
    void resetElbowIKPositions();
    // Before a draw: to the side's keep pose at once when the record asks for it.
    void checkWeaponSidePosition();
    // With hand IK off while not aiming: the weights drop and the weapon sits in the drawing hand.
    void checkDeactivateIKIfNotAiming();
    // The mount point a hand holds the weapon with (its hand bone when missing).
    Transform* mountPointForHand(const IKWeaponsPosition& hand) const;
    bool isActionTaskRunning() const { return actionIKCoroutine.running(); }

    // The transform that moves: `weaponTransform`, else the weapon object's own.
    Transform& weaponTransformRef();
    // The drawn parent (the firearm's parent at its set-up) and the holster parent (the
    // firearm's weapons parent); the component's own `drawnParent` / `holsterParent` stand in
    // where the firearm's would be missing or would lie inside the moving weapon itself.
    Transform* getDrawnParent();
    Transform* getHolsterParent();
    // The character's IK hub, reached through the weapons manager's object.
    IKSystem* characterIK() const;
    // The character's hands take hold of the grips of this weapon's third-person record (true)
    // or let go of them, fading out (false).
    void placeHandsOnWeapon(bool state);

  private:
    engine::Task placeWeaponInHandTask(bool drawing);
    engine::TaskHandle placeInHandMovement;
    engine::TaskHandle setWeaponParentCoroutine;
    engine::Task setWeaponParentTask(bool state);
    // Set while the place-in-hand task runs the quick draw or holster, which must not stop it.
    bool placingInHand = false;
    void letHandGo(IKWeaponsPosition& hand);
    // The resets every draw or holster request ends with.
    void drawRequestResets();
    bool weaponUpdateActive = false;
    engine::TaskHandle handAttachmentCoroutine;
    engine::Task editAttachmentTask(bool state);
    engine::Task editAttachmentMoveTask(bool state, bool firstPerson);
    engine::Task handForAttachmentTask(bool state);
    // The record of the hand in use while one of a pair, else null (for the edit poses).
    const dualWeaponInfo* editDualRecord() const;
    bool startInitialized = false;
    float lastTimeWeaponActive = 0;
    engine::TaskHandle weaponMovement;
    engine::TaskHandle actionIKCoroutine;
    engine::Task reloadWeaponFirstPersonCoroutine();
    engine::Task weaponStartMeleeAttack(float movementSpeed, float delayEndMeleeAttack);
    engine::Task meleeBlend(float speed);
    engine::Task enableOrDisableIKOnWeaponsDuringActionCoroutine(bool state, Vector3 position,
                                                                 Quaternion rotation);
    // The hand records that hold the weapon: entry 0 of the side's dual record in a pair, else
    // the third-person hands used to draw.
    std::vector<IKWeaponsPosition*> drawingHands();
    engine::TaskHandle weaponMeshMovement;
    engine::Task weaponMeshMoveTask(Ref<Transform> reference);
    engine::Task moveToTargetTask(float speed);
    // The current walk offsets on the movement target (full-body awareness only).
    void applyWalkOffsetToTarget();
    engine::Task landingTask(float speed, float delay);
    // The view record the poses are read from: first person in the manager's first-person view.
    IKWeaponInfo& currentViewRecord();

  public:
    // ---- the pose buffer of the set-up tools (IKWeaponSystemTransformBuffer.cpp) ----
    // Copies the transform's local pose into the weapons manager's pose store (which then
    // holds only that pose), and pastes the stored pose onto a transform; both log the pose.
    void copyTransformValuesToBuffer(Transform* transformToCopy);
    void pasteTransformValuesToBuffer(Transform* transformToPaste);

    // The character's movement speed and running while the weapon is drawn or aimed; its own
    // values back when neither.
    void setPlayerControllerMovementValues();

  private:
    bool managerInFirstPerson() const;
    // Takes `pose` as the movement target; false when there is no pose.
    bool takePose(Transform* pose);
    // Full body: refreshes the offsets of a situation and applies them to the movement target.
    enum class FBASituation {
        Walk,
        WalkRecoil,
        Run,
        Aim,
        AimRecoil,
        Crouch,
        CrouchRecoil,
        JumpStart,
        JumpEnd,
        Obstacle
    };
    void refreshFBAOffset(FBASituation situation);
    void applyFBAOffset(FBASituation situation);
    // Applies the situation's current offsets as last refreshed (full-body awareness only).
    void applyCurrentFBAOffset(FBASituation situation);
    // Whether the character crouches, as its controller says.
    bool characterCrouching() const;
    engine::Task drawOrKeepWeaponTask(bool drawing);
    // The ways of the draw and holster task (IKWeaponSystemDrawWays.cpp).
    engine::Task bezierDrawOrKeep(bool drawing);
    engine::Task animatedDrawOrKeep(bool drawing, bool handsOff);
    // The keep path, deactivated-IK path, walk and keep poses of the active position set.
    std::vector<Ref<Transform>> activeKeepPath() const;
    Transform* activeWalkPose(bool countPreviousPair) const;
    Transform* activeKeepPose(bool countPreviousPair) const;
    // The path of the running draw or holster (a reversed copy while holstering).
    std::vector<Ref<Transform>> currentKeepPath;
    std::vector<Ref<Transform>> inverseKeepPath;
    engine::Task thirdPersonAimTask();
    void quickKeepWeaponThirdPerson(bool fromAction);
    // The aimed weapon's parent: the rotation point's holder (the hand's own in a pair) when the
    // third-person record turns about it, else this component's transform.
    Transform* aimParent();
    engine::Task firstPersonDrawTask(bool drawing);
    // The first-person record's dual record of the hand in use while one of a pair (with
    // `countConfiguredPair` also while configured as one), else null.
    const dualWeaponInfo* firstPersonDualRecord(bool countConfiguredPair) const;
    engine::Task setCurrentWeaponAsOneHandWieldCoroutine(bool rightHandUsedToDrawWeapon);
    engine::Task setCurrentWeaponAsTwoHandWieldCoroutine(bool rightHandUsedToDrawWeapon);
    engine::Task firstPersonAimTask();
    engine::Task recoilMovementBack(bool isThirdPersonView);
    engine::Task recoilMovementForward(bool isThirdPersonView);
    // The kick's and the return's move toward the target at `currentRecoilSpeed`.
    engine::Task recoilInterpolation(Vector3 targetPosition, Quaternion targetRotation);
    // The random parts of one kick, drawn from the record's ranges.
    void drawRandomRecoil(const IKWeaponInfo& info);
    engine::Task resetSwayValueTask();
    engine::Task approach(Vector3 position, Quaternion rotation, float duration);
};
