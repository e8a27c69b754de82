/*
 * Swaps a character's own model for another body and back, while the character's controller,
 * health and combat components stay in place and are given the body's settings. A request by name
 * finds an entry in the list, ends the entry in use, spawns the body from its prefab if needed,
 * and goes through setCharacterState. That method does the work common to both directions and
 * calls switchIn or switchOut for the rest. The two are a pair: what switchIn replaces is saved
 * beforehand or restored through the components' own originals, so a setting added to one usually
 * needs its counterpart in the other.
 */
#include "src/character/states/customCharacterControllerManager.h"

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physics.h"
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/genericRagdollBuilder.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/behaviours/motion/followObjectPositionSystem.h"

// Callers build the message before the flag is tested, so the text is put together even when
// nothing is logged.
void customCharacterControllerManager::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

// The character's own avatar and controller have to be saved before the first body is switched in:
// switchIn overwrites both on this same animator, and switchOut puts these saved ones back. Values
// already assigned are kept.
void customCharacterControllerManager::start() {
    if (!mainAnimator) mainAnimator = sceneObject().getComponent<engine::Animator>();
    if (!originalAvatar)
        if (engine::Animator* a = mainAnimator.get()) originalAvatar = a->avatar();
    if (!originalAnimatorController)
        if (engine::Animator* a = mainAnimator.get()) originalAnimatorController = a->controller();
    if (startGameWithCustomCharacterController) startTaskHandle = startTask(startWithBody());
}

// Delays the first switch by 0.2 seconds, which gives other components time to start. It goes
// through the toggle, so a pause set in the meantime cancels it, and a body already in use by then
// would be switched off instead.
engine::Task customCharacterControllerManager::startWithBody() {
    co_await engine::WaitForSeconds{0.2f};
    toggleCustomCharacterController(customCharacterControllerToStartName);
}

// The name counts only when no body is in use. With one body active, asking for another brings
// back the regular character; setCustomCharacterControllerState changes directly from body to
// body.
void customCharacterControllerManager::toggleCustomCharacterController(const std::string& name) {
    if (toggleCustomCharacterControllerPaused) return;
    if (customCharacterControllerActive)
        disableCustomCharacterControllerState();
    else
        setCustomCharacterControllerState(name);
}

// Lifts the pause for this one call and then puts back the value found, so a paused toggle stays
// paused for its other callers.
void customCharacterControllerManager::toggleCustomCharacterControllerExternally(
    const std::string& name) {
    const bool paused = toggleCustomCharacterControllerPaused;
    toggleCustomCharacterControllerPaused = false;
    toggleCustomCharacterController(name);
    toggleCustomCharacterControllerPaused = paused;
}

// The end events fire before setCharacterState, so their listeners still find the body in place.
// The entry's current flag, the index and the name are left to the caller.
void customCharacterControllerManager::endEntry(characterControllerStateInfo& entry) {
    entry.eventOnStateEnd.invoke();
    customCharacterControllerBase* body = entry.customCharacterController.get();
    // An entry that has lost its body sends null here, and setCharacterState then returns without
    // doing anything.
    if (entry.useEventToSendCharacterObjectOnStateChange)
        entry.eventToSendCharacterObjectOnEnd.invoke(body ? body->characterGameObject.get()
                                                          : nullptr);
    setCharacterState(entry, false);
}

// One pass both looks for the wanted entry and ends the one in use. With entry 0 in use and entry
// 1 requested, entry 0 is ended at i = 0 and entry 1 becomes the candidate at i = 1. Switching in
// waits until after the loop, because the old body's switchOut would otherwise overwrite what the
// new body had just set up. If several enabled entries share the name, the last one is taken.
void customCharacterControllerManager::setCustomCharacterControllerState(const std::string& name) {
    print("trying to activate " + name);
    if (name == currentCharacterControllerName) return;
    int candidate = -1;
    for (size_t i = 0; i < characterControllerStateInfoList.size(); ++i) {
        characterControllerStateInfo& entry = characterControllerStateInfoList[i];
        if (entry.stateEnabled && entry.Name == name) {
            candidate = static_cast<int>(i);
            continue;
        }
        if (entry.isCurrentCharacterController) {
            currentCharacterControllerStateInfo = static_cast<int>(i);
            endEntry(entry);
            print("disabling first the character " + entry.Name);
        }
        entry.isCurrentCharacterController = false;
    }
    if (candidate < 0) {
        print(name + " not found");
        return;
    }
    characterControllerStateInfo& entry = characterControllerStateInfoList[candidate];
    currentCharacterControllerStateInfo = candidate;
    print(std::to_string(candidate) + " " + entry.Name);
    // Spawns once per entry; later requests use the same object again.
    if (entry.spawnCustomCharacterPrefab && !entry.customCharacterInstantiatedObject)
        instantiateCustomCharacter(entry);
    // A request that leaves the entry without a body changes nothing.
    if (!entry.customCharacterController) {
        print(entry.Name + " has no body");
        currentCharacterControllerStateInfo = -1;
        return;
    }
    // The flag and the name are set before the switch, so a listener that asks for the same name
    // while it runs gets an immediate return.
    entry.isCurrentCharacterController = true;
    currentCharacterControllerName = entry.Name;
    setCharacterState(entry, true);
}

// Returns to the regular character. Without an active body or with an index outside the list,
// nothing happens.
void customCharacterControllerManager::disableCustomCharacterControllerState() {
    if (!customCharacterControllerActive || currentCharacterControllerStateInfo < 0 ||
        currentCharacterControllerStateInfo >=
            static_cast<int>(characterControllerStateInfoList.size()))
        return;
    characterControllerStateInfo& entry =
        characterControllerStateInfoList[currentCharacterControllerStateInfo];
    entry.isCurrentCharacterController = false;
    endEntry(entry);
    // Both are cleared after the switch. The name matters most: setCustomCharacterControllerState
    // returns at once for a name equal to it, so a leftover name would stop this body from being
    // chosen again.
    currentCharacterControllerStateInfo = -1;
    currentCharacterControllerName.clear();
}

void customCharacterControllerManager::setRandomCustomCharacterControllerState() {
    const int count = static_cast<int>(characterControllerStateInfoList.size());
    if (count == 0) return;
    // The draw never reaches the last entry (as the game has always done); with one entry it is 0.
    const int index = count > 1 ? engine::Random::range(0, count - 1) : 0;
    // Goes through the name, so drawing the body already in use changes nothing.
    setCustomCharacterControllerState(characterControllerStateInfoList[index].Name);
}

// Makes the entry's body from its prefab and connects it to this character. A prefab cannot know
// which character it will serve, so the animator, the ragdoll, the object to follow and the
// surface to slice are filled in here. Without a prefab the entry stays as it was, and callers
// have to check for a body afterwards.
void customCharacterControllerManager::instantiateCustomCharacter(
    characterControllerStateInfo& entry) {
    SceneObject* prefab = entry.customCharacterPrefab.get();
    if (!prefab) return;
    SceneObject& copy = engine::instantiate(*prefab, &transform(), false);
    copy.setName(prefab->name());
    copy.transform().setLocalPosition(Vector3::zero());
    copy.transform().setLocalRotation(Quaternion::identity());
    // Recorded before the body is looked up. setCustomCharacterControllerState spawns only while
    // this is empty, so a prefab without a body component is not copied again on each request.
    entry.customCharacterInstantiatedObject = &copy;
    entry.customCharacterController = copy.getComponent<customCharacterControllerBase>();
    customCharacterControllerBase* body = entry.customCharacterController.get();
    if (!body) return;
    body->eventOnInstantiateCustomCharacterObject.invoke();
    // The body writes its animation values to the character's animator, not to one of its own.
    body->mainAnimator = mainAnimator;
    if (auto* builder = copy.getComponentInChildren<genericRagdollBuilder>()) {
        builder->mainRagdollActivator = mainRagdollActivator;
        builder->updateRagdollActivatorPatsIngame();
    }
    playerController* controller = mainPlayerController.get();
    if (controller)
        if (auto* follow = copy.getComponentInChildren<followObjectPositionSystem>())
            follow->setObjectToFollow(&controller->transform());
    if (auto* slice = copy.getComponentInChildren<simpleSliceSystem>()) {
        if (controller)
            if (auto* surface = controller->sceneObject().getComponent<surfaceToSlice>()) {
                // The slicer and the surface refer to each other, so both sides are set, and this
                // comes before the slicer's initialization below.
                slice->mainSurfaceToSlice = surface;
                surface->mainSimpleSliceSystem = slice;
            }
        slice->initializeValuesOnHackableComponent();
    }
}

// Runs the whole change for one body in either direction. The order matters: the body's own state
// and events first, then the view, then switchIn or switchOut, then the flags and events that tell
// others about the change. Without a body nothing is touched, not even
// customCharacterControllerActive.
void customCharacterControllerManager::setCharacterState(characterControllerStateInfo& entry,
                                                         bool state) {
    customCharacterControllerBase* body = entry.customCharacterController.get();
    if (!body) return;
    currentCustomCharacterControllerBase = body;
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();

    body->setCharacterControllerActiveState(state);
    // Written to the body itself and before the switch, since switchIn and switchOut both read it
    // to choose between the AI and camera settings.
    if (ignoreSetAIValues) body->setAIValues = false;

    // The switch itself happens in third person.
    const bool firstPerson = camera && camera->isFirstPersonActive();
    const bool fullBody = camera && camera->isFullBodyAwarenessActive();
    const bool toggleView = firstPerson || fullBody;
    if (toggleView) camera->changeCameraToThirdOrFirstView();

    if (state)
        switchIn(*body, entry);
    else
        switchOut(*body, entry, firstPerson);

    // The settings from here to the camera flag simply follow the direction: the character's own
    // weapons, meshes and IK are off while a body is in use and return when it is left.
    if (ragdollActivator* ragdoll = mainRagdollActivator.get())
        ragdoll->pauseAnimatorStatesToGetUp = state;
    if (playerWeaponsManager* weapons = mainPlayerWeaponManager.get())
        weapons->enableOrDisableWeaponsMesh(!state);
    if (controller) {
        controller->setCharacterMeshesListToDisableOnEventState(!state);
        controller->enableOrDisableIKSystemManagerState(!state);
        controller->setFootStepManagerState(state);
        controller->usingGenericModelActive = state;
    }
    // Changed only after switchIn or switchOut, so listeners called from inside them still read
    // the previous value. toggleCustomCharacterController decides by this flag.
    customCharacterControllerActive = state;
    if (camera) camera->usingGenericModelActive = state;
    if (useEventsOnStateChange) {
        if (state)
            eventOnCustomCharacterEnter.invoke();
        else
            eventOnCustomCharacterExit.invoke();
    }
    if (health* h = mainHealth.get()) h->setIgnoreWeakSpotsActiveState(state);
    // switchIn saved the earlier mode. If that was "A" and newCharacterModeOnRegularState is "B",
    // the character returns to "B" with setNewCharacterModeOnRegularState on and to "A" with it
    // off. A mode that is already current is not set again.
    if (!state && setCharacterModeOnRegularState && !previousCharacterModeName.empty()) {
        const std::string mode = setNewCharacterModeOnRegularState ? newCharacterModeOnRegularState
                                                                   : previousCharacterModeName;
        if (playerStatesManager* states = mainPlayerStatesManager.get())
            if (states->getCurrentPlayersModeName() != mode) states->setPlayerModeByName(mode);
        // An empty name lets the next switchIn record the mode afresh.
        previousCharacterModeName.clear();
    }
    // Second half of the pair: goes back to the view left before the switch. It relies on the
    // remembered toggleView, as the camera's own flags may have changed since.
    if (toggleView) camera->changeCameraToThirdOrFirstView();
    if (camera) camera->setHeadColliderStateOnFBA(!state);
    // A body that can carry grabbed objects lends its mount points to the grab component, and
    // only then do its extra colliders join the character's.
    auto* mountPoints = body->sceneObject().getComponent<grabObjectGenericModeMountPointSystem>();
    grabObjects* grab = mainGrabObjects.get();
    if (mountPoints && grab) {
        // Passing null on the way out takes the mount points away from the grab component again.
        grab->setCurrentGrabObjectGenericModeMountPointSystem(state ? mountPoints : nullptr);
        if (controller && body->useExtraColliders)
            for (const Ref<Collider>& c : body->extraCollidersList)
                if (Collider* collider = c.get())
                    controller->addOrRemoveExtraColliders(collider, state);
    }
}

// Gives the body's settings to the character's components. Each component is optional and its part
// is skipped when missing, so the same code serves player and computer-run characters. Values that
// are about to be overwritten, such as the mode and the camera state names, are saved first.
void customCharacterControllerManager::switchIn(customCharacterControllerBase& body,
                                                characterControllerStateInfo& entry) {
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    if (controller) controller->setCustomCharacterControllerActiveState(true, &body);
    if (SceneObject* object = body.characterGameObject.get()) {
        Transform& t = object->transform();
        t.setParent(customCharacterControllerParent.get());
        // The offset runs along world axes: a controller at (4, 0, 2) with an offset of (0, -1, 0)
        // puts the body at (4, -1, 2).
        if (controller)
            t.setPosition(controller->transform().position() + body.charactetPositionOffset);
        // Has to follow both the new parent and the new position, since the local position depends
        // on them.
        body.setOriginalCharacterGameObjectTransformPosition(t.localPosition());
        if (controller) body.setPlayerControllerTransform(&controller->transform());
        t.setLocalRotation(Quaternion::euler(body.characterRotationOffset));
        // While the body is active the character's animator animates it.
        if (auto* own = object->getComponent<engine::Animator>(); own && own->enabled())
            own->setEnabled(false);
    }
    playerStatesManager* states = mainPlayerStatesManager.get();
    // Has to come before setPlayerModeByName below, or the body's mode would be saved as the one
    // to return to. A name still stored from an earlier switch is kept.
    if (states && previousCharacterModeName.empty())
        previousCharacterModeName = states->getCurrentPlayersModeName();
    if (states) states->checkPlayerStates();
    // Listeners run here before the body's player mode and animator controller are applied.
    entry.eventOnStateStart.invoke();
    if (entry.useEventToSendCharacterObjectOnStateChange)
        entry.eventToSendCharacterObjectOnStart.invoke(body.characterGameObject.get());
    if (states) states->setPlayerModeByName(body.playerModeName);
    // Controller and avatar are exchanged together, because the body has its own skeleton and
    // clips.
    if (engine::Animator* a = mainAnimator.get()) {
        a->setController(body.originalAnimatorController.get());
        a->setAvatar(body.originalAvatar.get());
    }
    // Refreshes the stored ground state, which may date from the body's last use.
    if (controller) body.updateOnGroundValue(controller->playerOnGround);
    if (controller && body.setCapsuleColliderValues) {
        controller->setPlayerColliderCapsuleScale(body.capsuleColliderHeight);
        controller->setPlayerCapsuleColliderDirection(body.capsuleColliderDirection);
        if (engine::CapsuleCollider* capsule = mainCapsuleCollider.get())
            capsule->setCenter(body.capsuleColliderCenter);
        controller->setPlayerCapsuleColliderRadius(body.capsuleColliderRadius);
    }
    // Done once per body. The extra colliders stop colliding with the character's capsule, which
    // they overlap or sit close to, and hits on their damage receivers are credited to this
    // character's health.
    if (controller && body.useExtraColliders && !body.extraCollidersInfoInitialized) {
        for (const Ref<Collider>& c : body.extraCollidersList) {
            Collider* collider = c.get();
            if (!collider) continue;
            if (engine::CapsuleCollider* capsule = mainCapsuleCollider.get())
                engine::Physics::ignoreCollision(*collider, *capsule);
            if (body.setLayerOnExtraCollider)
                collider->sceneObject().setLayer(controller->sceneObject().layer());
            if (auto* receiver = collider->sceneObject().getComponent<characterDamageReceiver>())
                receiver->setCharacter(&controller->sceneObject(), mainHealth.get());
        }
        body.extraCollidersInfoInitialized = true;
    }
    if (controller) {
        if (body.usePlaceToShootLocalPosition)
            controller->setPlaceToShootLocalPosition(body.placeToShootLocalPosition);
        else
            controller->setPlaceToShootPositionOffset(body.placeToShootOffset);
        controller->useRootMotionActive = body.useRootMotion;
        // With root motion the animation moves the character, so the speeds are needed only
        // without it.
        if (!body.useRootMotion)
            controller->setNoRootMotionValues(
                body.noRootWalkMovementSpeed, body.noRootRunMovementSpeed,
                body.noRootSprintMovementSpeed, body.noRootCrouchMovementSpeed,
                body.noRootCrouchRunMovementSpeed, body.noRootWalkStrafeMovementSpeed,
                body.noRootRunStrafeMovementSpeed);
        // The character's own mesh is hidden and the body's meshes take its place in the
        // controller's external list.
        controller->setCharacterMeshGameObjectState(false);
        controller->usingExternalCharacterMeshList = true;
        controller->externalCharacterMeshList = body.characterMeshesList;
    }
    // The default names are saved before being replaced, and switchOut tests the same two
    // settings, so it restores only what was saved here. Bodies with AI values leave the camera
    // alone.
    if (camera && body.setNewCameraStates && !body.setAIValues) {
        originalCameraStateThirdPerson = camera->defaultThirdPersonStateName;
        originalCameraStateFirstPerson = camera->defaultFirstPersonStateName;
        camera->setCameraStateExternally(camera->isFirstPersonActive()
                                             ? body.newCameraStateFirstPerson
                                             : body.newCameraStateThirdPerson);
        camera->defaultThirdPersonStateName = body.newCameraStateThirdPerson;
        camera->defaultFirstPersonStateName = body.newCameraStateFirstPerson;
    }
    if (controller) {
        controller->setCurrentCustomActionCategoryID(body.customActionCategoryID);
        controller->characterRadius = body.characterRadius;
    }
    if (closeCombatSystem* combat = mainCloseCombatSystem.get()) {
        combat->setCombatTypeID(body.combatTypeID);
        combat->setNewParentForDamageTriggers(body.parentForCombatDamageTriggers.get());
    }
    if (ragdollActivator* ragdoll = mainRagdollActivator.get())
        ragdoll->setCurrentRagdollInfo(body.customRagdollInfoName);
    // These settings apply to computer-run characters: attack timing with blocking turned off, the
    // close-combat distances and the height of the health bar.
    if (body.setAIValues) {
        if (AICloseCombatSystemBrain* brain = mainAICloseCombatSystemBrain.get()) {
            brain->setMinRandomTimeBetweenAttacks(body.minRandomTimeBetweenAttacks);
            brain->setMaxRandomTimeBetweenAttacks(body.maxRandomTimeBetweenAttacks);
            brain->setBlockEnabledState(false);
        }
        if (findObjectivesSystem* finder = mainFindObjectivesSystem.get()) {
            finder->minDistanceToEnemyUsingCloseCombat = body.newMinDistanceToEnemyUsingCloseCombat;
            finder->setNewMinDistanceToCloseCombat(body.newMinDistanceToCloseCombat);
            finder->setCloseCombatAttackMode();
            finder->setRayCastPositionOffsetValue(body.raycastPositionOffset);
        }
        // An offset of zero means no change, and switchOut tests the same condition.
        if (health* h = mainHealth.get(); h && body.healthBarOffset != 0)
            h->updateSliderOffset(body.healthBarOffset);
    }
    if (controller) {
        // The entry's override wins over the body: with the override on and its value false,
        // stealth is off even for a body that has hiddenFromAIAttacks set. With neither setting
        // the flag is not touched.
        if (entry.overrideHiddenFromAIAttacksValue)
            controller->stealthModeActive = entry.hiddenFromAIAttacksValue;
        else if (body.hiddenFromAIAttacks)
            controller->stealthModeActive = true;
        body.setCharacterTransform(&controller->transform());
    }
}

// Undoes switchIn and gives the character its own settings back. firstPerson is the view before
// setCharacterState moved the camera to third person, so it cannot be read from the camera here.
void customCharacterControllerManager::switchOut(customCharacterControllerBase& body,
                                                 characterControllerStateInfo& entry,
                                                 bool firstPerson) {
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    if (controller) body.updateOnGroundValue(controller->playerOnGround);
    // Puts back the pair saved in start.
    if (engine::Animator* a = mainAnimator.get()) {
        a->setController(originalAnimatorController.get());
        a->setAvatar(originalAvatar.get());
    }
    if (controller) controller->setCustomCharacterControllerActiveState(false, nullptr);
    // The body is detached but not destroyed, so its entry can use it again on the next request.
    if (SceneObject* object = body.characterGameObject.get())
        object->transform().setParent(nullptr);
    if (controller) {
        controller->setOriginalPlayerColliderCapsuleScale();
        // Direction and radius are put back only if the body changed them; the capsule scale above
        // is restored in either case.
        if (body.setCapsuleColliderValues) {
            controller->setPlayerCapsuleColliderDirection(1);
            controller->setOriginalPlayerCapsuleColliderRadius();
        }
        controller->setPlaceToShootPositionOffset(-1);
        controller->setOriginalUseRootMotionActiveState();
        controller->setOriginalNoRootMotionValues();
        controller->externalCharacterMeshList.clear();
        controller->usingExternalCharacterMeshList = false;
        if (firstPerson) body.enableOrDisableCharacterMeshesList(false);
        controller->setCharacterMeshGameObjectState(true);
    }
    // Must stay the same condition as in switchIn. Otherwise names that were never saved, or that
    // date from an earlier body, would become the camera's defaults.
    if (camera && body.setNewCameraStates && !body.setAIValues) {
        camera->setCameraStateExternally(camera->isFirstPersonActive()
                                             ? originalCameraStateFirstPerson
                                             : originalCameraStateThirdPerson);
        camera->defaultThirdPersonStateName = originalCameraStateThirdPerson;
        camera->defaultFirstPersonStateName = originalCameraStateFirstPerson;
    }
    if (controller) {
        controller->setCurrentCustomActionCategoryID(0);
        controller->characterRadius = 0;
    }
    if (closeCombatSystem* combat = mainCloseCombatSystem.get()) {
        combat->setCombatTypeID(0);
        combat->setOriginalParentForDamageTriggers();
    }
    if (ragdollActivator* ragdoll = mainRagdollActivator.get()) ragdoll->setCurrentRagdollInfo("");
    if (body.setAIValues) {
        // The close-combat distances and the attack mode keep what the body gave them.
        if (AICloseCombatSystemBrain* brain = mainAICloseCombatSystemBrain.get()) {
            brain->setOriginalMaxRandomTimeBetweenAttacks();
            brain->setOriginalMinRandomTimeBetweenAttacks();
            brain->setBlockEnabledState(true);
        }
        if (findObjectivesSystem* finder = mainFindObjectivesSystem.get())
            finder->setOriginalRayCastPositionOffsetValue();
        if (health* h = mainHealth.get(); h && body.healthBarOffset != 0)
            h->updateOriginalSliderOffset();
    }
    // Stealth is switched off only where the body or the entry had a say in it. Otherwise the flag
    // keeps its current value.
    if (controller && (body.hiddenFromAIAttacks || entry.overrideHiddenFromAIAttacksValue))
        controller->stealthModeActive = false;
    // Outside the controller checks, so the body never keeps a character transform after it is
    // left.
    body.setCharacterTransform(nullptr);
}

// Adds a body that already exists; nothing is switched. Entries are looked up by name, so the name
// should be unique in the list. push_back may move the entries, so no reference to one may be held
// across this call.
void customCharacterControllerManager::addNewCustomCharacterController(
    customCharacterControllerBase* body, const std::string& name) {
    characterControllerStateInfo entry;
    entry.Name = name;
    entry.customCharacterController = body;
    characterControllerStateInfoList.push_back(std::move(entry));
}

// Stores only the prefab; the body is made when the entry is first requested.
void customCharacterControllerManager::addNewCustomCharacterControllerToSpawn(
    SceneObject* prefab, const std::string& name) {
    characterControllerStateInfo entry;
    entry.Name = name;
    entry.spawnCustomCharacterPrefab = true;
    entry.customCharacterPrefab = prefab;
    characterControllerStateInfoList.push_back(std::move(entry));
}

// The reverse of the capsule step in switchIn: copies the character's present capsule into the
// body handled last, so that a shape adjusted by hand can be kept. The values are used on later
// switches only if the body's setCapsuleColliderValues is on.
void customCharacterControllerManager::setCapsuleValuesFromMainCharacter() {
    customCharacterControllerBase* body = currentCustomCharacterControllerBase.get();
    engine::CapsuleCollider* capsule = mainCapsuleCollider.get();
    if (!body || !capsule) return;
    body->capsuleColliderDirection = capsule->direction();
    body->capsuleColliderCenter = capsule->center();
    body->capsuleColliderRadius = capsule->radius();
    body->capsuleColliderHeight = capsule->height();
}

// Previews the starting body without a real switch: only the body's active state and the
// visibility of meshes change, while the animator, camera, mode and combat settings stay as they
// are. Repeating the same state does nothing.
void customCharacterControllerManager::toggleCharacterModelMeshOnEditor(bool state) {
    if (state == genericModelVisibleOnEditor) return;
    genericModelVisibleOnEditor = state;
    if (!state)
        if (customCharacterControllerBase* body = currentCustomCharacterControllerBase.get()) {
            // Turns off the body shown last, which need not be the starting body if the name was
            // changed in between.
            body->setCharacterControllerActiveState(false);
            currentCustomCharacterControllerBase = nullptr;
        }
    for (size_t i = 0; i < characterControllerStateInfoList.size(); ++i) {
        characterControllerStateInfo& entry = characterControllerStateInfoList[i];
        if (entry.Name != customCharacterControllerToStartName) continue;
        currentCharacterControllerStateInfo = static_cast<int>(i);
        // Unlike a normal request, this tests for the body, not for the spawned object.
        if (!entry.customCharacterController && entry.spawnCustomCharacterPrefab)
            instantiateCustomCharacter(entry);
        currentCustomCharacterControllerBase = entry.customCharacterController;
        if (customCharacterControllerBase* body = currentCustomCharacterControllerBase.get())
            body->setCharacterControllerActiveState(state);
        // The first entry with the starting name is used and the rest are not looked at.
        break;
    }
    // The character's own mesh, weapons and listed meshes take the opposite state, so model and
    // body are not shown together.
    if (playerController* controller = mainPlayerController.get())
        controller->setCharacterMeshGameObjectState(!state);
    if (playerWeaponsManager* weapons = mainPlayerWeaponManager.get())
        weapons->enableOrDisableAllWeaponsMeshes(!state);
    if (playerController* controller = mainPlayerController.get())
        controller->setCharacterMeshesListToDisableOnEventState(!state);
}
