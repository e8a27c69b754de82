/*
 * Tracks one fight at a time and announces its start, steering and end through events.
 */
#include "engine/platform/npcCombat.h"

#include "engine/core/transform.h"

namespace engine {

void NpcCombat::beginCombat(Transform* target) {
    target_ = target;
    // Beginning again during a fight only switches the target, with no second start event.
    if (inCombat_) return;
    inCombat_ = true;
    onCombatStarted.invoke(target_);
    if (target) chase(target->position());
}

void NpcCombat::chase(const Vector3& destination) {
    if (inCombat_) onDestinationChanged.invoke(destination);
}

void NpcCombat::endCombat() {
    if (!inCombat_) return;
    inCombat_ = false;
    target_ = nullptr;
    onCombatEnded.invoke();
}

}  // namespace engine
