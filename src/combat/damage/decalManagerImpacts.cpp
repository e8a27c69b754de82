// The decal manager's impact operations: surface entries chosen by the object hit, decals placed
// on the surface and counted against a limit, and projectiles stuck into what they hit.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/behaviours/lifetime/fadeObject.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

namespace {

// Takes the copy from the pool or makes a new one. Callers check the result for null before they
// use it.
SceneObject* spawnCopy(SceneObject* original, Vector3 position, Quaternion rotation, bool pooled) {
    if (pooled) return QRN_PoolingSystem::Spawn(original, position, rotation, 30);
    return &engine::instantiate(*original, position, rotation);
}

// Turns an object so that its up axis is the surface normal; a projected decal instead looks
// into the surface (its +Z along the inverted normal), the way it projects.
void alignToNormal(Transform& t, Vector3 normal, Vector3 reference) {
    // The double cross product leaves the part of reference that lies in the surface plane, so the
    // decal keeps its turn around the normal. With normal (0, 1, 0) and reference (1, 0, 0), up
    // becomes (1, 0, 0).
    if (t.sceneObject().getComponent<engine::Decal>()) {
        Vector3 up = Vector3::cross(normal, Vector3::cross(reference, normal));
        // A reference parallel to the normal leaves nothing in the plane. World up replaces it,
        // except on nearly level surfaces, where world up would itself run along the normal and
        // world forward is used.
        if (up.sqrMagnitude() < 1e-10f)
            up = std::fabs(normal.y) < 0.99f ? Vector3::up() : Vector3::forward();
        t.setRotation(Quaternion::lookRotation(-normal, up.normalized()));
        return;
    }
    // The cross product is perpendicular to the normal, as a forward axis must be: reference (1,
    // 0, 0) and normal (0, 1, 0) give (0, 0, 1). If reference is parallel to the normal, world
    // right takes its place; if the normal lies along world right too, world forward already lies
    // in the plane.
    Vector3 forward = Vector3::cross(reference, normal);
    if (forward.sqrMagnitude() < 1e-10f) forward = Vector3::cross(Vector3::right(), normal);
    if (forward.sqrMagnitude() < 1e-10f) forward = Vector3::forward();
    t.setRotation(Quaternion::lookRotation(forward.normalized(), normal));
}

// Chooses what a decal hangs on, and the first match wins: the health receiver's aim transform, an
// object with a Rigidbody, a surface that asks to be the parent, then an assigned parent. A
// receiver without an aim transform falls through to the later tests, and whatever matches none of
// them gets the shared decal parent.
Transform* decalParentFor(SceneObject* object) {
    if (!object) return decalManager::getDecalParent();
    if (healthManagement* receiver = object->getComponent<healthManagement>())
        if (Transform* aim = receiver->getPlaceToShootWithHealthManagement()) return aim;
    if (object->getComponent<Rigidbody>()) return &object->transform();
    if (decalTypeInformation* info = object->getComponent<decalTypeInformation>();
        info && info->parentScorchOnThisObject)
        return &object->transform();
    // A moving platform names the transform that what sticks to it rides on.
    if (auto* assigned = object->getComponent<parentAssignedSystem>())
        if (Transform* t = assigned->getAssignedParentTransform()) return t;
    return decalManager::getDecalParent();
}

// A decal without a fadeObject component is left as it is.
void startFade(SceneObject& decal, float speed) {
    if (fadeObject* fade = decal.getComponent<fadeObject>()) fade->activeVanish(speed);
}

}  // namespace

std::vector<Ref<SceneObject>> decalManager::activeDecalsList;
int decalManager::maxActiveDecalsValue = 30;
bool decalManager::fadeDecalsValue = false;
float decalManager::fadeSpeedValue = 0;

// Copies this manager's settings into the static values that setScorch and registerActiveDecal
// read without a manager. Clearing the list only forgets the earlier decals; it does not despawn
// them.
void decalManager::start() {
    // setImpactDecal tests impactSound but passes on the audio element, so the element must hold
    // the same clip.
    for (impactInfo& entry : impactListInfo) entry.impactAudioElement.clip = entry.impactSound;
    fadeDecalsValue = fadeDecals;
    fadeSpeedValue = fadeSpeed;
    maxActiveDecalsValue = maxActiveDecals;
    activeDecalsList.clear();
}

// The result is cached only on a manager. Without one, each call looks the object up by name,
// which also finds the one an earlier call created.
Transform* decalManager::getDecalParent() {
    decalManager* manager = Instance();
    if (manager && manager->decalParent) return manager->decalParent.get();
    SceneObject* found = SceneObject::find("Decal Parent");
    if (!found) found = &SceneObject::create("Decal Parent");
    if (manager) manager->decalParent = &found->transform();
    return &found->transform();
}

int decalManager::checkIfHasDecalImpact(SceneObject* objectToCheck) {
    if (!objectToCheck) return -1;
    if (healthManagement* receiver = objectToCheck->getComponent<healthManagement>()) {
        // A negative index from the receiver is no final answer: the object's own
        // decalTypeInformation is asked next.
        const int index = receiver->getDecalImpactIndexWithHealthManagement();
        if (index >= 0) return index;
    }
    if (decalTypeInformation* info = objectToCheck->getComponent<decalTypeInformation>())
        return info->getDecalImpactIndex();
    return -1;
}

// Plays the entry's sound, then casts one ray to find where the decal and the particles go. True
// means an enabled entry took charge of the impact, even if the ray missed or the manager's
// switches suppressed the effects.
bool decalManager::setImpactDecal(int impactIndex, Transform* projectile,
                                  SceneObject* objectToDamage, float projectileRayDistance,
                                  LayerMask projectilelayer, bool useSorch,
                                  bool projectilesPoolEnabled) {
    decalManager* manager = Instance();
    if (!manager || manager->disableFullDecallSystem || !projectile) return false;
    if (impactIndex < 0 || impactIndex >= int(manager->impactListInfo.size())) return false;
    impactInfo& entry = manager->impactListInfo[size_t(impactIndex)];
    if (!entry.decalEnabled) return false;
    // The sound does not depend on the ray, so it plays even when no surface is found below.
    if (manager->soundsPlacedOnSurfaceEnabled && entry.impactSound)
        if (projectileSystem* p = projectile->sceneObject().getComponent<projectileSystem>())
            p->createImpactSound(entry.impactAudioElement);
    const bool wantDecal =
        useSorch && (entry.useRandomScorch ? !entry.randomScorchList.empty() : bool(entry.scorch));
    const bool wantParticles = entry.useRandomImpactParticles
                                   ? !entry.randomImpactParticlesList.empty()
                                   : bool(entry.impactParticles);
    // An entry with neither a decal nor particles to place is finished here, without a raycast.
    if (!wantDecal && !wantParticles) return true;
    // The ray begins 0.4 behind the projectile, so a surface that its position has already reached
    // or slightly passed still lies ahead. A distance of 0 stands for 1, which then reaches 0.6
    // beyond the projectile.
    const float length = projectileRayDistance != 0 ? projectileRayDistance : 1.0f;
    const Vector3 forward = projectile->forward();
    const Vector3 start = projectile->position() - forward * 0.4f;
    engine::RaycastHit hit;
    bool found = false;
    if (wantDecal) {
        found = engine::Physics::raycast(start, forward, hit, length, projectilelayer.value);
        if (found && manager->decalsPlacedOnSurfacesEnabled) {
            // wantDecal has already ruled out an empty list. The index relies on range staying
            // below its upper bound, the list size.
            SceneObject* decal = entry.useRandomScorch
                                     ? entry
                                           .randomScorchList[size_t(engine::Random::range(
                                               0, int(entry.randomScorchList.size())))]
                                           .get()
                                     : entry.scorch.get();
            if (decal) {
                // The 0.03 along the normal keeps the decal from lying exactly in the surface: a
                // hit on level ground at height 2 places it at 2.03.
                SceneObject* copy = spawnCopy(decal, hit.point + hit.normal * 0.03f,
                                              projectile->rotation(), projectilesPoolEnabled);
                if (copy) {
                    // The copy was spawned with the projectile's rotation, so its right axis, read
                    // before the turn, carries the direction of flight into the decal's final
                    // orientation.
                    alignToNormal(copy->transform(), hit.normal, copy->transform().right());
                    copy->transform().setParent(decalParentFor(objectToDamage));
                    registerActiveDecal(copy);
                    // A scale of 0 means that the copy keeps its size.
                    if (entry.scorchScale != 0)
                        copy->transform().setLocalScale(copy->transform().localScale() *
                                                        entry.scorchScale);
                    if (entry.fadeScorch) startFade(*copy, entry.timeToFade);
                }
            }
        }
    } else {
        found = engine::Physics::raycast(start, forward, hit, length, projectilelayer.value);
    }
    // Particles need a surface hit but not a placed decal, so they still appear when
    // decalsPlacedOnSurfacesEnabled is off. They are not counted against the decal limit.
    if (wantParticles && manager->particlesPlacedOnSurfaceEnabled && found) {
        SceneObject* effect = entry.useRandomImpactParticles
                                  ? entry
                                        .randomImpactParticlesList[size_t(engine::Random::range(
                                            0, int(entry.randomImpactParticlesList.size())))]
                                        .get()
                                  : entry.impactParticles.get();
        if (effect) {
            // The effect looks out along the normal. Its up hint is perpendicular to both flight
            // and normal; a head-on hit makes that cross product zero, and world up is used
            // instead.
            const Vector3 up = Vector3::cross(forward, hit.normal);
            const Quaternion look = Quaternion::lookRotation(
                hit.normal, up.sqrMagnitude() > 1e-10f ? up : Vector3::up());
            if (SceneObject* copy = spawnCopy(effect, hit.point + hit.normal * 0.03f, look,
                                              projectilesPoolEnabled)) {
                // This choice is narrower than decalParentFor: an object with a health receiver
                // but no aim transform gets the shared parent, even if it has a Rigidbody.
                Transform* parent = nullptr;
                if (objectToDamage) {
                    if (healthManagement* r = objectToDamage->getComponent<healthManagement>())
                        parent = r->getPlaceToShootWithHealthManagement();
                    else if (objectToDamage->getComponent<Rigidbody>())
                        parent = &objectToDamage->transform();
                }
                copy->transform().setParent(parent ? parent : getDecalParent());
            }
        }
    }
    return true;
}

// Places a given decal at a known hit, without an entry or a ray. The rotation counts only through
// its right axis, which alignToNormal takes as the reference.
void decalManager::setScorch(Quaternion rotation, SceneObject* scorch,
                             const engine::RaycastHit& hit, SceneObject* collision,
                             bool projectilesPoolEnabled) {
    if (!scorch) return;
    // Character parts with a damage receiver get no scorch.
    if (collision && collision->getComponent<characterDamageReceiver>()) return;
    SceneObject* copy =
        spawnCopy(scorch, hit.point + hit.normal * 0.03f, rotation, projectilesPoolEnabled);
    if (!copy) return;
    alignToNormal(copy->transform(), hit.normal, copy->transform().right());
    copy->transform().setParent(decalParentFor(collision));
    registerActiveDecal(copy);
    if (fadeDecalsValue) startFade(*copy, fadeSpeedValue);
}

// Sets the projectile's pose on the surface, then chooses its parent. With
// ignoreSetProjectilePositionOnImpact the pose stays untouched and only the parent changes. False
// is returned only for a null projectile.
bool decalManager::placeProjectileInSurface(Quaternion rotation, Transform* projectile,
                                            const engine::RaycastHit& hit,
                                            SceneObject* objectToDamage, bool attachToLimbs,
                                            bool ignoreSetProjectilePositionOnImpact) {
    if (!projectile) return false;
    if (!ignoreSetProjectilePositionOnImpact) {
        // The rotation must be set first, because the forward axis read below comes from it. With
        // forward (0, -0.6, 0.8) and normal (0, 1, 0) the cross product is (-0.8, 0, 0), so the
        // projectile ends up facing -X.
        projectile->setRotation(rotation);
        projectile->setPosition(hit.point + hit.normal * 0.03f);
        // Laid along the surface: up is the normal, forward the old forward crossed with it. A
        // projectile that met the surface head-on has no such cross; it takes any direction
        // in the surface's plane.
        Vector3 forward = Vector3::cross(projectile->forward(), hit.normal);
        // One substitute is not enough: on a wall whose normal is (1, 0, 0) the cross with world
        // right is zero as well, and world forward then gives (0, 1, 0).
        if (forward.sqrMagnitude() < 1e-10f) forward = Vector3::cross(Vector3::right(), hit.normal);
        if (forward.sqrMagnitude() < 1e-10f)
            forward = Vector3::cross(Vector3::forward(), hit.normal);
        // If every cross product is zero, as with a zero normal, the rotation passed in is kept.
        if (forward.sqrMagnitude() >= 1e-10f)
            projectile->setRotation(Quaternion::lookRotation(forward.normalized(), hit.normal));
    }
    // The shared parent is the default and remains whenever no branch below finds a better one.
    Transform* parent = getDecalParent();
    if (objectToDamage) {
        if (objectToDamage->getComponent<Rigidbody>()) {
            auto* ragdoll =
                attachToLimbs ? objectToDamage->getComponent<ragdollActivator>() : nullptr;
            if (ragdoll) {
                // Into the limb nearest the projectile (the first of equals); a character
                // without limbs leaves the projectile where it hangs.
                parent = projectile->parent();
                // Starting from infinity lets the first limb with a transform win, whatever its
                // distance; limbs with an empty transform are skipped.
                float nearest = std::numeric_limits<float>::infinity();
                for (const ragdollActivator::bodyPart& part : ragdoll->getBodyPartsList()) {
                    if (!part.transform) continue;
                    const float d =
                        Vector3::distance(part.transform->position(), projectile->position());
                    if (d < nearest) {
                        nearest = d;
                        parent = part.transform.get();
                    }
                }
            } else {
                // Without limb attachment the projectile follows the hit body, or the whole
                // character when the body is a damage receiver that names one.
                parent = &objectToDamage->transform();
                if (auto* part = objectToDamage->getComponent<characterDamageReceiver>())
                    if (SceneObject* character = part->character.get())
                        parent = &character->transform();
            }
        } else if (SceneObject* vehicle = applyDamage::getVehicle(objectToDamage)) {
            // Reached only for objects without a Rigidbody of their own, such as a separate part
            // of a vehicle. The vehicle's aim transform is preferred to its root.
            healthManagement* r = vehicle->getComponent<healthManagement>();
            Transform* aim = r ? r->getPlaceToShootWithHealthManagement() : nullptr;
            parent = aim ? aim : &vehicle->transform();
        } else if (auto* assigned = objectToDamage->getComponent<parentAssignedSystem>()) {
            if (Transform* assignedParent = assigned->getAssignedParentTransform())
                parent = assignedParent;
        }
    }
    // Nothing is done when the parent is unchanged, as for a ragdoll without limbs, where the
    // search kept the current one.
    if (parent != projectile->parent()) projectile->setParent(parent);
    return true;
}

void decalManager::setImpactSoundParent(Transform* newImpactSound) {
    if (newImpactSound) newImpactSound->setParent(getDecalParent());
}

void decalManager::registerActiveDecal(SceneObject* decal) {
    // Counted also before any manager has started, against the default limit.
    if (!decal) return;
    std::vector<Ref<SceneObject>>& decals = activeDecalsList;
    // Entries whose object is gone are dropped first, so that they do not use up places and push
    // out living decals.
    std::erase_if(decals, [](const Ref<SceneObject>& d) { return !d; });
    decals.emplace_back(decal);
    // A negative limit is raised to 0 before the cast, since as an unsigned number it would become
    // huge and switch the limit off.
    const size_t limit = size_t(std::max(0, maxActiveDecalsValue));
    // New decals join at the back, so the front is the oldest. With a limit of 30 and 30 alive,
    // the new one makes 31 and one goes.
    while (decals.size() > limit) {
        SceneObject* oldest = decals.front().get();
        decals.erase(decals.begin());
        if (oldest) QRN_PoolingSystem::Despawn(oldest);
    }
}

// An index outside the list, including -1 for no surface, answers false.
bool decalManager::surfaceUseNoise(int surfaceIndex) const {
    return surfaceIndex >= 0 && surfaceIndex < int(impactListInfo.size()) &&
           impactListInfo[size_t(surfaceIndex)].useNoise;
}
