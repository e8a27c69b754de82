// The throwing side of the grab component: a charge that grows while the launch action is
// held, the release that throws (or only drops after a short press), the throw direction toward
// what the camera looks at, and the force given to the thrown object's bodies.
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "src/ai/senses/noiseSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/powers/powerEffects/launchedObjects.h"

namespace {
// The launch inputs wait this long after the grab input, so the press that grabbed cannot throw.
constexpr float kLaunchInputDelay = 0.3f;

// Climbs from the collider's transform to the root, so a collider on any child of the object
// counts as part of it, as does one on the object itself. A null collider or object gives false,
// which callers read as "something foreign".
bool partOf(const engine::Collider* collider, const SceneObject* object) {
    if (!collider || !object) return false;
    for (const Transform* t = &collider->transform(); t; t = t->parent())
        if (&t->sceneObject() == object) return true;
    return false;
}
}  // namespace

// Both launch inputs share this gate. The time test is strict: after a grab input at 10.0 seconds,
// launching opens just past 10.3.
bool grabObjects::launchInputAllowed() const {
    return !grabObjectsInputPaused && !grabObjectsInputDisabled && canUseInput() && grabbed &&
           engine::Time::time() > lastTimeGrabbedObjectInput + kLaunchInputDelay;
}

void grabObjects::inputHoldToLaunchObject() {
    if (!launchInputAllowed()) return;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    holdingLaunchInputActive = true;
    const playerController* controller = playerControllerManager.get();
    // The view is sampled once per press, and addForceToLaunchObject uses these two values to
    // decide on body aim. A missing controller counts as not moving in the 3D world, a missing
    // camera as a free one.
    isPlayerMovingOn3dWorld = controller && controller->isPlayerMovingOn3dWorld();
    const playerCamera* camera = playerCameraManager.get();
    isCameraTypeFree = !camera || camera->isCameraTypeFree();
}

void grabObjects::inputReleaseToLaunchObject() {
    if (!launchInputAllowed()) return;
    // Cleared before the melee weapon check, so a carried weapon that must not be dropped still
    // ends the hold.
    holdingLaunchInputActive = false;
    if (ignoreDropMeleeWeaponIfCarried && isCarryingMeleeWeapon()) return;
    // Only a charge above the minimum waits for the animation. With a minimum of 1, a release at
    // 0.6 goes straight to launchObject, while one at 4 starts the task.
    if (useThrowAnimationOnCharacterEnabled && useDelayToThrowObjectDuringAnimation &&
        holdTimer > minTimeToIncreaseThrowForce) {
        // Stops a throw that is still waiting, so two releases close together don't end in two
        // launches.
        stopTask(throwAnimationCoroutine);
        throwAnimationCoroutine = startTask(throwAnimationTask());
        return;
    }
    launchObject();
}

engine::Task grabObjects::throwAnimationTask() {
    if (playerController* controller = playerControllerManager.get())
        controller->playerCrossFadeInFixedTime(currentThrowAnimationName);
    // The object leaves the hands' targets and rides the right hand until it is let go.
    if (SceneObject* held = objectHeld.get()) {
        IKSystem* ik = mainIKSystem.get();
        if (ik && ik->rightHandMountPoint)
            held->transform().setParent(ik->rightHandMountPoint.get());
        if (ik) ik->setGrabedObjectState(false, false, handInfoList);
    }
    // holdTimer is not reset here, because launchObject still needs the charge after the wait.
    // launchObject reads objectHeld afresh, so an object lost in the meantime ends the throw
    // without a push.
    co_await engine::waitForSeconds(delayToThrowObjectDuringAnimation);
    launchObject();
}

void grabObjects::setPowerSliderState(bool state) {
    engine::Slider* slider = powerSlider.get();
    if (!slider || slider->sceneObject().activeSelf() == state) return;
    slider->sceneObject().setActive(state);
}

// Adds one frame's worth of charge per call. holdTimer is the force that launchObject will use,
// not a time in seconds: at a speed of 10 and a frame of 0.02 seconds it grows by 0.2.
void grabObjects::addForceToLaunchObject() {
    // Only a regular floating object in the powers mode charges; others are only dropped.
    if (carryingPhysicalObject || !objectHeld || currentGrabMode != grabMode::powers) return;
    engine::Slider* slider = powerSlider.get();
    // The slider opens only once the charge passes the minimum, so a short press shows no bar. Its
    // inactive state also serves as the "first time" test that starts the particles once per
    // charge; without a slider they don't start here.
    if (holdTimer > minTimeToIncreaseThrowForce && slider && !slider->sceneObject().activeSelf()) {
        if (useLoadThrowParticles && particles.size() > 1 && particles[1])
            particles[1]->setActive(true);
        setPowerSliderState(true);
    }
    // The limit is tested before the step is added, so the last step may pass it: with a limit of
    // 20, a charge of 19.9 and a step of 0.2 end at 20.1, and growth stops there.
    if (holdTimer < maxThrowForce) {
        const float growth = engine::Time::deltaTime() * increaseThrowForceSpeed;
        holdTimer += growth;
        if (slider) slider->setValue(slider->value() + growth);
    }
    // A locked or 2.5D view aims the body with the camera while the throw charges.
    if (!(isPlayerMovingOn3dWorld && isCameraTypeFree) && !isCarryingMeleeWeapon() &&
        !checkBodyAimStateActive)
        checkBodyAimState(true);
}

// Must run before dropObject, because it reads objectHeld and carryingPhysicalObject. A zero
// result means "no direction chosen", and addForceToThrownRigidbody then keeps its own.
void grabObjects::computeDropThrowDirection() {
    throwObjectDirection = Vector3();
    SceneObject* held = objectHeld.get();
    if (!useThrowObjectsLayer || !held) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    const Vector3 forward = eye.forward();
    const Vector3 objectPosition = held->transform().position();
    // A carried object sits at the body, so the ray starts at the eye. A floating one casts from
    // its own position, along the camera's forward.
    const Vector3 origin = carryingPhysicalObject ? eye.position() : objectPosition;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, forward, hit, engine::Physics::infinity,
                                 throwObjectsLayerToCheck)) {
        const bool own =
            partOf(hit.collider.get(), held) || partOf(hit.collider.get(), &sceneObject());
        if (!own) {
            // The direction runs from the object to the hit point, not along the ray, so the
            // object heads for what is aimed at despite its offset from the eye. With the object
            // at (1, 1, 0) and a hit at (0, 2, 10), the difference is (-1, 1, 10), about (-0.10,
            // 0.10, 0.99) once normalized.
            throwObjectDirection = (hit.point - objectPosition).normalized();
            return;
        }
        // The first hit was the held object or the character, so a second ray carries on from that
        // point. If it hits nothing, or one of the two again, plain camera forward is used.
        engine::RaycastHit second;
        if (engine::Physics::raycast(hit.point, forward, second, engine::Physics::infinity,
                                     throwObjectsLayerToCheck) &&
            !partOf(second.collider.get(), held) &&
            !partOf(second.collider.get(), &sceneObject())) {
            throwObjectDirection = (second.point - objectPosition).normalized();
            return;
        }
    }
    throwObjectDirection = forward;
}

// Unlike computeDropThrowDirection, this casts from the eye in every case, ignores only the
// character's own colliders and doesn't look at useThrowObjectsLayer. It also overwrites
// throwObjectDirection, so calling it is more than a query.
Vector3 grabObjects::getThrowDirection() {
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    const Vector3 forward = eye.forward();
    const Vector3 origin = eye.position();
    Vector3 direction = forward;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, forward, hit, engine::Physics::infinity,
                                 throwObjectsLayerToCheck)) {
        // A foreign first hit is the target. A hit on the character itself leads to a second ray
        // from that point, and if that finds nothing usable, forward stands.
        if (!partOf(hit.collider.get(), &sceneObject())) {
            direction = (hit.point - origin).normalized();
        } else {
            engine::RaycastHit second;
            if (engine::Physics::raycast(hit.point, forward, second, engine::Physics::infinity,
                                         throwObjectsLayerToCheck) &&
                !partOf(second.collider.get(), &sceneObject()))
                direction = (second.point - hit.point).normalized();
        }
    }
    throwObjectDirection = direction;
    return direction;
}

// Order matters here: what the throw needs to know about the hold is read first, then the object
// is dropped, and only then are gravity and force applied to the free body. The local pointers
// carry the object and its body across the drop.
void grabObjects::launchObject() {
    setPowerSliderState(false);
    SceneObject* held = objectHeld.get();
    if (!held) return;
    currentObjectToThrow = held;
    engine::Rigidbody* body = held->getComponent<engine::Rigidbody>();
    // A physically grabbed object may keep its rigidbody elsewhere, in which case its
    // grabPhysicalObjectSystem names the main one.
    if (!body)
        if (auto* physical = held->getComponent<grabPhysicalObjectSystem>())
            body = physical->getMainRigidbody();
    const bool regularFloating = !carryingPhysicalObject;
    // Copied before dropObject, so the gravity step below doesn't depend on what the drop does to
    // the member.
    const bool vehicle = objectIsVehicle;
    carryingPhysicalObjectPreviously = carryingPhysicalObject;
    computeDropThrowDirection();
    dropObject();
    // Without a body there is nothing to push. The object is still dropped, and the charge is
    // cleared so the next hold starts from zero.
    if (!body) {
        holdTimer = 0;
        return;
    }
    // Vehicles, and objects that were inside a gravity room, keep the gravity setting they have
    // after the drop.
    if (!vehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);
    // Splits a throw from a drop, strictly above the minimum: with a minimum of 1, a charge of
    // exactly 1 is still a drop and gets at most the fixed drop force below.
    if (currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        // A hard throw damages what it hits.
        auto* launched = held->getComponent<launchedObjects>();
        // An existing component is reused, so repeated throws don't stack several on one object.
        if (!launched) launched = &held->addComponent<launchedObjects>();
        launched->setCurrentPlayer(&sceneObject());
        if (useLoadThrowParticles && particles.size() > 2 && particles[2]) {
            const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
            const Vector3 at = grabZoneTransform ? grabZoneTransform->position() : eye.position();
            SceneObject& effect = engine::instantiate(*particles[2], at, eye.rotation());
            // Detached with its world pose kept, so the effect stays where the throw began.
            effect.transform().setParent(nullptr, true);
            effect.setActive(true);
        }
        // A jointed object gets the bare charge, applied from the root of its chain. Others get
        // the extra force on top: a charge of 10 with an extra of 5 pushes with 15.
        if (held->getComponent<engine::CharacterJoint>())
            checkJointsInObject(held, holdTimer);
        else
            addForceToThrownRigidbody(held, holdTimer + extraThorwForce);
        // With the delay option on, throwAnimationTask has already played this animation before
        // calling here.
        if (useThrowAnimationOnCharacterEnabled && !useDelayToThrowObjectDuringAnimation)
            if (playerController* controller = playerControllerManager.get())
                controller->playerCrossFadeInFixedTime(currentThrowAnimationName);
    } else if (useForceWhenObjectDropped) {
        // Each view has its own switch and force, so a plain drop can get a push in one view and
        // none in the other.
        const bool firstPerson = isFirstPersonActive();
        if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
            addForceToThrownRigidbody(held, forceWhenObjectDroppedOnFirstPerson);
        else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
            addForceToThrownRigidbody(held, forceWhenObjectDroppedOnThirdPerson);
    }
    (void)regularFloating;
    // Reset last, because addForceToThrownRigidbody compares holdTimer with the minimum while it
    // picks a direction.
    holdTimer = 0;
}

void grabObjects::checkJointsInObject(SceneObject* objectToThrow, float force) {
    // A ragdoll is thrown from the root of its joint chain.
    SceneObject* current = objectToThrow;
    // Each step moves to the object of the connected body, for example from hand to forearm to
    // upper arm, until a link has no joint or no connected body. The cap of 64 steps ends the walk
    // even if the joints form a ring.
    for (int guard = 0; current && guard < 64; ++guard) {
        auto* joint = current->getComponent<engine::CharacterJoint>();
        if (!joint || !joint->connectedBody()) break;
        current = &joint->connectedBody()->sceneObject();
    }
    addForceToThrownRigidbody(current, force);
}

void grabObjects::addForceToThrownRigidbody(SceneObject* objectToThrow, float force) {
    if (!objectToThrow) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // Every body below the object gets its own push, so the parts of a ragdoll start moving
    // together.
    for (engine::Rigidbody* body : objectToThrow->getComponentsInChildren<engine::Rigidbody>()) {
        if (body->isKinematic()) continue;
        // A body with no collider on its own object and no grabObjectParent at or below it is left
        // out.
        if (body->sceneObject().getComponents<engine::Collider>().empty() &&
            !body->sceneObject().getComponentInChildren<grabObjectParent>())
            continue;
        Vector3 direction = eye.forward();
        // In third person, a carried object released after a short press goes where the character
        // faces, not where the camera looks. The direction is stored in throwObjectDirection too,
        // since otherwise the layer override just below would replace it. With
        // useThrowObjectsLayer on, later bodies in the loop pick it up from there, although the
        // flag is cleared after the first.
        if (carryingPhysicalObjectPreviously && !isFirstPersonActive()) {
            if (holdTimer < minTimeToIncreaseThrowForce) {
                direction = transform().forward();
                throwObjectDirection = direction;
            }
            carryingPhysicalObjectPreviously = false;
        }
        if (useThrowObjectsLayer && throwObjectDirection.sqrMagnitude() > 0)
            direction = throwObjectDirection;
        // For a mass of 2 and a force of 10, the default gives 20, so heavier bodies are pushed
        // harder. Dividing by own mass with a divider of 0.5 gives 10 / (2 * 0.5) = 10. A custom
        // mass of 4 with the same divider gives 10 / (4 * 0.5) = 5 and takes precedence over the
        // body's own. Masses and dividers must not be zero in the divided forms.
        float amount = body->mass() * force;
        if (useCustomMassToThrowActive)
            amount = force / (currentCustomMassToThrow * currentCustomObjectMassDividerOnThrow);
        else if (takeObjectMassIntoAccountOnThrowEnabled)
            amount = force / (body->mass() * objectMassDividerOnThrow);
        const Vector3 push = direction * amount;
        body->addForce(push, powerForceMode);
        checkIfEnableNoiseOnCollision(objectToThrow, push.magnitude());
    }
}

// In the realistic mode this is a throw; in the other modes it gives the object a gravity of its
// own. A body is required for the second case, and without one the object stays held.
void grabObjects::checkGrabbedObjectAction() {
    SceneObject* held = objectHeld.get();
    if (!held) return;
    if (currentGrabMode == grabMode::realistic) {
        throwRealisticGrabbedObject();
        return;
    }
    if (!changeGravityObjectsEnabled) return;
    engine::Rigidbody* body = held->getComponent<engine::Rigidbody>();
    if (!body)
        if (auto* physical = held->getComponent<grabPhysicalObjectSystem>())
            body = physical->getMainRigidbody();
    if (!body) return;
    // Read before the drop. A vehicle is only let go and gets neither the layer nor the custom
    // gravity.
    const bool vehicle = objectIsVehicle;
    dropObject();
    if (vehicle) return;
    // The object falls toward where the camera looks, and rests on what it lands on.
    const int layerIndex = layerForCustomGravityObject.empty()
                               ? -1
                               : engine::LayerMask::nameToLayer(layerForCustomGravityObject);
    // An empty layer name yields -1, and a negative index leaves the object on its current layer.
    if (layerIndex >= 0) held->setLayer(layerIndex);
    auto* gravity = held->getComponent<artificialObjectGravity>();
    if (!gravity) gravity = &held->addComponent<artificialObjectGravity>();
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial.get(), eye.forward());
}

void grabObjects::throwRealisticGrabbedObject() {
    setPowerSliderState(false);
    SceneObject* held = objectHeld.get();
    if (!held) return;
    engine::Rigidbody* body = held->getComponent<engine::Rigidbody>();
    if (!body)
        if (auto* physical = held->getComponent<grabPhysicalObjectSystem>())
            body = physical->getMainRigidbody();
    // Read before dropObject for the same reason as the body above: both describe the object while
    // it is held. An object that isn't regular is released without a push.
    const bool wasRegular = regularObject;
    dropObject();
    if (!wasRegular || !body) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // Scaled by mass and independent of the charge: a mass of 3 with a throwPower of 10 gives a
    // force of 30 along the camera's forward.
    const Vector3 force = eye.forward() * (body->mass() * throwPower);
    body->addForce(force, realisticForceMode);
    checkIfEnableNoiseOnCollision(held, force.magnitude());
}

// Both callers pass the magnitude of the force they applied, so the minimum is compared with that
// value; one equal to the minimum is enough. Only a noiseSystem on the object itself is switched
// on, and none is added.
void grabObjects::checkIfEnableNoiseOnCollision(SceneObject* objectToCheck, float launchSpeed) {
    if (!launchedObjectsCanMakeNoise || !objectToCheck ||
        launchSpeed < minObjectSpeedToActivateNoise)
        return;
    if (auto* noise = objectToCheck->getComponent<noiseSystem>()) noise->useNoise = true;
}
