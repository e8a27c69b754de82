/*
 * Applies an area's effect to one object by way of its component registry: first an optional
 * custom action, then an optional hit reaction with the set damage. An object without a registry
 * is left alone.
 */
#include "src/combat/damage/activateReactionSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/damageHitReactionSystem.h"

void activateReactionSystem::applyEffect(SceneObject* objectToAffect) {
    auto* registry = objectToAffect->getComponent<playerComponentsManager>();
    if (!registry) return;
    if (activateCustomAction)
        if (playerActionSystem* actions = registry->getPlayerActionSystem())
            actions->activateCustomAction(customActionName);
    if (!activateReaction) return;
    damageHitReactionSystem* reactions = registry->getDamageHitReactionSystem();
    if (!reactions) return;
    // Empty references fall back to this area's own transform and object, and stay filled for
    // later calls.
    if (!mainReactionTransform) mainReactionTransform = &transform();
    if (!objectBlocked) objectBlocked = &sceneObject();
    // The character's reactions may be switched off, so the state is saved here, forced on for
    // this one hit and put back afterwards.
    const bool previous = reactions->getHitReactionActiveState();
    if (checkToActivateReactionSystemTemporally) reactions->setHitReactionActiveState(true);
    const Vector3 from = mainReactionTransform->position();
    if (useCustomDamageReactionID)
        reactions->activateDamageReactionByID(damageToSendOnReaction, from, objectBlocked.get(),
                                              damageReactionID);
    else
        reactions->checkReactionToTriggerExternally(damageToSendOnReaction, from,
                                                    objectBlocked.get());
    if (checkToActivateReactionSystemTemporally) reactions->setHitReactionActiveState(previous);
}
