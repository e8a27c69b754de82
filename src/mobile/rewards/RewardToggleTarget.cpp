/*
 * Works out the wanted active state from the flag and applies it to the target, or to its own
 * object when no target is set.
 */
#include "src/mobile/rewards/RewardToggleTarget.h"

#include "engine/core/sceneObject.h"
#include "src/mobile/rewards/RewardManager.h"

void RewardToggleTarget::ApplyState() {
    SceneObject& target = targetObject ? *targetObject : sceneObject();
    bool active = defaultActive;
    if (RewardManager* manager = RewardManager::Instance();
        manager && manager->HasRewardFlag(flagName))
        active = manager->GetRewardFlag(flagName) == activateWhenFlagOn;
    if (target.activeSelf() != active) target.setActive(active);
}

void RewardToggleTarget::start() {
    started = true;
    ApplyState();
}

void RewardToggleTarget::onEnable() {
    // Before start() has run an enable changes nothing; start() makes the first application.
    if (started && applyOnEnable) ApplyState();
}
