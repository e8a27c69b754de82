// The hook's object pull: an object that carries `objectToAttractWithGrapplingHook` is pulled
// toward the character by its velocity (gravity off) and let go near him, or, when the object
// asks for it, the character is pulled to the object with the object's own values.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/objectToAttractWithGrapplingHook.h"

// The names come from the hooked object, but the events are raised on the character's own remote
// event system. A missing registry or event system ends the call silently.
void grapplingHookSystem::callAttractRemoteEvents(bool start) {
    objectToAttractWithGrapplingHook* target = currentobjectToAttractWithGrapplingHook.get();
    if (!target || !target->useRemoteEventsOnStateChange) return;
    auto* registry = character()->sceneObject().getComponent<playerComponentsManager>();
    remoteEventSystem* events = registry ? registry->mainRemoteEventSystem.get() : nullptr;
    if (!events) return;
    for (const std::string& name :
         start ? target->remoteEventNameListOnStart : target->remoteEventNameListOnEnd)
        events->callRemoteEvent(name);
}

// False is returned only when an accepted target has no rigidbody, and by then the hook has
// already been removed. A plain surface returns true, so the hook stays on without an object pull.
bool grapplingHookSystem::setUpAttractionOnAttach() {
    // With no collider this becomes null, the component search is skipped and the hit counts as a
    // plain surface.
    currentObjectToAttract = hit.collider ? &hit.collider->sceneObject() : nullptr;
    if (SceneObject* object = currentObjectToAttract.get())
        if (SceneObject* vehicle = applyDamage::getVehicle(object))
            currentObjectToAttract = vehicle;
    // Cleared before the search so that a hit without the component cannot keep the target of an
    // earlier throw.
    currentobjectToAttractWithGrapplingHook = nullptr;
    if (SceneObject* object = currentObjectToAttract.get()) {
        // The object itself is asked first; the registry is the fallback for objects whose
        // component is referenced there instead. Both can fail, which leaves the target null.
        auto* direct = object->getComponent<objectToAttractWithGrapplingHook>();
        if (!direct)
            if (auto* registry = object->getComponent<playerComponentsManager>())
                direct = registry->mainObjectToAttractWithGrapplingHook.get();
        currentobjectToAttractWithGrapplingHook = direct;
    }
    // These resets stand before the early return on purpose: a plain surface hit after a
    // customised object must not inherit its values.
    attractPlayerActive = useCustomForceAttractionValues = customAddUpForceForAttraction = false;
    customMinDistanceToStopAttractObject = customUpForceForAttraction =
        customAddUpForceForAttractionDuration = 0;
    useHookTargetPostionOffset = false;
    hookTargetPositionOffset = Vector3::zero();
    objectToAttractWithGrapplingHook* target = currentobjectToAttractWithGrapplingHook.get();
    if (!target) return true;
    if (showDebugPrint) Debug::log("currentobjectToAttractWithGrapplingHook component found");
    attractPlayerActive = target->attractPlayerEnabled;
    ignoreApplySpeedOnHookStopOnPlayer = target->ignoreApplySpeedOnHookStopOnPlayer;
    resetPlayerSpeedOnHookStop = target->resetPlayerSpeedOnHookStop;
    useHookTargetPostionOffset = target->useHookTargetPostionOffset;
    hookTargetPositionOffset = target->hookTargetPositionOffset;
    if (!attractPlayerActive) {
        // The target can refuse. Then no body is taken and the tip stays where it is, but the
        // custom values are still copied and the start events still go out.
        attractingObjectActive = target->setAttractObjectState(true);
        if (attractingObjectActive) {
            currentRigidbodyToAttract = target->mainRigidbody;
            Rigidbody* body = currentRigidbodyToAttract.get();
            if (!body) {
                Debug::log("WARNING: No rigidbody has been configured in the object " +
                           target->sceneObject().name());
                // The accepted state is undone here by hand, because releaseAttractedObject
                // returns at once when the target is null. Clearing the target before removeHook
                // also keeps end events from being sent for a pull whose start events never were.
                target->setAttractObjectState(false);
                attractingObjectActive = false;
                currentobjectToAttractWithGrapplingHook = nullptr;
                // The two-step removal: the hook comes off at once.
                checkingToRemoveHookActive = true;
                removeHook();
                return false;
            }
            if (engine::Transform* tip = grapplingHookTipTransform.get()) {
                // As a child of the body the tip travels with it, so the distance measured in each
                // step follows the object. It is placed at the body's origin, not at the point
                // that was hit.
                tip->setParent(&body->transform());
                tip->setPosition(body->transform().position());
            }
        }
    }
    useCustomForceAttractionValues = target->useCustomForceAttractionValues;
    customMinDistanceToStopAttractObject = target->customMinDistanceToStopAttractObject;
    customAddUpForceForAttraction = target->customAddUpForceForAttraction;
    customUpForceForAttraction = target->customUpForceForAttraction;
    customAddUpForceForAttractionDuration = target->customAddUpForceForAttractionDuration;
    // Sent last, so that listeners find the pull fully set up.
    callAttractRemoteEvents(true);
    return true;
}

void grapplingHookSystem::applyAttractionForces() {
    Rigidbody* body = currentRigidbodyToAttract.get();
    engine::Transform* tip = grapplingHookTipTransform.get();
    if (!body || !tip) {
        // A missing tip is replaced, but the current pull still ends below; the new tip serves
        // later use. When only the body is gone, the existing tip is kept.
        if (!tip) {
            SceneObject& created = SceneObject::create("Grappling Hook Tip Transform");
            grapplingHookTipTransform = &created.transform();
            eventToSendNewGrapplingHookTipTransform.invoke(&created.transform());
        }
        if (grapplingHookActive) removeGrapplingHook();
        // Cleared even if the hook was already off, so the object pull does not stay marked as
        // running.
        attractingObjectActive = false;
        return;
    }
    const Vector3 point = characterPoint();
    currentDistance = Vector3::distance(point, tip->position());
    currentMinDistanceToStopAttractObject = useCustomForceAttractionValues
                                                ? customMinDistanceToStopAttractObject
                                                : minDistanceToStopAttractObject;
    // With a stop distance of 2, a tip 2.0 away ends the pull and one 2.1 away is still pulled.
    // Returning right after the removal keeps a velocity from being written to an object just let
    // go.
    if (currentDistance <= currentMinDistanceToStopAttractObject) {
        attractionHookRemovedByDistance = true;
        removeHook();
        return;
    }
    pullForceToApply = (point - tip->position()).normalized();
    currentMovementSpeed = increaseSpeedActive ? increasedAttractionForce : regularAttractionForce;
    // The object's velocity is the pull (and the push up at the start); no steering moves it.
    Vector3 velocity = pullForceToApply * currentMovementSpeed;
    // Switch, duration and strength are all taken from the same source: a target with custom
    // values and its push turned off gets no push, even if the general one is on.
    const bool push =
        useCustomForceAttractionValues ? customAddUpForceForAttraction : addUpForceForAttraction;
    const float pushFor = useCustomForceAttractionValues ? customAddUpForceForAttractionDuration
                                                         : addUpForceForAttractionDuration;
    const float pushForce =
        useCustomForceAttractionValues ? customUpForceForAttraction : upForceForAttraction;
    // With the hook active since 10.0 and a duration of 0.5, steps before 10.5 get the push. A
    // pull of 10 and a push of 4 give 10 toward the character plus 4 along his up axis.
    if (push && engine::Time::time() < lastTimeHookActive + pushFor)
        velocity += character()->up() * pushForce;
    // The velocity is replaced, not added to, so the push does not build up from step to step and
    // other changes to the body's speed are overwritten.
    body->setVelocity(velocity);
    lastVelocityAdded = velocity;
    checkIfObjectIsMoving();
}

void grapplingHookSystem::releaseAttractedObject() {
    objectToAttractWithGrapplingHook* target = currentobjectToAttractWithGrapplingHook.get();
    if (!target) return;
    // Comes before either branch clears the target, which the call needs for its event list.
    callAttractRemoteEvents(false);
    // When the character was pulled, the object was never put in the attracted state and no body
    // was taken, so only the reference has to go.
    if (attractPlayerActive) {
        currentobjectToAttractWithGrapplingHook = nullptr;
        return;
    }
    // The reason is handed over first, so the target already has it when its state is switched off
    // on the next line.
    target->setAttractionHookRemovedByDistanceState(attractionHookRemovedByDistance);
    target->setAttractObjectState(false);
    Rigidbody* body = currentRigidbodyToAttract.get();
    SceneObject& player = character()->sceneObject();
    if (body &&
        (target->autoGrabObjectOnCloseDistance || target->activateInteractionActionWithObject)) {
        // Measured to the body now, not to the tip. Both ranges below are strict: with a limit of
        // 3, an object at 2.9 qualifies and one at 3.0 does not. Grabbing and using are tested
        // separately, so one release can do both.
        currentDistance = Vector3::distance(characterPoint(), body->transform().position());
        if (target->autoGrabObjectOnCloseDistance &&
            currentDistance < target->minDistanceToAutoGrab)
            QRN_Utils::grabPhysicalObjectExternally(&player, &body->sceneObject());
        if (target->activateInteractionActionWithObject &&
            currentDistance < target->minDistanceToActivateInteractionActionWithObject)
            QRN_Utils::useObjectExternally(&player, target->objectToActivate.get());
    }
    // Takes the tip off the object, so that it no longer follows it or shares its fate if the
    // object is destroyed.
    if (engine::Transform* tip = grapplingHookTipTransform.get()) tip->setParent(&transform());
    // Resetting the distance flag here keeps a later manual release from being reported as one
    // caused by distance.
    attractingObjectActive = attractionHookRemovedByDistance = false;
    currentobjectToAttractWithGrapplingHook = nullptr;
    currentObjectToAttract = nullptr;
    currentRigidbodyToAttract = nullptr;
}
