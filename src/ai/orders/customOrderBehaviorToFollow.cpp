/*
 * Picks whom the companion follows, in falling order of preference. The constructor turns
 * sendPlayerAsTarget on, so unless that is cleared the first test answers with the player.
 */
#include "src/ai/orders/customOrderBehaviorToFollow.h"

Transform* customOrderBehaviorToFollow::getCustomTarget(Transform* character,
                                                        Transform* orderOwner) {
    if (sendPlayerAsTarget) return orderOwner;
    if (!canAIAttack(character)) return nullptr;
    bool searched = false, fallBack = false;
    if (Transform* seen = getViewTarget(orderOwner, searched, fallBack)) return seen;
    if (ignoreToGetClosestEnemy) return orderOwner;
    Transform* enemy = getClosestEnemy(orderOwner);
    return enemy ? enemy : orderOwner;
}
