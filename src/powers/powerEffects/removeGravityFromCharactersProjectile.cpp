/*
 * Opens an area effect where the projectile lands and passes a named remote event to the
 * characters it reports. The impact handler switches the area on and freezes the shot, applyEffect
 * then serves one reported object per call, and the reset closes the area again.
 */
#include "src/powers/powerEffects/removeGravityFromCharactersProjectile.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyEffectOnArea.h"
#include "src/core/events/remoteEventSystem.h"

const engine::MessageTable* removeGravityFromCharactersProjectile::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(projectileSystem::messageTable())
            .add("checkObjectDetected", &removeGravityFromCharactersProjectile::checkObjectDetected)
            .add("applyEffect", &removeGravityFromCharactersProjectile::applyEffect);
    return &table;
}

void removeGravityFromCharactersProjectile::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    projectileInfo& info = currentProjectileInfo;
    if (info.impactAudioElement.clip) createImpactSound(info.impactAudioElement);
    projectileUsed = true;
    // The area opens where the shot landed; the shot itself stays put until it is disabled.
    if (applyEffectOnArea* area = mainAreaEffectOnArea.get()) {
        // The area's object is activated before its effect is started, so the effect begins on an
        // active object.
        area->sceneObject().setActive(true);
        area->setEffectActiveState(true);
    }
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
    creatImpactParticles();
    // Disabling is left to the impact timer, and the area stays switched on here in the meantime.
    disableBullet(info.impactDisableTimer);
}

void removeGravityFromCharactersProjectile::applyEffect(SceneObject* objectToAffect) {
    if (!objectToAffect) return;
    const auto* registry = objectToAffect->getComponent<playerComponentsManager>();
    // Objects without the player components registry are passed over, so scenery inside the area
    // gets no event.
    if (!registry) return;
    if (remoteEventSystem* events = registry->getRemoteEventSystem())
        events->callRemoteEvent(remoteEventName);
}

void removeGravityFromCharactersProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    // Undoes both switches made on impact, so a reused projectile does not start with its area
    // open.
    if (applyEffectOnArea* area = mainAreaEffectOnArea.get()) {
        area->sceneObject().setActive(false);
        area->setEffectActiveState(false);
    }
}
