/*
 * Gives a named preset through the reward manager when an object tagged Player or MainPlayer
 * enters the trigger. The stored mark is read once in start and written only after a successful
 * give.
 */
#include "src/mobile/rewards/RewardGiver.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "src/mobile/rewards/RewardManager.h"

std::string RewardGiver::saveKey() const {
    return "Giver_" + sceneObject().name() + "_" + presetName;
}

void RewardGiver::start() {
    if (giveOnlyOnce) alreadyGiven = engine::Preferences::getInt(saveKey(), 0) == 1;
}

void RewardGiver::GiveReward() {
    if (giveOnlyOnce && alreadyGiven) return;
    RewardManager* manager = RewardManager::Instance();
    if (!manager) {
        engine::Debug::logWarning("RewardGiver: RewardManager не найден в сцене!", this);
        return;
    }
    // A failed give returns before the mark is set, so the next entry can try again.
    if (!manager->GivePreset(presetName) || !giveOnlyOnce) return;
    alreadyGiven = true;
    engine::Preferences::setInt(saveKey(), 1);
    engine::Preferences::save();
}

void RewardGiver::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.sceneObject().tag();
    if (tag == "Player" || tag == "MainPlayer") GiveReward();
}
