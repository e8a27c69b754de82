/*
 * Hands a projectile's hit over to a timed slow-down. The collider is resolved to a target, the
 * target to a `slowObject`, and the `slowObjectsColor` on that effect's host then runs the
 * slow-down by itself, so it does not depend on the projectile staying active.
 */
#include "src/powers/timeControl/slowDownTarget.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/powers/timeControl/slowObject.h"
#include "src/powers/timeControl/slowObjectsColor.h"

// An object's own `slowObject` wins over the character's named state. The cast gives null when
// that state is another kind of effect.
slowObject* slowDownTarget::findSlowComponent(SceneObject& target) const {
    if (slowObject* own = target.getComponent<slowObject>()) return own;
    const playerComponentsManager* registry = target.getComponent<playerComponentsManager>();
    characterPropertiesSystem* properties =
        registry ? registry->getCharacterPropertiesSystem() : nullptr;
    if (!properties) return nullptr;
    return dynamic_cast<slowObject*>(
        properties->getCharacterStateAffectedInfoByName(characterStateAffectedName));
}

void slowDownTarget::onTriggerEnter(Collider& other) {
    if (!canActivateEffect(&other)) return;
    if (currentProjectileInfo.impactAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&currentProjectileInfo.impactAudioElement,
                                                 &sceneObject(), 1);
    setProjectileUsedState(true);
    SceneObject* target = &other.sceneObject();
    // A hit on a damage receiver counts for the character behind it; a receiver with no character
    // set leaves the hit object as the target.
    if (const characterDamageReceiver* receiver = target->getComponent<characterDamageReceiver>())
        if (receiver->character) target = receiver->character.get();

    if (slowObject* slow = findSlowComponent(*target)) {
        SceneObject* host = slow->getObjectToCallFunction();
        ::slowObjectsColor* timing = host->getComponent<::slowObjectsColor>();
        // The host's existing component is reused, so a hit during a running slow-down restarts it
        // instead of stacking a second one.
        if (!timing) timing = &host->addComponent<::slowObjectsColor>();
        timing->startSlowObject(useSlowObjectColor, slowObjectsColor, slowValue, slowDownDuration,
                                slow);
    }
    disableBullet(currentProjectileInfo.impactDisableTimer);
}
