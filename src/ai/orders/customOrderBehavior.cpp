/*
 * Stores the target, null included, but sends the event only for a real one.
 */
#include "src/ai/orders/customOrderBehavior.h"

#include "engine/core/transform.h"

void customOrderBehavior::setCustomTarget(Transform* newTarget) {
    currentTarget = newTarget;
    if (useEventToSendTarget && newTarget) eventToSendTarget.invoke(newTarget);
}
