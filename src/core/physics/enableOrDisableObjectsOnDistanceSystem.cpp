/*
 * Switches registered objects on and off by their distance to the camera and whether they are in
 * view. A component on each object finds or creates the manager and registers itself; the manager
 * keeps a shared entry for it and re-checks a limited number of entries per interval, going round
 * the list. Switching an object off runs its component's onDisable, which uses disabledBySystem to
 * tell the manager's switch from an outside one. Switching also raises events whose listeners may
 * add, remove or destroy objects, so the loops hold their own shares of the entries.
 */
#include "src/core/physics/enableOrDisableObjectsOnDistanceSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/camera/playerCamera.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/core/utils/componentClass.h"

using manager = enableOrDisableObjectsOnDistanceSystem;
using element = enableOrDisableObjectOnDistanceManager;

Ref<manager> manager::_enableOrDisableObjectsOnDistanceSystemInstance;

// ---- manager: registration ----

manager* manager::Instance() {
    return _enableOrDisableObjectsOnDistanceSystemInstance.get();
}

void manager::resetStaticStateOnLoad() {
    _enableOrDisableObjectsOnDistanceSystemInstance = nullptr;
}

// Unlike the other scene managers, a duplicate removes a manager component, not a scene
// object: a plain duplicate hands its entries to the registered manager and removes itself; a
// duplicate flagged `isMainManager` takes the registered one's entries and removes it instead.
void manager::getComponentInstance() {
    // A manager that is already registered returns here, so a call by message after awake changes
    // nothing.
    if (instanceInitialized) return;
    manager* registered = Instance();
    if (registered && registered != this) {
        if (!isMainManager) {
            transferObjectsToMainManager();
            engine::Object::destroy(this);
            return;
        }
        registered->transferObjectsTo(this);
        registered->instanceInitialized = false;
        engine::Object::destroy(registered);
    }
    _enableOrDisableObjectsOnDistanceSystemInstance = this;
    instanceInitialized = true;
}

const engine::MessageTable* manager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &manager::getComponentInstance);
    return &table;
}

void manager::awake() {
    getComponentInstance();
}

void manager::onDestroy() {
    // A manager that has been replaced must not clear the registration of its successor, hence the
    // test.
    if (Instance() == this) _enableOrDisableObjectsOnDistanceSystemInstance = nullptr;
}

// Entries are copied with their recorded state, so the move itself switches nothing. Those whose
// transform or component has gone are not handed over, only recycled.
void manager::transferObjectsTo(manager* target) {
    if (!target || target == this) return;
    for (const objectInfoPtr& info : objectInfoList) {
        element* component = info->mainEnableOrDisableObjectOnDistanceManager.get();
        if (!info->objectTransform || !component) continue;
        objectInfoPtr moved = target->rentObjectInfo();
        copyObjectInfo(*info, *moved);
        target->objectInfoList.push_back(moved);
        component->objectInfoSentToMainSystem = true;
    }
    // The source's entries go back to its own pool so that nothing is allocated again.
    std::vector<objectInfoPtr> emptied;
    // Swapped into a local first, so the list is already empty while its entries are blanked and
    // pooled.
    emptied.swap(objectInfoList);
    for (objectInfoPtr& info : emptied) returnObjectInfoToPool(std::move(info));
    objectListCount = 0;
    roundRobinCursor = 0;
}

void manager::transferObjectsToMainManager() {
    transferObjectsTo(Instance());
}

// ---- manager: registering and removing ----

void manager::addObject(element* newObject) {
    // Nothing here looks for an existing entry; the component's objectInfoSentToMainSystem flag is
    // what prevents a second one. The distances are copied, so a later change on the component
    // does not reach the entry.
    if (!newObject || !newObject->mainTransform) return;
    objectInfoPtr info = rentObjectInfo();
    info->objectTransform = newObject->mainTransform;
    info->mainEnableOrDisableObjectOnDistanceManager = newObject;
    info->useCustomDistance = newObject->useCustomDistance;
    info->maxDistanceObjectEnabledOnScreen = newObject->maxDistanceObjectEnabledOnScreen;
    info->maxDistanceObjectEnableOutOfScreen = newObject->maxDistanceObjectEnableOutOfScreen;
    // Listed before the first decision, because that decision can raise events whose listeners
    // call removeObject.
    objectInfoList.push_back(info);
    if (ensureCamera())
        applyInitialState(*info, newObject);
    else
        info->objectActive = true;  // left as it is until a tick reaches it
}

void manager::removeObject(Transform* objectToRemove) {
    if (!objectToRemove) return;
    for (size_t i = 0; i < objectInfoList.size(); ++i) {
        if (objectInfoList[i]->objectTransform.get() != objectToRemove) continue;
        // The last entry fills the gap, so nothing is shifted but the order changes: removing B
        // from A, B, C, D leaves A, D, C.
        objectInfoPtr removed = objectInfoList[i];
        objectInfoList[i] = objectInfoList.back();
        objectInfoList.pop_back();
        returnObjectInfoToPool(std::move(removed));
        // A removal from a callback while a tick runs keeps that tick inside the list.
        objectListCount = std::min(objectListCount, static_cast<int>(objectInfoList.size()));
        if (roundRobinCursor >= static_cast<int>(objectInfoList.size())) roundRobinCursor = 0;
        return;
    }
}

// Used by update for entries whose object has gone. Clearing both component flags lets a surviving
// component register again through addObjectToSystem.
void manager::removeInfoAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(objectInfoList.size())) return;
    objectInfoPtr removed = objectInfoList[index];
    objectInfoList[index] = objectInfoList.back();
    objectInfoList.pop_back();
    if (element* component = removed->mainEnableOrDisableObjectOnDistanceManager.get()) {
        component->objectInfoSentToMainSystem = false;
        component->mainEnableOrDisableObjectsOnDistanceSystemLocated = false;
    }
    returnObjectInfoToPool(std::move(removed));
    // objectListCount bounds the running tick, so it shrinks along with the list; the cursor wraps
    // to 0 when it would point past that bound.
    objectListCount = std::max(0, objectListCount - 1);
    objectListCount = std::min(objectListCount, static_cast<int>(objectInfoList.size()));
    if (roundRobinCursor >= objectListCount) roundRobinCursor = 0;
}

manager::objectInfoPtr manager::rentObjectInfo() {
    if (objectInfoPool.empty()) return std::make_shared<objectInfo>();
    objectInfoPtr info = std::move(objectInfoPool.back());
    objectInfoPool.pop_back();
    return info;
}

// The entry is blanked in place, so code still holding a share of it sees default values, and the
// next rental starts from them too. currentObjectInfo is dropped so that it does not end up
// showing another object's data once the entry is reused.
void manager::returnObjectInfoToPool(objectInfoPtr info) {
    if (!info) return;
    *info = objectInfo{};
    if (currentObjectInfo == info) currentObjectInfo = nullptr;
    objectInfoPool.push_back(std::move(info));
}

void manager::copyObjectInfo(const objectInfo& from, objectInfo& to) {
    to = from;
}

// ---- manager: camera and decision ----

bool manager::ensureCamera() {
    // A cached camera is kept while it stays enabled. Otherwise the player camera's own camera is
    // tried first and Camera::main second. On false, update and addObject switch nothing.
    if (mainCamera && mainCameraTransform && mainCamera->isActiveAndEnabled()) return true;
    if (!mainPlayerCamera || !mainPlayerCamera->isActiveAndEnabled())
        mainPlayerCamera = QRN_Utils::findMainPlayerCameraOnScene();
    if (mainPlayerCamera) mainCamera = mainPlayerCamera->getMainCamera();
    if (!mainCamera || !mainCamera->isActiveAndEnabled()) mainCamera = Camera::main();
    if (!mainCamera || !mainCamera->isActiveAndEnabled()) return false;
    mainCameraTransform = &mainCamera->transform();
    usingScreenSpaceCamera = mainPlayerCamera ? mainPlayerCamera->usingScreenSpaceCamera : false;
    return true;
}

bool manager::computeShouldBeActive(const Vector3& objectPosition, const Vector3& cameraPos,
                                    const objectInfo& info, bool& inView) {
    // Compares squared distances. With ranges of 50 on screen and 100 out of screen, an object at
    // 120 is off (14400 > 10000) and one at 40 is on (1600 <= 2500), both without a view test.
    // With 30 and 0, an object at 40 gets the view test and, if in view, is off (1600 > 900). A
    // range of 0 sets no limit, so with both at 0 the object stays on.
    const float distanceSqr = (objectPosition - cameraPos).sqrMagnitude();
    float onRange = maxDistanceObjectEnabledOnScreen;
    float outRange = maxDistanceObjectEnableOutOfScreen;
    float onSqr = cachedMaxOnScreenSqr;
    float outSqr = cachedMaxOutOfScreenSqr;
    if (info.useCustomDistance) {
        onRange = info.maxDistanceObjectEnabledOnScreen;
        outRange = info.maxDistanceObjectEnableOutOfScreen;
        onSqr = onRange * onRange;
        outSqr = outRange * outRange;
    }
    // Beyond a set out-of-view range: off, even while in view.
    if (outSqr > 0 && distanceSqr > outSqr) {
        inView = false;
        return false;
    }
    // Inside the nearer positive range: on without a view test.
    float nearer = 0;
    if (onSqr > 0) nearer = onSqr;
    if (outSqr > 0) nearer = nearer > 0 ? std::min(nearer, outSqr) : outSqr;
    if (nearer > 0 && distanceSqr <= nearer) {
        inView = true;
        return true;
    }
    inView = false;
    if (mainCamera) {
        // Viewport x and y run from 0 to 1 across the view. A point behind the camera can also
        // land in that span, which is why z is tested as well.
        screenPoint = mainCamera->worldToViewportPoint(objectPosition);
        // A margin of 5 % of the view on each side counts as in view.
        inView = screenPoint.z > 0 && screenPoint.x >= -0.05f && screenPoint.x <= 1.05f &&
                 screenPoint.y >= -0.05f && screenPoint.y <= 1.05f;
    }
    const float range = inView ? onRange : outRange;
    return range <= 0 || distanceSqr <= range * range;
}

// ---- manager: switching ----

void manager::applyInitialState(objectInfo& info, element* component) {
    // Unlike enableOrDisableObject, this decides and records the state itself, and it takes the
    // entry instead of an index, so it does not depend on the entry's place in the list.
    if (!mainCameraTransform || !mainCamera) {
        info.objectActive = true;
        return;
    }
    if (objectGone(info)) return;
    bool inView = false;
    const bool active = computeShouldBeActive(info.objectTransform->position(),
                                              mainCameraTransform->position(), info, inView);
    info.objectActive = active;
    SceneObject& object = info.objectTransform->sceneObject();
    if (object.activeSelf() != active) {
        // Must come before setActive: onDisable runs inside that call and without the flag would
        // take the switch for an external one, which can unregister the object.
        if (!active && component) component->disabledBySystem = true;
        object.setActive(active);
    }
    if (component) component->setActiveState(active);
}

void manager::enableOrDisableObject(bool state, int index) {
    if (index < 0 || index >= static_cast<int>(objectInfoList.size())) return;
    // Held by a local share: a callback may remove the entry from the list meanwhile.
    objectInfoPtr info = objectInfoList[index];
    element* component = info->mainEnableOrDisableObjectOnDistanceManager.get();
    if (info->objectTransform) {
        SceneObject& object = info->objectTransform->sceneObject();
        if (object.activeSelf() != state) {
            if (!state && component) component->disabledBySystem = true;
            object.setActive(state);
        }
    }
    // Read again, because code reached through setActive may have destroyed the component or
    // removed the entry, which blanks it.
    component = info->mainEnableOrDisableObjectOnDistanceManager.get();
    if (component) component->setActiveState(state);
}

// Ignores the interval and the per-tick budget, so the whole list is decided in one call. It does
// not look for a camera itself; while none is cached, entries are only marked active.
void manager::forceUpdateAllObjects() {
    // A copy of the list: callbacks may register or remove entries while it runs.
    const std::vector<objectInfoPtr> entries = objectInfoList;
    for (const objectInfoPtr& info : entries) {
        if (objectGone(*info)) continue;
        applyInitialState(*info, info->mainEnableOrDisableObjectOnDistanceManager.get());
        if (objectGone(*info) && info->mainEnableOrDisableObjectOnDistanceManager)
            engine::Debug::logError(
                "Distance culling: an object was destroyed while its state was applied", this);
    }
}

// computeShouldBeActive uses these squares beside the plain ranges, so after a range is changed at
// run time this has to run again for the two to agree.
void manager::rebuildThresholdCache() {
    cachedMaxOnScreenSqr = maxDistanceObjectEnabledOnScreen * maxDistanceObjectEnabledOnScreen;
    cachedMaxOutOfScreenSqr =
        maxDistanceObjectEnableOutOfScreen * maxDistanceObjectEnableOutOfScreen;
}

void manager::updateScreenValues() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
}

void manager::onScreenOrientationChanged() {
    if (!usingScreenSpaceCamera) updateScreenValues();
}

// ---- manager: frame ----

void manager::start() {
    ensureCamera();
    isManagerInitialized = true;
    updateScreenValues();
    // The cache has to be built before the forced pass. Objects registered earlier, for example
    // from their awake, were judged without it, and the pass decides them again.
    rebuildThresholdCache();
    forceUpdateAllObjects();
}

void manager::update() {
    if (!checkObjectsActive || showObjectsPaused || !isManagerInitialized) return;
    // The screen size follows changes of the screen's dimensions.
    if (screenWidth != static_cast<float>(engine::Screen::width()) ||
        screenHeight != static_cast<float>(engine::Screen::height()))
        updateScreenValues();

    const float now = Time::time();
    if (now - lastUpdateTime < updateInterval) return;
    // Stored before the list and the camera are checked, so a missing camera is looked for once
    // per interval and not every frame.
    lastUpdateTime = now;

    objectListCount = static_cast<int>(objectInfoList.size());
    if (objectListCount == 0 || !ensureCamera()) return;
    cameraPosition = mainCameraTransform->position();

    // A limit outside 1 to count - 1 means the whole list. With ten entries and a limit of 4,
    // successive ticks visit 0 to 3, then 4 to 7, then 8, 9, 0 and 1.
    int budget = (maxObjectsPerTick >= 1 && maxObjectsPerTick <= objectListCount - 1)
                     ? maxObjectsPerTick
                     : objectListCount;
    if (roundRobinCursor >= objectListCount) roundRobinCursor = 0;

    // Removing a dead entry uses up a visit but no budget, so this limit is what bounds a tick in
    // which many entries have gone.
    const int maxVisits = objectListCount;
    int visits = 0;
    while (budget > 0 && objectListCount > 0 && visits < maxVisits) {
        ++visits;
        const int index = roundRobinCursor;
        objectInfoPtr info = objectInfoList[index];
        if (objectGone(*info)) {
            // The entry that moves into this place is visited next, at the same index.
            removeInfoAtIndex(index);
            continue;
        }
        currentObjectInfo = info;
        targetPosition = info->objectTransform->position();
        bool inView = false;
        const bool active = computeShouldBeActive(targetPosition, cameraPosition, *info, inView);
        targetOnScreen = inView;
        // The object's real state is compared too, so an object that other code switched on out of
        // range is switched off again at its next visit.
        if (active != info->objectActive ||
            active != info->objectTransform->sceneObject().activeSelf()) {
            enableOrDisableObject(active, index);
            info->objectActive = active;
        }
        // The guard: a callback raised by the switch may have destroyed the object at once, or
        // changed the list; the entry is then found again by identity.
        objectListCount = std::min(objectListCount, static_cast<int>(objectInfoList.size()));
        if (objectGone(*info)) {
            engine::Debug::logError(
                "Distance culling: the object of an entry was destroyed while it was switched; "
                "the entry is removed",
                this);
            const auto found = std::find(objectInfoList.begin(), objectInfoList.end(), info);
            if (found != objectInfoList.end())
                removeInfoAtIndex(static_cast<int>(found - objectInfoList.begin()));
            continue;
        }
        if (objectListCount == 0) break;
        roundRobinCursor = roundRobinCursor + 1 >= objectListCount ? 0 : roundRobinCursor + 1;
        --budget;
    }
}

void manager::onApplicationFocus(bool focused) {
    if (focused) forceUpdateAllObjects();
}

void manager::onApplicationPause(bool paused) {
    if (!paused) forceUpdateAllObjects();
}

// ---- per-object component ----

void element::awake() {
    // removeObject searches by this transform, so it must be set before registering and stay the
    // same while registered.
    if (!mainTransform) mainTransform = &transform();
    if (addObjectToMainSystem && addObjectOnAwake) addObjectToSystem();
}

void element::start() {
    // Set even if nothing is registered here, since onEnable does nothing until then. That keeps
    // the first enable from registering ahead of the awake, start or delay setting.
    hasStarted = true;
    if (!addObjectToMainSystem || addObjectOnAwake) return;
    if (addObjectOnStartWithDelay)
        delayTask = startTask(addObjectAfterDelay());
    else
        addObjectToSystem();
}

engine::Task element::addObjectAfterDelay() {
    // onEnable may register the object during the wait; addObjectToSystem then returns at once.
    co_await engine::waitForSeconds(delayToAddObjectOnStart);
    addObjectToSystem();
}

void element::onEnable() {
    if (!engine::Application::isPlaying() || !hasStarted) return;
    // Brings back an object that an earlier external disable had unregistered.
    if (addObjectToMainSystem && !objectInfoSentToMainSystem && mainTransform) addObjectToSystem();
}

void element::onDisable() {
    if (!engine::Application::isPlaying()) return;
    // The flag is used up by one disable, so a later one by other code counts as external again.
    if (disabledBySystem) {
        // The manager switched the object off and will switch it on again: stay registered.
        disabledBySystem = false;
        return;
    }
    if (unregisterOnExternalDisable && objectInfoSentToMainSystem) {
        removeObjectFromSystem();
        objectInfoSentToMainSystem = false;
        mainEnableOrDisableObjectsOnDistanceSystemLocated = false;
    }
}

// A registered manager replaces the stored reference, and the stored one serves when none is
// registered. With neither, a manager is created, and failing that the scene is searched. If that
// also finds nothing, the sent flag stays false, so a later call tries again.
void element::addObjectToSystem() {
    if (objectInfoSentToMainSystem) return;
    manager* registered = manager::Instance();
    if (registered && registered != mainEnableOrDisableObjectsOnDistanceSystem.get())
        mainEnableOrDisableObjectsOnDistanceSystem = registered;
    mainEnableOrDisableObjectsOnDistanceSystemLocated =
        static_cast<bool>(mainEnableOrDisableObjectsOnDistanceSystem);
    if (!mainEnableOrDisableObjectsOnDistanceSystemLocated) {
        mainEnableOrDisableObjectsOnDistanceSystem = manager::Instance();
        if (!mainEnableOrDisableObjectsOnDistanceSystem) {
            QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
                manager::getMainManagerName(), componentClass::of<manager>(), true);
            mainEnableOrDisableObjectsOnDistanceSystem = manager::Instance();
        }
        if (!mainEnableOrDisableObjectsOnDistanceSystem)
            mainEnableOrDisableObjectsOnDistanceSystem = engine::findObjectOfType<manager>();
        if (!mainEnableOrDisableObjectsOnDistanceSystem) return;
        mainEnableOrDisableObjectsOnDistanceSystemLocated = true;
    }
    mainEnableOrDisableObjectsOnDistanceSystem->addObject(this);
    objectInfoSentToMainSystem = true;
}

// Leaves the component's flags alone; the callers clear them afterwards, without which
// addObjectToSystem would refuse to register the object again.
void element::removeObjectFromSystem() {
    if (mainEnableOrDisableObjectsOnDistanceSystem)
        mainEnableOrDisableObjectsOnDistanceSystem->removeObject(mainTransform.get());
}

void element::setActiveState(bool state) {
    // Events are raised only on a change, so repeated reports of the same state by the manager
    // stay silent.
    if (state == objectActive) return;
    objectActive = state;
    if (state)
        eventOnEnableObject.invoke();
    else
        eventOnDisableObject.invoke();
}

void element::setAddObjectToMainSystemState(bool state) {
    addObjectToMainSystem = state;
    // In play mode only the setting changes: an existing registration is kept, and start and
    // onEnable read the new value when they next run.
    if (engine::Application::isPlaying()) return;
    // Edit-time tooling: register at once, or unregister and report the object off.
    if (state) {
        addObjectToSystem();
    } else {
        removeObjectFromSystem();
        objectInfoSentToMainSystem = false;
        mainEnableOrDisableObjectsOnDistanceSystemLocated = false;
        setActiveState(false);
    }
}
