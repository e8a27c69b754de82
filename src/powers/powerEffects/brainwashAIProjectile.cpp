/*
 * Turns a projectile's hit into a brain-wash. The message table exposes the hit handler by name;
 * the handler marks the shot as used, freezes it, converts the character or vehicle that owns the
 * struck collider, and disables the bullet on the impact timer whether or not anything was
 * converted.
 */
#include "src/powers/powerEffects/brainwashAIProjectile.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"

const engine::MessageTable* brainwashAIProjectile::messageTable() const {
    // Built on the first call and shared by all instances; it starts from the parent's table so
    // that inherited messages stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(projectileSystem::messageTable())
            .add("checkObjectDetected", &brainwashAIProjectile::checkObjectDetected);
    return &table;
}

void brainwashAIProjectile::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    projectileInfo& info = currentProjectileInfo;
    if (info.impactAudioElement.clip) createImpactSound(info.impactAudioElement);
    projectileUsed = true;
    SceneObject& hit = col->sceneObject();
    objectToDamage = &hit;
    // A kinematic body ignores forces, so the shot stays at the point of impact until it is
    // disabled.
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
    // Only a character is brain-washed; a loose object only stops the shot.
    if (col->attachedRigidbody())
        if (SceneObject* character = applyDamage::getCharacterOrVehicle(&hit))
            QRN_Utils::activateBrainWashOnCharacter(
                character, factionToConfigure, newTag, setNewName, newName, AIIsFriend,
                followPartnerOnTriggerEnabled, setPlayerAsPartner, info.owner.get(),
                useRemoteEvents,
                info.remoteEventNameList ? *info.remoteEventNameList : std::vector<std::string>{});
    disableBullet(info.impactDisableTimer);
}
