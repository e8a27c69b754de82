// The gravity gun letting go: restoring the held object, the charged throw (whose push goes to
// the root of a limb's joint chain), the push on a plain release, the realistic throw and the
// new gravity direction.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/noiseSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/special/gravityGun.h"
#include "src/core/behaviours/visual/simpleAnimationSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"

namespace {
// Formats a vector for the debug log with six decimals per component, so 0.5 prints as 0.500000.
std::string text(Vector3 v) {
    return std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z);
}
}  // namespace

// Works in three stages: find the throw direction, undo what the grab changed on the object, then
// clear the gun's own references. With nothing held the first two do no work, but the flags are
// still cleared and the animation still plays backward. It applies no force itself; callers do
// that afterwards.
void gravityGun::dropObject() {
    Transform* view = mainCameraTransform.get();
    SceneObject* held = objectHeld.get();
    SceneObject* character = mainPlayerController ? &mainPlayerController->sceneObject() : nullptr;
    if (useThrowObjectsLayer) {
        // Reset first so that a direction from an earlier throw cannot leak into this one.
        throwObjectDirection = Vector3::zero();
        if (held && view) {
            const Vector3 from = held->transform().position();
            // Compares both the hit's transform and its collider's object, as the two may differ,
            // so a hit on the held object or the player's own character is recognised either way.
            auto isHeldOrCharacter = [&](const engine::RaycastHit& h) {
                SceneObject* o = h.transform ? &h.transform->sceneObject() : nullptr;
                SceneObject* c = h.collider ? &h.collider->sceneObject() : nullptr;
                return o == held || c == held || (character && (o == character || c == character));
            };
            engine::RaycastHit hit;
            if (engine::Physics::raycast(from, view->forward(), hit, engine::Physics::infinity,
                                         throwObjectsLayerToCheck.value)) {
                if (!isHeldOrCharacter(hit)) {
                    throwObjectDirection = (hit.point - from).normalized();
                } else {
                    // The first hit was the held object or the character, so a second ray starts
                    // at that point to look past it. There is one retry only: if it finds nothing,
                    // or one of the two again, the view direction is used.
                    engine::RaycastHit beyond;
                    if (engine::Physics::raycast(hit.point, view->forward(), beyond,
                                                 engine::Physics::infinity,
                                                 throwObjectsLayerToCheck.value) &&
                        !isHeldOrCharacter(beyond))
                        throwObjectDirection = (beyond.point - from).normalized();
                    else
                        throwObjectDirection = view->forward();
                }
            } else {
                throwObjectDirection = view->forward();
            }
        }
    }
    if (held) {
        SceneObject* grabbedCharacter = currentCharacterGrabbed.get();
        if (tagAndLayerStored) {
            held->setTag(originalTag);
            // A ragdoll gets one saved layer per body collider; other objects, or a ragdoll whose
            // list is empty or whose character is gone, get the single saved layer.
            if (grabbedObjectIsRagdoll && !bodyColliderLayers.empty() && grabbedCharacter)
                applyDamage::setBodyColliderLayerList(grabbedCharacter, bodyColliderLayers);
            else
                held->setLayer(originalLayer);
        }
        // Clearing the flag and the list makes the next grab store fresh values and keeps a
        // repeated drop from writing old ones.
        tagAndLayerStored = false;
        bodyColliderLayers.clear();
        auto* gravity = held->getComponent<artificialObjectGravity>();
        if (gravity) gravity->setActiveState(true);
        if (Rigidbody* body = held->getComponent<Rigidbody>()) {
            // An object with its own artificial gravity has that switched back on above, so the
            // body's normal gravity is not enabled on top of it. Vehicles are left as they are.
            if (!objectIsVehicle && !gravity) body->setUseGravity(true);
            // Rotation is released before the stored constraints go back, so an object that had
            // its rotation locked originally ends up locked again.
            body->setFreezeRotation(false);
            if (constraintsStored && originalConstraints != engine::RigidbodyConstraints::None)
                body->setConstraints(originalConstraints);
        }
        constraintsStored = false;
        if (auto* properties =
                (grabbedCharacter ? grabbedCharacter : held)->getComponent<grabObjectProperties>())
            properties->checkEventsOnDropObject();
        // Remote events go only to a grabbed character; a plain object receives none.
        if (useRemoteEventOnObjectsFound && grabbedCharacter)
            if (auto* events = grabbedCharacter->getComponent<remoteEventSystem>())
                for (const std::string& name : remoteEventNameListOnDropObject)
                    events->callRemoteEvent(name);
        if (auto* placed = held->getComponent<objectToPlaceSystem>())
            placed->setObjectInGrabbedState(false);
        if (auto* state = held->getComponent<grabbedObjectState>()) {
            // Read before the component can be destroyed below. Inside a zero gravity room the
            // component stays, marked as not held and without a holder.
            currentObjectWasInsideGravityRoom = state->insideZeroGravityRoom;
            state->setGrabbedState(false);
            state->setCurrentHolder(nullptr);
            if (!state->insideZeroGravityRoom) engine::Object::destroy(*state);
        }
    }
    grabbed = false;
    // The references are cleared last because the restoring steps above read them.
    objectHeld = nullptr;
    objectHeldRigidbody = nullptr;
    currentCharacterGrabbed = nullptr;
    currentObjectToGrabFound = nullptr;
    grabbedObjectIsRagdoll = false;
    if (simpleAnimationSystem* anim = animationSystem.get()) anim->playBackwardAnimation();
    objectFocus = false;
    if (showDebugPrint) Debug::log("drop object");
}

// Ends a hold in one of three ways: a charged throw, the smaller push of a plain release, or a
// simple drop. The object and its body are fetched before dropObject, which empties objectHeld,
// and the push follows it so that it acts on a body with its constraints restored.
void gravityGun::launchObject() {
    setPowerSlider(0);
    currentObjectToThrow = objectHeld;
    SceneObject* thrown = currentObjectToThrow.get();
    Rigidbody* body = thrown ? thrown->getComponent<Rigidbody>() : nullptr;
    const bool vehicle = objectIsVehicle;
    dropObject();
    if (body && !vehicle && !currentObjectWasInsideGravityRoom) body->setUseGravity(true);
    if (thrown && currentGrabMode == grabMode::powers && holdTimer > minTimeToIncreaseThrowForce) {
        // A limb is thrown by the root of its joint chain, with the bare charge.
        if (thrown->getComponent<engine::CharacterJoint>()) {
            SceneObject* root = thrown;
            // Climbs from joint to connected body, for example hand to forearm to upper arm to
            // torso. It ends at an object without a character joint or at a joint with no
            // connected body, so the chain must not form a ring.
            while (auto* joint = root->getComponent<engine::CharacterJoint>()) {
                Rigidbody* connected = joint->connectedBody();
                if (!connected) break;
                root = &connected->sceneObject();
            }
            addForceToThrownRigidbody(root, holdTimer);
        } else {
            holdTimer += extraThorwForce;
            addForceToThrownRigidbody(thrown, holdTimer);
        }
        // Fires for charged throws only, not for the drop pushes below.
        if (useEventOnLaunchObjects) eventOnLaunchObjects.invoke();
    } else if (thrown && useForceWhenObjectDropped) {
        const playerCamera* camera = mainPlayerCamera.get();
        // Without a camera this is false, so the third person settings apply.
        const bool firstPerson = camera && camera->isFirstPersonActive();
        if (firstPerson && useForceWhenObjectDroppedOnFirstPerson)
            addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnFirstPerson);
        else if (!firstPerson && useForceWhenObjectDroppedOnThirdPerson)
            addForceToThrownRigidbody(thrown, forceWhenObjectDroppedOnThirdPerson);
    }
    // Reset even when nothing was thrown, so the next charge starts from zero.
    chargingThrowObject = false;
    holdTimer = 0;
}

// Pushes the rigidbodies found under the object, so a ragdoll given by its root moves as a whole.
// Without an object or a camera it does nothing.
void gravityGun::addForceToThrownRigidbody(SceneObject* objectToThrow, float force) {
    Transform* view = mainCameraTransform.get();
    if (!objectToThrow || !view) return;
    Vector3 direction = view->forward();
    if (useThrowObjectsLayer && throwObjectDirection != Vector3::zero())
        direction = throwObjectDirection;
    if (showDebugPrint) Debug::log(text(view->forward()) + " " + text(throwObjectDirection));
    for (Rigidbody* body : objectToThrow->getComponentsInChildren<Rigidbody>()) {
        // Kinematic bodies do not respond to forces, and a body without a collider on its own
        // object is left out.
        if (body->isKinematic() || !body->sceneObject().getComponent<Collider>()) continue;
        // Scaling by mass gives a heavy torso and a light hand the same acceleration in Force
        // mode. With force 1010, a mass of 2 gets a push of 2020.
        const Vector3 push = direction * (body->mass() * force);
        body->addForce(push, powerForceMode);
        // Tested once per pushed body with that body's own push, so a heavy part can pass the
        // noise threshold where a light one does not.
        checkNoise(objectToThrow, push.magnitude());
    }
}

// A value equal to the minimum passes. Objects without a noiseSystem stay silent.
void gravityGun::checkNoise(SceneObject* object, float value) {
    if (!launchedObjectsCanMakeNoise || value < minObjectSpeedToActivateNoise || !object) return;
    if (auto* noise = object->getComponent<noiseSystem>()) noise->setUseNoiseState(true);
}

// Takes the object and body before dropObject clears them, then pushes along the view. With
// throwPower 10 and mass 3 the push is 30. Without a camera the object is still dropped, only not
// pushed.
void gravityGun::throwRealisticGrabbedObject() {
    SceneObject* thrown = objectHeld.get();
    Rigidbody* body = objectHeldRigidbody.get();
    dropObject();
    Transform* view = mainCameraTransform.get();
    if (!body || !view) return;
    const Vector3 push = view->forward() * throwPower * body->mass();
    body->addForce(push, realisticForceMode);
    checkNoise(thrown, push.magnitude());
}

void gravityGun::setNewGravityToGrabbedObject() {
    SceneObject* held = objectHeld.get();
    // These tests come before the drop, so a refused request leaves the object in the gun's hold.
    if (!changeGravityObjectsEnabled || !held || !held->getComponent<Rigidbody>()) return;
    dropObject();
    Transform* view = mainCameraTransform.get();
    if (!view) return;
    const int newLayer = engine::LayerMask::nameToLayer(layerForCustomGravityObject);
    // Must follow dropObject, which writes the original layer back and would undo this one. A
    // negative index means the name is unknown.
    if (newLayer >= 0) held->setLayer(newLayer);
    auto* gravity = held->getComponent<artificialObjectGravity>();
    // Reuses the object's gravity component if it has one, so repeated use does not stack them.
    if (!gravity) gravity = &held->addComponent<artificialObjectGravity>();
    // The camera's forward direction becomes the object's new direction of gravity.
    gravity->enableGravity(gravityObjectsLayer, highFrictionMaterial.get(), view->forward());
}
