/*
 * Finds a receiver's health through its component registry first and on the object itself second,
 * then measures or refills it. Measuring reserves nothing, and setHeal does not clamp, so callers
 * pass it the amount just measured.
 */
#include "src/items/containers/itemHealthReceiver.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"

namespace {

health* healthOf(SceneObject* receiver) {
    if (!receiver) return nullptr;
    if (auto* registry = receiver->getComponent<playerComponentsManager>())
        if (health* found = registry->getHealth()) return found;
    return receiver->getComponent<health>();
}

}  // namespace

float itemHealthReceiver::getHealthAmountToPick(SceneObject* receiver, float offer) {
    health* target = healthOf(receiver);
    if (!target || target->isDead() || offer <= 0) return 0;
    // With 80 of 100 health and an offer of 50, the room is 20 and 20 is returned.
    const float room = std::max(0.0f, target->maxHealthAmount - target->healthAmount);
    return std::min(offer, room);
}

void itemHealthReceiver::setHeal(float healAmount, SceneObject* receiver) {
    health* target = healthOf(receiver);
    if (target && healAmount > 0) target->addHealth(healAmount);
}
