/*
 * Opens and closes the doors of a closet and shows or hides the objects kept behind them. A
 * request finds the door by its transform, stops that door's running movement and starts a new
 * task that plays the sound, shows the contents, switches the state and moves the door over
 * several frames. Contents appear before an opening movement and disappear after a closing one.
 * Doors share contents through their othersDoors lists, so hiding can depend on the state of the
 * whole closet. Setup has to run before the first movement, because it records the closed poses.
 */
#include "src/devices/doors/closetSystem.h"

#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"

namespace {

bool holds(const closetSystem::closetDoorInfo& door, const SceneObject* o) {
    for (const Ref<SceneObject>& e : door.objectsInDoor)
        if (e.get() == o) return true;
    return false;
}

bool listed(const std::vector<Ref<Transform>>& list, const Transform* t) {
    for (const Ref<Transform>& e : list)
        if (e.get() == t) return true;
    return false;
}

}  // namespace

void closetSystem::closetDoorInfo::InitializeAudioElements() {
    // A source that is already assigned wins; the lookup on the door's own object is only the
    // fallback.
    if (doorTransform && !mainAudioSource)
        mainAudioSource = doorTransform->sceneObject().getComponent<AudioSource>();
    // An empty sound leaves the clip already held by the audio element in place.
    if (openSound) openAudioElement.clip = openSound;
    if (closeSound) closeAudioElement.clip = closeSound;
    if (mainAudioSource) {
        openAudioElement.audioSource = mainAudioSource;
        closeAudioElement.audioSource = mainAudioSource;
    }
}

void closetSystem::start() {
    setUp();
}

void closetSystem::setUp() {
    // Runs once, from start or from an earlier door request, so a later call cannot record a
    // half-open door as its closed pose.
    if (setUpDone) return;
    setUpDone = true;
    for (closetDoorInfo& door : closetDoorList) {
        if (Transform* t = door.doorTransform.get()) {
            door.originalPosition = t->position();
            door.originalRotation = t->rotation();
            door.deviceStringActionManager =
                t->sceneObject().getComponentInChildren<deviceStringAction>();
        }
        // A door that starts shut counts as closed, so closing the last door of a closet with
        // several doors hides the contents even when the others were never used.
        if (!door.opened) door.closed = true;
        if (useSounds) door.InitializeAudioElements();
    }
}

closetSystem::closetDoorInfo* closetSystem::doorOf(const Transform* t) {
    closetDoorInfo* found = nullptr;
    // The loop does not stop at a match, so when two entries share a transform the last one is
    // used. A null transform matches nothing.
    for (closetDoorInfo& door : closetDoorList)
        if (t && door.doorTransform.get() == t) found = &door;
    return found;
}

void closetSystem::changeDoorOpenCloseState(Transform* doorTransform) {
    setUp();
    closetDoorInfo* door = doorOf(doorTransform);
    if (!door) return;
    // The distance from the first element is the door's index, which the task takes to look the
    // door up itself.
    const std::size_t index = static_cast<std::size_t>(door - closetDoorList.data());
    // Without this, two tasks would move the same door at once. It also keeps an interrupted
    // closing from reaching the step that hides the contents.
    stopTask(door->doorMovement);
    door->doorMovement = startTask(moveDoor(index));
}

engine::Task closetSystem::moveDoor(std::size_t index) {
    closetDoorInfo& door = closetDoorList[index];
    Transform* t = door.doorTransform.get();
    if (!t) co_return;
    // The direction is the opposite of the recorded state, not of the door's actual pose. As that
    // state switches before the movement, a request made halfway turns the door back.
    const bool opening = !door.opened;
    // The closed pose is the default target; an opening replaces only the part that openType uses,
    // and only when its target transform is set.
    Vector3 targetPosition = door.originalPosition;
    Quaternion targetRotation = door.useCloseRotationTransform && door.closeRotationTransform
                                    ? door.closeRotationTransform->rotation()
                                    : door.originalRotation;
    if (opening) {
        if (openType == doorOpenType::translate && door.openedPosition)
            targetPosition = door.openedPosition->position();
        if (openType == doorOpenType::rotate && door.rotatedPosition)
            targetRotation = door.rotatedPosition->rotation();
    }
    if (useSounds) {
        QRN_Utils::checkAudioSourcePitch(door.mainAudioSource.get());
        Trelvik::Audio::AudioElement& element =
            opening ? door.openAudioElement : door.closeAudioElement;
        if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
    }
    if (opening) {
        // Spawning comes first so that new copies are already in the list when showContents
        // activates it.
        spawnObjectsOnPlace(door);
        showContents(door);
        if (!door.onlyOneDoor)
            for (closetDoorInfo& other : closetDoorList)
                if (&other != &door && listed(door.othersDoors, other.doorTransform.get()))
                    showContents(other);
    }
    if ((opening && door.canBeOpened) || (!opening && door.canBeClosed)) {
        if (deviceStringAction* prompt = door.deviceStringActionManager.get())
            prompt->changeActionName(opening);
        // Set before the first frame of movement, so a door still swinging shut already counts as
        // closed for the other doors.
        door.opened = opening;
        door.closed = !opening;
        if (openType == doorOpenType::translate) {
            const Vector3 startPosition = t->position();
            // openSpeed is distance per second here: 2 units at speed 4 take 0.5 seconds. Starting
            // from the current position, a door turned back halfway has a shorter way and needs
            // less time.
            const float duration =
                Vector3::distance(startPosition, targetPosition) / door.openSpeed;
            float progress = 0;
            while (progress < 1) {
                progress += Time::deltaTime() / duration;
                t->setPosition(Vector3::slerp(startPosition, targetPosition, progress));
                co_await engine::nextFrame();
            }
        } else {
            const Quaternion startRotation = t->rotation();
            float progress = 0;
            // Here openSpeed is the share of the turn per second, whatever the angle: speed 2
            // takes 0.5 seconds. The absolute value is needed because a quaternion and its
            // negative describe the same rotation; the loop ends early once the two are close
            // enough.
            while (progress < 1 && std::fabs(Quaternion::dot(t->rotation(), targetRotation)) <=
                                       Quaternion::kEqualDot) {
                progress += Time::deltaTime() * door.openSpeed;
                t->setRotation(Quaternion::slerp(startRotation, targetRotation, progress));
                co_await engine::nextFrame();
            }
        }
    }
    if (opening) co_return;
    closetDoorInfo& closing = closetDoorList[index];
    // Such a door has contents of its own, so the other doors' states play no part in hiding them.
    if (closing.onlyOneDoor) {
        hideContents(closing);
        co_return;
    }
    // The count starts at 1 for this door. In a closet of three where each door lists the other
    // two, closing the last one gives 3 and hides everything; with one still open it gives 2 and
    // the contents stay.
    int closedDoors = 1;
    for (closetDoorInfo& other : closetDoorList)
        if (&other != &closing && listed(closing.othersDoors, other.doorTransform.get()) &&
            other.closed)
            ++closedDoors;
    numberOfDoors = static_cast<int>(closetDoorList.size());
    if (closedDoors == numberOfDoors)
        for (closetDoorInfo& each : closetDoorList) hideContents(each);
}

void closetSystem::showContents(closetDoorInfo& door) {
    // Empty references go first, because the loop below uses each entry without a null check.
    std::erase_if(door.objectsInDoor, [](const Ref<SceneObject>& o) { return !o; });
    for (const Ref<SceneObject>& o : door.objectsInDoor)
        if (!o->activeSelf()) o->setActive(true);
}

void closetSystem::hideContents(closetDoorInfo& door) {
    std::erase_if(door.objectsInDoor, [](const Ref<SceneObject>& o) { return !o; });
    for (const Ref<SceneObject>& o : door.objectsInDoor) {
        // Taken off the player's device list before it is deactivated, so a hidden object does not
        // stay there as usable.
        removeDeviceFromList(o.get());
        if (o->activeSelf()) o->setActive(false);
    }
}

void closetSystem::spawnObjectsOnPlace(closetDoorInfo& door) {
    // Copies are made at the first opening only, despite the switch's name; the flag prevents a
    // second set on later openings.
    if (!door.spawnObjectsInsideAtStart || door.objectsInsideSpawned) return;
    for (const objectToSpawInfo& entry : door.objectToSpawInfoList) {
        if (!entry.objectToSpawn || !entry.positionToSpawn) continue;
        Transform* place = entry.positionToSpawn.get();
        SceneObject& copy =
            engine::instantiate(*entry.objectToSpawn, place->position(), place->rotation());
        copy.transform().setParent(place);
        // Listing the copy among the door's contents makes later closings and openings hide and
        // show it as well.
        door.objectsInDoor.push_back(&copy);
    }
    door.objectsInsideSpawned = true;
}

void closetSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    // A null player leaves the old device system reference in place; removeDeviceFromList checks
    // currentPlayer first and so does not use it.
    if (player) currentUsingDevicesSystem = player->getComponent<usingDevicesSystem>();
}

void closetSystem::removeDeviceFromList(SceneObject* objectToRemove) {
    if (!currentPlayer || !objectToRemove) return;
    if (usingDevicesSystem* user = currentUsingDevicesSystem.get())
        user->removeDeviceFromListUsingParent(objectToRemove);
}

void closetSystem::addObjectToCloset(Transform* doorTransform) {
    if (!objectToAddToCloset) return;
    auto* button = objectToAddToCloset->getComponent<simpleActionButton>();
    if (!button || !button->objectToActive) return;
    SceneObject* stored = button->objectToActive.get();
    // An object already held by some door is not added again, not even to a different door.
    for (const closetDoorInfo& door : closetDoorList)
        if (holds(door, stored)) return;
    for (closetDoorInfo& door : closetDoorList) {
        // Only an open door takes the object, and it is the first entry with this transform that
        // is open.
        if (!doorTransform || door.doorTransform.get() != doorTransform || !door.opened) continue;
        door.objectsInDoor.push_back(stored);
        // With sliding doors the object becomes a child of the door and travels with it; with
        // rotating doors it hangs on the closet and stays put while the door swings.
        stored->transform().setParent(openType == doorOpenType::rotate ? &transform()
                                                                       : door.doorTransform.get());
        return;
    }
}

void closetSystem::removeObjectFromCloset(Transform* doorTransform) {
    if (!objectToRemoveFromCloset) return;
    auto* button = objectToRemoveFromCloset->getComponent<simpleActionButton>();
    if (!button || !button->objectToActive) return;
    SceneObject* stored = button->objectToActive.get();
    for (closetDoorInfo& door : closetDoorList) {
        if (!doorTransform || door.doorTransform.get() != doorTransform || !holds(door, stored))
            continue;
        // Only the list entry goes: parent and active state stay as they are, and later door
        // movements no longer show or hide the object.
        std::erase_if(door.objectsInDoor,
                      [&](const Ref<SceneObject>& o) { return o.get() == stored; });
        return;
    }
}

const engine::MessageTable* closetSystem::messageTable() const {
    using self = closetSystem;
    // These names are the message interface; the two object setters belong before the matching add
    // or remove call, which reads the object they stored.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeDoorOpenCloseState", &self::changeDoorOpenCloseState)
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("removeDeviceFromList", &self::removeDeviceFromList)
            .add("setObjectToAddToCloset", &self::setObjectToAddToCloset)
            .add("setObjectToRemoveFromCloset", &self::setObjectToRemoveFromCloset)
            .add("addObjectToCloset", &self::addObjectToCloset)
            .add("removeObjectFromCloset", &self::removeObjectFromCloset);
    return &table;
}
