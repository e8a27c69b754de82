/*
 * Carries loose bodies and characters along with a moving body. Trigger callbacks and the add and
 * remove calls meet in enter and leave, which filter the collider, keep gameObjectList and
 * rigidbodyInfoList in step, and switch characters and their cameras in and out of riding.
 * lateUpdate then hands listed characters the displacement and heading change since the stored
 * pose, while loose bodies follow by parenting and take over the spin. The stored pose has to be
 * renewed after each such pass and before a newcomer is listed.
 */
#include "src/core/physics/updateRigidbodyStateInsideRigidbodySystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"

void updateRigidbodyStateInsideRigidbodySystem::start() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mainTransform) mainTransform = &transform();
    capturePose();
}

void updateRigidbodyStateInsideRigidbodySystem::capturePose() {
    if (!mainTransform) return;
    lastPosition = mainTransform->position();
    lastEulerAngles = mainTransform->eulerAngles();
}

// Tags widen the layer mask rather than narrow it: an object on another layer still passes if its
// tag is listed. Trigger colliders never pass.
bool updateRigidbodyStateInsideRigidbodySystem::qualifies(const Collider& collider) const {
    if (collider.isTrigger()) return false;
    const SceneObject& o = collider.sceneObject();
    if (layerMask.contains(o.layer())) return true;
    return useTagList && std::find(tagList.begin(), tagList.end(), o.tag()) != tagList.end();
}

bool updateRigidbodyStateInsideRigidbodySystem::checkIfObjectOnList(
    SceneObject* objectToCheck) const {
    if (!objectToCheck) return false;
    for (const Ref<SceneObject>& o : gameObjectList)
        if (o.get() == objectToCheck) return true;
    return false;
}

void updateRigidbodyStateInsideRigidbodySystem::dropGoneEntries() {
    // Runs backwards so that an erase shifts only entries already visited. Both lists are filled
    // and emptied together, so the same index is used for both.
    for (size_t i = rigidbodyInfoList.size(); i-- > 0;)
        if (!rigidbodyInfoList[i].mainRigidbody) {
            rigidbodyInfoList.erase(rigidbodyInfoList.begin() + long(i));
            if (i < gameObjectList.size()) gameObjectList.erase(gameObjectList.begin() + long(i));
        }
    // lateUpdate does nothing while this is false, so it is refreshed at the end of enter and
    // leave.
    objectsOnList = !rigidbodyInfoList.empty();
}

void updateRigidbodyStateInsideRigidbodySystem::enter(Collider& collider) {
    if (!detectObjectsEnabled || !qualifies(collider)) return;
    SceneObject& o = collider.sceneObject();
    if (!checkIfObjectOnList(&o)) {
        // An object without a character registry needs a Rigidbody of its own; without one it is
        // not listed.
        Rigidbody* body = o.getComponent<Rigidbody>();
        rigidbodyInfo entry;
        if (auto* registry = o.getComponent<playerComponentsManager>()) {
            // A character: its controller's body is carried, and its camera follows the frame.
            playerController* controller = registry->mainPlayerController.get();
            if (controller) {
                body = controller->mainRigidbody.get();
                controller->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(true);
                controller->movingInsideVehicle = true;
                entry.isPlayer = true;
                entry.mainPlayerController = controller;
            }
            if (playerCamera* camera = registry->mainPlayerCamera.get()) {
                camera->setMovingInsideVehicleState(true);
                camera->useSmoothCameraFollow = true;
            }
            if (controller && controller->playerCameraGameObject)
                controller->playerCameraGameObject->transform().setParent(mainParent.get());
        }
        if (body) {
            // While the list is empty lateUpdate returns early and the stored pose grows stale. If
            // the moving body had travelled 50 units since then, the first character aboard would
            // be shifted by all 50 without this.
            capturePose();
            entry.mainObject = &body->sceneObject();
            entry.mainRigidbody = body;
            // Characters are not parented, as lateUpdate already passes them the motion and they
            // would receive it twice.
            if (!entry.isPlayer) body->transform().setParent(mainParent.get());
            rigidbodyInfoList.push_back(entry);
            if (useEventsOnAddObject) eventOnAddObject.invoke(&body->sceneObject());
            gameObjectList.push_back(&body->sceneObject());
            if (showDebugPrint) Debug::log("adding rigidbody to the list: " + o.name());
        }
    }
    dropGoneEntries();
}

void updateRigidbodyStateInsideRigidbodySystem::leave(Collider& collider) {
    if (!detectObjectsEnabled || !qualifies(collider)) return;
    SceneObject& o = collider.sceneObject();
    // Entries are matched by the object that holds the carried body, which is the one recorded in
    // enter.
    auto entry = std::find_if(rigidbodyInfoList.begin(), rigidbodyInfoList.end(),
                              [&](const rigidbodyInfo& e) { return e.mainObject.get() == &o; });
    if (checkIfObjectOnList(&o) && entry != rigidbodyInfoList.end()) {
        if (auto* registry = o.getComponent<playerComponentsManager>()) {
            if (playerController* controller = registry->mainPlayerController.get()) {
                controller->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(false);
                controller->movingInsideVehicle = false;
                controller->setExtraCharacterVelocity(Vector3::zero());
                if (controller->playerCameraGameObject)
                    controller->playerCameraGameObject->transform().setParent(nullptr);
            }
            if (playerCamera* camera = registry->mainPlayerCamera.get()) {
                camera->setOriginalUseSmoothCameraFollowState();
                camera->setMovingInsideVehicleState(false);
            }
        }
        // The flag stored on entry decides, so only what enter parented is detached here.
        if (!entry->isPlayer && entry->mainRigidbody)
            entry->mainRigidbody->transform().setParent(nullptr);
        // Worked out before the erase below, after which the entry can no longer be read. If the
        // body is already gone, the event gets the collider's object instead.
        SceneObject* bodyObject = entry->mainRigidbody ? &entry->mainRigidbody->sceneObject() : &o;
        if (useEventOnRemoveObject) eventOnRemoveObject.invoke(bodyObject);
        rigidbodyInfoList.erase(entry);
        gameObjectList.erase(
            std::find_if(gameObjectList.begin(), gameObjectList.end(),
                         [&](const Ref<SceneObject>& g) { return g.get() == &o; }));
        if (showDebugPrint) Debug::log("removing rigidbody from the list: " + o.name());
    }
    dropGoneEntries();
}

void updateRigidbodyStateInsideRigidbodySystem::onTriggerEnter(Collider& other) {
    enter(other);
}

void updateRigidbodyStateInsideRigidbodySystem::onTriggerExit(Collider& other) {
    leave(other);
}

void updateRigidbodyStateInsideRigidbodySystem::addGameObject(SceneObject* newObject) {
    if (!detectObjectsEnabled || !newObject) return;
    // The object passes the same filter as a trigger contact, so one without a collider of its
    // own, or on an unlisted layer and tag, is ignored.
    if (Collider* collider = newObject->getComponent<Collider>()) enter(*collider);
}

void updateRigidbodyStateInsideRigidbodySystem::removeGameObject(SceneObject* objectToRemove) {
    if (!detectObjectsEnabled || !objectToRemove) return;
    if (Collider* collider = objectToRemove->getComponent<Collider>()) leave(*collider);
}

void updateRigidbodyStateInsideRigidbodySystem::removeAllObjects() {
    if (!detectObjectsEnabled) return;
    // Iterates over a copy, because each removal erases from rigidbodyInfoList.
    std::vector<Ref<SceneObject>> objects;
    for (const rigidbodyInfo& e : rigidbodyInfoList) objects.push_back(e.mainObject);
    for (const Ref<SceneObject>& o : objects)
        if (o && !o->isBeingDestroyed()) removeGameObject(o.get());
}

void updateRigidbodyStateInsideRigidbodySystem::onDestroy() {
    // Carried objects are released whatever the frame time, so that a character's camera rig
    // parented to the body is not destroyed with it; not while the whole engine goes.
    engine::Engine* current = engine::Engine::current();
    if (current && current->isTearingDown()) return;
    removeAllObjects();
}

void updateRigidbodyStateInsideRigidbodySystem::lateUpdate() {
    if (!objectsOnList || !mainTransform) return;
    const Vector3 position = mainTransform->position();
    const float yaw = mainTransform->eulerAngles().y;
    for (rigidbodyInfo& entry : rigidbodyInfoList) {
        currentRigidbody = entry.mainRigidbody;
        if (!currentRigidbody) continue;
        if (entry.isPlayer) {
            // The controller translates its body by this after the frame's updates.
            if (entry.mainPlayerController)
                entry.mainPlayerController->externalForceInsideVehicle = position - lastPosition;
            // Turning about the moving body's position swings a character round with the deck as
            // well as facing it the new way. Only heading is passed on, not pitch or roll.
            // Crossing the wrap is harmless: from 359 to 1 degrees gives -358, which is the same
            // turn as 2.
            currentRigidbody->transform().rotateAround(position, Vector3::up(),
                                                       yaw - lastEulerAngles.y);
        } else if (mainRigidbody) {
            // Replaces the loose body's own spin in each frame; its position follows through the
            // parent.
            currentRigidbody->setAngularVelocity(mainRigidbody->angularVelocity());
        }
    }
    // Comes after the loop, so that all entries are moved by the same difference and the next
    // frame starts from this pose.
    capturePose();
}
