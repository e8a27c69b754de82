// closeCombatSystem: the unarmed block (the health's block state and a block action), healing on
// blocks and hits, the reports of the limb triggers and the surface feedback of hits.
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/input/playerInputManager.h"

using engine::Debug;
using engine::Time;

// ---- raising and lowering ----

void closeCombatSystem::inputSetBlockState(bool state) {
    // The combat check applies only to this input path; code calling
    // setBlockStateWithoutInputCheck directly is held back by the block's own flags alone.
    if (!canUseCombat()) return;
    setBlockStateWithoutInputCheck(state);
}

// A request ends in one of three ways: the block changes now, a raise is remembered in
// blockActivePreviously for the running attack to pick up, or a remembered raise is dropped. While
// blockInputPaused is set the request has no effect at all, not even on the remembered raise.
void closeCombatSystem::setBlockStateWithoutInputCheck(bool state) {
    if (!blockEnabled || blockInputPaused) return;
    // In player mode, a release with no attack playing enters here and lowers the block at once. A
    // raise during an attack enters too, but is only remembered. A release during an attack skips
    // this branch and reaches the cancelling lines below.
    if (currentPlayerMode && (state || !combatPlaying)) {
        if (combatPlaying) {
            blockActivePreviously = true;
            return;
        }
        blockActive = state;
        setBlockActiveState(state);
        return;
    }
    // Letting go during an attack also cancels a raise already waiting for the windows to end.
    blockActivePreviously = false;
    if (!raiseBlockCoroutine.empty()) stopTask(raiseBlockCoroutine);
}

// Raising pushes the whole block setup into the health component again, so calling this on a block
// that is already up refreshes its values. It also repeats the custom action and the activation
// event. Lowering is left to disableBlockState, and with blockEnabled off neither direction does
// anything.
void closeCombatSystem::setBlockActiveState(bool state) {
    if (!blockEnabled) return;
    if (!state) {
        disableBlockState();
        return;
    }
    if (playerController* c = controller()) c->activateCustomAction(blockActionName);
    if (healthManagement* h = mainHealth.get()) {
        h->setBlockDamageActiveState(true);
        // The protection is a product: a general multiplier of 0.5 and a block amount of 0.8 give
        // 0.4. setBlockDamageProtectionValue repeats this formula, so the two have to change
        // together.
        h->setBlockDamageProtectionAmount(generalBlockProtectionMultiplier *
                                          (reducedBlockDamageProtectionActive
                                               ? reducedBlockDamageProtectionAmount
                                               : blockDamageProtectionAmount));
        h->setBlockDamageRangleAngleState(useMaxBlockRangeAngle, maxBlockRangeAngle);
        h->setHitReactionBlockIDValue(blockID);
    }
    // Set before the event below, so that listeners already find the block marked as active.
    blockActive = true;
    checkEventsOnBlockDamage(true);
}

// Unlike setBlockActiveState, this does not look at blockEnabled, and it leaves
// blockActivePreviously alone. activateDamageTriggerCoroutine depends on the latter: it sets that
// flag first, then lowers the block here, and still finds the flag when its windows are over.
void closeCombatSystem::disableBlockState() {
    if (playerController* c = controller()) c->stopCustomAction(blockActionName);
    if (healthManagement* h = mainHealth.get()) h->setBlockDamageActiveState(false);
    blockActive = false;
    checkEventsOnBlockDamage(false);
    // The ID goes back to -1 only after the deactivation event, so listeners of that event run
    // while the health still holds blockID.
    if (healthManagement* h = mainHealth.get()) h->setHitReactionBlockIDValue(-1);
}

void closeCombatSystem::checkEventsOnBlockDamage(bool state) {
    if (!useEventsOnBlockDamage) return;
    if (state)
        eventOnBlockActivate.invoke();
    else
        eventOnBlockDeactivate.invoke();
}

// Lowers the block for good: the remembered raise is forgotten first, so neither the end of an
// attack nor the end of an input pause brings it back. A block that is already down makes this
// return before touching that flag.
void closeCombatSystem::disableBlockStateInProcess() {
    if (!blockActive) return;
    blockActivePreviously = false;
    if (blockEnabled) setBlockActiveState(false);
}

// Applies the setup of a raised block again, for instance after the block's values have changed; a
// lowered block stays down.
void closeCombatSystem::checkIfBlockActive() {
    if (blockActive) setBlockActiveState(true);
}

// Compares the block with the real state of its button and lowers it if the button is up. It never
// raises the block, and without an input manager it leaves everything as it is.
void closeCombatSystem::checkIfBlockInputIsCurrentlyInUse() {
    playerInputManager* input = playerInput.get();
    if (!input) return;
    if (!input->isKeyboardButtonPressed(mainMeleeCombatBlockInputName,
                                        mainMeleeCombatBlockInputName)) {
        if (showDebugPrint) Debug::log("block is not being pressed, disabling block.", this);
        disableBlockStateInProcess();
    } else if (showDebugPrint) {
        Debug::log("block is being pressed", this);
    }
}

void closeCombatSystem::setBlockDamageProtectionValue(bool state) {
    // Stored before the checks, so a change made while the block is down is not lost:
    // setBlockActiveState reads the flag at the next raise. Only a block that is already up needs
    // the new amount sent at once.
    reducedBlockDamageProtectionActive = state;
    if (!blockActive || !currentPlayerMode || !blockEnabled) return;
    if (healthManagement* h = mainHealth.get())
        h->setBlockDamageProtectionAmount(
            generalBlockProtectionMultiplier *
            (state ? reducedBlockDamageProtectionAmount : blockDamageProtectionAmount));
}

void closeCombatSystem::raiseBlockAgainAfterDelay() {
    // A raise that is still waiting is replaced, so there is at most one pending and the delay
    // counts from the latest call.
    if (!raiseBlockCoroutine.empty()) stopTask(raiseBlockCoroutine);
    raiseBlockCoroutine = startTask(raiseBlockTask());
}

// The remembered block comes back up even while the attack's animation still plays: its damage
// windows are done.
engine::Task closeCombatSystem::raiseBlockTask() {
    co_await engine::waitForSeconds(0.3f);
    // The conditions are read after the wait because the mode or the pause may have changed during
    // those 0.3 seconds. setBlockActiveState tests blockEnabled itself.
    if (currentPlayerMode && !blockInputPaused) setBlockActiveState(true);
}

// A new pause replaces the running one instead of adding to it: a 1 second pause requested 1
// second into a 3 second one ends after 2 seconds in total.
void closeCombatSystem::disableBlockInputPausedStateWithDuration(float pauseDuration) {
    stopDisableBlockInputPausedStateWithDurationCoroutine();
    pauseBlockInputCoroutine = startTask(pauseBlockInputTask(pauseDuration));
}

engine::Task closeCombatSystem::pauseBlockInputTask(float duration) {
    // From here until the wait ends, setBlockStateWithoutInputCheck ignores raises and releases,
    // and raiseBlockTask does not bring the block up.
    blockInputPaused = true;
    co_await engine::waitForSeconds(duration);
    blockInputPaused = false;
    // An attack whose windows end during the pause leaves its remembered raise in place, and it is
    // carried out here. The flag is cleared before the second wait so that no other path raises
    // the block for the same request.
    if (blockActivePreviously) {
        blockActivePreviously = false;
        co_await engine::waitForSeconds(0.3f);
        if (currentPlayerMode) setBlockActiveState(true);
    }
}

void closeCombatSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {
    // Only the task is stopped; blockInputPaused keeps its value, and the restarted task sets it
    // again.
    if (!pauseBlockInputCoroutine.empty()) stopTask(pauseBlockInputCoroutine);
}

// ---- healing ----

void closeCombatSystem::heal(float amount) {
    healthManagement* h = mainHealth.get();
    // Zero and negative amounts are dropped here, so callers can pass a computed product without
    // testing it first.
    if (!h || amount <= 0 || h->checkIfMaxHealthWithHealthManagement()) return;
    h->setHealWithHealthManagement(amount);
}

// Healing depends on blockActive at the moment of the report, so a hit reported after the block
// was lowered gives nothing. Perfect blocks have their own switch and amount below.
void closeCombatSystem::checkOnAttackBlocked() {
    if (blockActive && getHealthFromBlocks) heal(healthAmountFromBlocks);
}

void closeCombatSystem::checkOnAttackBlockedPerfectly() {
    if (blockActive && getHealthFromPerfectBlocks) heal(healthAmountFromPerfectBlocks);
}

// ---- reports of the limb triggers ----

void closeCombatSystem::setDamageDetectedOnTriggerById(int newId) {
    // The ID is a position in combatLimbList. The combat type and attack are read from the trigger
    // itself, so the hit is credited to the attack noted there and not to whatever this system is
    // playing now.
    if (newId < 0 || newId >= static_cast<int>(combatLimbList.size())) return;
    hitCombat* trigger = combatLimbList[static_cast<std::size_t>(newId)].hitCombatManager.get();
    if (!trigger) return;
    checkEventOnDamage(trigger->currentCombatTypeIndex, trigger->currentAttackIndex,
                       trigger->getLastSurfaceDetected(), newId);
}

void closeCombatSystem::setNoDamageDetectedOnTriggerById(SceneObject* objectDetected) {
    // A limb ID of -1 skips the raycast, so this report has no contact point and can lead to sound
    // and bounce but not to particles.
    checkSurfaceFoundOnAttack(true, objectDetected, -1);
}

// Handles one hit in a fixed order: the attack's own event, remote events on the object hit,
// surface feedback, then healing. Indices outside the lists end it before anything fires.
void closeCombatSystem::checkEventOnDamage(int combatTypeIndex, int attackIndex,
                                           SceneObject* objectDetected, int combatLimbID) {
    if (combatTypeIndex < 0 || combatTypeIndex >= static_cast<int>(combatTypeInfoList.size()))
        return;
    combatTypeInfo& combo = combatTypeInfoList[static_cast<std::size_t>(combatTypeIndex)];
    if (attackIndex < 0 || attackIndex >= static_cast<int>(combo.combatAttackInfoList.size()))
        return;
    combatAttackInfo& attack = combo.combatAttackInfoList[static_cast<std::size_t>(attackIndex)];
    if (attack.useEventOnDamage) attack.eventOnDamage.invoke();
    // The layer filter counts only when checkObjectsToUseRemoteEventsOnDamage is on; otherwise an
    // object on any layer qualifies. The receiver must be on the detected object itself, as its
    // parents are not searched here.
    if (attack.useRemoteEvent && objectDetected &&
        (!attack.checkObjectsToUseRemoteEventsOnDamage ||
         attack.layerToUseRemoteEventsOnDamage.contains(objectDetected->layer()))) {
        if (remoteEventSystem* remote = objectDetected->getComponent<remoteEventSystem>()) {
            for (const std::string& name : attack.remoteEventNameList)
                remote->callRemoteEvent(name);
            if (attack.useRemoteEventWithString)
                remote->callRemoteEventWithString(attack.remoteEventWithStringName,
                                                  attack.remoteEventString);
        }
    }
    // A hit without an object still fires the attack's event above, but has no surface to report
    // and gives no health.
    if (!objectDetected) return;
    checkSurfaceFoundOnAttack(true, objectDetected, combatLimbID);
    // The health gained is a share of the damage the limb last applied: 20 damage with a
    // multiplier of 0.25 heals 5.
    if (!ignoreGetHealthFromDamagingObjects && attack.getHealthFromDamagingObjects &&
        combatLimbID >= 0 && combatLimbID < static_cast<int>(combatLimbList.size())) {
        if (hitCombat* trigger =
                combatLimbList[static_cast<std::size_t>(combatLimbID)].hitCombatManager.get())
            heal(trigger->getLastDamageApplied() * attack.healthFromDamagingObjectsMultiplier);
    }
}

// ---- surfaces ----

void closeCombatSystem::InitializeAudioElements() {
    for (surfaceInfoOnMeleeAttack& surface : surfaceInfoOnMeleeAttackList) {
        if (surface.soundsList.empty()) continue;
        // Emptied first, so running this again rebuilds the list instead of doubling it.
        surface.soundsAudioElements.clear();
        for (const Ref<engine::AudioClip>& clip : surface.soundsList) {
            Trelvik::Audio::AudioElement element;
            element.clip = clip;
            if (mainAudioSource) element.audioSource = mainAudioSource;
            surface.soundsAudioElements.push_back(element);
        }
    }
}

// Turns a swing or a hit into a surface name, a contact point and a located flag, then passes them
// to checkSurfaceFoundOnAttackToProcess. The name starts as the one for a swing in the air and is
// replaced only when an enabled surface component supplies another.
void closeCombatSystem::checkSurfaceFoundOnAttack(bool surfaceLocated,
                                                  SceneObject* lastSurfaceDetected,
                                                  int combatLimbID) {
    if (!checkSurfaceInfoEnabled) return;
    std::string name = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    Vector3 position, normal;
    bool located = surfaceLocated;
    if (located) {
        if (combatLimbID >= 0 && combatLimbID < static_cast<int>(combatLimbList.size()) &&
            lastSurfaceDetected) {
            combatLimbInfo& limb = combatLimbList[static_cast<std::size_t>(combatLimbID)];
            engine::Collider* collider = lastSurfaceDetected->getComponent<engine::Collider>();
            SceneObject* limbObject =
                limb.limb
                    ? limb.limb.get()
                    : (limb.hitCombatManager ? &limb.hitCombatManager->sceneObject() : nullptr);
            if (collider && limbObject) {
                // The ray runs from the limb towards the nearest point on the target's bounds. If
                // the limb is already at that point there is no direction to normalize, so the
                // limb's forward is used.
                const Vector3 a = limbObject->transform().position();
                const Vector3 b = collider->closestPointOnBounds(a);
                const Vector3 ab = b - a;
                engine::RaycastHit hit;
                const Vector3 direction = ab.sqrMagnitude() > 1e-10f
                                              ? ab.normalized()
                                              : limbObject->transform().forward();
                // The extra 0.5 lets the ray go past the bounds to the real shape inside them: a
                // point 0.3 away gives a ray of 0.8. Any collider in the mask may supply the
                // contact point, not just the detected one, except one on this same object.
                if (engine::Physics::raycast(a, direction, hit, ab.magnitude() + 0.5f,
                                             layerMaskToDamage) &&
                    hit.collider && &hit.collider->sceneObject() != &sceneObject()) {
                    position = hit.point;
                    normal = hit.normal;
                    if (showDebugPrint) {
                        Debug::log("detected " + lastSurfaceDetected->name() + " and raycast " +
                                       hit.collider->sceneObject().name(),
                                   this);
                        Debug::log("SURFACE FOUND " + lastSurfaceDetected->name(), this);
                    }
                } else if (showDebugPrint) {
                    Debug::log("detected " + lastSurfaceDetected->name() + " no raycast found",
                               this);
                    Debug::log("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!", this);
                }
            }
        }
        if (lastSurfaceDetected) {
            if (meleeAttackSurfaceInfo* info =
                    lastSurfaceDetected->getComponent<meleeAttackSurfaceInfo>()) {
                // A disabled component keeps the air swing's name and clears located, so a sound
                // may play but bounce and particles are skipped.
                located = info->isSurfaceEnabled();
                if (located) name = info->surfaceName;
            } else {
                SceneObject* owner = applyDamage::getCharacterOrVehicle(lastSurfaceDetected);
                // An object with neither a surface component nor an owning character or vehicle
                // gives no feedback, not even the sound of a swing.
                if (!owner) return;
                located = true;
                if (meleeAttackSurfaceInfo* ownerInfo =
                        owner->getComponent<meleeAttackSurfaceInfo>()) {
                    // A disabled surface on the owner ends the feedback altogether, while one on
                    // the object itself still lets the swing sound through. An owner without the
                    // component keeps the swing's name and counts as located.
                    if (!ownerInfo->isSurfaceEnabled()) return;
                    name = ownerInfo->surfaceName;
                }
            }
        } else {
            if (showDebugPrint) Debug::log("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!", this);
            located = true;
        }
    }
    // The last argument suppresses the bounce, so an attack that can't be blocked is not thrown
    // back by a surface.
    checkSurfaceFoundOnAttackToProcess(name, located, position, normal, !currentAttackCanBeBlocked);
}

void closeCombatSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName,
                                                           bool surfaceLocated,
                                                           Vector3 attackPosition,
                                                           Vector3 attackNormal,
                                                           bool ignoreBounceEvent) {
    // The first record with the name wins, so a later duplicate is never reached; an unknown name
    // ends the call without any effect.
    int index = -1;
    for (std::size_t i = 0; i < surfaceInfoOnMeleeAttackList.size(); ++i)
        if (surfaceInfoOnMeleeAttackList[i].surfaceName == surfaceName) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) return;
    surfaceInfoOnMeleeAttack& surface =
        surfaceInfoOnMeleeAttackList[static_cast<std::size_t>(index)];

    // A record without sounds plays nothing.
    const int sounds = static_cast<int>(surface.soundsAudioElements.size());
    if (sounds > 0) {
        int sound;
        if (surface.useSoundsListOnOrder) {
            // The index advances before use and wraps: with three sounds, 2 becomes 3 and then 0.
            // It moves on even if the sound is then held back as a repeat.
            sound = surface.currentSoundIndex + 1;
            if (sound >= sounds) sound = 0;
            surface.currentSoundIndex = sound;
        } else {
            sound = engine::Random::range(0, sounds);
        }
        // The same record stays silent for half a second after it last played, which keeps several
        // limbs opening together from stacking one swing sound. Played at 10.0, it is skipped at
        // 10.3 and allowed at 10.5. A skipped call does not extend the time, and another record
        // plays at once.
        const bool repeat =
            index == lastSurfaceDetecetedIndex && Time::time() < lastTimeSurfaceAudioPlayed + 0.5f;
        if (!repeat) {
            Trelvik::Audio::AudioPlayer::PlayOneShot(
                &surface.soundsAudioElements[static_cast<std::size_t>(sound)], &sceneObject(), 1);
            lastSurfaceDetecetedIndex = index;
            lastTimeSurfaceAudioPlayed = Time::time();
        }
    }
    // Swings stop here: they have a sound but touched nothing that could bounce or spark.
    if (!surfaceLocated) return;
    if (!ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter) {
        surface.eventOnBounceCharacter.invoke();
        if (surface.stopAttackOnBounce) stopAllAttacks();
    }
    // A position near zero stands for no contact point, which is how a hit arrives when the
    // raycast found nothing.
    if (surface.useParticlesOnSurface && attackPosition.sqrMagnitude() > 1e-10f) {
        SceneObject* particles = nullptr;
        if (surface.useRandomParticlesOnSurfaceList &&
            !surface.randomParticlesOnSurfaceList.empty()) {
            const int pick = engine::Random::range(
                0, static_cast<int>(surface.randomParticlesOnSurfaceList.size()));
            particles = surface.randomParticlesOnSurfaceList[static_cast<std::size_t>(pick)].get();
        } else {
            particles = surface.particlesOnSurface.get();
        }
        if (particles) {
            SceneObject& copy = engine::instantiate(*particles);
            copy.transform().setPosition(attackPosition);
            // Only the direction matters here: the target point lies along the normal, so the
            // particles face away from the surface.
            copy.transform().lookAt(attackPosition + attackNormal * 3);
        }
    }
}
