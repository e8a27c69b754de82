#include "src/combat/grab/grabObjects.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"

using engine::Debug;

namespace {
// In the 2.5D and top-down views a floating object is held in front of the camera's look
// direction instead of the camera itself.
const Transform* flatViewHoldTransform(playerCamera* camera) {
    if (!camera || !(camera->is2_5ViewActive() || camera->isTopdownViewEnabled())) return nullptr;
    return camera->getCurrentLookDirection2_5d();
}
}  // namespace

const engine::MessageTable* grabObjects::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabObject", &grabObjects::inputGrabObject)
            .add("inputDropObject", &grabObjects::inputDropObject)
            .add("dropObject", &grabObjects::dropObject)
            .add("inputHoldToLaunchObject", &grabObjects::inputHoldToLaunchObject)
            .add("inputReleaseToLaunchObject", &grabObjects::inputReleaseToLaunchObject)
            .add("inputSetRotateObjectState", &grabObjects::inputSetRotateObjectState)
            .add("inputZoomObject", &grabObjects::inputZoomObject)
            .add("inputResetFixedGrabedTransformPosition",
                 &grabObjects::inputResetFixedGrabedTransformPosition)
            .add("checkToDropObjectOnDeath", &grabObjects::checkToDropObjectOnDeath)
            .add("checkGrabbedObjectAction", &grabObjects::checkGrabbedObjectAction)
            .add("setAimingState", &grabObjects::setAimingState);
    return &table;
}

void grabObjects::start() {
    orignalHoldDistance = holdDistance;
    if (!mainCollider) mainCollider = sceneObject().getComponent<engine::Collider>();
    if (!mainIKSystem) mainIKSystem = sceneObject().getComponent<IKSystem>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!playerCameraManager && playerControllerManager)
        playerCameraManager = playerControllerManager->getPlayerCameraManager();
    // Siblings left unset in scene data are the character's own.
    if (!weaponsManager) weaponsManager = sceneObject().getComponent<playerWeaponsManager>();
    if (!gravityManager) gravityManager = sceneObject().getComponent<gravitySystem>();
    if (!playerInput) playerInput = sceneObject().getComponent<playerInputManager>();
    if (!usingDevicesManager)
        usingDevicesManager = sceneObject().getComponent<usingDevicesSystem>();
    if (!useCursor && cursor && cursor->activeSelf()) cursor->setActive(false);
    if (engine::Slider* slider = powerSlider.get()) {
        slider->setMaxValue(maxThrowForce);
        slider->setValue(maxThrowForce);
    }
    grabObjectIconLocated = grabObjectIcon.get() != nullptr;
    if (grabObjectIcon && !iconRectTransform)
        iconRectTransform = grabObjectIcon->getComponent<engine::RectTransform>();
    if (playerCameraManager) {
        mainCanvasSizeDelta = playerCameraManager->getMainCanvasSizeDelta();
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    }
    locateClonnedCollider();
}

bool grabObjects::carriedObjectSettling() const {
    return carryingPhysicalObject && !grabbed;
}

// ---- input ----

void grabObjects::inputGrabObject() {
    if (!grabObjectsEnabled || grabObjectsInputPaused || grabObjectsInputDisabled || !canUseInput())
        return;
    if (playerControllerManager && playerControllerManager->usingDevice) return;
    lastTimeGrabbedObjectInput = engine::Time::time();
    if (isGrabbedObject()) {
        // A melee weapon in hand is put away through the weapons manager, not dropped here.
        if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
            mainGrabbedObjectMeleeAttackSystem->carryingObject)
            return;
        // An object just taken into the hands cannot be let go before it has settled.
        if (carriedObjectSettling()) return;
        dropObject();
        return;
    }
    // Nothing held: a grab needs the aim or an object whose grab zone the character is in.
    if (!aiming && physicalObjectToGrabFoundList.empty()) return;
    holdingLaunchInputActive = false;
    grabObject();
}

void grabObjects::inputDropObject() {
    if (!isGrabbedObject() || grabObjectsInputPaused || carriedObjectSettling()) return;
    if (ignoreDropMeleeWeaponIfCarried && mainGrabbedObjectMeleeAttackSystem &&
        mainGrabbedObjectMeleeAttackSystem->carryingObject)
        return;
    dropObject();
}

// ---- candidates ----

SceneObject* grabObjects::getClosestPhysicalObjectToGrab() {
    if (carryingPhysicalObject) return nullptr;
    std::erase_if(physicalObjectToGrabFoundList, [](const Ref<SceneObject>& o) { return !o; });
    if (physicalObjectToGrabFoundList.empty()) elementsOnPhysicalObjectsFoundList = false;
    const Vector3 here = transform().position();
    engine::Camera* camera = playerCameraManager ? playerCameraManager->getMainCamera() : nullptr;
    const bool centreRule = getClosestDeviceToCameraCenter && camera && playerCameraManager &&
                            playerCameraManager->isCameraTypeFree();
    const Vector3 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0);
    SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& o : physicalObjectToGrabFoundList) {
        if (!o->activeInHierarchy()) continue;
        float d = 0;
        if (centreRule) {
            d = Vector3::distance(camera->worldToScreenPoint(o->transform().position()), centre);
            // A candidate exactly at the limit is already too far from the centre.
            if (useMaxDistanceToCameraCenter && !(d < maxDistanceToCameraCenter)) continue;
        } else {
            d = Vector3::distance(here, o->transform().position());
        }
        // Strictly nearer wins, so the first of equal distances stays chosen.
        if (d < bestDistance) best = o.get(), bestDistance = d;
    }
    if (!best) {
        if (centreRule && useMaxDistanceToCameraCenter && currentPhysicalObjectToGrabFound) {
            checkIfSetOriginalShaderToPreviousObjectToGrabFound();
            currentPhysicalObjectToGrabFound = nullptr;
            checkDisableWeightPanel();
        }
        return nullptr;
    }
    if (best != currentPhysicalObjectToGrabFound.get()) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        currentPhysicalObjectToGrabFound = best;
        setKeyText(true);
        checkIfSetNewShaderToObjectToGrabFound(best);
        checkObjectWeight(best);
    }
    return best;
}

SceneObject* grabObjects::findObjectToGrabByAim() {
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    const Vector3 origin =
        mainCameraTransform ? eye.position() : eye.position() + Vector3(0, 1.2f, 0);
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(origin, eye.forward(), maxDistanceGrab, layer,
                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider) continue;
        SceneObject* found = &hit.collider->sceneObject();
        if (found == &sceneObject() || found->transform().isChildOf(transform())) continue;
        if (engine::Rigidbody* body = hit.collider->attachedRigidbody())
            found = &body->sceneObject();
        if (checkTypeObject(&hit.collider->sceneObject()) || checkTypeObject(found)) return found;
        // The first solid thing in the way hides whatever lies behind it.
        return nullptr;
    }
    return nullptr;
}

// ---- grabbing ----

bool grabObjects::grabObject() {
    SceneObject* candidate =
        grabObjectsPhysicallyEnabled ? getClosestPhysicalObjectToGrab() : nullptr;
    if (!candidate) candidate = findObjectToGrabByAim();
    currentObjectToGrabFound = candidate;
    if (!candidate) return false;
    return grabThisObject(candidate);
}

void grabObjects::grabCurrenObject(SceneObject* objectToGrab) {
    if (!objectToGrab) {
        Debug::log("trying to grab destroyed object, cancelling", this);
        return;
    }
    if (!checkTypeObject(objectToGrab)) return;
    grabThisObject(objectToGrab);
}

bool grabObjects::grabThisObject(SceneObject* objectToGrab) {
    if (!objectToGrab) {
        Debug::log("trying to grab destroyed object, cancelling", this);
        return false;
    }
    if (isGrabbedObject()) return false;
    holdTimer = 0;
    useThrowAnimationOnCharacterEnabled = false;
    currentThrowAnimationName.clear();
    useDelayToThrowObjectDuringAnimation = false;
    delayToThrowObjectDuringAnimation = 0;
    currentObjectWasInsideGravityRoom = false;
    enableOrDisableFoundObjectToGrabCursor(false);
    // What is held: a vehicle's root, a ragdoll's body part, or the object a grab-parent part
    // names.
    objectIsVehicle = canGrabVehicles && applyDamage::isVehicle(objectToGrab);
    if (objectIsVehicle) {
        SceneObject* vehicle = applyDamage::getCharacterOrVehicle(objectToGrab);
        // The body a push would move: the hub's main body, or the vehicle's own without a hub.
        engine::Rigidbody* vehicleBody = vehicle ? applyDamage::applyForce(vehicle) : nullptr;
        if (!vehicleBody || vehicleBody->isKinematic()) return false;
        objectToGrab = vehicle;
    }
    grabbedObjectIsRagdoll = false;
    // Objects with a carry description (weapons sheathed on a body among them) are never taken
    // for the body of the character they hang on.
    SceneObject* character =
        objectIsVehicle || objectToGrab->getComponent<grabPhysicalObjectSystem>()
            ? nullptr
            : applyDamage::getCharacter(objectToGrab);
    if (character && character != objectToGrab) {
        // A character's body part: the ragdoll is held by its hips.
        currentCharacterGrabbed = character;
        if (auto* animator = character->getComponent<engine::Animator>())
            if (Transform* hips = animator->getBoneTransform(engine::HumanBodyBones::Hips)) {
                objectToGrab = &hips->sceneObject();
                grabbedObjectIsRagdoll = true;
            }
    } else if (auto* parentPart = objectToGrab->getComponent<grabObjectParent>();
               !objectIsVehicle && parentPart && parentPart->getObjectToGrab()) {
        objectToGrab = parentPart->getObjectToGrab();
        currentCharacterGrabbed = objectToGrab;
    } else {
        currentCharacterGrabbed = objectToGrab;
    }
    auto* physical = objectToGrab->getComponent<grabPhysicalObjectSystem>();
    // The held body: the object's own, else the one its carry description names.
    auto* body = objectToGrab->getComponent<engine::Rigidbody>();
    if (!body && physical) body = physical->getMainRigidbody();
    // A gear seated in its socket has lost its body to the socket; held, it is only turned
    // where it sits, which needs none.
    const auto* gearPart = objectToGrab->getComponent<rotatoryGear>();
    const bool turnedInPlace =
        currentGrabMode == grabMode::powers && gearPart && gearPart->rotationEnabled;
    if (!body && !physical && !turnedInPlace) return false;
    // An object already in another character's hands is not taken from them here.
    if (physical && physical->grabObjectPhysically && physical->isObjectGrabbed()) return false;
    // The weight is checked before any grab event goes out, so a refusal sends none.
    currentObjectWeight = 0;
    if (!useInfiniteStrength) {
        auto* properties = objectToGrab->getComponent<grabObjectProperties>();
        if (properties) currentObjectWeight = properties->getObjectWeight();
        if (properties && properties->getObjectWeight() > strengthAmount) {
            lastGrabRefusal = objectToGrab->name() + " is too heavy to grab";
            if (showDebugPrint) Debug::log(lastGrabRefusal, this);
            return false;
        }
    }
    lastGrabRefusal.clear();
    // A character with a generic model carries only what allows it.
    if (physical && playerControllerManager &&
        playerControllerManager->isUsingGenericModelActive() &&
        !physical->canBeGrabbedOnGenericMode)
        return false;
    // The events go to the whole character (or vehicle) grabbed, not to the body part held.
    if (useRemoteEventOnObjectsFound && currentCharacterGrabbed)
        if (auto* receiver = currentCharacterGrabbed->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameListOnGrabObject)
                receiver->callRemoteEvent(name);
    // Each grab starts from the configured distance; an object may ask to be held farther.
    holdDistance = orignalHoldDistance;
    currentGrabExtraDistance = 0;
    if (auto* properties = objectToGrab->getComponent<grabObjectProperties>()) {
        currentGrabExtraDistance = properties->getExtraGrabDistance();
        holdDistance += currentGrabExtraDistance;
    }
    currentMaxDistanceHeld = maxDistanceHeld;
    objectHeld = objectToGrab;
    objectHeldRigidbody = body;
    grabbed = false;
    timer = 0;
    carryingPhysicalObject = physical && physical->grabObjectPhysically;
    removePhysicalObjectToGrabFound(objectToGrab);

    // The powers mode marks what it floats; the realistic mode leaves a state only where one is.
    if (auto* placed = objectToGrab->getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(true);
    auto* state = objectToGrab->getComponent<grabbedObjectState>();
    if (!state && currentGrabMode == grabMode::powers)
        state = &objectToGrab->addComponent<grabbedObjectState>();
    if (state) {
        state->setCurrentHolder(&sceneObject());
        state->setGrabbedState(true);
        state->setCarryingObjectPhysicallyState(carryingPhysicalObject);
    }

    if (body) heldGravity = body->useGravity();
    setHeldCollisionWithCharacter(true);

    applyGrabChangesToHeldObject(*objectToGrab);
    if (carryingPhysicalObject) {
        // The object must allow the present view, and a melee weapon a runner that may take
        // weapons; otherwise the grab is undone.
        const bool firstPerson = isFirstPersonActive();
        grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
        const bool viewRefused = physical->checkViewToGrabObject &&
                                 !(firstPerson ? physical->canBeGrabbedOnFirstPerson
                                               : physical->canBeGrabbedOnThirdPerson);
        const bool meleeRefused =
            physical->isMeleeWeapon && runner && !runner->canGrabMeleeObjectsEnabled;
        if (viewRefused || meleeRefused) {
            carryingPhysicalObject = false;
            dropObject();
            return false;
        }
        physical->currentPlayer = &sceneObject();
        physical->grabObject(&sceneObject());
        if (auto* carriedState = objectToGrab->getComponent<grabbedObjectState>())
            carriedState->setCarryingObjectPhysicallyState(true);
        heldObjectIsMeleeWeapon = physical->isMeleeWeapon;
        if (physical->isMeleeWeapon && runner) {
            runner->setNewGrabPhysicalObjectSystem(physical);
            runner->setNewGrabPhysicalObjectMeleeAttackSystem(
                physical->getMainGrabPhysicalObjectMeleeAttackSystem());
        }
        // The object's throw animation, unless this character ignores it.
        const bool ignoreAnimation =
            ignoreThrowAnimationForPhysicalObjects ||
            (physical->isMeleeWeapon && ignoreThrowAnimationForMeleePhysicalObjects);
        if (!ignoreAnimation) {
            useThrowAnimationOnCharacterEnabled = physical->useThrowAnimationOnCharacterEnabled;
            if (useThrowAnimationOnCharacterEnabled) {
                currentThrowAnimationName = physical->useRightHand && physical->useLeftHand
                                                ? physical->throwAnimationTwoHands
                                                : physical->throwAnimationOneHand;
                useDelayToThrowObjectDuringAnimation =
                    physical->useDelayToThrowObjectDuringAnimation;
                delayToThrowObjectDuringAnimation = physical->delayToThrowObjectDuringAnimation;
            }
        }
    } else if (body) {
        if (physical) {
            physical->setObjectGrabbedState(true);
            physical->currentPlayer = &sceneObject();
        }
        body->setIsKinematic(false);
        body->setUseGravity(false);
        body->wakeUp();
    }

    // The grab list fires first, then the properties learn who holds the object.
    if (auto* properties = objectToGrab->getComponent<grabObjectProperties>()) {
        properties->checkEventsOnGrabObject();
        properties->checkEventToSetPlayer(&sceneObject());
    }
    if (regularObject) {
        // In fixed position the object stays where it was taken, relative to the camera.
        const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
        if (!fixedGrabedTransform)
            fixedGrabedTransform = &SceneObject::create("Fixed Grabbed Transform").transform();
        if (grabInFixedPosition) {
            fixedGrabedTransform->setParent(const_cast<Transform*>(&eye), true);
            fixedGrabedTransform->setPosition(objectToGrab->transform().position());
            fixedGrabedTransform->setRotation(eye.rotation());
            currentMaxDistanceHeld =
                Vector3::distance(objectToGrab->transform().position(), eye.position()) +
                holdDistance;
            holdDistance = 0;
        }
    }
    eventOnGrabObject.invoke(objectToGrab);
    return true;
}

void grabObjects::setHeldCollisionWithCharacter(bool ignore) {
    SceneObject* held = objectHeld.get();
    engine::Collider* own = mainCollider.get();
    if (!held || !own) return;
    for (engine::Collider* c : held->getComponentsInChildren<engine::Collider>(true))
        engine::Physics::ignoreCollision(*own, *c, ignore);
}

Vector3 grabObjects::getHoldPosition() const {
    SceneObject* held = objectHeld.get();
    if (carryingPhysicalObject && held) {
        const Transform* parent = held->transform().parent();
        return parent ? parent->position() : held->transform().position();
    }
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    Vector3 point;
    const Transform* flatHold = flatViewHoldTransform(playerCameraManager.get());
    const Transform* axes = flatHold ? flatHold : &eye;
    if (grabInFixedPosition && fixedGrabedTransform) {
        // Held where it was taken, relative to the camera, moved by the zoom.
        axes = fixedGrabedTransform.get();
        point = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    } else {
        // Ahead of the camera by the hold distance plus the object's own local scale x, so a
        // larger object is held farther out.
        // The 2.5D view holds the object on its plane, at the look direction itself.
        playerCamera* camera = playerCameraManager.get();
        const bool view25 = camera && camera->is2_5ViewActive();
        const float scale = held && !view25 ? held->transform().localScale().x : 0.0f;
        point = getHoldOrigin() + eye.forward() * (holdDistance + scale);
    }
    if (useGrabbedObjectOffsetThirdPerson && !isFirstPersonActive())
        point += axes->right() * grabbedObjectOffsetThirdPerson.x +
                 axes->up() * grabbedObjectOffsetThirdPerson.y +
                 axes->forward() * grabbedObjectOffsetThirdPerson.z;
    return point;
}

Vector3 grabObjects::getHoldOrigin() const {
    if (const Transform* flatHold = flatViewHoldTransform(playerCameraManager.get()))
        return flatHold->position();
    if (mainCameraTransform) return mainCameraTransform->position();
    return transform().position() + Vector3(0, 1.2f, 0);
}

namespace {
// Half the smallest side of the body's colliders' world bounds (0 without a collider).
float smallestHalfSize(const engine::Rigidbody& body) {
    float smallest = 0;
    for (engine::Collider* c : body.sceneObject().getComponentsInChildren<engine::Collider>()) {
        if (c->isTrigger()) continue;
        const Vector3 size = c->bounds().size();
        const float side = std::min({size.x, size.y, size.z});
        if (side > 0 && (smallest == 0 || side < smallest)) smallest = side;
    }
    return smallest / 2;
}
}  // namespace

void grabObjects::fixedUpdate() {
    if (usedByAI) return;
    updatePhysicalCandidates();
    if (!objectHeld) {
        // The held object is gone (settled or not): the same clean-up as a drop.
        if (heldObjectLost()) dropDestroyedHeldObject();
        return;
    }
    if (carryingPhysicalObject) return;
    engine::Rigidbody* body = objectHeldRigidbody.get();
    // Rails and gears are worked each frame; they settle at once wherever they are.
    if (rail || gear || usingDoor) {
        if (!grabbed && (timer += engine::Time::deltaTime()) > 0.5f) timer = 0, grabbed = true;
        return;
    }
    if (!body || body->isKinematic()) return;
    // The break-away distance is measured from the camera, not from the hold point: a quick
    // turn moves the hold point away from the object, but the object stays within reach. The
    // object settles at about the limit itself (3 m plus its scale of 1 with the defaults), so
    // a millimetre's slack keeps rounding from letting it go.
    currentDistanceToGrabbedObject = Vector3::distance(body->position(), getHoldOrigin());
    const bool withinReach = currentDistanceToGrabbedObject <= currentMaxDistanceHeld + 0.001f;
    if (!grabbed) {
        timer += engine::Time::deltaTime();
        // Held in fixed position, the object settles wherever it is.
        if ((withinReach || grabInFixedPosition) && timer > 0.5f) {
            timer = 0;
            grabbed = true;
        }
    }
    // A settled object held back (behind a wall) beyond the limit slips out of the grip.
    if (grabbed && regularObject && !withinReach) {
        dropObject();
        return;
    }
    // Driven velocity: the body moves itself, so walls stop it like any other body.
    Vector3 velocity = (getHoldPosition() - body->position()) * holdSpeed;
    float fastest = maxHoldVelocity;
    // A step never carries the body further than half its own smallest size: a faster pull
    // would take it through a thin wall between two steps.
    if (const float dt = engine::Time::fixedDeltaTime(); dt > 0)
        if (const float half = smallestHalfSize(*body); half > 0)
            fastest = std::min(fastest, half / dt);
    if (velocity.magnitude() > fastest) velocity = velocity.normalized() * fastest;
    body->setVelocity(velocity);
    body->setAngularVelocity(body->angularVelocity() * 0.8f);
}

void grabObjects::dropObject() {
    SceneObject* held = objectHeld.get();
    // With no hold recorded there is nothing to let go; the view in particular stays as it
    // is, since another part may have locked it.
    if (!held && !heldObjectLost()) return;
    // Where a throw after this drop would go.
    if (held) computeDropThrowDirection();
    // The cursors of the hold go and the view turns freely again, whether or not the object is
    // still there: a door that was destroyed while swung must not leave the camera locked.
    if (grabbedObjectCursor && grabbedObjectCursor->activeSelf())
        grabbedObjectCursor->setActive(false);
    if (foundObjectToGrabCursor && foundObjectToGrabCursor->activeSelf())
        foundObjectToGrabCursor->setActive(false);
    if (playerCamera* camera = playerCameraManager.get()) camera->changeCameraRotationState(true);
    rotatingObject = false;
    usingDoor = false;
    carryingPhysicalObjectPreviously = false;
    if (held) {
        releaseHeldObject(*held);
    } else if (carryingPhysicalObject || currentPhysicalObjectGrabbed) {
        // The carried object is gone: the carry ends, and a weapon's link with the runner.
        if (heldObjectIsMeleeWeapon && mainGrabbedObjectMeleeAttackSystem)
            mainGrabbedObjectMeleeAttackSystem->removeGrabPhysicalObjectMeleeAttackSystem();
        dropPhysicalObject();
    }
    clearHoldState();
    currentObjectToGrabFound = nullptr;
    currentPhysicalObjectToGrabFound = nullptr;
    // A throw charged in a locked or 2.5D view aimed the body; letting go ends that aim.
    if (checkBodyAimStateActive && !(isPlayerMovingOn3dWorld && isCameraTypeFree))
        checkBodyAimState(false);
    if (playerController* controller = playerControllerManager.get())
        controller->setCarryingPhysicalObjectState(false);
    if (held) eventOnDropObject.invoke(held);
}

void grabObjects::releaseHeldObject(SceneObject& held) {
    auto* physical = held.getComponent<grabPhysicalObjectSystem>();
    const bool meleeWeapon = physical && physical->isMeleeWeapon;
    if (meleeWeapon && mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem->removeGrabPhysicalObjectMeleeAttackSystem();
    if (physical && physical->grabObjectPhysically) carryingPhysicalObjectPreviously = true;
    if (carryingPhysicalObject && physical) {
        // The object's half of the drop ends the carry; collisions with the character come
        // back a moment later.
        if (physical->isObjectGrabbed() && physical->grabObjectsManager.get() == this)
            physical->dropObject();
        else
            dropPhysicalObject();
        physical->currentPlayer = nullptr;
    } else {
        setHeldCollisionWithCharacter(false);
        if (engine::Rigidbody* body = objectHeldRigidbody.get()) {
            // The velocity the hold gave the body stays: a moving carry throws it a little.
            body->setUseGravity(heldGravity);
            body->wakeUp();
        }
        if (physical) {
            physical->setObjectGrabbedState(false);
            physical->currentPlayer = nullptr;
        }
    }
    if (auto* properties = held.getComponent<grabObjectProperties>())
        properties->checkEventsOnDropObject();
    restoreHeldObjectOnDrop(held);
    SceneObject* grabbedWhole = currentCharacterGrabbed ? currentCharacterGrabbed.get() : &held;
    if (useRemoteEventOnObjectsFound)
        if (auto* receiver = grabbedWhole->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameListOnDropObject)
                receiver->callRemoteEvent(name);
}

bool grabObjects::isGrabbedObject() {
    return objectHeld.get() != nullptr;
}

void grabObjects::trackCarriedObjectVelocity() {
    SceneObject* object = currentPhysicalObjectGrabbed.get();
    if (!object) return;
    const Vector3 here = object->transform().position();
    const float dt = engine::Time::deltaTime();
    if (lastCarriedPositionValid && dt > 0)
        carriedObjectVelocity = (here - lastCarriedPosition) / dt;
    lastCarriedPosition = here;
    lastCarriedPositionValid = true;
}

void grabObjects::clearHoldState() {
    if (carryingPhysicalObject || currentPhysicalObjectGrabbed) dropPhysicalObject();
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    carryingPhysicalObject = false;
    heldObjectIsMeleeWeapon = false;
    keepGrabbedObjectState = false;
    grabbed = false;
    timer = 0;
    currentObjectUsingTransparency = false;
    currentMovableDoor = nullptr;
    currentConfigurableJoint = nullptr;
    objectUsesConfigurableJoint = false;
    regularObject = false;
    gear = false;
    rail = false;
    currentRailMechanism = nullptr;
    // What was stored of an object that is gone has nothing left to go back to, and must not
    // be given to the next object (a vehicle keeps its own tag and constraints).
    grabbedObjectTagLayerStored = false;
    currentObjectGrabbedLayerList.clear();
    objectHeldRigidbodyConstraintsStored = false;
    // A reset of the fixed hold still gliding would move the next object off where it is taken.
    stopResetFixedGrabedTransformPositionCoroutine();
    for (size_t i = 0; i < particles.size() && i < 2; ++i)
        if (particles[i]) particles[i]->setActive(false);
    objectFocus = false;
    if (SceneObject* trail = smoke.get()) engine::Object::destroy(trail);
    smoke = nullptr;
    checkDisableWeightPanel();
}

bool grabObjects::heldObjectLost() const {
    if (objectHeld) return false;
    return grabbed || carryingPhysicalObject || currentPhysicalObjectGrabbed || regularObject ||
           rail || gear || usingDoor;
}

void grabObjects::dropDestroyedHeldObject() {
    dropObject();
    // A throw that was charging for the lost object is called off.
    setPowerSliderState(false);
    holdingLaunchInputActive = false;
}

void grabObjects::checkIfDropObject(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld.get()) dropObject();
    if (useEventOnCheckIfDropObject) eventOnCheckIfDropObject.invoke(objectToCheck);
}

void grabObjects::checkIfDropObject() {
    if (isGrabbedObject()) dropObject();
}

bool grabObjects::checkIfObjectCanBePlaced(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld.get() && carriedObjectSettling()) return false;
    const bool heldAside = objectToCheck && objectToCheck == objectHeld.get() &&
                           carryingPhysicalObject && keepGrabbedObjectState;
    return !heldAside;
}

void grabObjects::keepOrCarryGrabbebObject(bool keepGrabbedObject) {
    if (!carryingPhysicalObject || !isGrabbedObject()) return;
    keepGrabbedObjectState = keepGrabbedObject;
    if (auto* physical = objectHeld->getComponent<grabPhysicalObjectSystem>())
        physical->setKeepOrCarryGrabbebObjectState(keepGrabbedObject);
    checkPhysicalObjectGrabbedPosition(isFirstPersonActive());
}

void grabObjects::grabPhysicalObjectExternally(SceneObject* objectToGrab) {
    if (!objectToGrab) {
        Debug::log("trying to grab destroyed object, cancelling", this);
        return;
    }
    if (isGrabbedObject()) dropObject();
    grabThisObject(objectToGrab);
}
