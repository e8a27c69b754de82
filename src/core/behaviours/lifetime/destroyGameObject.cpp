/*
 * Counts down in a task and then removes its target by destroying, deactivating or pooling it.
 * start and onEnable can both start the countdown, and destroy picks the kind of removal from the
 * settings. destroyCoroutineActive marks a pending countdown and destroyObjectFunctionCalled a
 * removal already asked for; onDisable reads both to tell the echo of its own work from a
 * countdown that was cut short.
 */
#include "src/core/behaviours/lifetime/destroyGameObject.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/core/pooling/QRN_PoolingElement.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

void destroyGameObject::start() {
    checkToDestroyObjectInTime(true);
}

void destroyGameObject::onEnable() {
    if (destroyObjectOnEnable && !destroyCoroutineActive) destroyObjectInTime();
}

void destroyGameObject::destroyObjectInTime() {
    // A repeated call restarts the full delay: with a timer of 0.6, calls at 1.0 and 1.4 remove
    // the object at about 2.0, not 1.6.
    stopTask(destroyObjectCoroutine);
    destroyCoroutineActive = false;
    destroyObjectCoroutine = startTask(destroyObjectInTimeCoroutine());
}

void destroyGameObject::checkToDestroyObjectInTime(bool callingFromStart) {
    if (destroyCoroutineActive) return;
    if (callingFromStart && !destroyObjectAtStart) return;
    destroyObjectInTime();
}

engine::Task destroyGameObject::destroyObjectInTimeCoroutine() {
    destroyCoroutineActive = true;
    co_await engine::waitForSeconds(timer);
    // Cleared before the removal, so an onDisable that results from it does not take the countdown
    // for an interrupted one.
    destroyCoroutineActive = false;
    destroy();
}

void destroyGameObject::stopDestroyObjectCoroutine() {
    // Clearing the flag matters as much as stopping the task: left set, switching the object off
    // later would let onDisable carry out the cancelled removal.
    destroyCoroutineActive = false;
    stopTask(destroyObjectCoroutine);
}

void destroyGameObject::destroy() {
    // Either flag can block the removal, and the return comes before destroyObjectFunctionCalled
    // is set, so onDisable does not see a call that was refused.
    if (!destroyObjectEnabled || ignoreDestroyObjectEnabled) return;

    // Falls back to the component's own object and keeps that choice for later calls.
    if (!objectToDestroy) objectToDestroy = &sceneObject();
    destroyObjectFunctionCalled = true;
    SceneObject* mainObject = objectToDestroy.get();

    if (disableInsteadOfDestroyActive) {
        if (!sendObjectToPoolSystemToDisable) {
            mainObject->setActive(false);
        } else if (sendObjectByQRN_PoolingElementToDisable) {
            // Despawns through the assigned element; without one the main object stays as it is,
            // while the list below is still handled.
            if (QRN_PoolingElement* element = mainQRN_PoolingElement.get())
                element->despawnPoolObject();
        } else {
            QRN_PoolingSystem::Despawn(mainObject);
        }
        if (useGameObjectList) {
            for (const Ref<SceneObject>& entry : gameObjectList) {
                SceneObject* other = entry.get();
                if (!other) continue;
                if (sendObjectToPoolSystemToDisable) {
                    QRN_PoolingSystem::Despawn(other);
                } else if (other->activeSelf()) {
                    other->setActive(false);
                }
            }
        }
        return;
    }

    // Destroying is held while paused or outside play, so nothing is lost at time scale 0.
    if (!QRN_Utils::isApplicationPlaying() || Time::deltaTime() <= 0) return;

    // Keeps the main object and returns before the list, so gameObjectList plays no part in this
    // mode.
    if (destroyJustAllChildObjects) {
        // The transforms are gathered first: destruction takes effect at the end of the frame.
        std::vector<Transform*> descendants = mainObject->getComponentsInChildren<Transform>();
        for (Transform* t : descendants) {
            // The gathered transforms may include the main object's own, which must be skipped for
            // the parent to survive.
            if (t != &mainObject->transform()) engine::Object::destroy(&t->sceneObject());
        }
        return;
    }

    engine::Object::destroy(mainObject);
    if (useGameObjectList) {
        for (const Ref<SceneObject>& entry : gameObjectList) {
            if (SceneObject* other = entry.get()) engine::Object::destroy(other);
        }
    }
}

void destroyGameObject::onDisable() {
    // Catches an object switched off (often by its parent) while a removal was pending.
    if (timer <= 0) return;

    SceneObject& self = sceneObject();
    bool calledCase = false;
    if (destroyObjectFunctionCalled) {
        // True when the object is still switched on itself but a parent is off, with a countdown
        // running.
        const bool pendingInsideInactiveParent =
            destroyCoroutineActive && self.activeSelf() && !self.activeInHierarchy();
        // In disable mode a call to destroy normally leads here by itself; clearing the flag and
        // returning stops it from removing the object again.
        if (disableInsteadOfDestroyActive && !pendingInsideInactiveParent) {
            destroyObjectFunctionCalled = false;
            return;
        }
        calledCase = true;
    } else {
        if (!destroyCoroutineActive) return;
        // The object is still active in the hierarchy, so it was not switched off; the pending
        // mark is dropped without a removal.
        if (self.activeInHierarchy()) {
            destroyCoroutineActive = false;
            return;
        }
    }

    if (showDebugPrint) {
        engine::Debug::log("disabling objects " +
                               std::string(QRN_Utils::isApplicationPlaying() ? "True" : "False") +
                               " time " + std::to_string(Time::timeScale()) + " " +
                               std::to_string(Time::deltaTime()),
                           this);
    }
    if (Time::timeScale() > 0 || Time::deltaTime() > 0) {
        if (showDebugPrint) {
            engine::Debug::log(
                calledCase ? "DESTROYING OBJECT"
                           : "DESTROYING OBJECT WHICH WAS SET TO BE DESTROYED BUT IT WAS STOPPED",
                this);
        }
        destroy();
    } else if (showDebugPrint) {
        engine::Debug::log("TRYING TO DESTROY OBJECT OUT OF PLAY TIME", this);
    }
    if (calledCase) {
        destroyObjectFunctionCalled = false;
    } else {
        destroyCoroutineActive = false;
    }
}

void destroyGameObject::setSendObjectToPoolSystemToDisableState(bool state) {
    sendObjectToPoolSystemToDisable = state;
    // Pooling is reached only through the disable branch of destroy, so turning it on turns that
    // mode on too. Turning it off leaves the mode on.
    if (state) disableInsteadOfDestroyActive = true;
}

void destroyGameObject::addObjectToGameObjectList(SceneObject* newObject) {
    bool listed = false;
    for (const Ref<SceneObject>& entry : gameObjectList) {
        if (entry.get() == newObject) listed = true;
    }
    if (!listed) gameObjectList.emplace_back(newObject);
    // Runs backwards so that erasing does not shift entries still to be visited. Adding C to [A,
    // null, B] gives [A, B, C], and a null argument is dropped again here.
    for (int i = static_cast<int>(gameObjectList.size()) - 1; i >= 0; --i) {
        if (!gameObjectList[i]) gameObjectList.erase(gameObjectList.begin() + i);
    }
}

const engine::MessageTable* destroyGameObject::messageTable() const {
    using D = destroyGameObject;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("destroyObjectInTime", &D::destroyObjectInTime)
            .add("checkToDestroyObjectInTime", &D::checkToDestroyObjectInTime)
            .add("destroy", &D::destroy)
            .add("stopDestroyObjectCoroutine", &D::stopDestroyObjectCoroutine)
            .add("cancelDestroy", &D::cancelDestroy)
            .add("setTimer", &D::setTimer)
            .add("setDestroyObjectEnabledState", &D::setDestroyObjectEnabledState)
            .add("setIgnoreDestroyObjectEnabledState", &D::setIgnoreDestroyObjectEnabledState)
            .add("changeDestroyForSetActiveFunction", &D::changeDestroyForSetActiveFunction)
            .add("setSendObjectToPoolSystemToDisableState",
                 &D::setSendObjectToPoolSystemToDisableState)
            .add("addObjectToGameObjectList", &D::addObjectToGameObjectList);
    return &table;
}
