// gravitySystem: riding moving objects, the surface settings, and the floating modes' switches,
// delayed switch and rotation reset.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"

// The father is held as a Transform, taken from the object handed in. A null object only clears
// the record: no transform is moved to another parent here, and removeParent is the method that
// detaches the character.
void gravitySystem::addParent(SceneObject* newParent) {
    fatherDetected = newParent ? &newParent->transform() : nullptr;
    if (Transform* father = fatherDetected.get()) {
        // During a turn only the turn's centre rides, so the turn itself is not disturbed.
        if (rotating) {
            if (Transform* center = externalGravityCenter.get()) center->setParent(father);
        } else {
            setNewParent(father);
        }
    }
    // setCorrectParent reads this flag when a turn ends, so a father found in the middle of a turn
    // becomes the character's own parent only then.
    playerIsChildOfParentActive = fatherDetected.get() != nullptr;
}

// In the middle of a turn the character hangs under the turn's centre, so the centre is handed
// over as the parent and the turn goes on carrying it. Outside a turn the character is left
// without a parent.
void gravitySystem::removeParent() {
    setNewParent(rotating ? externalGravityCenter.get() : nullptr);
    fatherDetected = nullptr;
    playerIsChildOfParentActive = false;
}

// The turns that borrow the external centre call this at their end. The parent is chosen from the
// present state, not from the one at the turn's start, because addParent and removeParent may have
// run in between.
void gravitySystem::setCorrectParent() {
    setNewParent(playerIsChildOfParentActive ? fatherDetected.get() : nullptr);
}

bool gravitySystem::isPartOfParentHierarchy(Transform* surface) const {
    const Transform* father = fatherDetected.get();
    return surface && father && (surface == father || surface->isChildOf(*father));
}

// Acts only when the surface under the player differs from the one seen at the previous call.
// Tagged moving objects become the father, and other surfaces end the ride unless they belong to
// the father.
void gravitySystem::checkSurfaceBelowOnRegularGravity() {
    const playerController* controller = playerControllerManager.get();
    currentSurfaceBelowPlayer = controller ? controller->currentSurfaceBelowPlayer.get() : nullptr;
    Transform* surface = currentSurfaceBelowPlayer.get();
    if (!surface) {
        // Forgetting the last surface makes a landing on the same object count as new, which
        // parents the character again and renews lastTimeParentFound. The father itself outlasts
        // short hops: with a delay of 0.5 and a time found of 10.0, an airborne check at 10.4
        // keeps it and one at 10.6 removes it.
        previousSurfaceBelowPlayer = nullptr;
        if (playerIsChildOfParentActive &&
            engine::Time::time() > lastTimeParentFound + timeToSetNullParentOnAir)
            removeParent();
        return;
    }
    // The same surface as last frame changes nothing.
    if (surface == previousSurfaceBelowPlayer.get()) return;
    previousSurfaceBelowPlayer = surface;
    // An untagged piece of the father, such as a crate parented to a moving platform, keeps the
    // ride going; an untagged surface outside that hierarchy ends it.
    if (surface->sceneObject().compareTag(tagForMovingObjects)) {
        addParent(&surface->sceneObject());
        lastTimeParentFound = engine::Time::time();
    } else if (playerIsChildOfParentActive && !isPartOfParentHierarchy(surface)) {
        removeParent();
    }
}

void gravitySystem::setCircumnavigationOnAllSurfacesWithIgnoretagList(
    std::vector<std::string> newList) {
    circumnavigationOnAllSurfacesWithIgnoretagList = std::move(newList);
    // The flag is derived from the list, so handing in an empty list also switches it off.
    circumnavigationOnAllSurfacesWithIgnoretagListAssigned =
        !circumnavigationOnAllSurfacesWithIgnoretagList.empty();
}

// The up direction is copied at the time of the call, so later turns of that transform have no
// effect. Null keeps the direction set before.
void gravitySystem::setCustomDirectionOnResetZeroGravityRotationValue(Transform* newTransform) {
    if (newTransform) customDirectionOnResetZeroGravityRotation = newTransform->up();
}

void gravitySystem::stopSetfreeFloatingModeOnStateWithDelayCoroutine() {
    stopTask(freeFloatingDelayTask);
}

// At most one delayed switch is pending. If a switch on is asked for with a delay of 2 and, one
// second later, a switch off with a delay of 3, only the switch off happens, at second 4.
void gravitySystem::setfreeFloatingModeOnStateWithDelay(float delayAmount, bool state) {
    stopSetfreeFloatingModeOnStateWithDelayCoroutine();
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // its parameters into its own frame. Captures would live in the temporary lambda object, which
    // is gone before the delay ends. The other tasks here follow the same pattern.
    freeFloatingDelayTask =
        startTask([](gravitySystem* self, float delay, bool state) -> engine::Task {
            co_await engine::waitForSeconds(delay);
            self->setfreeFloatingModeOnState(state);
        }(this, delayAmount, state));
}

void gravitySystem::inputResetRotationOnZeroGravity() {
    const playerController* controller = playerControllerManager.get();
    if (controller && (controller->isPlayerDead() || controller->isUsingDevice())) return;
    if (!zeroGravityModeOn || onGround || rotating || !canResetRotationOnZeroGravityMode) return;
    // Without a custom direction the character is turned back to the regular up. If it already has
    // the target up, no turn is started.
    const Vector3 target = useCustomDirectionOnResetZeroGravityRotation
                               ? customDirectionOnResetZeroGravityRotation
                               : regularGravity;
    if (!sameNormal(target, currentNormal))
        rotateCharacterInZeroGravityMode(target, resetRotationZeroGravitySpeed);
}

// Turns character and camera rig as one body by hanging both under the external centre and
// rotating that. An earlier turn is stopped first, since two tasks would fight over the same
// transforms.
void gravitySystem::rotateCharacterInZeroGravityMode(Vector3 normal, float rotSpeed) {
    stopTask(rotateCharacterState);
    rotateCharacterState =
        startTask([](gravitySystem* self, Vector3 normal, float rotSpeed) -> engine::Task {
            Transform& character = self->transform();
            Transform* rig = self->cameraRig();
            Transform* center = self->externalGravityCenter.get();
            if (!center) co_return;
            // The centre rests as a child of the character, so it must be freed before the
            // character can become its child. It sits one unit along the character's up, and the
            // body swings about that point instead of its own origin.
            center->setParent(nullptr);
            center->setPosition(character.position() + character.up());
            center->setRotation(rig ? rig->rotation() : character.rotation());
            character.setParent(center);
            if (rig) rig->setParent(center);
            self->setRotatingToSurfaceState(true);
            // A normal along the centre's right axis has no aligned rotation: turn 2 degrees first.
            if (Vector3::cross(center->right(), normal).sqrMagnitude() < 1e-10f)
                center->setRotation(Quaternion::angleAxis(2, center->up()) * center->rotation());
            // The centre holds the rig's rotation, so its aligned rotation is the rig's.
            const Quaternion start = center->rotation();
            const Quaternion target = alignedRotation(*center, normal);
            // The model pivot comes back to rest with the turn.
            Transform* pivot = self->modelPivot();
            const Quaternion pivotStart = pivot ? pivot->localRotation() : Quaternion::identity();
            // A speed of 0 or less would never arrive: the turn is then made at once.
            float t = rotSpeed > 0 ? 0.0f : 1.0f;
            // The pose is written before the end test, so the last pass lands exactly on the
            // target. With a speed of 5 and a frame of 0.02 seconds t grows by 0.1; a step from
            // 0.95 to 1.05 is clamped to 1.
            for (;;) {
                center->setRotation(Quaternion::lerp(start, target, std::min(t, 1.0f)));
                if (pivot)
                    pivot->setLocalRotation(
                        Quaternion::lerp(pivotStart, Quaternion::identity(), std::min(t, 1.0f)));
                if (t >= 1) break;
                co_await engine::nextFrame();
                t += engine::Time::deltaTime() * rotSpeed;
            }
            // The character has to leave the centre before the centre can go back under it, the
            // reverse of the order at the start.
            self->setCorrectParent();
            center->setParent(&character);
            center->setLocalPosition(Vector3::zero());
            self->setRotatingToSurfaceState(false);
        }(this, normal, rotSpeed));
}
