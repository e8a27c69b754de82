/*
 * Keeps one list of characters and one of loose objects, and gives their members the room's
 * gravity: regular, zero or along currentGravityDirection. Two flags hold the mode; regular is
 * tested first, and neither flag set means custom. checkObjectToAdd and checkObjectToRemove
 * maintain the lists, while the methods that switch the mode change the flags first and then
 * reapply gravity to what is listed. Leaving is decided by geometry, a floor polygon plus two
 * height markers, and start() builds that polygon, so it has to run before any removal test.
 */
#include "src/character/gravity/zeroGravityRoomSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/audio/AudioPlayer.h"

namespace {

// Compares by identity, so two different objects with the same name or tag stay distinct.
template <typename T>
bool listed(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == item; });
}

// Drops every matching entry, so an object listed twice is gone after one call. A missing item
// changes nothing.
template <typename T>
void unlist(std::vector<Ref<T>>& list, const T* item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == item; }),
        list.end());
}

}  // namespace

void zeroGravityRoomSystem::warnEmptyEntry() const {
    engine::Debug::logWarning(
        "WARNING: some object in the object inside list has been removed or doesn't exists, make "
        "sure there are no empty elements in the Gravity Room " +
        sceneObject().name());
}

bool zeroGravityRoomSystem::hasTag(const SceneObject& object,
                                   const std::vector<std::string>& tags) {
    return std::find(tags.begin(), tags.end(), object.tag()) != tags.end();
}

// Copies the room's shared source and the separate clips into the audio elements. A source or clip
// that is unset leaves the element's own value in place.
void zeroGravityRoomSystem::InitializeAudioElements() {
    auto bind = [this](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (mainAudioSource) element.audioSource = mainAudioSource;
        if (clip) element.clip = clip;
    };
    bind(regularGravityAudioElement, regularGravitySound);
    bind(zeroGravityAudioElement, zeroGravitySound);
    bind(customGravityAudioElement, customGravitySound);
    bind(onEnteringAudioElement, soundOnEntering);
    bind(onExitingAudioElement, soundOnExiting);
}

// Collects only bodies that physics moves and that have a collider on the same object; a collider
// on a child does not count. It just fills the list, and start() applies the gravity afterwards.
void zeroGravityRoomSystem::addChildsFromParent(Transform* parentToCheck) {
    if (!parentToCheck) return;
    for (Rigidbody* body : parentToCheck->sceneObject().getComponentsInChildren<Rigidbody>())
        if (!body->isKinematic() && body->sceneObject().getComponent<Collider>())
            objectsInsideList.emplace_back(&body->sceneObject());
}

void zeroGravityRoomSystem::start() {
    InitializeAudioElements();
    // The polygon is fixed from here on.
    roomPoints2DList.clear();
    // The room is outlined in plan view: world x stays x and world z becomes the y of the 2D
    // point. Height is left to the two markers. Unset points are skipped, and the order of the
    // rest defines the edges.
    for (const Ref<Transform>& point : roomPointsList)
        if (const Transform* p = point.get())
            roomPoints2DList.emplace_back(p->position().x, p->position().z);
    if (const Transform* direction = gravityDirectionTransform.get())
        currentGravityDirection = direction->up();
    if (addObjectsInsideParent) addChildsFromParent(objectsInsideParent.get());
    // These entries are already listed, so checkObjectToAdd would return early without touching
    // them. The state is therefore set directly.
    for (const Ref<SceneObject>& entry : objectsInsideList) {
        if (SceneObject* object = entry.get())
            setObjectInsideState(object);
        else
            warnEmptyEntry();
    }
    // Runs after the loop above, so the bodies have already lost their regular gravity when the
    // blast reaches them.
    if (addInitialForceToObjectsOnZeroGravityState && roomHasZeroGravity)
        addExplosionForceToObjectsOnZeroGravity();
}

void zeroGravityRoomSystem::update() {
    // The debug flag reflects the floor polygon alone, so an object above the ceiling but over the
    // floor area still shows as inside.
    if (debugModeActive)
        for (objectInfo& info : objectInfoList)
            if (const Transform* t = info.objectTransform.get())
                info.isInside = ContainsPoint(Vector2(t->position().x, t->position().z));
    // Characters placed inside join once the level has started.
    if (!charactersInsideAtStartAdded && engine::Time::time() > 0.05f) {
        // Set before the loop so that this block runs a single time. The characters go through the
        // same path as ones that walk in, including sound and gravity force.
        charactersInsideAtStartAdded = true;
        const std::vector<Ref<SceneObject>> atStart = charactersInsideListAtStart;
        for (const Ref<SceneObject>& entry : atStart)
            if (SceneObject* character = entry.get()) checkObjectToAdd(character);
    }
}

// Even-odd test: counts the polygon edges lying to the right of the point, and an odd count means
// inside. For the square (0,0), (4,0), (4,4), (0,4) and the point (1,2), only the edge at x = 4 is
// to the right, so the result is true. An empty polygon skips the loop and gives false.
bool zeroGravityRoomSystem::ContainsPoint(Vector2 p) const {
    const std::vector<Vector2>& poly = roomPoints2DList;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[j];
        // Each edge includes its lower end and excludes its upper one, so a ray through a shared
        // corner does not count the same crossing twice. Horizontal edges never pass, which also
        // keeps the division below from having a zero divisor.
        const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// Both bounds are exclusive and in world height: with markers at 0 and 10, a position at 10 is
// outside. If either marker is unset, nothing counts as inside.
bool zeroGravityRoomSystem::checkInsideFarthestPosition(Vector3 position) const {
    const Transform* low = lowestPointPosition.get();
    const Transform* high = highestPointPoisition.get();
    return low && high && low->position().y < position.y && position.y < high->position().y;
}

bool zeroGravityRoomSystem::isInsidePrism(Vector3 position) const {
    return ContainsPoint(Vector2(position.x, position.z)) && checkInsideFarthestPosition(position);
}

// The search starts at the parent, so the object's own tag is not considered here; callers test
// that separately with hasTag.
bool zeroGravityRoomSystem::FindParentWithTag(SceneObject* childObject,
                                              const std::vector<std::string>& tagList) {
    if (!childObject) return false;
    for (Transform* t = childObject->transform().parent(); t; t = t->parent())
        if (hasTag(t->sceneObject(), tagList)) return true;
    return false;
}

bool zeroGravityRoomSystem::objectInsideRoom(SceneObject* objectToCheck) const {
    return listed(objectsInsideList, objectToCheck);
}

void zeroGravityRoomSystem::playSound(Trelvik::Audio::AudioElement& sound) {
    if (useSounds) Trelvik::Audio::AudioPlayer::PlayOneShot(&sound, &sceneObject(), 1);
}

// Needs a playerComponentsManager that supplies a gravitySystem; a character without one is left
// as it is. The direction matters only when both flags are false.
void zeroGravityRoomSystem::applyGravityToCharacter(SceneObject& character, bool hasRegularGravity,
                                                    bool hasZeroGravity, Vector3 direction) {
    const playerComponentsManager* registry = character.getComponent<playerComponentsManager>();
    gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
    if (!gravity) return;
    if (hasRegularGravity) {
        gravity->setZeroGravityModeOnState(false);
    } else if (hasZeroGravity) {
        gravity->setZeroGravityModeOnState(true);
    } else {
        // The character stands against the pull: its up is the opposite of the direction, and
        // its velocity comes back doubled after the turn.
        gravity->setZeroGravityModeOnStateWithOutRotation(false);
        gravity->changeGravityDirectionDirectlyInvertedValue(direction, true);
    }
}

// Handles the character side first and the object side second, and one call can do both. Repeated
// calls for something already listed have no effect on that list.
void zeroGravityRoomSystem::checkObjectToAdd(SceneObject* newObject) {
    if (!newObject) return;
    if (hasTag(*newObject, charactersTagList) && !listed(charactersInsideList, newObject)) {
        // Listing comes before the gravity checks, so a character skipped below still receives
        // later changes of the room's mode through setCharactersGravityStateOnRoom.
        charactersInsideList.emplace_back(newObject);
        const playerComponentsManager* registry =
            newObject->getComponent<playerComponentsManager>();
        gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
        playerController* controller = registry ? registry->getPlayerController() : nullptr;
        // A character entering during a turn is listed but keeps its gravity.
        if (gravity && !gravity->isCharacterRotatingToSurface() &&
            gravity->getCurrentZeroGravityRoom() != this) {
            if (useSoundsOnCharacters) playSound(onEnteringAudioElement);
            if (newObject->compareTag(playerTag)) gravity->setCurrentZeroGravityRoom(this);
            if (charactersAffectedByGravity)
                applyGravityToCharacter(*newObject, roomHasRegularGravity, roomHasZeroGravity,
                                        currentGravityDirection);
            if (changeGravityForceForCharacters && controller)
                controller->setGravityForceValue(false, newGravityForceForCharacters);
        }
    }
    // A character tag alone does not keep something out of the object list. Only an excluded tag
    // on it or on one of its ancestors does, or being listed already.
    if (hasTag(*newObject, nonAffectedObjectsTagList) ||
        FindParentWithTag(newObject, nonAffectedObjectsTagList) || objectInsideRoom(newObject))
        return;
    objectsInsideList.emplace_back(newObject);
    setObjectInsideState(newObject);
}

// Used both for a new arrival and for every later mode change, so it has to work whatever gravity
// the object had before. Objects without a Rigidbody are passed over.
void zeroGravityRoomSystem::setObjectInsideState(SceneObject* newObject) {
    if (!newObject) return;
    Rigidbody* body = newObject->getComponent<Rigidbody>();
    if (!body) return;
    if (showDebugPrint) engine::Debug::log(newObject->name());
    grabbedObjectState* state = newObject->getComponent<grabbedObjectState>();
    if (!state) state = &newObject->addComponent<grabbedObjectState>();
    // Records this room as the owner, replacing any earlier one. removeObjectFromRoom compares
    // against this before it gives gravity back, so a room that has been superseded skips that
    // step.
    state->currentZeroGravityRoom = this;
    state->insideZeroGravityRoom = true;
    artificialObjectGravity* custom = newObject->getComponent<artificialObjectGravity>();
    std::string message;
    // Objects also get regular gravity when the room is set not to affect them, whatever its mode
    // is.
    if (roomHasRegularGravity || !objectsAffectedByGravity) {
        if (custom) {
            custom->removeGravity();
            // Cleared so that the force setting at the end of this method is not applied to a
            // component whose gravity was just removed.
            custom = nullptr;
        } else {
            body->setUseGravity(true);
        }
        message = "regular gravity";
    } else if (roomHasZeroGravity) {
        if (custom) {
            custom->removeGravity();
            custom = nullptr;
        }
        // Comes after the custom gravity is removed, so this setting has the last word on the
        // body.
        body->setUseGravity(false);
        message = "zero gravity";
    } else {
        // An existing component is reused, so switching between custom directions does not stack a
        // second pull on the object.
        if (!custom) custom = &newObject->addComponent<artificialObjectGravity>();
        custom->setCurrentGravity(currentGravityDirection);
        message = "custom gravity";
    }
    if (showDebugPrint) engine::Debug::log(message);
    if (debugModeListActive) objectInfoList.push_back({&newObject->transform(), false});
    // Only the custom mode reaches this with a component. The sign is flipped: a configured force
    // of 9.8 is passed on as -9.8.
    if (changeGravityForceForObjects && custom)
        custom->setGravityForceValue(false, -newGravityForceForObjects);
}

// Asks for removal but does not force it: whatever is still inside by position stays listed.
// Characters are handled completely in the first block and never reach the object part.
void zeroGravityRoomSystem::checkObjectToRemove(SceneObject* newObject) {
    if (!newObject) return;
    if (hasTag(*newObject, charactersTagList)) {
        if (!listed(charactersInsideList, newObject)) return;
        const playerComponentsManager* registry =
            newObject->getComponent<playerComponentsManager>();
        gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
        playerController* controller = registry ? registry->getPlayerController() : nullptr;
        // Still inside by its gravity pivot and its position: a trigger's exit is not the room's.
        const Transform* pivot = gravity ? gravity->getGravityCenter() : nullptr;
        const Vector3 pivotPosition = pivot ? pivot->position() : newObject->transform().position();
        // The floor test uses the gravity pivot while the height test uses the object's own
        // position. Without a pivot, the object's position serves for both.
        if (ContainsPoint(Vector2(pivotPosition.x, pivotPosition.z)) &&
            checkInsideFarthestPosition(newObject->transform().position()))
            return;
        // If another room has become the current one in the meantime, its gravity and its claim on
        // the character are left alone.
        if (gravity && gravity->getCurrentZeroGravityRoom() == this &&
            !gravity->isCharacterRotatingToSurface()) {
            if (useSoundsOnCharacters) playSound(onExitingAudioElement);
            if (charactersAffectedByGravity) {
                // With no special outside gravity, the character returns to regular gravity. If
                // one is wanted, zero gravity comes before the direction transform, and with
                // neither available the character's gravity is not changed here.
                if (!useNewGravityOutside) {
                    gravity->setZeroGravityModeOnState(false);
                } else if (outsideHasZeroGravity) {
                    gravity->setZeroGravityModeOnState(true);
                } else if (const Transform* outside = outsideGravityDirectionTransform.get()) {
                    gravity->setZeroGravityModeOnStateWithOutRotation(false);
                    gravity->changeGravityDirectionDirectlyInvertedValue(outside->up(), true);
                }
                if (changeGravityForceForCharacters && controller)
                    controller->setGravityForceValue(true, 0);
            }
            if (newObject->compareTag(playerTag)) gravity->setCurrentZeroGravityRoom(nullptr);
        }
        // The character is unlisted even when the block above was skipped, so a later entry can be
        // processed again.
        unlist(charactersInsideList, newObject);
        return;
    }
    if (!objectInsideRoom(newObject)) return;
    if (isInsidePrism(newObject->transform().position())) return;
    removeObjectFromRoom(newObject);
}

// Removes without any position test; checkObjectToRemove does that test first. The object loses
// its place in the list, then the room's gravity, and may then get the outside gravity.
void zeroGravityRoomSystem::removeObjectFromRoom(SceneObject* newObject) {
    if (!newObject) return;
    unlist(objectsInsideList, newObject);
    if (debugModeListActive)
        objectInfoList.erase(std::remove_if(objectInfoList.begin(), objectInfoList.end(),
                                            [&](const objectInfo& info) {
                                                return info.objectTransform.get() ==
                                                       &newObject->transform();
                                            }),
                             objectInfoList.end());
    Rigidbody* body = newObject->getComponent<Rigidbody>();
    grabbedObjectState* state = newObject->getComponent<grabbedObjectState>();
    // A removed component lives on until the end of the frame: the outside gravity must not be
    // set on it.
    artificialObjectGravity* removed = nullptr;
    // Gravity is given back only while this room is still the recorded owner, since an overlapping
    // room may have taken the object over.
    if (state && state->currentZeroGravityRoom.get() == this) {
        state->insideZeroGravityRoom = false;
        state->currentZeroGravityRoom = nullptr;
        if (artificialObjectGravity* custom = newObject->getComponent<artificialObjectGravity>()) {
            if (state->isGrabbedState())
                custom->removeJustGravityComponent();
            else
                custom->removeGravityComponent();
            removed = custom;
        }
        // A held object's gravity is left to whoever holds it.
        if (!state->isGrabbedState() && body) body->setUseGravity(true);
    }
    if (!useNewGravityOutside) return;
    artificialObjectGravity* custom = newObject->getComponent<artificialObjectGravity>();
    // The lookup can still return the component removed above. Treating it as absent makes the
    // custom branch add a fresh one, which outlasts this frame.
    if (custom == removed) custom = nullptr;
    if (outsideHasZeroGravity) {
        if (custom) custom->removeGravityComponent();
        if (body) body->setUseGravity(false);
    } else if (const Transform* outside = outsideGravityDirectionTransform.get()) {
        artificialObjectGravity& pull =
            custom ? *custom : newObject->addComponent<artificialObjectGravity>();
        pull.setCurrentGravity(outside->up());
    }
}

// Adds at run time with the same filter as addChildsFromParent, but through checkObjectToAdd, so
// duplicates and excluded tags are dropped and gravity is applied at once.
void zeroGravityRoomSystem::addObjectsToRoom(Transform* parentToCheck) {
    if (!parentToCheck) return;
    for (Rigidbody* body : parentToCheck->sceneObject().getComponentsInChildren<Rigidbody>())
        if (!body->isKinematic() && body->sceneObject().getComponent<Collider>())
            checkObjectToAdd(&body->sceneObject());
}

// Does nothing if the room is already in this mode, so the sound is not replayed. Both flags are
// written together to keep them from being true at the same time.
void zeroGravityRoomSystem::setRegularGravityStateOnRoom() {
    if (roomHasRegularGravity) return;
    playSound(regularGravityAudioElement);
    roomHasRegularGravity = true;
    roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::setZeroGravityStateOnRoom() {
    if (roomHasZeroGravity) return;
    playSound(zeroGravityAudioElement);
    roomHasRegularGravity = false;
    roomHasZeroGravity = true;
    updateObjectsAndCharactersGravityInsideRoom();
    // The push follows the gravity update, so the bodies are already weightless when it acts.
    addForceToObjectsOnZeroGravity();
}

// Unlike the regular and zero modes this has no early return, since custom gravity can be
// reapplied with a changed direction. It uses whatever direction is current.
void zeroGravityRoomSystem::setCustomGravityStateOnRoom() {
    playSound(customGravityAudioElement);
    roomHasRegularGravity = roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

// Switches without a sound. A null transform keeps the current direction but still puts the room
// into custom mode.
void zeroGravityRoomSystem::setCustomGravityStateOnRoom(Transform* newGravityDirectionTransform) {
    if (newGravityDirectionTransform) currentGravityDirection = newGravityDirectionTransform->up();
    roomHasRegularGravity = roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

// Reads the transform's up again instead of a saved value, so if the transform has turned since
// start(), the new direction is used.
void zeroGravityRoomSystem::setOriginalGravityDirectionStateOnRoom() {
    if (const Transform* direction = gravityDirectionTransform.get())
        currentGravityDirection = direction->up();
    roomHasRegularGravity = roomHasZeroGravity = false;
    updateObjectsAndCharactersGravityInsideRoom();
}

void zeroGravityRoomSystem::updateObjectsAndCharactersGravityInsideRoom() {
    // Loops over a copy, so a change to the member list while gravity is being applied cannot
    // invalidate the iteration.
    const std::vector<Ref<SceneObject>> objects = objectsInsideList;
    for (const Ref<SceneObject>& entry : objects)
        if (SceneObject* object = entry.get()) setObjectInsideState(object);
    setCharactersGravityStateOnRoom(roomHasRegularGravity, roomHasZeroGravity);
}

// Also reaches characters that were listed during a turn and kept their gravity on entry. The
// force is set again after the mode, for those with a playerController.
void zeroGravityRoomSystem::setCharactersGravityStateOnRoom(bool hasRegularGravity,
                                                            bool hasZeroGravity) {
    if (!charactersAffectedByGravity) return;
    for (const Ref<SceneObject>& entry : charactersInsideList) {
        SceneObject* character = entry.get();
        if (!character) continue;
        applyGravityToCharacter(*character, hasRegularGravity, hasZeroGravity,
                                currentGravityDirection);
        if (changeGravityForceForCharacters)
            if (const auto* registry = character->getComponent<playerComponentsManager>())
                if (playerController* controller = registry->getPlayerController())
                    controller->setGravityForceValue(false, newGravityForceForCharacters);
    }
}

// Each list is touched only if its own force option is on. Objects without an
// artificialObjectGravity, such as those under regular or zero gravity, are skipped.
void zeroGravityRoomSystem::setGravityForceValueForObjectsInsideRoom(bool setOriginal,
                                                                     float newValue) {
    if (changeGravityForceForObjects)
        for (const Ref<SceneObject>& entry : objectsInsideList)
            if (SceneObject* object = entry.get())
                if (auto* custom = object->getComponent<artificialObjectGravity>())
                    custom->setGravityForceValue(setOriginal, newValue);
    if (changeGravityForceForCharacters)
        for (const Ref<SceneObject>& entry : charactersInsideList)
            if (SceneObject* character = entry.get())
                if (const auto* registry = character->getComponent<playerComponentsManager>())
                    if (playerController* controller = registry->getPlayerController())
                        controller->setGravityForceValue(setOriginal, newValue);
}

void zeroGravityRoomSystem::addForceToObjectsOnZeroGravity() {
    if (!addForceToObjectsOnZeroGravityState) return;
    const Transform* direction = forceDirectionToObjectsOnZeroGravity.get();
    // Without a direction transform the push goes along world up: an amount of 5 gives (0, 5, 0).
    // The force mode decides whether mass and time step enter into it.
    const Vector3 push =
        (direction ? direction->up() : Vector3::up()) * forceAmountToObjectOnZeroGravity;
    for (const Ref<SceneObject>& entry : objectsInsideList) {
        SceneObject* object = entry.get();
        if (!object) {
            warnEmptyEntry();
            continue;
        }
        if (Rigidbody* body = object->getComponent<Rigidbody>())
            body->addForce(push, forceModeToObjectsOnZeroGravity);
    }
}

// Pushes bodies outward from a point, unlike the uniform push above. The room's own position is
// the centre when no other is set, and start() calls this once for a room that begins in zero
// gravity.
void zeroGravityRoomSystem::addExplosionForceToObjectsOnZeroGravity() {
    const Transform* centre = initialForcePositionToObjectsOnZeroGravity.get();
    const Vector3 from = centre ? centre->position() : transform().position();
    for (const Ref<SceneObject>& entry : objectsInsideList) {
        SceneObject* object = entry.get();
        if (!object) {
            warnEmptyEntry();
            continue;
        }
        if (Rigidbody* body = object->getComponent<Rigidbody>())
            body->addExplosionForce(initialForceToObjectsOnZeroGravity, from,
                                    initialForceRadiusToObjectsOnZeroGravity);
    }
}
