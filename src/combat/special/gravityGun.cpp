/*
 * Picks up physics objects at a distance, carries them in front of the camera and charges a throw.
 * While nothing is held, update casts a ray from the camera and keeps `objectFocus` in step with
 * what it hits; grabObject needs that focus. grabCurrenObject chooses the rigidbody to hold, saves
 * the settings it changes and prepares the body, after which update steers it by velocity.
 * `objectHeld` is set from the moment of the grab, while `grabbed` turns true only once the object
 * has been pulled in, and releasing the launch input means something different in each phase.
 */
#include "src/combat/special/gravityGun.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/behaviours/visual/simpleAnimationSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/pickups/pickUpObject.h"

namespace {
// Exact, case-sensitive match; an empty list matches nothing.
bool hasTag(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
}  // namespace

void gravityGun::start() {
    // Keeps the configured distance, because holdDistance is a working value: a grab may lengthen
    // it, and fixed-position and top-down holding set it to zero.
    orignalHoldDistance = holdDistance;
    if (engine::Slider* slider = powerSlider.get()) {
        slider->setMaxValue(maxThrowForce);
        slider->setValue(maxThrowForce);
    }
}

// Walks from the weapon to its manager and on to the character's component registry, filling only
// references that are still empty. The flag is set first, so a chain that is broken on the first
// call is not tried again.
void gravityGun::initializeComponents() {
    if (componentsInitialized) return;
    componentsInitialized = true;
    playerWeaponSystem* weapon = mainPlayerWeaponSystem.get();
    playerWeaponsManager* manager = weapon ? weapon->weaponsManager.get() : nullptr;
    auto* registry =
        manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    if (!mainPlayerController) mainPlayerController = registry->getPlayerController();
    if (!mainPlayerCamera) mainPlayerCamera = registry->getPlayerCamera();
    if (!mainCameraTransform && mainPlayerCamera)
        mainCameraTransform = mainPlayerCamera->getCameraTransform();
}

void gravityGun::setPowerSlider(float value) {
    if (engine::Slider* slider = powerSlider.get()) {
        // The maximum is refreshed with each value, so a changed maxThrowForce shows up on the
        // bar.
        slider->setMaxValue(maxThrowForce);
        slider->setValue(value);
    }
}

// An object qualifies by its own tag, by being a vehicle, or through a damage receiver whose
// character has an allowed tag. The last case lets a hit on a single body part count for the whole
// character.
bool gravityGun::checkTypeObject(SceneObject* objectToCheck) const {
    if (!objectToCheck) return false;
    if (hasTag(ableToGrabTags, objectToCheck->tag())) return true;
    if (applyDamage::isVehicle(objectToCheck)) return true;
    if (auto* receiver = objectToCheck->getComponent<characterDamageReceiver>())
        if (SceneObject* owner = receiver->character.get())
            if (hasTag(ableToGrabTags, owner->tag())) return true;
    return false;
}

void gravityGun::rotateRotor(float speed) {
    if (!useRotor) return;
    // Scaled by frame time, so the speed is per second whatever the frame rate.
    if (Transform* r = rotor.get()) r->rotate(Vector3(0, 0, Time::deltaTime() * speed));
}

// Undoes what finding a target did: the animation, the flag and the event. Callers check
// objectFocus first, so the lost event answers an earlier found state.
void gravityGun::aimLost() {
    if (simpleAnimationSystem* anim = animationSystem.get()) anim->playBackwardAnimation();
    objectFocus = false;
    if (useEventOnObjectFound) eventOnObjectLost.invoke();
}

void gravityGun::update() {
    Transform* view = mainCameraTransform.get();
    // 1. Holding.
    if (SceneObject* held = objectHeld.get(); held && view) {
        rotateRotor(chargingThrowObject ? rotorRotationSpeedOnThrowCharge : rotorRotationSpeed);
        Transform* holdPoint = view;
        playerCamera* camera = mainPlayerCamera.get();
        const bool view2_5 = camera && camera->is2_5ViewActive();
        if (camera && (view2_5 || camera->isTopdownViewEnabled())) {
            if (Transform* look = camera->getCurrentLookDirection2_5d()) holdPoint = look;
            // In these views the look-direction point already marks where the object belongs, so
            // no extra reach is added. The next grab restores the configured distance.
            holdDistance = 0;
        }
        currentDistanceToGrabbedObject =
            Vector3::distance(held->transform().position(), holdPoint->position());
        // Pull-in phase: the object counts as grabbed after more than half a second, and only
        // within range unless the fixed position is used. The distance limit below does not apply
        // yet, so an object can be fetched from farther away than it may be held.
        if (!grabbed) {
            timer += Time::deltaTime();
            if ((currentDistanceToGrabbedObject <= currentMaxDistanceHeld || grabInFixedPosition) &&
                timer > 0.5f) {
                timer = 0;
                grabbed = true;
            }
        }
        // The margin of 2 keeps an object at the edge of its range from being dropped straight
        // after it arrives. With a limit of 10.5, it is let go beyond 12.5.
        if (grabbed && currentDistanceToGrabbedObject > currentMaxDistanceHeld + 2) {
            dropObject();
        } else {
            Vector3 target;
            if (grabInFixedPosition && fixedGrabedTransform) {
                Transform& fixed = fixedGrabedTransform->transform();
                // The marker is a child of the camera and moves with it, so the object keeps the
                // place in view where it was caught.
                target = fixed.position() + fixed.forward() * holdDistance;
            } else if (view2_5) {
                target = holdPoint->position() + view->forward() * holdDistance;
            } else {
                // Adding the object's x scale holds larger objects farther out.
                target = holdPoint->position() +
                         view->forward() * (holdDistance + held->transform().localScale().x);
            }
            // Steering by velocity leaves the body to the physics engine, so it can still collide
            // on the way. The speed falls with the gap: with holdSpeed 10, an object 2 units away
            // moves at 20 units per second, and at 0.1 units away it moves at 1.
            if (Rigidbody* body = objectHeldRigidbody.get())
                body->setVelocity((target - held->transform().position()) * holdSpeed);
            if ((grabInFixedPosition && rotateToCameraInFixedPosition) ||
                (!grabInFixedPosition && rotateToCameraInFreePosition))
                held->transform().setRotation(Quaternion::slerp(held->transform().rotation(),
                                                                view->rotation(),
                                                                Time::deltaTime() * rotationSpeed));
        }
    }
    // 2. Aiming.
    if (weaponActive && !objectHeld && canUseWeapon && view) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(view->position(), view->forward(), hit, maxDistanceGrab,
                                     layer.value)) {
            SceneObject* object = hit.collider ? &hit.collider->sceneObject() : nullptr;
            // The type check and the focus change run only when the ray meets a different object,
            // so resting the aim on one target does not replay the animation or the event.
            if (object != currentObjectToGrabFound.get()) {
                currentObjectToGrabFound = object;
                const bool grabbable = checkTypeObject(object);
                if (grabbable && !objectFocus) {
                    if (simpleAnimationSystem* anim = animationSystem.get())
                        anim->playForwardAnimation();
                    objectFocus = true;
                    if (useEventOnObjectFound) eventOnObjectFound.invoke();
                } else if (!grabbable && objectFocus) {
                    aimLost();
                }
            }
        } else if (objectFocus) {
            aimLost();
            // Forgetting the object lets it be found again when the aim returns to it after
            // passing over empty space.
            currentObjectToGrabFound = nullptr;
        }
    }
    // 3. A held object that no longer exists is let go.
    if (grabbed && !objectHeld) dropObject();
}

// The player's route to a grab: refused while a device is in use, while something is already held,
// or while the weapon is inactive or blocked.
void gravityGun::inputGrabObject() {
    const playerController* controller = mainPlayerController.get();
    if (controller && controller->isUsingDevice()) return;
    if (!weaponActive || objectHeld || !canUseWeapon) return;
    grabObject();
}

// Casts its own ray, so it takes what is under the aim at this moment, while objectFocus from
// update shows that a valid target was being aimed at. The type is checked once more in
// grabCurrenObject.
void gravityGun::grabObject() {
    initializeComponents();
    Transform* view = mainCameraTransform.get();
    if (!view) return;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(view->position(), view->forward(), hit, maxDistanceGrab,
                                 layer.value) &&
        objectFocus && hit.collider)
        grabCurrenObject(&hit.collider->sceneObject());
}

void gravityGun::grabCurrenObject(SceneObject* objectToGrab) {
    if (!objectToGrab || !checkTypeObject(objectToGrab)) return;
    // Starts again from the configured distance, or the extra reach of earlier grabs would add up.
    holdDistance = orignalHoldDistance;
    currentGrabExtraDistance = 0;
    objectIsVehicle = applyDamage::isVehicle(objectToGrab);
    grabbedObjectIsRagdoll = false;
    // Separates three cases. A loose object is held itself; a character is held by the hips bone
    // if its animator has one, otherwise by the part that was hit; a vehicle is held by the object
    // that carries its rigidbody. currentCharacterGrabbed is the owner, or the object itself when
    // there is none.
    SceneObject* owner = applyDamage::getCharacterOrVehicle(objectToGrab);
    SceneObject* held = nullptr;
    if (!owner) {
        held = objectToGrab;
        currentCharacterGrabbed = held;
    } else if (!objectIsVehicle) {
        held = objectToGrab;
        currentCharacterGrabbed = owner;
        if (applyDamage::isCharacter(objectToGrab))
            if (Animator* animator = owner->getComponentInChildren<Animator>())
                if (Transform* hips = animator->getBoneTransform(engine::HumanBodyBones::Hips)) {
                    held = &hips->sceneObject();
                    grabbedObjectIsRagdoll = true;
                }
    } else {
        Rigidbody* vehicleBody = applyDamage::applyForce(objectToGrab);
        if (!vehicleBody) return;
        held = &vehicleBody->sceneObject();
        currentCharacterGrabbed = owner;
    }
    Rigidbody* body = held->getComponent<Rigidbody>();
    // Holding works through velocity, so an object without a rigidbody cannot be held; the grab is
    // called off before any tag, layer or physics setting is touched.
    if (!body) {
        grabbed = false;
        objectHeld = nullptr;
        currentCharacterGrabbed = nullptr;
        objectFocus = false;
        return;
    }
    objectHeld = held;
    objectHeldRigidbody = body;
    SceneObject* character = currentCharacterGrabbed.get();
    if (useRemoteEventOnObjectsFound && character)
        if (auto* events = character->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameListOnGrabObject)
                events->callRemoteEvent(name);
    // Looked up on the owner first, so for a character the properties belong on its root object
    // and not on the bone being held.
    grabObjectProperties* properties =
        (character ? character : held)->getComponent<grabObjectProperties>();
    if (properties) {
        // The extra distance is kept separately as well, because the reset of the fixed position
        // needs it after holdDistance has been set to zero.
        currentGrabExtraDistance = properties->getExtraGrabDistance();
        holdDistance += currentGrabExtraDistance;
    }
    // Vehicles keep their tag and layer. For the rest, the old values are saved before being
    // overwritten, and tagAndLayerStored records that they are valid.
    if (!objectIsVehicle) {
        originalTag = held->tag();
        if (!grabbedObjectTag.empty()) held->setTag(grabbedObjectTag);
        const int newLayer = engine::LayerMask::nameToLayer(grabbedObjectLayer);
        // A ragdoll has many colliders, so the layers of the whole list are copied before the new
        // one is applied; a single object needs just one saved layer. A negative newLayer changes
        // no layer at all.
        if (grabbedObjectIsRagdoll) {
            if (auto* layers = applyDamage::getBodyColliderLayerList(character))
                bodyColliderLayers = *layers;
            if (newLayer >= 0) applyDamage::setBodyColliderLayerList(character, newLayer);
        } else {
            originalLayer = held->layer();
        }
        if (newLayer >= 0) held->setLayer(newLayer);
        tagAndLayerStored = true;
    }
    // A kinematic body ignores velocity, so that mode is switched off first. Gravity would pull
    // the object below its target, and leftover speed would disturb the start of the pull.
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setVelocity(Vector3::zero());
    // Custom gravity is a separate component that the rigidbody's own gravity switch does not
    // cover, so it is turned off here and remembered.
    if (auto* gravity = held->getComponent<artificialObjectGravity>()) {
        gravity->setActiveState(false);
        currentArtificialObjectGravity = gravity;
    }
    SceneObject* holder = mainPlayerController ? &mainPlayerController->sceneObject() : nullptr;
    if (properties) properties->checkEventsOnGrabObject(holder);
    if (auto* pickup = held->getComponent<pickUpObject>())
        if (Collider* trigger = pickup->mainCollider.get()) trigger->setEnabled(true);
    // Freezing rotation stops collisions from spinning the object. Vehicles are exempt outside the
    // powers mode. The old constraints are saved first, with a flag that says they are valid.
    if (currentGrabMode == grabMode::powers || !objectIsVehicle) {
        originalConstraints = body->constraints();
        constraintsStored = true;
        body->setFreezeRotation(true);
    }
    if (auto* placed = held->getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(true);
    if (currentGrabMode == grabMode::powers) {
        grabbedObjectState* state = held->getComponent<grabbedObjectState>();
        // Added only when missing, so grabbing the same object again reuses its component.
        if (!state) state = &held->addComponent<grabbedObjectState>();
        state->setCurrentHolder(holder);
        state->setGrabbedState(true);
    }
    // A pickup may still hang under another object; detaching it keeps that parent's movement from
    // shifting it while it is held.
    if (held->getComponent<pickUpObject>()) held->transform().setParent(nullptr);
    setPowerSlider(0);
    holdTimer = 0;
    Transform* view = mainCameraTransform.get();
    if (grabInFixedPosition && view) {
        // The marker is created on first need and reused for later grabs.
        if (!fixedGrabedTransform)
            fixedGrabedTransform = &SceneObject::create("Fixed Grabbed Transform");
        Transform& fixed = fixedGrabedTransform->transform();
        fixed.setParent(view);
        // The world position is set after parenting, so the marker lands exactly on the object and
        // then keeps that offset from the camera.
        fixed.setPosition(held->transform().position());
        fixed.setRotation(view->rotation());
        // Must come before holdDistance is cleared below. An object caught 6 units away with
        // holdDistance 3 gets a limit of 9, and is dropped beyond 11 once grabbed.
        currentMaxDistanceHeld =
            Vector3::distance(held->transform().position(), view->position()) + holdDistance;
        holdDistance = 0;
    } else {
        // With maxDistanceHeld 4, a configured distance of 3 and an extra distance of 1, the limit
        // is 4 + 4 + 3 + 0.5 = 11.5.
        currentMaxDistanceHeld = maxDistanceHeld + holdDistance + orignalHoldDistance + 0.5f;
    }
    currentObjectWasInsideGravityRoom = false;
    // Every grab begins in the pull-in phase; update raises the flag later.
    grabbed = false;
    timer = 0;
}

void gravityGun::inputHoldToLaunchObject() {
    if (grabbed && weaponActive) addForceToLaunchObject();
}

// holdTimer collects force, not seconds: at increaseThrowForceSpeed 500 and maxThrowForce 1500,
// the charge is full after 3 seconds. The limit is tested before adding, so the last step can
// overshoot it slightly. Charging exists only in the powers mode, and its flag makes update spin
// the rotor at the charge speed.
void gravityGun::addForceToLaunchObject() {
    if (currentGrabMode != grabMode::powers || holdTimer >= maxThrowForce) return;
    holdTimer += Time::deltaTime() * increaseThrowForceSpeed;
    setPowerSlider(holdTimer);
    chargingThrowObject = true;
}

void gravityGun::inputReleaseToLaunchObject() {
    if (!weaponActive) return;
    // A release after the pull-in launches the object. A release while it is still on its way only
    // reports the grab, so letting go of the input early does not throw it.
    if (grabbed) {
        launchObject();
        if (useEventOnObjectGrabbedDropped) eventOnObjectDropped.invoke();
    } else if (objectHeld) {
        if (useEventOnObjectGrabbedDropped) eventOnObjectGrabbed.invoke();
    }
}

void gravityGun::inputResetFixedGrabedTransformPosition() {
    if (objectHeld && weaponActive) resetFixedGrabedTransformPosition();
}

// Stops a running reset first, so two tasks never move the marker at once.
void gravityGun::resetFixedGrabedTransformPosition() {
    stopResetFixedGrabedTransformPositionCoroutine();
    resetCoroutine = startTask(resetFixedGrabedTransformPositionCoroutine());
}

void gravityGun::stopResetFixedGrabedTransformPositionCoroutine() {
    stopTask(resetCoroutine);
}

// Slides the marker back to its standard place ahead of the camera. In fixed-position mode update
// aims the held object at the marker, so the object follows. With a configured distance of 3 and
// an extra distance of 1, the marker ends 4 units along the camera's local forward axis.
engine::Task gravityGun::resetFixedGrabedTransformPositionCoroutine() {
    SceneObject* fixedObject = fixedGrabedTransform.get();
    Transform* view = mainCameraTransform.get();
    if (!fixedObject || !view) co_return;
    Transform& fixed = fixedObject->transform();
    const Vector3 target = Vector3::forward() * (orignalHoldDistance + currentGrabExtraDistance);
    const float duration = Vector3::distance(fixed.position(), view->position() + target) / 10;
    float factor = 0, elapsed = 0;
    while (factor < 1 && fixed.localPosition() != target) {
        // A zero duration finishes in one step instead of dividing by zero.
        factor += duration > 0 ? Time::deltaTime() / duration : 1;
        // Each step blends from the current position with a growing factor, so the marker closes
        // in faster than a straight-line move would.
        fixed.setLocalPosition(
            Vector3::lerp(fixed.localPosition(), target, std::min(factor, 1.0f)));
        elapsed += Time::deltaTime();
        // Ends when the marker is close enough or the time is used up, since repeated blending may
        // not land on the exact target.
        if (Vector3::distance(fixed.localPosition(), target) < 0.01f || elapsed > duration) break;
        co_await engine::nextFrame();
    }
}

// The three secondary handlers hold no logic of their own: they pass press, hold and release on to
// events, and only while the weapon is active.
void gravityGun::activateSecondaryFunctionPressDown() {
    if (weaponActive) secondaryFunctionEventPressDown.invoke();
}
void gravityGun::activateSecondaryFunctionPress() {
    if (weaponActive) secondaryFunctionEventPress.invoke();
}
void gravityGun::activateSecondaryFunctionPressUp() {
    if (weaponActive) secondaryFunctionEventPressUp.invoke();
}

void gravityGun::setWeaponActiveState(bool state) {
    weaponActive = state;
    initializeComponents();
    // Runs for both states, before the events, so listeners are told after dropObject has been
    // called and no object is carried across a weapon change.
    dropObject();
    if (useEventOnChangeGravityGunActiveState)
        (state ? eventOnGravityGunActive : eventOnGravityGunDeactivate).invoke();
}

// Blocks aiming and new grabs while the weapon stays active. Blocking also ends what is in
// progress: first the held object, then the focus with its animation and event. Allowing use again
// only sets the flag.
void gravityGun::setCanUseWeaponState(bool state) {
    canUseWeapon = state;
    initializeComponents();
    if (state) return;
    if (objectHeld) dropObject();
    if (objectFocus) aimLost();
}

// Lets other code release one particular object without disturbing a different one. The null test
// matters: with nothing held, a null argument would otherwise compare equal and trigger a drop.
void gravityGun::checkIfDropObject(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck == objectHeld.get()) dropObject();
}

const engine::MessageTable* gravityGun::messageTable() const {
    // Built once, on the first call, and extends the base entries. The strings are the names by
    // which messages reach these methods, so they must match what senders use, spelling included.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputGrabObject", &gravityGun::inputGrabObject)
            .add("inputHoldToLaunchObject", &gravityGun::inputHoldToLaunchObject)
            .add("inputReleaseToLaunchObject", &gravityGun::inputReleaseToLaunchObject)
            .add("inputResetFixedGrabedTransformPosition",
                 &gravityGun::inputResetFixedGrabedTransformPosition)
            .add("activateSecondaryFunctionPressDown",
                 &gravityGun::activateSecondaryFunctionPressDown)
            .add("activateSecondaryFunctionPress", &gravityGun::activateSecondaryFunctionPress)
            .add("activateSecondaryFunctionPressUp", &gravityGun::activateSecondaryFunctionPressUp)
            .add("setWeaponActiveState", &gravityGun::setWeaponActiveState)
            .add("setCanUseWeaponState", &gravityGun::setCanUseWeaponState)
            .add("dropObject", &gravityGun::dropObject)
            .add("throwRealisticGrabbedObject", &gravityGun::throwRealisticGrabbedObject)
            .add("setNewGravityToGrabbedObject", &gravityGun::setNewGravityToGrabbedObject);
    return &table;
}
