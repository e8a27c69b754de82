/*
 * Drives the bow from draw to holster. Drawing finds the held bow through the melee system,
 * selects an arrow type by id and starts the updateBowState task; the input methods then lead to
 * setAimState or fireLoadedArrow. Loading, pulling and firing are separate steps that can also be
 * called by name through messageTable, so they coordinate through shared flags and time stamps:
 * loading needs aimingBowActive, and a fire input needs bowLoadedActive and a nonzero
 * lastTimePullBow. Holstering undoes the loaded state, drops the bow's references and stops the
 * task.
 */
#include "src/combat/bow/bowSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/bow/arrowManager.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/projectiles/arrowProjectile.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/items/durability/durabilityInfo.h"

namespace {
float realTime() {
    return Time::unscaledTime();
}
}  // namespace

// Remembers the configured value so that setOriginalArrowsManagedByInventoryState can bring it
// back after setArrowsManagedByInventoryState has changed it.
void bowSystem::start() {
    originalArrowsManagedByInventory = arrowsManagedByInventory;
}

// Needs both the carrying flag and a current weapon, which is what lets heldBowObject dereference
// currentMeleeWeapon without a check of its own.
bool bowSystem::meleeHoldsObject() const {
    const grabbedObjectMeleeAttackSystem* melee = mainGrabbedObjectMeleeAttackSystem.get();
    return melee && melee->isCarryingObject() && melee->currentMeleeWeapon;
}

// The result is whatever object the melee system holds, not necessarily a bow; setBowActiveState
// looks for a bowHolderSystem on it to find out.
SceneObject* bowSystem::heldBowObject() const {
    if (!meleeHoldsObject()) return nullptr;
    return &mainGrabbedObjectMeleeAttackSystem->currentMeleeWeapon->sceneObject();
}

// Returns null for the -1 of no selection and for an index past the list. The pointer leads into
// the vector, so it must not be kept across a change to the list.
bowSystem::bowWeaponSystemInfo* bowSystem::selectedType() {
    if (currentBowWeaponSystemInfo < 0 ||
        currentBowWeaponSystemInfo >= static_cast<int>(bowWeaponSystemInfoList.size()))
        return nullptr;
    return &bowWeaponSystemInfoList[currentBowWeaponSystemInfo];
}

void bowSystem::playAction(const std::string& name) {
    if (playerActionSystem* actions = mainPlayerActionSystem.get())
        actions->activateCustomAction(name);
}

// Without a player controller nothing can forbid the input, so it is allowed.
bool bowSystem::canUseWeaponsInput() const {
    const playerController* controller = mainPlayerController.get();
    if (!controller) return true;
    return controller->canPlayerMove() && !controller->playerIsBusy();
}

// ---- draw and holster ----

void bowSystem::setBowActiveState(bool state) {
    // Repeated calls with the same state do nothing, so the enabled and disabled events are raised
    // once per change.
    if (bowActive == state) return;
    grabbedObjectMeleeAttackSystem* melee = mainGrabbedObjectMeleeAttackSystem.get();
    // The draw and holster actions wait 0.7 s after a thrown melee weapon came back or left
    // (both times are 0 without the throw-and-return feature).
    const float lastReturn = melee ? melee->getLastTimeObjectReturn() : 0;
    const float lastThrow = melee ? melee->getLastTimeObjectThrown() : 0;
    const bool objectThrown = melee && melee->objectThrown;
    if (state) {
        bowActive = true;
        mainPlayerCameraLocated = mainPlayerCamera != nullptr;
        if (useDrawHolsterActionAnimations && !ignoreUseDrawHolsterActionAnimations &&
            realTime() > lastReturn + 0.7f && !objectThrown)
            playAction(drawBowActionName);
        // Raised before the held bow is looked up, so listeners run before the holder, durability
        // and arrow type of this draw are set.
        eventOnBowEnabled.invoke();
        SceneObject* bow = heldBowObject();
        if (bow) {
            currentBowHolderSystem = bow->getComponent<bowHolderSystem>();
            currentBowDurabilityInfo = bow->getComponent<durabilityInfo>();
            if (bowHolderSystem* holder = currentBowHolderSystem.get()) {
                currentBowWeaponID = holder->bowWeaponID;
                int id = holder->bowWeaponID;
                // A bow with several types resumes at the remembered position only when the reset
                // setting is off; otherwise it starts from its own bowWeaponID at index 0.
                if (!resetArrowIndexOnBowStateChangeEnabled && holder->canUseMultipleArrowType &&
                    !holder->bowWeaponIDList.empty()) {
                    // The index may come from another bow with a longer list. With index 3 and a
                    // list of two ids, it restarts at 0 instead of reading past the end.
                    if (currentMultipleArrowTypeIndex >=
                        static_cast<int>(holder->bowWeaponIDList.size()))
                        currentMultipleArrowTypeIndex = 0;
                    id = holder->bowWeaponIDList[currentMultipleArrowTypeIndex];
                } else {
                    currentMultipleArrowTypeIndex = 0;
                }
                setCurrentBowWeaponSystemByID(id);
                if (arrowsManagedByInventory && checkArrowsOnInventory)
                    if (arrowManager* arrows = mainArrowManager.get()) {
                        arrows->updateArrowAmountText();
                        arrows->checkIfArrowsFoundOnInventory();
                    }
            }
        } else {
            // With no object held, bowActive stays true and the enabled event has been raised, but
            // no update task is started.
            return;
        }
        aimInputPressedDown = false;
        // Any earlier task is stopped before the new one starts, so that two update loops do not
        // run for the same bow.
        stopUpdateBowStateCoroutine();
        bowStateCoroutine = startTask(updateBowState());
        return;
    }

    bowActive = false;
    const playerController* controller = mainPlayerController.get();
    const bool canMove = !controller || controller->canPlayerMove();
    const durabilityInfo* durability = currentBowDurabilityInfo.get();
    // The holster action is skipped when the character cannot move or the bow's durability is
    // empty. A missing controller or durability component does not block it.
    if (canMove && !(durability && durability->isDurabilityEmpty()) &&
        useDrawHolsterActionAnimations && !ignoreUseDrawHolsterActionAnimations &&
        realTime() > lastThrow + 0.7f && !objectThrown)
        playAction(holsterBowActionName);
    // Raised while a loaded arrow and the holder reference are still in place; they are undone and
    // cleared below.
    eventOnBowDisabled.invoke();
    if (bowLoadedActive) {
        if (arrowIsFired)
            if (playerActionSystem* actions = mainPlayerActionSystem.get())
                actions->stopCustomAction(loadArrowActionName);
        // The body, camera and time effects of the loaded state go back; the bow is no longer
        // active here, so the aim-state step is done in place.
        bowLoadedActive = true;
        bowActive = true;
        setBowLoadedState(false);
        bowActive = false;
        if (lastTimePullBow == 0 || !meleeHoldsObject()) {
            if (showDebugPrint) Debug::log("cancel bow action");
            checkEventOnCancelBowAction();
        }
    }
    setPositionToPlaceArrowActiveState(false);
    if (arrowsManagedByInventory && checkArrowsOnInventory)
        if (arrowManager* arrows = mainArrowManager.get())
            arrows->enableOrDisableArrowInfoPanel(false);
    currentBowHolderSystem = nullptr;
    currentBowDurabilityInfo = nullptr;
    setShooterEnabled(currentSimpleWeaponSystem.get(), false);
    aimInputPressedDown = false;
    stopUpdateBowStateCoroutine();
    // Move input is handed back only when the flag records a pause, so holstering does not lift
    // one that the flag knows nothing about.
    if (pauseMoveInputActive) {
        if (playerController* c = mainPlayerController.get()) c->setMoveInputPausedState(false);
        pauseMoveInputActive = false;
    }
}

// ---- input ----

void bowSystem::inputSetAimBowState(bool state) {
    if (!bowActive) return;
    if (showDebugPrint) Debug::log(std::string("input aim bow ") + (state ? "True" : "False"));
    if (state) {
        // Aiming requires standing: crouch() is asked to leave the crouch, and if the character is
        // still crouched afterwards the aim input is dropped.
        if (playerController* c = mainPlayerController.get(); c && c->isCrouching()) {
            c->crouch();
            if (c->isCrouching()) return;
        }
        // A shot started without aiming has already called setAimState(true), so the aim input
        // takes that aim over instead of starting it again. The flag set here makes
        // inputStopFireArrowWithoutAim leave the aim up.
        if (fireArrowWithoutAimActive) {
            checkCameraState(true);
            aimInputPressedOnFireArrowWithoutAim = true;
            fireArrowWithoutAimActive = false;
        } else {
            setAimState(true);
            fireArrowWithoutAimActive = false;
        }
        stopAimAfterFiringArrowWithoutAimActive = false;
        return;
    }
    if (fireArrowWithoutAimActive)
        checkCameraState(true);
    else
        setAimState(false);
    fireArrowWithoutAimActive = false;
    stopAimAfterFiringArrowWithoutAimActive = false;
    aimInputPressedOnFireArrowWithoutAim = false;
}

// Fires a loaded arrow once both real-time waits have passed, or starts an aim of its own when
// nothing is loaded. With waits of 2 s after a shot and 1.5 s after aiming, a shot at 10 and an
// aim at 11 allow firing only after 12.5. A loaded bow that is still waiting ignores the input.
void bowSystem::inputFireArrow() {
    if (!bowActive || !canUseWeaponsInput()) return;
    const float now = realTime();
    if (now > lastTimeShootArrow + minTimeToShootArrows && now > lastTimeAimBow + minTimeToAimBow &&
        lastTimePullBow > 0 && bowLoadedActive) {
        fireLoadedArrow();
        return;
    }
    if (canFireBowWithoutAimEnabled && !bowLoadedActive) {
        fireArrowWithoutAimActive = true;
        // This stamp uses Time::time(), not realTime() as the pull stamp does, so it must be
        // compared with the same clock.
        lastTimeCheckFireArrowWithoutAim = Time::time();
        setAimState(true);
        if (setCameraStateIfNoAimInputUsedEnabled) checkCameraState(true);
    }
}

void bowSystem::inputStopFireArrowWithoutAim() {
    // Aim ends here unless the aim input took it over during the shot; the flag has to be read
    // before it is cleared below.
    if (!aimInputPressedOnFireArrowWithoutAim) setAimState(false);
    fireArrowWithoutAimActive = false;
    stopAimAfterFiringArrowWithoutAimActive = false;
    aimInputPressedOnFireArrowWithoutAim = false;
    lastTimeCheckFireArrowWithoutAim = 0;
}

// ---- pull, fire and load ----

void bowSystem::setPullBowState(bool state) {
    bowWeaponSystemInfo* type = selectedType();
    if (!type || !type->usePullBowMultipliers) {
        lastTimePullBow = state ? realTime() : 0;
        return;
    }
    if (state) {
        lastTimePullBow = realTime();
        if (showDebugPrint) {
            Debug::log("start to pull");
            Debug::log("set pull bow state true");
        }
        return;
    }
    // A release with no pull recorded, or with no shooter, changes no projectile and just clears
    // the stamp.
    if (lastTimePullBow > 0 && currentSimpleWeaponSystem) {
        const float t = realTime() - lastTimePullBow;
        // Damage grows with the time held: 2 s at a rate of 0.1 gives 2 * 0.1 + 1 = 1.2. The inner
        // max keeps the upper bound at 1 or more, since std::clamp is undefined when the upper
        // bound is below the lower.
        const float damageMultiplier =
            std::clamp(t * type->pullBowDamageRateMultiplier + 1, 1.0f,
                       std::max(1.0f, type->maxPullBowDamageRateMultiplier));
        // Downward force shrinks with the time held, so a longer pull flies flatter. From 30 with
        // a divisor of 0.1, 2 s gives 30 - 20 = 10, while 4 s gives -10, which the next line turns
        // into 1.
        float downForce =
            type->initialPullBowForceRateMultiplier - t / type->pullBowForceRateMultiplier;
        if (downForce <= 0) downForce = 1;
        if (showDebugPrint) {
            Debug::log("time " + std::to_string(t) + " " + std::to_string(downForce) + " " +
                       std::to_string(damageMultiplier));
            Debug::log("setting projectile info");
        }
        // One shot may launch several objects, and each gets the same multipliers. Null entries
        // are skipped, and an object may carry either component, both or neither.
        for (SceneObject* fired : shooterLastShot(currentSimpleWeaponSystem.get())) {
            if (!fired) continue;
            if (projectileSystem* p = fired->getComponent<projectileSystem>())
                p->setProjectileDamageMultiplier(damageMultiplier);
            if (arrowProjectile* arrow = fired->getComponent<arrowProjectile>()) {
                arrow->setNewArrowDownForce(downForce);
                if (type->checkSurfaceTypeDetected)
                    arrow->setArrowSurfaceTypeInfoList(type->arrowSurfaceTypeInfoList);
            }
        }
    }
    lastTimePullBow = 0;
}

void bowSystem::fireCurrentBowWeapon() {
    if (!bowActive) return;
    if (showDebugPrint) Debug::log("fire");
    pressShooter(currentSimpleWeaponSystem.get());
}

void bowSystem::activateLoadBowAction() {
    if (!aimingBowActive) {
        if (showDebugPrint) Debug::log("no aiming active, cancelling load bow action");
        return;
    }
    if (arrowsManagedByInventory && checkArrowsOnInventory) {
        if (arrowManager* arrows = mainArrowManager.get()) {
            // The check returns nothing; it raises the found or not-found event. The flag read
            // next reflects the result only if a listener has passed it on through
            // setArrowsAvailableToFireState.
            arrows->checkIfArrowsFoundOnInventory();
            if (!arrowsAvailableToFire) return;
        }
    }
    playAction(loadArrowActionName);
}

void bowSystem::checkBowHolderLoadArrow() {
    if (!aimingBowActive) {
        if (showDebugPrint)
            Debug::log("trying to load arrow when the bow is not being aimed, cancelling");
        // The aim can end while the load action is still playing, so the arrow in the hand is
        // hidden and the bow's load event is not raised.
        setPositionToPlaceArrowActiveState(false);
        return;
    }
    if (bowHolderSystem* holder = getCurrentBowHolderSystem()) holder->checkEventOnLoadArrow();
}

void bowSystem::checkBowHolderFireArrow() {
    if (bowHolderSystem* holder = getCurrentBowHolderSystem()) holder->checkEventOnFireArrow();
}

void bowSystem::checkSpawnArrowInPlayerHand() {
    // The copy is made once and kept in arrowMesh, so later calls return here;
    // setPositionToPlaceArrowActiveState then shows or hides it with its socket.
    if (arrowMesh || !arrowMeshPrefab || !positionToPlaceArrow) return;
    SceneObject& copy = engine::instantiate(*arrowMeshPrefab, &*positionToPlaceArrow);
    // The reference supplies the local pose within the socket; without one the arrow sits at the
    // socket's origin, unrotated.
    if (Transform* reference = arrowPositionReference.get()) {
        copy.transform().setLocalPosition(reference->localPosition());
        copy.transform().setLocalRotation(reference->localRotation());
    } else {
        copy.transform().setLocalPosition(Vector3::zero());
        copy.transform().setLocalRotation(Quaternion::identity());
    }
    arrowMesh = &copy;
}

void bowSystem::setPositionToPlaceArrowActiveState(bool state) {
    if (Transform* socket = positionToPlaceArrow.get())
        if (socket->sceneObject().activeSelf() != state) socket->sceneObject().setActive(state);
}

void bowSystem::cancelBowState() {
    if (bowLoadedActive) setAimState(false);
}

// Unlike cancelBowState, this does nothing while the bow is holstered, and it also forgets a held
// aim input.
void bowSystem::cancelBowLoadedStateIfActive() {
    if (!bowActive) return;
    if (bowLoadedActive) setAimState(false);
    aimInputPressedDown = false;
}

// Lets other objects call these methods by name. The table is built on the first call, starting
// from a copy of the Behaviour table so that inherited messages still resolve. The strings are
// what callers use, so renaming a method must not change its string unless the callers change too.
const engine::MessageTable* bowSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setBowActiveState", &bowSystem::setBowActiveState)
            .add("inputSetAimBowState", &bowSystem::inputSetAimBowState)
            .add("inputFireArrow", &bowSystem::inputFireArrow)
            .add("inputStopFireArrowWithoutAim", &bowSystem::inputStopFireArrowWithoutAim)
            .add("setPullBowState", &bowSystem::setPullBowState)
            .add("fireCurrentBowWeapon", &bowSystem::fireCurrentBowWeapon)
            .add("activateLoadBowAction", &bowSystem::activateLoadBowAction)
            .add("checkBowHolderLoadArrow", &bowSystem::checkBowHolderLoadArrow)
            .add("checkBowHolderFireArrow", &bowSystem::checkBowHolderFireArrow)
            .add("checkSpawnArrowInPlayerHand", &bowSystem::checkSpawnArrowInPlayerHand)
            .add("setPositionToPlaceArrowActiveState",
                 &bowSystem::setPositionToPlaceArrowActiveState)
            .add("cancelBowState", &bowSystem::cancelBowState)
            .add("inputChangeArrowType", &bowSystem::inputChangeArrowType)
            .add("changeArrowTypeByIndex", &bowSystem::changeArrowTypeByIndex)
            .add("setArrowsAvailableToFireState", &bowSystem::setArrowsAvailableToFireState);
    return &table;
}
