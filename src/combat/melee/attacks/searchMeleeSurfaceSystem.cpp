/*
 * Looks for a surface in one of two ways, a ray straight down or a walk over the hidden surfaces
 * cached at start, and hands each result to checkSurface. The search leaves its result in
 * lastSurfaceDetected, attackPosition and attackNormal, which checkSurface reads, so they must be
 * set before it is called. checkSurface picks the surface name, raises the surface's events and
 * passes the result to the attack runner. Extraction from material zones runs after either search,
 * whatever that search found.
 */
#include "src/combat/melee/attacks/searchMeleeSurfaceSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/hiddenMeleeSurface.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/stations/materialsZoneSystem.h"

using engine::Physics;
using engine::RaycastHit;

// Chains to the base table, so messages of Behaviour stay reachable next to the two searches. The
// table is static and built once for all instances.
const engine::MessageTable* searchMeleeSurfaceSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkSurfaceDown", &searchMeleeSurfaceSystem::checkSurfaceDown)
            .add("checkHiddenSurfacesDown", &searchMeleeSurfaceSystem::checkHiddenSurfacesDown);
    return &table;
}

void searchMeleeSurfaceSystem::start() {
    if (!playerTransform) playerTransform = &transform();
    if (!mainGrabbedObjectMeleeAttackSystem)
        mainGrabbedObjectMeleeAttackSystem = getComponent<grabbedObjectMeleeAttackSystem>();
    // Cleared first so that a second start does not list objects twice. Objects created after this
    // point are not in the lists.
    cachedHiddenMeleeSurfaces.clear();
    for (hiddenMeleeSurface* s : engine::findObjectsOfType<hiddenMeleeSurface>())
        cachedHiddenMeleeSurfaces.emplace_back(s);
    cachedMaterialsZoneSystems.clear();
    for (materialsZoneSystem* z : engine::findObjectsOfType<materialsZoneSystem>())
        cachedMaterialsZoneSystems.emplace_back(z);
}

// Clears the previous result first, so a miss cannot report the surface of an earlier attack.
void searchMeleeSurfaceSystem::checkSurfaceType(bool checkByRaycast) {
    lastSurfaceDetected = nullptr;
    attackPosition = Vector3::zero();
    attackNormal = Vector3::zero();
    Transform* character = playerTransform ? playerTransform.get() : &transform();
    // The ray starts one unit above the character's position, so that unit is part of
    // raycastDistance: a distance of 2 reaches one unit below the position.
    const Vector3 from = character->position() + character->up();
    const Vector3 down = -character->up();
    if (checkByRaycast) {
        RaycastHit hit;
        bool found = Physics::raycast(from, down, hit, raycastDistance, layerToCheck.value);
        if (found && hit.collider) {
            // The character's own collider: look again from where that ray stopped.
            const SceneObject* own = &character->sceneObject();
            // Climbs from the hit collider through its parents, so a collider on a child object of
            // the character also counts as its own.
            bool ownHit = false;
            for (Transform* t = &hit.collider->transform(); t; t = t->parent())
                if (&t->sceneObject() == own) ownHit = true;
            // (A hair below the hit point, so the ray starts clear of the character's surface.)
            if (ownHit)
                found = Physics::raycast(hit.point + down * 0.001f, down, hit, raycastDistance,
                                         layerToCheck.value);
        }
        if (found && hit.collider) {
            lastSurfaceDetected = &hit.collider->sceneObject();
            attackPosition = hit.point;
            attackNormal = hit.normal;
        }
        // Called on a miss too; the runner then gets the swing-on-air name with a zero position
        // and normal.
        checkSurface();
    } else {
        for (const Ref<hiddenMeleeSurface>& surfaceRef : cachedHiddenMeleeSurfaces) {
            hiddenMeleeSurface* surface = surfaceRef.get();
            if (!surface || !surface->isSurfaceEnabled()) continue;
            const Vector3 at = surface->transform().position();
            // The limit is exclusive: with a maximum of 3, a surface exactly 3 units away is
            // skipped.
            if (Vector3::distance(at, character->position()) >= maxDistanceToHiddenSurfaces)
                continue;
            // The hidden surface stays the reported one even when the ray below strikes something
            // in front of it; the ray only supplies the position and normal. Each surface in range
            // whose ray hits is reported separately, and one whose ray hits nothing is not
            // reported.
            lastSurfaceDetected = &surface->sceneObject();
            RaycastHit hit;
            // Two nearly equal points give no usable direction, so zero is used instead of
            // normalizing a tiny vector.
            const Vector3 towards =
                (at - from).magnitude() < 0.00001f ? Vector3::zero() : (at - from).normalized();
            if (Physics::raycast(from, towards, hit, raycastDistance, layerToCheck.value)) {
                attackPosition = hit.point;
                attackNormal = hit.normal;
                checkSurface();
            }
        }
    }
    if (checkForMaterialsZoneToExtract) extractFromMaterialZones(character->position());
}

void searchMeleeSurfaceSystem::extractFromMaterialZones(Vector3 characterPosition) {
    materialsZoneSystemLocatedList.clear();
    for (const Ref<materialsZoneSystem>& zoneRef : cachedMaterialsZoneSystems) {
        materialsZoneSystem* zone = zoneRef.get();
        if (!zone || !zone->isMaterialsZoneEnabled()) continue;
        // The limit keeps the first zones in cache order, not the nearest ones. Empty zones take
        // up places as well, because they are filtered out only in the second loop. A limit of 0
        // with the switch on locates none.
        if (useMaxMaterialZonesToExtractAtSameTime &&
            static_cast<int>(materialsZoneSystemLocatedList.size()) >=
                maxMaterialZonesToExtractAtSameTime)
            break;
        if (Vector3::distance(zone->transform().position(), characterPosition) <
            maxDetectionDistanceToExtract)
            materialsZoneSystemLocatedList.emplace_back(zone);
    }
    for (const Ref<materialsZoneSystem>& zoneRef : materialsZoneSystemLocatedList) {
        materialsZoneSystem* zone = zoneRef.get();
        if (!zone || !zone->canBeExtractedByExternalElementsEnabled || zone->isMaterialsZoneEmpty())
            continue;
        zone->checkMaterialZoneToExtractExternally();
        zone->setMaterialsZoneFullState(false);
    }
}

void searchMeleeSurfaceSystem::checkSurface() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!searchSurfaceEnabled || !runner || !runner->grabbedObjectMeleeAttackEnabled ||
        !runner->carryingObject)
        return;
    // This name stays in use when nothing was hit, when the surface's own info is disabled, or
    // when the owning character or vehicle has no surface info.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    bool located = true;
    if (SceneObject* surface = lastSurfaceDetected.get()) {
        if (showDebugPrint) engine::Debug::log("checking surface " + surface->name(), this);
        if (auto* info = surface->getComponent<meleeAttackSurfaceInfo>()) {
            // A disabled surface is still reported, but as not located, and it raises no events.
            located = info->isSurfaceEnabled();
            if (located) {
                surfaceName = info->getSurfaceName();
                grabPhysicalObjectMeleeAttackSystem* weapon = runner->currentMeleeWeapon.get();
                // These events go to the weapon. The ones further down go to the surface object,
                // and only those the weapon lists as included are called.
                if (info->useRemoteEventOnWeapon && weapon)
                    if (auto* remote = weapon->sceneObject().getComponent<remoteEventSystem>()) {
                        for (const std::string& name : info->remoteEventOnWeaponNameList)
                            remote->callRemoteEvent(name);
                        if (showDebugPrint)
                            engine::Debug::log("remote event on weapon detected", this);
                    }
                if (weapon && weapon->useRemoteEventOnSurfacesDetected && info->useRemoteEvent)
                    if (auto* remote = surface->getComponent<remoteEventSystem>()) {
                        for (const std::string& name : info->remoteEventNameList)
                            if (weapon->isRemoteEventIncluded(name)) remote->callRemoteEvent(name);
                        if (showDebugPrint)
                            engine::Debug::log("remote event on object detected", this);
                    }
                info->checkEventOnSurfaceDetected();
            }
        } else {
            // An object without surface info of its own is judged by the character or vehicle it
            // belongs to. With no such owner, or with the owner's info disabled, nothing is
            // reported to the runner at all.
            SceneObject* owner = applyDamage::getCharacterOrVehicle(surface);
            if (!owner) return;
            if (auto* ownerInfo = owner->getComponent<meleeAttackSurfaceInfo>()) {
                if (!ownerInfo->isSurfaceEnabled()) return;
                surfaceName = ownerInfo->getSurfaceName();
                ownerInfo->checkEventOnSurfaceDetected();
            }
        }
    } else if (showDebugPrint) {
        engine::Debug::log("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!", this);
    }
    runner->checkSurfaceFoundOnAttackToProcess(surfaceName, located, attackPosition, attackNormal,
                                               false, false);
}
