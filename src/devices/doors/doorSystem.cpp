/*
 * Runs a door as a small state machine that is asked to move in one call and moved over later
 * frames. `openDoors` and `closeDoors` only choose targets, raise `enter` or `exit`, and start the
 * sound and callbacks; `update` then moves the parts until `setDoorState` records the new state
 * and clears the flags. While a movement runs, `doorState` therefore still holds the state being
 * left, so `opened` together with `moving` is a door on its way shut. Trigger contacts, shots,
 * lift calls and locks all end in those two requests, and closings after a trigger exit first pass
 * through a short cancellable wait.
 */
#include "src/devices/doors/doorSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/doors/hologramDoor.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void doorSystem::start() {
    setUp();
}

// Runs once, from `start` or from the first open or close request, whichever comes first, so a
// request made before `start` still finds its poses, clips and links in place.
void doorSystem::setUp() {
    if (setUpDone) return;
    setUpDone = true;
    if (movementType != doorMovementType::animation) {
        for (singleDoorInfo& part : doorsInfo) {
            if (SceneObject* mesh = part.doorMesh.get()) {
                // The closed pose is read from the mesh as it is placed in the scene, so this must
                // happen before the block further down moves an initially opened door to its open
                // pose. Read afterwards, the open pose would be stored as the closed one and
                // closing would move nothing.
                part.originalPosition = mesh->transform().localPosition();
                part.originalRotation = mesh->transform().localRotation();
            }
            part.openedPositionFound = static_cast<bool>(part.openedPosition);
            part.rotatedPositionFound = static_cast<bool>(part.rotatedPosition);
            part.currentTargetPosition = part.originalPosition;
            part.currentTargetRotation = part.originalRotation;
        }
        doorsNumber = static_cast<int>(doorsInfo.size());
    } else if (!mainAnimation) {
        mainAnimation = getComponent<engine::Animation>();
    }
    // A door that begins opened is put in its open pose at once, with no movement, sound or
    // callback. The animation type gets no pose here.
    if (doorState == doorCurrentState::opened) {
        for (singleDoorInfo& part : doorsInfo) {
            SceneObject* mesh = part.doorMesh.get();
            if (!mesh) continue;
            if (movementType == doorMovementType::translate && part.openedPosition)
                mesh->transform().setLocalPosition(
                    part.openedPosition->transform().localPosition());
            if (movementType == doorMovementType::rotate && part.rotatedPosition)
                mesh->transform().setLocalRotation(
                    part.rotatedPosition->transform().localRotation());
        }
    }
    if (!soundSource) soundSource = getComponent<AudioSource>();
    // Opening and closing share one source, while unlocking keeps its own. A clip already set on
    // an element stays when the matching clip field is empty.
    openSoundAudioElement.audioSource = soundSource;
    closeSoundAudioElement.audioSource = soundSource;
    unlockSoundAudioElement.audioSource = unlockAudioSource;
    if (openSound) openSoundAudioElement.clip = openSound;
    if (closeSound) closeSoundAudioElement.clip = closeSound;
    if (unlockSound) unlockSoundAudioElement.clip = unlockSound;
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    if (!hologramDoorManager && hologram)
        hologramDoorManager = hologram->getComponent<hologramDoor>();
    // Remembers the speed that `setNormalVelocity` restores after `setReducedVelocity` has
    // overwritten `openSpeed`.
    originalOpenSpeed = openSpeed;
}

// ---- requests ----

void doorSystem::changeDoorsStateByButton() {
    if (disableDoorOpenCloseAction || moving) return;
    if (doorState == doorCurrentState::opened)
        closeDoors();
    else
        openDoors();
}

void doorSystem::openDoorsIfClosed() {
    if (doorState == doorCurrentState::closed && !moving) openDoors();
}

void doorSystem::closeDoorsIfOpened() {
    if (doorState == doorCurrentState::opened && !moving) closeDoors();
}

// Refused while the door is locked or its action is disabled. It doesn't look at `moving`, so
// calling it during a closing turns the parts round from wherever they stand; callers that must
// not interrupt a movement check `moving` themselves. `moving` itself turns true only in the next
// `update`.
void doorSystem::openDoors() {
    if (disableDoorOpenCloseAction || locked) return;
    setUp();
    enter = true;
    exit = false;
    if (deviceStringAction* prompt = deviceStringActionManager.get())
        prompt->changeActionName(true);
    if (movementType == doorMovementType::animation) {
        playDoorAnimation(true);
    } else {
        bool inFront = false;
        if (Transform* character = currentPlayerTransform.get();
            character && rotateInBothDirections) {
            const Vector3 toCharacter =
                (character->position() - transform().position()).normalized();
            // The sign of the dot product tells which side the character stands on. With the door
            // facing (0,0,1) and the character two units ahead, the product is 1 and a marker at
            // (0,90,0) gives a target of -90 degrees; from behind it is -1 and the target stays at
            // 90. With no known character the marker's own rotation is used.
            inFront = Vector3::dot(transform().forward(), toCharacter) > 0;
        }
        for (singleDoorInfo& part : doorsInfo) {
            if (movementType == doorMovementType::translate && part.openedPositionFound &&
                part.openedPosition)
                part.currentTargetPosition = part.openedPosition->transform().localPosition();
            if (movementType == doorMovementType::rotate && part.rotatedPositionFound &&
                part.rotatedPosition) {
                const Transform& marker = part.rotatedPosition->transform();
                part.currentTargetRotation = inFront ? Quaternion::euler(-marker.localEulerAngles())
                                                     : marker.localRotation();
            }
        }
    }
    playSound(openSoundAudioElement);
    if (useEventOnOpenAndClose && openEvent.hasBoundCallbacks()) openEvent.invoke();
}

// Mirrors `openDoors`, with the poses stored by `setUp` as targets. The lock check means that a
// door has to be closed before `locked` is set.
void doorSystem::closeDoors() {
    if (disableDoorOpenCloseAction || locked) return;
    setUp();
    enter = false;
    exit = true;
    if (deviceStringAction* prompt = deviceStringActionManager.get())
        prompt->changeActionName(false);
    if (movementType == doorMovementType::animation) {
        playDoorAnimation(false);
    } else {
        for (singleDoorInfo& part : doorsInfo) {
            if (movementType == doorMovementType::translate)
                part.currentTargetPosition = part.originalPosition;
            if (movementType == doorMovementType::rotate)
                part.currentTargetRotation = part.originalRotation;
        }
    }
    playSound(closeSoundAudioElement);
    if (useEventOnOpenAndClose && closeEvent.hasBoundCallbacks()) closeEvent.invoke();
}

void doorSystem::playDoorAnimation(bool forward) {
    engine::Animation* player = mainAnimation.get();
    if (!player) return;
    // A speed of zero would leave the clip standing still in both directions, so it is replaced by
    // 1.
    if (animationSpeed == 0) animationSpeed = 1;
    engine::AnimationState* state = player->state(animationName);
    if (!state) return;
    if (forward) {
        state->speed = static_cast<float>(animationSpeed);
        player->crossFade(animationName);
        return;
    }
    // Closing plays the same clip backwards. A stopped clip has to be placed at its end first,
    // since negative speed from time zero has nothing left to play; a clip still running keeps its
    // time and reverses from there.
    state->speed = -static_cast<float>(animationSpeed);
    if (!player->isPlaying(animationName)) {
        state->time = state->length();
        player->play(animationName);
    } else {
        player->crossFade(animationName);
    }
}

void doorSystem::playSound(Trelvik::Audio::AudioElement& element) {
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

// ---- motion ----

void doorSystem::update() {
    if (enter || exit) moveParts();
    // `lastTimeOpened` is set when the opening ends, so the wait excludes the movement itself:
    // opened at 10 s with `timeToClose` 3, the door starts closing in the first frame past 13 s.
    // Shots on an open door push this moment back.
    if (closeAfterTime && doorState == doorCurrentState::opened && !enter && !exit && !moving &&
        Time::time() > lastTimeOpened + timeToClose)
        changeDoorsStateByButton();
}

void doorSystem::moveParts() {
    moving = true;
    if (movementType == doorMovementType::animation) {
        engine::Animation* player = mainAnimation.get();
        // The clip moves the parts by itself, so the movement counts as finished once it stops
        // playing, or at once if there is no animation component.
        if (!player || !player->isPlaying(animationName)) setDoorState();
        return;
    }
    // The count starts again each frame, so the movement ends only in a frame that finds the parts
    // in place together.
    doorsInPosition = 0;
    const float step = openSpeed * Time::deltaTime();
    for (singleDoorInfo& part : doorsInfo) {
        SceneObject* mesh = part.doorMesh.get();
        if (!mesh) continue;
        Transform& t = mesh->transform();
        if (movementType == doorMovementType::translate) {
            // Arrival is tested before moving, so a part is counted the frame after it lands. With
            // 0.03 left and a step of 0.05, `moveTowards` stops exactly on the target, and the
            // next frame counts it.
            if ((t.localPosition() - part.currentTargetPosition).sqrMagnitude() < 1e-10f) {
                t.setLocalPosition(part.currentTargetPosition);
                ++doorsInPosition;
            } else {
                t.setLocalPosition(
                    Vector3::moveTowards(t.localPosition(), part.currentTargetPosition, step));
            }
        } else if (movementType == doorMovementType::rotate) {
            // This test uses the signed dot product, which passes within roughly 0.16 degrees of
            // the target.
            if (Quaternion::dot(t.localRotation(), part.currentTargetRotation) > 0.999999f) {
                // A closing ends on the part's own closed rotation, so a leaf that was built
                // turned returns to that pose rather than to no rotation at all.
                if (exit) t.setLocalRotation(part.originalRotation);
                ++doorsInPosition;
            } else {
                // A quaternion and its negative are the same rotation, so the absolute value gives
                // the true angle; the cap at 1 keeps `acos` inside its domain.
                const float m = std::min(
                    std::fabs(Quaternion::dot(t.localRotation(), part.currentTargetRotation)),
                    1.0f);
                const float angle = m > 0.999999f ? 0.0f : 2.0f * std::acos(m) * Mathf::rad2Deg;
                const float turn = openSpeed * 10.0f * Time::deltaTime();
                // Reached when the rotation already matches but with the opposite sign, for
                // example a dot product of -1. Copying the target fixes the sign, so the next
                // frame counts the part, and it also avoids dividing by a zero angle. Otherwise
                // the slerp fraction gives a steady rate: `openSpeed` 9 over 0.02 s is 1.8
                // degrees, or 0.02 of a remaining 90.
                if (angle == 0)
                    t.setLocalRotation(part.currentTargetRotation);
                else
                    t.setLocalRotation(Quaternion::slerp(t.localRotation(),
                                                         part.currentTargetRotation,
                                                         std::min(1.0f, turn / angle)));
            }
        }
    }
    if (doorsInPosition == doorsNumber) setDoorState();
}

// Commits the movement that `enter` or `exit` describes. The flags must be read before they are
// cleared.
void doorSystem::setDoorState() {
    if (enter) {
        doorState = doorCurrentState::opened;
        lastTimeOpened = Time::time();
    } else if (exit) {
        doorState = doorCurrentState::closed;
    }
    doorsInPosition = 0;
    enter = false;
    exit = false;
    moving = false;
}

// ---- the trigger ----

bool doorSystem::checkIfTagCanOpen(const std::string& tagToCheck) const {
    return contains(tagListToOpen, tagToCheck);
}

bool doorSystem::checkIfAITagCanOpen(const std::string& tagToCheck) const {
    return contains(aiTagListToOpen, tagToCheck);
}

// Handles players and AI characters alike, and the latest to enter decides the side for two-way
// doors. A character already listed isn't added twice, yet its entry still cancels a waiting
// close.
void doorSystem::addCharacter(SceneObject* character) {
    currentPlayerTransform = &character->transform();
    const bool listed =
        std::any_of(characterList.begin(), characterList.end(),
                    [&](const Ref<SceneObject>& c) { return c.get() == character; });
    if (!listed) {
        characterList.push_back(character);
        std::erase_if(characterList, [](const Ref<SceneObject>& c) { return !c; });
        charactersInside = !characterList.empty();
    }
    cancelPendingClose();
}

void doorSystem::removeCharacter(SceneObject* character) {
    const auto found =
        std::find_if(characterList.begin(), characterList.end(),
                     [&](const Ref<SceneObject>& c) { return c.get() == character; });
    if (found == characterList.end()) return;
    characterList.erase(found);
    // References to objects that no longer exist are dropped too, otherwise a character destroyed
    // inside the trigger would keep `charactersInside` true.
    std::erase_if(characterList, [](const Ref<SceneObject>& c) { return !c; });
    if (characterList.empty()) charactersInside = false;
}

void doorSystem::onTriggerEnter(Collider& other) {
    SceneObject* character = &other.sceneObject();
    if (checkIfTagCanOpen(character->tag())) {
        addCharacter(character);
        // Button and shoot doors don't open on contact, but the character is still tracked, and
        // the found callback below still fires, once in the door's lifetime.
        const bool opensHere = doorTypeInfo == doorType::trigger ||
                               (doorTypeInfo == doorType::hologram && hologramDoorManager &&
                                hologramDoorManager->openOnTrigger);
        if (doorState == doorCurrentState::closed && !moving && opensHere) openDoors();
        if (useEventOnDoorFound && !doorFound) {
            if (locked)
                eventOnLockedDoorFound.invoke();
            else
                eventOnUnlockedDoorFound.invoke();
            doorFound = true;
        }
        return;
    }
    // AI characters open a door of any type, and don't set off the found callbacks.
    if (useAIAutoOpenDoor && checkIfAITagCanOpen(character->tag())) {
        addCharacter(character);
        if (doorState == doorCurrentState::closed && !moving) openDoors();
    }
}

void doorSystem::onTriggerExit(Collider& other) {
    SceneObject* character = &other.sceneObject();
    if (checkIfTagCanOpen(character->tag())) {
        removeCharacter(character);
        // The door stays as it is until the last tracked character has left.
        if (charactersInside) return;
        // A shoot door asks to close without consulting `closeDoorOnTriggerExit`, and a button
        // door never closes this way. The other two follow that setting, the hologram door only
        // from the opened state.
        switch (doorTypeInfo) {
            case doorType::shoot:
                if (doorState == doorCurrentState::opened) requestCloseDoors();
                return;
            case doorType::hologram:
                if (doorState != doorCurrentState::opened) return;
                break;
            case doorType::button:
                return;
            case doorType::trigger:
                break;
        }
        if (closeDoorOnTriggerExit) requestCloseDoors();
        return;
    }
    if (useAIAutoOpenDoor && checkIfAITagCanOpen(character->tag())) {
        removeCharacter(character);
        if (!charactersInside && closeDoorOnTriggerExit) requestCloseDoors();
    }
}

void doorSystem::requestCloseDoors() {
    // Each request restarts the wait, so several exits in quick succession lead to one closing,
    // counted from the last.
    stopTask(closeDebounceCoroutine);
    closeDebounceCoroutine = startTask(closeAfterDebounce());
}

engine::Task doorSystem::closeAfterDebounce() {
    co_await engine::waitForSeconds(closeTriggerDebounceTime);
    // Checked again after the wait because the request can also arrive by message while someone is
    // still inside.
    if (!charactersInside) closeDoors();
    closeDebounceCoroutine = engine::TaskHandle();
}

void doorSystem::cancelPendingClose() {
    stopTask(closeDebounceCoroutine);
    closeDebounceCoroutine = engine::TaskHandle();
}

// ---- shots, lifts, locks ----

void doorSystem::doorsShooted(SceneObject* projectile) {
    // Only a projectile opens it: anything else passed here (a thrown object, a wired
    // callback's own object) is not a shot.
    if (!projectile || !projectile->getComponent<projectileSystem>() ||
        doorTypeInfo != doorType::shoot)
        return;
    // An open door at rest just has its automatic closing delayed. Opened and moving means it is
    // closing, so the shot sends it back open.
    if (doorState == doorCurrentState::opened) {
        if (!moving)
            lastTimeOpened = Time::time();
        else
            openDoors();
        return;
    }
    if (!moving) openDoors();
}

void doorSystem::openOrCloseElevatorDoor() {
    if (hologramDoor* panel = hologramDoorManager.get())
        panel->openHologramDoorByExternalInput();
    else
        changeDoorsStateByButton();
}

void doorSystem::lockDoor() {
    // Locking and unlocking share one handle, so of two calls made within the short delay only the
    // later takes effect.
    stopTask(lockStateCoroutine);
    lockStateCoroutine = startTask(lockTask());
}

void doorSystem::unlockDoor() {
    stopTask(lockStateCoroutine);
    lockStateCoroutine = startTask(unlockTask());
}

engine::Task doorSystem::lockTask() {
    co_await engine::waitForSeconds(0.01f);
    // The second case is a door still opening, which is turned back.
    if (doorState == doorCurrentState::opened || (doorState == doorCurrentState::closed && moving))
        closeDoors();
    if (doorTypeInfo == doorType::button || doorTypeInfo == doorType::hologram)
        if (hologramDoor* panel = hologramDoorManager.get()) panel->lockHologram();
    if (useEventOnLockDoor) eventOnLockDoor.invoke();
    // Set last because `closeDoors` refuses a locked door. The closing already begun still
    // finishes, as `moveParts` doesn't check the lock.
    locked = true;
}

engine::Task doorSystem::unlockTask() {
    co_await engine::waitForSeconds(0.01f);
    // Must be cleared before the request below, which would otherwise be refused.
    locked = false;
    if (doorTypeInfo == doorType::hologram) {
        if (hologramDoor* panel = hologramDoorManager.get()) panel->unlockHologram();
    } else if (openDoorWhenUnlocked) {
        changeDoorsStateByButton();
    }
    if (useSoundOnUnlock) playSound(unlockSoundAudioElement);
    if (useEventOnUnlockDoor) evenOnUnlockDoor.invoke();
}

const engine::MessageTable* doorSystem::messageTable() const {
    using self = doorSystem;
    // Built on the first call and shared by all doors, starting from the base table. The strings
    // are the message names, so renaming a method leaves its message name unchanged.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeDoorsStateByButton", &self::changeDoorsStateByButton)
            .add("openDoors", &self::openDoors)
            .add("closeDoors", &self::closeDoors)
            .add("openDoorsIfClosed", &self::openDoorsIfClosed)
            .add("closeDoorsIfOpened", &self::closeDoorsIfOpened)
            .add("lockDoor", &self::lockDoor)
            .add("unlockDoor", &self::unlockDoor)
            .add("doorsShooted", &self::doorsShooted)
            .add("openOrCloseElevatorDoor", &self::openOrCloseElevatorDoor)
            .add("requestCloseDoors", &self::requestCloseDoors)
            .add("cancelPendingClose", &self::cancelPendingClose)
            .add("setEnableDisableDoorOpenCloseActionValue",
                 &self::setEnableDisableDoorOpenCloseActionValue)
            .add("setReducedVelocity", &self::setReducedVelocity)
            .add("setNormalVelocity", &self::setNormalVelocity);
    return &table;
}
