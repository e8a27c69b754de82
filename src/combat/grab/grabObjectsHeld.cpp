// What a grab changes on the held object and what the drop gives back (tag and layer, custom
// gravity, rotation constraints, transparency, the object's grab events and its grabbed state),
// and the hold's zoom, turning and fixed-position reset.
#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/configurableJoint.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "src/camera/playerCamera.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjectEventSystem.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/physics/railMechanism.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/props/movableDoor.h"
#include "src/devices/puzzles/objectToPlaceSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickups/pickUpObject.h"

// Applies a grab in a fixed order: tag and layers, custom gravity, pickup trigger and grab event,
// then the kind of hold, then particles, transparency and cursor. What it overwrites goes into
// members that restoreHeldObjectOnDrop reads, each guarded by a "stored" flag, so a value saved
// here needs its counterpart there. The kind of hold ends up in regularObject, rail, gear and
// usingDoor, which the input methods further down test before they turn or zoom anything.
void grabObjects::applyGrabChangesToHeldObject(SceneObject& held) {
    // Tag and layer while held; a grab-parent child takes the same layer.
    if (!objectIsVehicle) {
        // The drop writes tag and layer back only when this flag is set, so for a vehicle, which
        // skips this block, it leaves both alone.
        grabbedObjectTagLayerStored = true;
        originalGrabbedObjectTag = held.tag();
        originalGrabbedObjectLayer = held.layer();
        if (!grabbedObjectTag.empty()) held.setTag(grabbedObjectTag);
        // -1 stands for "leave the layers alone": every write below needs layerIndex >= 0. The
        // original layers are recorded even then, so the drop has valid values to put back.
        const int layerIndex =
            grabbedObjectLayer.empty() ? -1 : engine::LayerMask::nameToLayer(grabbedObjectLayer);
        if (grabbedObjectIsRagdoll && currentCharacterGrabbed) {
            // Every body collider of a grabbed ragdoll takes the held layer.
            if (std::vector<int>* layers =
                    applyDamage::getBodyColliderLayerList(currentCharacterGrabbed.get()))
                currentObjectGrabbedLayerList = *layers;
            if (layerIndex >= 0)
                applyDamage::setBodyColliderLayerList(currentCharacterGrabbed.get(), layerIndex);
        } else if (layerIndex >= 0) {
            held.setLayer(layerIndex);
        }
        // Saved separately because the child may sit on another layer than the held object. The
        // drop looks the child up again, so it must still be below the object by then.
        if (auto* parentPart = held.getComponentInChildren<grabObjectParent>()) {
            secondaryOriginalGrabbedObjectLayer = parentPart->sceneObject().layer();
            if (layerIndex >= 0) parentPart->sceneObject().setLayer(layerIndex);
        }
    }
    if (auto* gravity = held.getComponent<artificialObjectGravity>()) gravity->active = false;
    if (auto* pickup = held.getComponent<pickUpObject>()) pickup->activateObjectTrigger();
    // Handlers run with the held tag and layer in place, but before this grab has worked out its
    // kind of hold, so they can't rely on regularObject, rail, gear or usingDoor.
    if (auto* events = held.getComponent<grabObjectEventSystem>()) events->callEventOnGrab();
    // What kind of hold this is. A carried object is sorted the same way; the carry then
    // takes it over and its hold is never floated.
    engine::Rigidbody* body = objectHeldRigidbody.get();
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    currentConfigurableJoint = held.getComponent<engine::ConfigurableJoint>();
    objectUsesConfigurableJoint = currentConfigurableJoint.get() != nullptr;
    // Adds the rotation freeze to whatever constraints the body already has, so frozen position
    // axes stay frozen. It must run at most once per grab: a second call would save the frozen set
    // as the original. The branches keep to this, as the two calls for floating objects require
    // that there is no configurable joint and the door's call requires one.
    const auto freezeRotation = [&] {
        if (!body) return;
        objectHeldRigidbodyConstraints = body->constraints();
        objectHeldRigidbodyConstraintsStored = true;
        body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
    };
    // Realistic mode never looks for a rail or gear component, so such an object floats like any
    // other body if it has no joint.
    if (currentGrabMode == grabMode::realistic) {
        // A vehicle floats as any body, free to turn.
        if (!objectUsesConfigurableJoint && body) {
            regularObject = true;
            if (!objectIsVehicle) freezeRotation();
        }
    } else if (auto* railPart = held.getComponent<railMechanism>()) {
        // The powers mode works rails and gears instead of floating them.
        currentRailMechanism = railPart;
        railAngle = Vector3::angle(held.transform().forward(), eye.forward());
        rail = true;
        railPart->setUsingRailState(true);
        // An object on a rail gets its own layer back at once and keeps only the held tag. The
        // drop writes the same layer again, which changes nothing.
        if (grabbedObjectTagLayerStored) held.setLayer(originalGrabbedObjectLayer);
    } else if (auto* gearPart = held.getComponent<rotatoryGear>();
               gearPart && gearPart->rotationEnabled) {
        // A gear whose rotation is disabled fails the test above and falls through to the last
        // branch, where it can float as a regular object.
        gear = true;
    } else if (!objectUsesConfigurableJoint && body) {
        regularObject = true;
        freezeRotation();
    }
    // A configurable joint makes the object a door, swung in place by the look input.
    if (objectUsesConfigurableJoint) {
        // This check stands outside the chain above, so in powers mode an object with both a rail
        // and a joint is marked as rail and door together.
        usingDoor = true;
        currentMovableDoor = held.getComponent<movableDoor>();
        freezeRotation();
        // The look input swings the door: the view stays where it is meanwhile.
        if (playerCamera* camera = playerCameraManager.get())
            camera->changeCameraRotationState(false);
    }
    if (held.getComponent<pickUpObject>()) held.transform().setParent(nullptr, true);
    // The powers mode's glow, and a smoke that follows the object.
    if (currentGrabMode == grabMode::powers && useGrabbedParticles) {
        // Entry 3 is a template that is copied for each grab, with the copy kept in smoke, while
        // entry 0 is a single object that is just switched on. The size check comes first so that
        // a short list is never read past its end.
        if (particles.size() > 3 && particles[3]) {
            SceneObject& trail = engine::instantiate(*particles[3], held.transform().position(),
                                                     held.transform().rotation());
            trail.transform().setParent(&held.transform(), true);
            trail.setActive(true);
            smoke = &trail;
        }
        if (!particles.empty() && particles[0]) particles[0]->setActive(true);
    }
    checkEnableOrDisableTransparencyOnPhysicalObject(true);
    if (engine::Slider* slider = powerSlider.get()) slider->setValue(0);
    enableOrDisableGrabObjectCursor(false);
    if (grabbedObjectCursor && !grabbedObjectCursor->activeSelf())
        grabbedObjectCursor->setActive(true);
}

void grabObjects::restoreHeldObjectOnDrop(SceneObject& held) {
    if (grabbedObjectTagLayerStored) {
        held.setTag(originalGrabbedObjectTag);
        // Mirrors the grab: a ragdoll gets its saved list of collider layers back. With an empty
        // list there is nothing to hand out, and the single saved layer is used instead.
        if (grabbedObjectIsRagdoll && currentCharacterGrabbed &&
            !currentObjectGrabbedLayerList.empty())
            applyDamage::setBodyColliderLayerList(currentCharacterGrabbed.get(),
                                                  currentObjectGrabbedLayerList);
        else
            held.setLayer(originalGrabbedObjectLayer);
        currentObjectGrabbedLayerList.clear();
        if (auto* parentPart = held.getComponentInChildren<grabObjectParent>())
            parentPart->sceneObject().setLayer(secondaryOriginalGrabbedObjectLayer);
        // Cleared so that a second drop without a new grab can't write stale values.
        grabbedObjectTagLayerStored = false;
    }
    auto* gravity = held.getComponent<artificialObjectGravity>();
    if (gravity) gravity->active = true;
    if (engine::Rigidbody* body = objectHeldRigidbody.get()) {
        // With the custom gravity component active again, the body's own gravity is switched off
        // so the two don't both pull on it.
        if (gravity) body->setUseGravity(false);
        // A door keeps its rotation frozen: it stays at the angle it was let go at.
        if (objectHeldRigidbodyConstraintsStored && !objectUsesConfigurableJoint)
            body->setConstraints(objectHeldRigidbodyConstraints);
        objectHeldRigidbodyConstraintsStored = false;
    }
    // Reset first, so an object without properties doesn't inherit the flag of the one held
    // before. The two mass values below do keep their old contents in that case and mean something
    // only while the flag is true.
    useCustomMassToThrowActive = false;
    if (auto* properties = held.getComponent<grabObjectProperties>()) {
        useCustomMassToThrowActive = properties->useCustomMassToThrow;
        currentCustomMassToThrow = properties->customMassToThrow;
        currentCustomObjectMassDividerOnThrow = properties->customObjectMassDividerOnThrow;
    }
    checkEnableOrDisableTransparencyOnPhysicalObject(false);
    if (auto* placed = held.getComponent<objectToPlaceSystem>())
        placed->setObjectInGrabbedState(false);
    // The grabbed state: a zero-gravity room takes the object back; otherwise the state goes.
    if (auto* state = held.getComponent<grabbedObjectState>()) {
        const gravitySystem* gravityOfCharacter = gravityManager.get();
        // The holder's room is copied into the state before the state is asked whether it is
        // inside one. When this test fails, the answer below rests on what the state already held.
        if (held.getComponentInChildren<grabPhysicalObjectSystem>() && gravityOfCharacter &&
            gravityOfCharacter->isPlayerInsiderGravityRoom()) {
            state->setCurrentZeroGravityRoom(gravityOfCharacter->getCurrentZeroGravityRoom());
            state->setInsideZeroGravityRoomState(true);
        }
        currentObjectWasInsideGravityRoom = state->isInsideZeroGravityRoom();
        if (currentObjectWasInsideGravityRoom) {
            state->checkGravityRoomState();
            state->setGrabbedState(false);
            state->setCurrentHolder(nullptr);
        } else {
            state->setGrabbedState(false);
            state->setCurrentHolder(nullptr);
            // Comes last because the state is still used in the two calls before it.
            state->removeGrabbedObjectComponent();
        }
    }
    if (railMechanism* railPart = currentRailMechanism.get()) railPart->setUsingRailState(false);
    // Fired at the end, so handlers see the object with its tag, layers and constraints already
    // given back.
    if (auto* events = held.getComponent<grabObjectEventSystem>()) events->callEventOnDrop();
}

// ---- turning and zoom ----

void grabObjects::inputSetRotateObjectState(bool rotationEnabled) {
    if (grabObjectsInputPaused || !canUseInput() || !objectCanBeRotated || !objectHeld) return;
    if (usingDoor || carryingPhysicalObject) return;
    // The look input serves either the view or the object: while the object turns, the camera is
    // held still, and ending the turn frees it again.
    if (playerCamera* camera = playerCameraManager.get())
        camera->changeCameraRotationState(!rotationEnabled);
    rotatingObject = rotationEnabled;
}

void grabObjects::inputZoomObject(bool zoomIn) {
    // Only floating objects can be zoomed. Rails, gears and doors leave regularObject unset here,
    // and a carried object is excluded explicitly.
    if (grabObjectsInputPaused || !canUseInput() || !regularObject || !objectHeld ||
        carryingPhysicalObject || !canUseZoomWhileGrabbed)
        return;
    changeGrabbedZoom(zoomIn ? 1 : -1);
}

void grabObjects::inputResetFixedGrabedTransformPosition() {
    if (grabObjectsInputPaused || !canUseInput() || !regularObject || !objectHeld ||
        carryingPhysicalObject || !canUseZoomWhileGrabbed)
        return;
    resetFixedGrabedTransformPosition();
}

void grabObjects::changeGrabbedZoom(int zoomType) {
    // The reset task also writes holdDistance, pulling it to 0 frame by frame, and would work
    // against the zoom if left running.
    stopResetFixedGrabedTransformPositionCoroutine();
    // zoomSpeed is in units per second: at 5 and a frame of 0.02 s, one call moves the object by
    // 0.1.
    const float change = engine::Time::deltaTime() * zoomSpeed;
    holdDistance += zoomType >= 1 ? change : -change;
    // In fixed-position mode holdDistance is an offset that may go negative, not the full
    // distance. With a maximum of 10, an original distance of 4 and a closest distance of 1, the
    // lower limit is 4 - 10 + 1 = -5, so -5.3 is put back to -5. The upper limit is 10.
    if (grabInFixedPosition) {
        holdDistance = std::min(holdDistance, currentMaxDistanceHeld);
        if (holdDistance < 0 && currentMaxDistanceHeld + holdDistance - orignalHoldDistance <=
                                    closestHoldDistanceInFixedPosition)
            holdDistance =
                orignalHoldDistance - currentMaxDistanceHeld + closestHoldDistanceInFixedPosition;
        return;
    }
    // The minimum is applied last, so it wins if the two limits ever cross.
    holdDistance = std::max(std::min(holdDistance, maxZoomDistance), minZoomDistance);
}

void grabObjects::resetFixedGrabedTransformPosition() {
    if (!grabInFixedPosition) return;
    // A repeated request restarts the reset, so two tasks never move the same transform.
    stopResetFixedGrabedTransformPositionCoroutine();
    setFixedGrabbedTransformCoroutine = startTask(resetFixedGrabedTransformPositionTask());
}

void grabObjects::stopResetFixedGrabedTransformPositionCoroutine() {
    stopTask(setFixedGrabbedTransformCoroutine);
}

engine::Task grabObjects::resetFixedGrabedTransformPositionTask() {
    Transform* fixed = fixedGrabedTransform.get();
    if (!fixed) co_return;
    const Vector3 target(0, 0, orignalHoldDistance + currentGrabExtraDistance);
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // A zoomSpeed of 0 or less gives a duration of 0. Both loops then advance progress by 1 and
    // finish in a single pass, which also avoids dividing by zero.
    const float duration =
        zoomSpeed > 0 ? Vector3::distance(fixed->position(), eye.position() + target) / zoomSpeed
                      : 0;
    float progress = 0;
    float elapsed = 0;
    // First the fixed transform glides back to its place in front of the camera...
    while (progress < 1 && fixedGrabedTransform && !(fixed->localPosition() == target)) {
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1;
        // Interpolates from the current position rather than the starting one, so the steps
        // compound. With progress at 0.1, 0.2 and 0.3, the distance left is 0.9 x 0.8 x 0.7 =
        // 0.504 of the whole, where a linear glide would leave 0.7.
        fixed->setLocalPosition(
            Vector3::lerp(fixed->localPosition(), target, std::clamp(progress, 0.0f, 1.0f)));
        elapsed += engine::Time::deltaTime();
        const bool arrived = Vector3::distance(fixed->localPosition(), target) < 0.01f;
        co_await engine::nextFrame();
        if (arrived || elapsed > duration) break;
    }
    // Only progress starts over. elapsed runs on, so both phases share one duration: if the glide
    // took 0.7 of 1 second, 0.3 is left for the offset, after which it is set straight to 0.
    progress = 0;
    // ...then the extra hold distance runs out.
    while (progress < 1 && holdDistance != 0) {
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1;
        holdDistance = Mathf::lerp(holdDistance, 0, std::clamp(progress, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime();
        if (holdDistance < 0.001f || elapsed > duration) {
            // Set to exactly 0, since interpolation may leave a tiny remainder.
            holdDistance = 0;
            co_await engine::nextFrame();
            break;
        }
        co_await engine::nextFrame();
    }
}
