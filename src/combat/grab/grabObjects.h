// The character's grab component: finds grabbable objects by aim ray or by their grab trigger,
// grabs the closest, holds it and drops it. A held object stays a live rigid body: each physics
// step its velocity is driven toward the hold point, so it collides with walls while held and
// keeps its momentum when let go. Melee weapons are held fixed in the hand instead and handed to
// the melee attack runner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class movableDoor;
namespace engine {
class ConfigurableJoint;
}
class grabObjectGenericModeMountPointSystem;
class grabObjectProperties;
class outlineObjectSystem;
class playerCamera;
class playerInputManager;
class playerStatsSystem;
class usingDevicesSystem;
class gravitySystem;
class railMechanism;
class playerWeaponsManager;
class headTrack;
class playerController;
namespace engine {
class Shader;
class Slider;
class Text;
class RectTransform;
class PhysicMaterial;
}  // namespace engine

class grabObjects : public engine::Behaviour {
  public:
    // ---- settings ----
    // Distance in front of the camera at which a floating object is held (plus the object's
    // own local scale x); reset at each grab and grown by the object's extra grab distance.
    float holdDistance = 3;
    // A settled floating object farther than this from the camera is dropped (it is stuck).
    float maxDistanceHeld = 4;
    // Reach of the aim ray that finds objects to grab.
    float maxDistanceGrab = 10;
    // Gain of the velocity that pulls a held object to its hold point, and its top speed.
    float holdSpeed = 10;
    float maxHoldVelocity = 20;
    bool grabObjectsEnabled = true;
    bool grabObjectsPhysicallyEnabled = true;
    bool canUseZoomWhileGrabbed = false;  // the zoom inputs work (and take the mouse wheel)
    bool dropCurrentObjectOnDeathEnabled = true;
    // Tags that make an object grabbable by the aim ray.
    std::vector<std::string> ableToGrabTags;
    // Layers hit by the aim ray.
    LayerMask layer = ~0;
    bool useInfiniteStrength = true;
    // Objects heavier than this cannot be grabbed (without infinite strength).
    float strengthAmount = 0;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameListOnGrabObject;
    std::vector<std::string> remoteEventNameListOnDropObject;
    // While a melee weapon is in hand, the grab input does nothing.
    bool ignoreDropMeleeWeaponIfCarried = true;
    Ref<Transform> mainCameraTransform;
    Ref<engine::Collider> mainCollider;

    // ---- holding, zoom and turning ----
    // Which way the character grabs: floated as by a power (charged throws, rails and gears,
    // a grabbed-state component) or realistically (a release only drops; power-shoot throws).
    enum class grabMode { powers = 0, realistic = 1 };
    grabMode currentGrabMode = grabMode::powers;
    float alphaTransparency = 0.5f;
    bool objectCanBeRotated = false;
    float rotationSpeed = 0;
    float rotateSpeed = 0;
    bool useGrabbedObjectOffsetThirdPerson = false;
    Vector3 grabbedObjectOffsetThirdPerson;
    bool keepMeleeWeaponOnDeathEnabled = false;
    bool grabInFixedPosition = false;
    bool rotateToCameraInFixedPosition = false;
    bool rotateToCameraInFreePosition = false;
    float closestHoldDistanceInFixedPosition = 0;
    // Tag and layer name a held object wears (empty: unchanged); vehicles keep theirs.
    std::string grabbedObjectTag;
    std::string grabbedObjectLayer;
    bool useCursor = true;
    Ref<SceneObject> cursor;
    Ref<engine::RectTransform> cursorRectTransform;
    Ref<SceneObject> foundObjectToGrabCursor;
    Ref<SceneObject> grabbedObjectCursor;
    // Computer-run character: the per-frame and per-step work and the body-aim state do nothing.
    bool usedByAI = false;
    Ref<engine::Shader> pickableShader;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    float headTrackBodyWeightOnAim = 1;
    std::string customAimReticleName = "Reticle 1";
    bool enableTransparency = true;
    float zoomSpeed = 0;
    float maxZoomDistance = 0;
    float minZoomDistance = 0;
    bool useObjectToGrabFoundShader = false;
    Ref<engine::Shader> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;
    bool pauseCameraMouseWheelWhileObjectGrabbed = false;
    std::string grabObjectActionName = "Grab Object";
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";
    Ref<engine::Text> keyText;
    Ref<SceneObject> touchButtonIcon;
    bool showCurrentObjectWeight = false;
    Ref<SceneObject> weightPanel;
    Ref<engine::Text> currentObjectWeightText;
    Color regularWeightTextColor = Color::white();
    Color tooHeavyWeightTextColor{1, 0, 0, 1};
    Ref<playerStatsSystem> playerStatsManager;
    std::string strengthAmountStatName = "Strength";
    bool canGrabVehicles = true;
    Ref<playerInputManager> playerInput;
    Ref<playerCamera> playerCameraManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<::headTrack> mainHeadTrack;
    Ref<engine::Slider> powerSlider;
    // [0] glow while held in powers mode, [1] charge effect, [2] launch effect template,
    // [3] smoke template that follows a held object.
    std::vector<Ref<SceneObject>> particles;
    bool useGrabbedParticles = false;
    Ref<Transform> grabZoneTransform;
    Ref<SceneObject> smoke;
    Ref<gravitySystem> gravityManager;
    // The rail of a held rail object, and the angle to the camera at which it rests.
    Ref<railMechanism> currentRailMechanism;
    float railAngle = 0;
    Ref<playerWeaponsManager> weaponsManager;
    // The character had weapons drawn when the carry began: they come back after the drop.
    bool carryingWeaponsPreviously = false;
    // Where melee weapons sit while in hand (the right hand); the character's root when unset.
    Ref<Transform> weaponHoldTransform;
    bool showDebugPrint = false;

    // ---- throwing (grabObjectsThrow.cpp) ----
    // The charge of a throw grows while the launch action is held; above the threshold a
    // release throws instead of dropping.
    float minTimeToIncreaseThrowForce = 300;
    float increaseThrowForceSpeed = 1500;
    float extraThorwForce = 10;
    float maxThrowForce = 3500;
    // Heavier objects fly less (force / mass); off, every mass gets the same change of speed.
    bool takeObjectMassIntoAccountOnThrowEnabled = false;
    float objectMassDividerOnThrow = 1;
    engine::ForceMode powerForceMode = engine::ForceMode::Force;
    // Aim each drop at what the camera looks at.
    bool useThrowObjectsLayer = true;
    LayerMask throwObjectsLayerToCheck = ~0;
    bool launchedObjectsCanMakeNoise = false;
    float minObjectSpeedToActivateNoise = 0;
    // A push given to a dropped (not thrown) object, per view.
    bool useForceWhenObjectDropped = false;
    bool useForceWhenObjectDroppedOnFirstPerson = false;
    bool useForceWhenObjectDroppedOnThirdPerson = false;
    float forceWhenObjectDroppedOnFirstPerson = 0;
    float forceWhenObjectDroppedOnThirdPerson = 0;

    // ---- carrying in the hands ----
    // One record per hand that can hold a carried object; shared with the IK hub.
    using handInfo = IKSystem::handInfo;
    std::vector<handInfo> handInfoList;
    // Carry points of the two views, children of the character. A third-person point at chest
    // height in front of the body is made on first use when none is set.
    Ref<Transform> placeToCarryPhysicalObjectsThirdPerson;
    Ref<Transform> placeToCarryPhysicalObjectsFirstPerson;
    // Metres per second of the first-person glide to the carry point.
    float translatePhysicalObjectSpeed = 5;
    // Where an object kept on the body hangs.
    Ref<Transform> positionToKeepObject;
    Ref<IKSystem> mainIKSystem;
    Ref<playerController> playerControllerManager;
    // The held object is carried physically, and the grab uses hand IK.
    bool carryingPhysicalObject = false;
    bool IKSystemEnabledOnCurrentGrabbedObject = false;
    Ref<SceneObject> currentPhysicalObjectGrabbed;
    // Colliders of carried objects that stopped colliding with the character.
    std::vector<Ref<engine::Collider>> grabeObjectColliderList;
    // A box under the character that stands in for the carried object, so that walking the
    // object into a wall stops the character instead of pushing the object through it.
    Ref<Transform> grabbedObjectClonnedColliderTransform;
    Ref<engine::BoxCollider> grabbedObjectClonnedCollider;
    bool grabbedObjectClonnedColliderTransformLocated = false;
    Ref<Transform> currentReferencePosition;
    Ref<Transform> transformParentToCarryObjectOutOfPlayerBody;
    bool carryObjectOutOfPlayerBody = false;
    // Velocity of the carried object over the last physics step, given back to it on drop.
    Vector3 carriedObjectVelocity;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool useEventOnCheckIfDropObject = false;
    eventParameters::eventToCallWithGameObject eventOnCheckIfDropObject;
    Event<SceneObject*> eventOnGrabObject;
    Event<SceneObject*> eventOnDropObject;

    // ---- run-time state ----
    Ref<SceneObject> objectHeld;
    Ref<engine::Rigidbody> objectHeldRigidbody;
    bool keepGrabbedObjectState = false;
    bool generalCursorActive = true;
    // The hold has settled: within the break-away distance for more than half a second.
    bool grabbed = false;
    float timer = 0;
    // `holdDistance` as configured, restored at every grab.
    float orignalHoldDistance = 3;
    float currentGrabExtraDistance = 0;
    // Break-away distance of the present hold, and the held object's distance to the camera.
    float currentMaxDistanceHeld = 4;
    float currentDistanceToGrabbedObject = 0;
    bool grabObjectsInputPaused = false;
    Ref<SceneObject> currentObjectToGrabFound;
    std::vector<Ref<SceneObject>> physicalObjectToGrabFoundList;
    Ref<SceneObject> currentPhysicalObjectToGrabFound;
    // The message of the last refused grab ("too heavy"), for the HUD.
    std::string lastGrabRefusal;
    // The throw's charge (0 at every grab), the object being launched and the last throw
    // direction (zero: none).
    float holdTimer = 0;
    Ref<SceneObject> currentObjectToThrow;
    Vector3 throwObjectDirection;
    bool carryingPhysicalObjectPreviously = false;
    bool holdingLaunchInputActive = false;
    float lastTimeGrabbedObjectInput = -1000;
    bool objectFocus = false;
    bool elementsOnPhysicalObjectsFoundList = false;
    Ref<SceneObject> currentPhysicsObjectElement;
    bool showGrabObjectIconEnabled = false;
    bool getClosestDeviceToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    engine::RaycastHit hit;
    bool grabObjectIconActive = false;
    bool grabObjectIconLocated = false;
    Ref<SceneObject> grabObjectIcon;
    // The icon's rectangle and where the candidate's point lands on the screen: the canvas
    // size comes from the player camera on the first frame.
    Ref<engine::RectTransform> iconRectTransform;
    Vector3 currentIconPosition;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    Vector2 iconPosition2d;
    bool usingScreenSpaceCamera = true;
    bool targetOnScreen = false;
    bool gear = false;
    bool rail = false;
    bool regularObject = false;
    bool rotatingObject = false;
    bool usingDoor = false;
    // A held object on a configurable joint is a door: it is swung by the look input within its
    // `movableDoor` limits instead of floated.
    Ref<movableDoor> currentMovableDoor;
    Ref<engine::ConfigurableJoint> currentConfigurableJoint;
    bool objectUsesConfigurableJoint = false;
    bool aiming = false;
    bool grabObjectsInputDisabled = false;
    bool ignoreDropMeleeWeaponOnDeath = false;
    bool weigthPanelActive = false;
    bool hasPlayerStatsManager = false;
    bool checkBodyAimStateActive = false;
    bool grabbedObjectTagLayerStored = false;
    std::string originalGrabbedObjectTag;
    int originalGrabbedObjectLayer = 0;
    int secondaryOriginalGrabbedObjectLayer = 0;
    bool currentObjectUsingTransparency = false;
    bool objectIsVehicle = false;
    float currentObjectWeight = 0;
    Ref<SceneObject> currentCharacterGrabbed;
    // A character's hips were grabbed; its body colliders' layers while held.
    bool grabbedObjectIsRagdoll = false;
    std::vector<int> currentObjectGrabbedLayerList;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    Ref<grabObjectGenericModeMountPointSystem> currentGrabObjectGenericModeMountPointSystem;
    bool currentGrabObjectGenericModeMountPointSystemAssigned = false;
    bool isPlayerMovingOn3dWorld = false;
    bool isCameraTypeFree = false;
    Vector2 axisValues;
    // Realistic throw and custom gravity of the power-shoot action.
    float throwPower = 0;
    engine::ForceMode realisticForceMode = engine::ForceMode::Force;
    LayerMask gravityObjectsLayer;
    std::string layerForCustomGravityObject;
    bool changeGravityObjectsEnabled = true;
    Ref<engine::PhysicMaterial> highFrictionMaterial;
    bool useCustomMassToThrowActive = false;
    float currentCustomMassToThrow = 0;
    float currentCustomObjectMassDividerOnThrow = 1;
    bool useLoadThrowParticles = false;
    bool ignoreThrowAnimationForPhysicalObjects = false;
    bool ignoreThrowAnimationForMeleePhysicalObjects = false;
    bool useThrowAnimationOnCharacterEnabled = false;
    std::string currentThrowAnimationName;
    bool useDelayToThrowObjectDuringAnimation = false;
    float delayToThrowObjectDuringAnimation = 0;
    bool currentObjectWasInsideGravityRoom = false;

    void start() override;
    void fixedUpdate() override;

    // ---- input ----
    // The grab action: drops what is held, or grabs the best candidate.
    void inputGrabObject();
    void inputDropObject();

    // Rotate, zoom and reset inputs of a floating hold.
    void inputSetRotateObjectState(bool rotationEnabled);
    void inputZoomObject(bool zoomIn);
    void inputResetFixedGrabedTransformPosition();
    void changeGrabbedZoom(int zoomType);
    void resetFixedGrabedTransformPosition();
    void stopResetFixedGrabedTransformPositionCoroutine();
    // False during a close-combat attack, and for a generic model without grabbing mount points.
    bool canUseInput() const;

    // ---- grabbing ----
    // The grab sequence for an object that passes the grabbable test.
    void grabCurrenObject(SceneObject* objectToGrab);
    // Tag in `ableToGrabTags`, a grabbable vehicle, a tagged character's body part, or a part
    // that names its grab parent; objects with a physical carry description offer themselves.
    bool checkTypeObject(SceneObject* objectToCheck) const;
    void checkIfDropObjectIfNotPhysical(bool disableAimState);
    void checkIfDropObjectIfPhysical();
    void checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    void checkToDropObjectIfCarryingRegularPhysicalObject();
    void checkToDropObjectOnDeath();
    void setIgnoreDropMeleeWeaponOnDeathState(bool state) { ignoreDropMeleeWeaponOnDeath = state; }
    void setAimingState(bool state);

    // ---- candidates and queries ----
    void addCurrentPhysicalObjectToGrabFound(SceneObject* objectToGrab);
    void removeCurrentPhysicalObjectToGrabFound(SceneObject* objectToGrab);
    void clearPhysicalObjectToGrabFoundList();
    bool objectInphysicalObjectToGrabFoundList(SceneObject* objectToCheck) const;
    bool physicalObjectToGrabFound() const { return currentPhysicalObjectToGrabFound.get(); }
    bool isCurrentObjectToGrabFound(SceneObject* objectToCheck) const;
    SceneObject* getGrabbedObject() const { return objectHeld.get(); }
    bool isCarryingMeleeWeapon() const;
    bool isCarryingRegularPhysicalObject() const;
    bool isGrabObjectsEnabled() const { return grabObjectsEnabled; }
    bool isGrabObjectsPhysicallyEnabled() const { return grabObjectsPhysicallyEnabled; }
    bool isPauseCameraMouseWheelWhileObjectGrabbedActive() const {
        return pauseCameraMouseWheelWhileObjectGrabbed;
    }
    void setGrabObjectsEnabledState(bool state) { grabObjectsEnabled = state; }
    void setGrabObjectsPhysicallyEnabledState(bool state) { grabObjectsPhysicallyEnabled = state; }
    void setGrabObjectsInputPausedState(bool state) { grabObjectsInputPaused = state; }
    void setGrabObjectsInputDisabledState(bool state) { grabObjectsInputDisabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setUseObjectToGrabFoundShaderState(bool state) { useObjectToGrabFoundShader = state; }
    void setUseInfiniteStrengthState(bool state) { useInfiniteStrength = state; }
    void setCurrentGrabObjectGenericModeMountPointSystem(
        grabObjectGenericModeMountPointSystem* mountPoints);
    void activateReturnProjectilesOnContact();

    // ---- strength ----
    void initializeStrengthAmount(float newValue) { strengthAmount = newValue; }
    void updateStrengthAmountWithoutUpdatingStatManager(int statId, float amount) {
        strengthAmount = amount;
    }
    void increaseStrengthAmount(float newValue) { strengthAmount += newValue; }
    void increaseStrengthAmountAndUpdateStat(float newValue);

    // ---- screen parts ----
    void enableOrDisableGeneralCursor(bool state);
    void enableOrDisableFoundObjectToGrabCursor(bool state);
    void enableOrDisableIconButton(bool state);
    void enableOrDisableGrabObjectCursor(bool state);
    void setKeyText(bool state);
    void checkObjectWeight(SceneObject* objectToCheck);
    void checkDisableWeightPanel();
    void checkIfSetNewShaderToObjectToGrabFound(SceneObject* objectToCheck);
    void checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    void checkEnableOrDisableTransparencyOnPhysicalObject(bool state);
    void checkBodyAimState(bool state);

    // ---- grabbing ----
    // Grabs the closest physical candidate, else what the aim ray finds. False when nothing
    // was grabbed (none in reach, too heavy, input paused).
    bool grabObject();
    // Grabs `objectToGrab` (resolved to its grab parent). False when refused.
    bool grabThisObject(SceneObject* objectToGrab);
    void dropObject();
    // What the aim ray would grab now, or none.
    SceneObject* findObjectToGrabByAim();
    // The physical candidate closest to the character, or none.
    SceneObject* getClosestPhysicalObjectToGrab();
    // Older names of the candidate-list operations.
    void addPhysicalObjectToGrabFound(SceneObject* object) {
        addCurrentPhysicalObjectToGrabFound(object);
    }
    void removePhysicalObjectToGrabFound(SceneObject* object) {
        removeCurrentPhysicalObjectToGrabFound(object);
    }
    // The point a floating or carried object is pulled to.
    Vector3 getHoldPosition() const;
    // Where a floating object is held from: the camera, or the character's eye height.
    Vector3 getHoldOrigin() const;

    // True while an object is held.
    virtual bool isGrabbedObject();
    // Drops the held object when it is `objectToCheck`, then raises the check event list.
    virtual void checkIfDropObject(SceneObject* objectToCheck);
    // Drops whatever is held, floating or carried; nothing when nothing is held.
    virtual void checkIfDropObject();
    // False only for the held object while it is carried physically and kept aside.
    virtual bool checkIfObjectCanBePlaced(SceneObject* objectToCheck);
    virtual void keepOrCarryGrabbebObject(bool keepGrabbedObject);
    // Grabs the object as if the character had found it.
    virtual void grabPhysicalObjectExternally(SceneObject* objectToGrab);
    virtual void enableOrDisableGeneralCursorFromExternalComponent(bool state);

    // ---- throwing (grabObjectsThrow.cpp) ----
    // The launch action held and released: a release after a charge above the threshold
    // throws, a short press only drops. Both wait 0.3 s after the grab input.
    void inputHoldToLaunchObject();
    void inputReleaseToLaunchObject();
    // Drops the held object and throws it with the charge, or gives it the drop push.
    void launchObject();
    // One frame of charging (each frame while the launch action is held).
    void addForceToLaunchObject();
    // Pushes every non-kinematic body with a collider under the object along the throw
    // direction: force / (mass x divider) with the mass setting, else mass x force.
    void addForceToThrownRigidbody(SceneObject* objectToThrow, float force);
    void checkIfEnableNoiseOnCollision(SceneObject* objectToCheck, float launchSpeed);
    // Toward what the camera looks at, skipping the thrower; the camera's forward otherwise.
    Vector3 getThrowDirection();
    float getLastHoldTimer() const { return holdTimer; }
    // The power-shoot action on a held object: custom gravity toward the aim (powers mode) or
    // the realistic throw.
    void checkGrabbedObjectAction();
    void throwRealisticGrabbedObject();
    void setPowerSliderState(bool state);
    // Follows a ragdoll's joint chain to its root and throws from there.
    void checkJointsInObject(SceneObject* objectToThrow, float force);

    // ---- carrying in the hands ----
    // Called by the object's half of the grab: carries it at once when this object is
    // inactive, otherwise from a task that ends on the next frame.
    void grabPhysicalObject(grabPhysicalObjectSystem::grabPhysicalObjectInfo info);
    void grabPhysicalObjectDirectly(const grabPhysicalObjectSystem::grabPhysicalObjectInfo& info);
    // Ends the carry: the object is a free body again, with the carry's velocity.
    void dropPhysicalObject();
    // Re-places the carried object for the given view (the camera calls it on a view change).
    void checkPhysicalObjectGrabbedPosition(bool firstPersonActive);
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void setGrabbedObjectClonnedColliderEnabledStateDirectly(bool state);
    void stopSetGrabbedObjectClonnedColliderEnabledStateCoroutine();
    void translatePhysicalObject(Vector3 worldPosition);
    void stopTranslatePhysicalObject();
    void checkStateAfterDroppingPhysicalObject();
    bool isCarryingPhysicalObject() const { return carryingPhysicalObject; }
    SceneObject* getCurrentPhysicalObjectGrabbed() const {
        return currentPhysicalObjectGrabbed.get();
    }
    bool isIKSystemEnabledOnCurrentGrabbedObject() const {
        return IKSystemEnabledOnCurrentGrabbedObject;
    }
    bool isFirstPersonActive() const;

    void update() override;
    // The per-frame work that does not belong to the carry: turning a held object, gears, the
    // aim-ray search for candidates and the weight panel (grabObjectsAim.cpp).
    void updateFloatingAndAim();
    void updateAimRaySearch();
    void moveHeldRail(SceneObject& held, const Transform& eye);
    // Swings a held door about its up axis by the look input, inside its limits.
    void swingHeldDoor(SceneObject& held);
    // The closest physical candidate of this physics step, shown by the icon.
    void updatePhysicalCandidates();
    const engine::MessageTable* messageTable() const override;

  protected:
    // Clears every trace of the hold (the object, its kind, stored values, effects, the reset
    // of the fixed hold); ends a carry still recorded.
    void clearHoldState();
    // The held object was destroyed: the drop runs as for any drop and a charging throw is
    // called off.
    void dropDestroyedHeldObject();
    // A hold is recorded while its object no longer exists.
    bool heldObjectLost() const;
    // What a drop does to the object still there: the end of a carry or a float, its events,
    // and what the grab changed on it.
    void releaseHeldObject(SceneObject& held);

  private:
    // The throw direction computed at a drop, toward the camera's aim point.
    void computeDropThrowDirection();
    bool launchInputAllowed() const;
    void setHeldCollisionWithCharacter(bool ignore);
    bool carriedObjectSettling() const;
    void trackCarriedObjectVelocity();
    void locateClonnedCollider();
    Transform* carryPointFor(bool firstPerson);
    // The hand bone or melee mount point an object without IK hangs from, or none.
    Transform* handParentFor(const grabPhysicalObjectSystem& physical, bool useRightHand);
    // The reference whose local pose a carried object takes in this view.
    Transform* referenceForView(const grabPhysicalObjectSystem& physical, bool firstPerson) const;
    engine::Task grabPhysicalObjectCoroutine(grabPhysicalObjectSystem::grabPhysicalObjectInfo info);
    engine::Task clonnedColliderCoroutine();
    engine::Task translatePhysicalObjectCoroutine(Vector3 worldPosition);
    engine::Task droppingCoroutineBody();
    engine::Task resetFixedGrabedTransformPositionTask();
    engine::Task throwAnimationTask();
    engine::TaskHandle setFixedGrabbedTransformCoroutine;
    engine::TaskHandle throwAnimationCoroutine;
    Ref<Transform> fixedGrabedTransform;
    // Restores what the grab changed on the held object (tag, layer, custom gravity, events).
    void restoreHeldObjectOnDrop(SceneObject& held);
    void applyGrabChangesToHeldObject(SceneObject& held);
    engine::RigidbodyConstraints objectHeldRigidbodyConstraints{};
    bool objectHeldRigidbodyConstraintsStored = false;
    engine::TaskHandle grabbingCoroutine;
    engine::TaskHandle droppingCoroutine;
    engine::TaskHandle translateGrabbedPhysicalObject;
    engine::TaskHandle grabbedObjectClonnedColliderCoroutine;
    // Puts the carried object on its parent at this local pose.
    void setCarriedLocalPose(Vector3 position, Quaternion rotation);
    Vector3 lastCarriedPosition;
    bool lastCarriedPositionValid = false;
    bool heldGravity = true;
    // The hold is a melee weapon in the hand: losing it must also end the runner's link.
    bool heldObjectIsMeleeWeapon = false;
};
