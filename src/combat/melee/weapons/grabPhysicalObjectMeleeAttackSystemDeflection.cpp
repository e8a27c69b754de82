// The melee weapon's projectile-catching surface: its box for attacks and for blocks, and the
// return of what it caught.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"

// Gives the surface the box used for attacks. Nothing happens without a surface or with
// adjustTriggerScaleValuesEnabled off, which leaves the surface's box as it is.
void grabPhysicalObjectMeleeAttackSystem::setRegularDeflectProjectilesTriggerScaleValues() {
    if (armorSurfaceSystem* surface = mainArmoreSurfaceSystem.get();
        surface && adjustTriggerScaleValuesEnabled)
        surface->setTriggerScaleValues(deflectProjectilesTriggerCenter,
                                       deflectProjectilesTriggerSize);
}

// Counterpart of the regular box under the same two conditions. Each call replaces centre and size
// together, so the regular setter must run again once the block ends.
void grabPhysicalObjectMeleeAttackSystem::setBlockDeflectProjectilesTriggerScaleValues() {
    if (armorSurfaceSystem* surface = mainArmoreSurfaceSystem.get();
        surface && adjustTriggerScaleValuesEnabled)
        surface->setTriggerScaleValues(deflectProjectilesOnBlockTriggerCenter,
                                       deflectProjectilesOnBlockTriggerSize);
}

void grabPhysicalObjectMeleeAttackSystem::sendReturnProjectilesOnContactInfo(
    Transform* playerTransform, Transform* mainCameraTransform) {
    armorSurfaceSystem* surface = mainArmoreSurfaceSystem.get();
    // A player transform is required because it is dereferenced below; the camera transform is
    // passed on unchecked and may be null here.
    if (!deflectProjectilesEnabled || !surface || !playerTransform) return;
    // The owner is set before the throw, so the surface already belongs to this player when it
    // releases what it stored.
    surface->setNewArmorOwner(&playerTransform->sceneObject());
    surface->throwProjectilesStoredCheckingDirection(playerTransform, mainCameraTransform);
}

void grabPhysicalObjectMeleeAttackSystem::activateReturnProjectilesOnContact() {
    if (!deflectProjectilesEnabled) return;
    if (grabPhysicalObjectSystem* physical = mainGrabPhysicalObjectSystem.get())
        physical->activateReturnProjectilesOnContact();
}
