// grabbedObjectMeleeAttackSystem: what a held weapon's hit does on the surface it meets: the
// exact point and normal, the surface's sound, bounce and particles, the push sent to the
// target, and the heal by the damage dealt.
#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/remoteEventSystem.h"

using engine::Debug;
using engine::Time;

// Turns a melee hit or swing into sound, bounce, particles, push, healing and weapon wear.
// checkSurfaceFoundOnAttack takes the object the trigger last met, finds a contact point by ray,
// applies cut, push and heal, and settles on a surface name; checkSurfaceFoundOnAttackToProcess
// looks that name up in surfaceInfoOnMeleeAttackList and plays the matching effects. Cutting mode
// feeds the sliced objects that name an enabled surface straight to that second step. The audio
// elements must be built before a surface can sound, since playback picks from them and not from
// the clip list.
void grabbedObjectMeleeAttackSystem::InitializeAudioElements() {
    for (surfaceInfoOnMeleeAttack& surface : surfaceInfoOnMeleeAttackList) {
        // A surface without clips keeps whatever audio elements it already has.
        if (surface.soundsList.empty()) continue;
        // Cleared first, so that running this again does not list each clip twice.
        surface.soundsAudioElements.clear();
        for (const Ref<engine::AudioClip>& clip : surface.soundsList) {
            Trelvik::Audio::AudioElement element;
            element.clip = clip;
            if (mainAudioSource) element.audioSource = mainAudioSource;
            surface.soundsAudioElements.push_back(element);
        }
    }
}

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttack(bool surfaceLocated) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!checkSurfaceInfoEnabled || !weapon || objectThrown) return;
    // These two describe the current report only; they are set again below if this hit starts a
    // cut.
    cutActivatedOnAttackChecked = false;
    lastTimeCutActiveOnAttack = 0;
    // The swing-on-air name is the starting point. A surface found below replaces it; if none
    // does, the air entry is the one looked up for a sound.
    std::string name = useCustomSurfaceInfoOnMeleeAttackNameForSwingOnAir
                           ? customSurfaceInfoOnMeleeAttackNameForSwingOnAir
                           : surfaceInfoOnMeleeAttackNameForSwingOnAir;
    // A report of the second blade's trigger measures from that blade.
    const dualWieldMeleeWeaponObjectSystem* secondBlade =
        checkingNoDamageDetectionOnDualWieldTriggerActive
            ? mainDualWieldMeleeWeaponObjectSystem.get()
            : nullptr;
    // The flag serves one report: it has been read into secondBlade, and clearing it makes the
    // next report measure from the main weapon unless it is set again.
    checkingNoDamageDetectionOnDualWieldTriggerActive = false;
    if (showDebugPrint)
        Debug::log(std::string("Surface located ") + (surfaceLocated ? "True" : "False") +
                       " using main hit combat " + (secondBlade ? "False" : "True"),
                   this);
    Vector3 point, normal;
    // A swing that meets nothing keeps these defaults and so asks for no wear.
    bool ignoreDurability = true;
    float durabilityMultiplier = 0;
    const attackInfo* attack = getCurrentAttackInfo();
    if (surfaceLocated) {
        hitCombat* trigger =
            secondBlade ? secondBlade->mainHitCombat.get() : currentHitCombat.get();
        // The trigger's object is read before it is cleared; clearing it keeps a later report from
        // taking this hit for its own.
        SceneObject* target = trigger ? trigger->getLastSurfaceDetected() : nullptr;
        if (trigger) {
            trigger->setLastSurfaceDetected(nullptr);
            currentLayerMaskToCheck = trigger->layerMask;
        }
        // The attacker: rays that hit it are passed over, and its axes aim the push.
        SceneObject* self =
            playerControllerGameObject ? playerControllerGameObject.get() : &sceneObject();
        bool rayFound = false;
        if (target) {
            engine::Collider* collider = target->getComponent<engine::Collider>();
            // The second blade's damage point comes first, then the weapon's, then the weapon's
            // own transform, so there is always a position to measure from.
            Transform* damagePoint = secondBlade && secondBlade->mainDamagePositionTransform
                                         ? secondBlade->mainDamagePositionTransform.get()
                                     : weapon->mainDamagePositionTransform
                                         ? weapon->mainDamagePositionTransform.get()
                                         : &weapon->transform();
            const std::vector<Ref<Transform>>& origins =
                secondBlade ? secondBlade->raycastCheckTransfromList
                            : weapon->raycastCheckTransfromList;
            // This is the nearest point on the collider's bounds, not on its exact shape; the rays
            // below look for the real contact.
            const Vector3 closest = collider
                                        ? collider->closestPointOnBounds(damagePoint->position())
                                        : target->transform().position();
            for (const Ref<Transform>& origin : origins) {
                // The first origin whose ray hits settles the point, and the rest are passed over.
                if (!origin || rayFound) continue;
                const Vector3 from = origin->position();
                const Vector3 to = closest - from;
                // An origin practically on the closest point gives no direction to cast along.
                if (to.sqrMagnitude() < 1e-10f) continue;
                engine::RaycastHit hit;
                // The extra 0.5 lets the ray pass the bounds point and reach a surface behind it:
                // with the point 2 units away, the ray is 2.5 long. What it hits may be another
                // object than the target.
                const bool hitSomething =
                    engine::Physics::raycast(from, to.normalized(), hit, to.magnitude() + 0.5f,
                                             currentLayerMaskToCheck) &&
                    hit.collider;
                // The attacker's own body is no surface; the next origin is tried.
                if (hitSomething && &hit.collider->sceneObject() == self) continue;
                if (hitSomething) {
                    rayFound = true;
                    point = hit.point;
                    normal = hit.normal;
                    if (showDebugPrint)
                        Debug::log("detected " + target->name() + " and raycast " +
                                       hit.collider->sceneObject().name(),
                                   this);
                } else if (closest.sqrMagnitude() > 0) {
                    // With no hit the closest point stands in, and rayFound stays false so that a
                    // later origin can still replace it with a real contact.
                    point = closest;
                    const Vector3 towards = (collider ? collider->transform().position()
                                                      : target->transform().position()) -
                                            closest;
                    // There is no hit normal here, so the direction from the closest point to the
                    // target's position is used. When the two practically coincide there is no
                    // direction to normalize.
                    normal = towards.sqrMagnitude() > 1e-10f ? towards.normalized() : Vector3();
                    if (showDebugPrint)
                        Debug::log("detected " + target->name() + " no raycast found", this);
                }
            }
            // Every hit of an attack that cuts slices what it met.
            if (!ignoreCutModeOnMeleeWeaponAttack && attack && attack->useCutModeOnAttack)
                if (::sliceSystem* slicer = mainSliceSystem.get()) {
                    // The box size comes from the main weapon for both blades; the position,
                    // direction and planes come from the blade that hit.
                    if (secondBlade)
                        slicer->setCustomCutTransformValues(
                            weapon->cutOverlapBoxSize, secondBlade->cutPositionTransform.get(),
                            secondBlade->cutDirectionTransform.get(),
                            secondBlade->planeDefiner1.get(), secondBlade->planeDefiner2.get(),
                            secondBlade->planeDefiner3.get());
                    else
                        slicer->setCustomCutTransformValues(
                            weapon->cutOverlapBoxSize, weapon->cutPositionTransform.get(),
                            weapon->cutDirectionTransform.get(), weapon->planeDefiner1.get(),
                            weapon->planeDefiner2.get(), weapon->planeDefiner3.get());
                    // Started only after the values above are handed over, since they change with
                    // the blade that hit.
                    slicer->activateCutExternally();
                    cutActivatedOnAttackChecked = true;
                    lastTimeCutActiveOnAttack = Time::time();
                }
            // The push sent to what was hit.
            if (attack && attack->pushCharactersOnDamage && !attack->messageNameToSend.empty() &&
                (!attack->useProbabilityToPushCharacters ||
                 attack->probability >= engine::Random::range(1, 100) / 100.0f) &&
                (!attack->useIgnoreTagsToPush ||
                 std::find(attack->tagsToIgnorePush.begin(), attack->tagsToIgnorePush.end(),
                           target->tag()) == attack->tagsToIgnorePush.end())) {
                // With useProbabilityToPushCharacters the roll above is at least 0.01, so a
                // probability of 0 never gets here, while 1 passes every time.
                const Transform& root = self->transform();
                Vector3 force =
                    (attack->ignoreMeleeWeaponAttackDirection ? root.forward()
                                                              : damagePoint->forward()) *
                    attack->pushForceAmount;
                // The extra direction is added in the attacker's axes and the sum is then scaled:
                // a force of 10 forward, an extra of 1 up and an extraPushForce of 2 give 20
                // forward and 2 up.
                if (attack->useExtraPushDirection)
                    force = (force + root.right() * attack->extraPushDirection.x +
                             root.up() * attack->extraPushDirection.y +
                             root.forward() * attack->extraPushDirection.z) *
                            attack->extraPushForce;
                target->sendMessage(attack->messageNameToSend, engine::MessageArgument(force));
            }
            // Heal by the damage dealt.
            health* own = mainHealth.get();
            if (own && trigger) {
                // Both heals start from this same damage and can add up: 20 dealt with multipliers
                // 0.25 and 0.1 asks for 5 and then 2, with full health checked before each.
                const float dealt = trigger->getLastDamageApplied();
                if (!ignoreGetHealthFromDamagingObjectsOnWeaponInfo && attack &&
                    attack->getHealthFromDamagingObjects) {
                    const float amount = dealt * attack->healthFromDamagingObjectsMultiplier;
                    if (amount > 0 && !own->checkIfMaxHealthWithHealthManagement())
                        own->getHealth(amount);
                }
                const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
                if (!ignoreGetHealthFromDamagingObjects && profile &&
                    profile->getHealthFromDamagingObjects) {
                    const float amount = dealt * profile->healthFromDamagingObjectsMultiplier;
                    if (amount > 0 && !own->checkIfMaxHealthWithHealthManagement())
                        own->getHealth(amount);
                }
            }
        }
        if (showDebugPrint)
            Debug::log(rayFound ? "SURFACE FOUND " + name
                                : std::string("SURFACE NOT FOUND BY RAYCAST!!!!!!!!!!"),
                       this);
        if (target) {
            if (showDebugPrint) Debug::log("lastSurfaceDetected " + target->name(), this);
            // The target's own surface info comes first; only without it is the owning character
            // or vehicle asked.
            if (meleeAttackSurfaceInfo* data = target->getComponent<meleeAttackSurfaceInfo>()) {
                if (data->isSurfaceEnabled()) {
                    name = data->surfaceName;
                    if (data->useRemoteEventOnWeapon)
                        if (auto* remote =
                                weapon->sceneObject().getComponent<remoteEventSystem>()) {
                            if (showDebugPrint) Debug::log("remote event on weapon detected", this);
                            for (const std::string& event : data->remoteEventOnWeaponNameList)
                                remote->callRemoteEvent(event);
                        }
                    // The target receives the events it offers that this weapon allows.
                    if (weapon->useRemoteEventOnSurfacesDetected && data->useRemoteEvent)
                        if (auto* remote = target->getComponent<remoteEventSystem>()) {
                            if (showDebugPrint) Debug::log("remote event on object detected", this);
                            for (const std::string& event : data->remoteEventNameList)
                                if (weapon->isRemoteEventIncluded(event))
                                    remote->callRemoteEvent(event);
                        }
                    data->checkEventOnSurfaceDetected();
                } else {
                    // A disabled surface keeps the air name and counts as not located: the air
                    // entry can still sound, but there is no bounce and there are no particles.
                    surfaceLocated = false;
                }
                // Read for a disabled surface too, so the wear does not depend on whether the
                // surface is enabled.
                ignoreDurability = !checkDurabilityOnAttackEnabled || data->ignoreDurability;
                durabilityMultiplier = data->extraDurabilityMultiplier;
            } else {
                SceneObject* owner = applyDamage::getCharacterOrVehicle(target);
                // An object with no surface info that belongs to no character or vehicle ends the
                // report here, without sound, bounce or wear. The cut, push and heal above have
                // already been handled.
                if (!owner) return;
                if (meleeAttackSurfaceInfo* ownerData =
                        owner->getComponent<meleeAttackSurfaceInfo>()) {
                    if (ownerData->isSurfaceEnabled())
                        name = ownerData->surfaceName;
                    else
                        surfaceLocated = false;
                    ignoreDurability =
                        !checkDurabilityOnAttackEnabled || ownerData->ignoreDurability;
                    durabilityMultiplier = ownerData->extraDurabilityMultiplier;
                } else if (!surfaceInfoOnMeleeAttackNameForNotFound.empty()) {
                    // A character or vehicle without surface info takes the not-found name and
                    // wears the weapon at multiplier 1. If that name is empty, the air name and
                    // the ignored wear stay.
                    name = surfaceInfoOnMeleeAttackNameForNotFound;
                    ignoreDurability = false;
                    durabilityMultiplier = 1;
                }
                // Unlike a target's own disabled info, a disabled owner ends the report, so not
                // even the air sound plays and the weapon is not worn.
                if (!surfaceLocated) return;
            }
        } else if (showDebugPrint) {
            Debug::log("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!", this);
        }
    }
    const bool ignoreSound = attackActivatedOnAir && attack && attack->pauseSoundIfAttackOnAir;
    // Unblockable attacks never bounce.
    checkSurfaceFoundOnAttackToProcess(
        name, surfaceLocated, point, normal,
        !currentAttackCanBeBlocked || (attack && attack->attackCantBeBlocked), ignoreSound);
    // Runs whatever the name lookup made of the report, so a surface name missing from the list
    // can still wear the weapon.
    checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability, durabilityMultiplier);
}

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttackToProcess(
    const std::string& surfaceName, bool surfaceLocated, Vector3 attackPosition,
    Vector3 attackNormal, bool ignoreBounceEvent, bool ignoreSoundOnSurface) {
    if (showDebugPrint) Debug::log("surface name " + surfaceName, this);
    int index = -1;
    for (std::size_t i = 0; i < surfaceInfoOnMeleeAttackList.size(); ++i)
        if (surfaceInfoOnMeleeAttackList[i].surfaceName == surfaceName) {
            // The first entry with the name wins; a later duplicate is never reached.
            index = static_cast<int>(i);
            break;
        }
    // A name that is not in the list has no sound, bounce or particles.
    if (index < 0) return;
    surfaceInfoOnMeleeAttack& surface =
        surfaceInfoOnMeleeAttackList[static_cast<std::size_t>(index)];
    const int sounds = static_cast<int>(surface.soundsAudioElements.size());
    // The sound is chosen on every report, so sounds in order advance even when the gate below
    // keeps one from playing.
    int sound = -1;
    if (sounds > 0) {
        if (surface.useSoundsListOnOrder) {
            // With three sounds the index runs 0, 1, 2 and then back to 0.
            sound = surface.currentSoundIndex + 1 >= sounds ? 0 : surface.currentSoundIndex + 1;
            surface.currentSoundIndex = sound;
        } else {
            sound = engine::Random::range(0, sounds);
        }
    }
    if (!meleeAttackSoundPaused) {
        // The same surface sounds again only after half a second, while a different one sounds at
        // once: a surface heard at 10.0 s stays quiet at 10.3 and plays at 10.6.
        const bool play = lastSurfaceDetecetedIndex == -1 || lastSurfaceDetecetedIndex != index ||
                          Time::time() > lastTimeSurfaceAudioPlayed + 0.5f;
        if (play) {
            if (!ignoreSoundOnSurface && sound >= 0) {
                Trelvik::Audio::AudioPlayer::PlayOneShot(
                    &surface.soundsAudioElements[static_cast<std::size_t>(sound)], &sceneObject(),
                    1);
            }
            // Recorded even when ignoreSoundOnSurface kept the report silent, so a muted one also
            // starts the half-second wait.
            lastSurfaceDetecetedIndex = index;
            lastTimeSurfaceAudioPlayed = Time::time();
        }
    }
    // A swing in the air ends here, with at most its sound.
    if (!surfaceLocated) return;
    if (!ignoreBounceEvent && surface.surfaceActivatesBounceOnCharacter)
        surface.eventOnBounceCharacter.invoke();
    // A point at or very near the world origin is taken as no contact found, so no particles are
    // spawned there.
    if (surface.useParticlesOnSurface && attackPosition.sqrMagnitude() > 1e-10f) {
        SceneObject* particles = surface.particlesOnSurface.get();
        // A filled random list takes the place of the single particles object; an empty one falls
        // back to it.
        if (surface.useRandomParticlesOnSurfaceList &&
            !surface.randomParticlesOnSurfaceList.empty())
            particles =
                surface
                    .randomParticlesOnSurfaceList[static_cast<std::size_t>(engine::Random::range(
                        0, static_cast<int>(surface.randomParticlesOnSurfaceList.size())))]
                    .get();
        if (particles) {
            // The copy is placed and turned along the normal before setActive, so one that is
            // stored inactive starts at the contact.
            SceneObject& copy = engine::instantiate(*particles);
            copy.transform().setPosition(attackPosition);
            copy.transform().lookAt(attackPosition + attackNormal * 3);
            copy.setActive(true);
        }
    }
}

// The slicing system's last objects, each met by a ray from chest height: those that name
// an enabled surface sound, bounce and wear the weapon as a hit would; the others do nothing.
void grabbedObjectMeleeAttackSystem::checkObjectsDetectedOnCuttingMode() {
    if (!cuttingModeActive) return;
    ::sliceSystem* slicer = mainSliceSystem.get();
    const std::vector<SceneObject*> detected =
        slicer ? slicer->getLastCollidersListDetected() : std::vector<SceneObject*>{};
    // No slicer, or nothing sliced, counts as a swing in the air.
    if (detected.empty()) {
        checkSurfaceFoundOnAttack(false);
        return;
    }
    SceneObject* root =
        playerControllerGameObject ? playerControllerGameObject.get() : &sceneObject();
    const Vector3 origin = root->transform().position() + root->transform().up();
    const hitCombat* trigger = currentHitCombat.get();
    // Without a trigger the ray tests every layer.
    const LayerMask mask = trigger ? trigger->layerMask : LayerMask(~0);
    for (SceneObject* object : detected) {
        if (!object) continue;
        meleeAttackSurfaceInfo* data = object->getComponent<meleeAttackSurfaceInfo>();
        if (!data || !data->isSurfaceEnabled()) continue;
        const Vector3 to = object->transform().position() - origin;
        Vector3 point, normal;
        engine::RaycastHit hit;
        // The extra unit lets the ray go past the object's position. A miss leaves point and
        // normal unset, yet the sound, bounce and wear below still follow.
        if (engine::Physics::raycast(origin, to.normalized(), hit, to.magnitude() + 1, mask)) {
            point = hit.point;
            normal = hit.normal;
        }
        data->checkEventOnSurfaceDetected();
        // Passed as located with bounce and sound allowed, so a cut can bounce the character
        // whatever the attack says about blocking.
        checkSurfaceFoundOnAttackToProcess(data->surfaceName, true, point, normal, false, false);
        checkDurabilityOnAttackOnCurrentWeapon(
            !checkDurabilityOnAttackEnabled || data->ignoreDurability,
            data->extraDurabilityMultiplier);
    }
}
