/*
 * Keeps a projectile where it hit and counts contacts until it is used up. A hit either starts a
 * timed disable or pauses the projectile, and resetProjectile clears the count for the next use.
 */
#include "src/combat/projectiles/laserMine.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/core/audio/AudioPlayer.h"

void laserMine::resetProjectile() {
    projectileSystem::resetProjectile();
    currentNumberOfContacts = 0;
}

void laserMine::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    if (currentProjectileInfo.impactAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&currentProjectileInfo.impactAudioElement,
                                                 &sceneObject(), 1);
    projectileUsed = true;
    objectToDamage = &col->sceneObject();
    setKinematicState(true);
    if (currentProjectileInfo.adhereToSurface) attachProjectileToSurface();
    if (disableByTime)
        disableBullet(timeToDisable);
    else
        projectilePaused = true;
}

void laserMine::increaseNumberOfContacts() {
    // Contacts are not counted at all here, but a time limit set on impact still applies.
    if (infiniteEnergy) return;
    currentNumberOfContacts++;
    // With a limit of 3 the third contact disables the mine; a limit of 0 is met by the first.
    if (currentNumberOfContacts >= numberOfContactsToDisable) {
        disableBullet(0);
        // Lifts the pause that a hit without a time limit put on the projectile.
        projectilePaused = false;
    }
}

const engine::MessageTable* laserMine::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectDetected", &laserMine::checkObjectDetected)
            .add("increaseNumberOfContacts", &laserMine::increaseNumberOfContacts);
    return &table;
}
