/*
 * Builds one mission component with three sub-objectives and wires their completion events to
 * reward components on child objects. A finished sub-objective fires its event, whose listener
 * asks the mission for its current player and pays him; the event for the whole mission passes the
 * player to its listener directly. The objective list has to be filled before the HUD switches and
 * the listeners are set, because both steps walk its entries.
 */
#include "content/missions/levelMission.h"

#include <string>

#include "content/missions/missionTexts.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/objectExperienceSystem.h"

namespace content {

namespace {

// A reward giver for the player that runs the mission.
objectExperienceSystem& rewardGiver(engine::SceneObject& parent, const char* name, int experience,
                                    int money) {
    engine::SceneObject& giver = engine::SceneObject::create(name, &parent.transform());
    auto& reward = giver.addComponent<objectExperienceSystem>();
    reward.experienceAmount = experience;
    reward.moneyAmount = money;
    reward.useTransformAsExpTextPosition = false;
    // The object's name becomes the prefix of the reward text, for example "Reach The Lookout: ".
    reward.extraExperienceText = std::string(name) + ": ";
    reward.giveRewardOnlyOnceEnabled = true;
    return reward;
}

objectiveEventSystem::objectiveInfo subObjective(const char* name, const char* description) {
    objectiveEventSystem::objectiveInfo entry;
    entry.Name = name;
    entry.objectiveName = name;
    entry.objectiveDescription = description;
    // Asks for the event that buildLevelMission hangs the experience reward on.
    entry.useEventOnSubObjectiveComplete = true;
    return entry;
}

}  // namespace

objectiveEventSystem& buildLevelMission(engine::SceneObject& station) {
    engine::SceneObject& missionObject =
        engine::SceneObject::create(kLevelMissionName, &station.transform());
    auto& mission = missionObject.addComponent<objectiveEventSystem>();
    mission.generalObjectiveName = kLevelMissionName;
    mission.generalObjectiveDescription = "Secure the yard south of the course";
    mission.objectiveFullDescription =
        "Look over the yard from the lookout, bring down the target dummy and take the "
        "storehouse key.";
    mission.objectiveLocaltion = "Demo Yard";
    // Written out by hand, so change it together with kMissionRewardExperience and
    // kMissionRewardMoney.
    mission.objectiveRewards = "100 XP, 50 coins";
    // The station menu's accepted panel names the mission as it starts.
    mission.showMissionAcceptedPanel = true;
    mission.objectivesFollowsOrder = false;
    mission.giveRewardOnObjectiveComplete = true;
    mission.useEventObjectiveCompleteReward = true;
    mission.objectiveInfoList = {
        subObjective(kReachLookout, "Walk to the lookout by the damage area"),
        subObjective(kDefeatEnemies, "Defeat the target dummy"),
        subObjective(kPickUpKey, "Pick up the storehouse key in the items area"),
    };
    showMissionTextsOnHud(mission);
    // Each sub-objective is worth experience; the mission's reward adds experience and money.
    for (auto& entry : mission.objectiveInfoList) {
        // Money is 0 here, so coins come from the mission reward alone: three steps of 40 plus the
        // final 100 make 220 experience and 50 coins.
        objectExperienceSystem& giver =
            rewardGiver(missionObject, entry.Name.c_str(), kObjectiveExperience, 0);
        // The entry is taken by reference, so the listener lands in the mission's own list and not
        // in a copy. The player is looked up when the event fires, not now, when nobody has taken
        // the mission yet.
        entry.eventOnSubObjectiveComplete.addListener(
            [g = engine::Ref<objectExperienceSystem>(&giver),
             m = engine::Ref<objectiveEventSystem>(&mission)] {
                if (g && m) g->sendExperienceToPlayer(m->GetCurrentPlayer());
            });
    }
    objectExperienceSystem& reward =
        rewardGiver(missionObject, "Mission Reward", kMissionRewardExperience, kMissionRewardMoney);
    mission.eventObjectiveCompleteReward.addListener(
        [r = engine::Ref<objectExperienceSystem>(&reward)](engine::SceneObject* player) {
            if (r) r->sendExperienceToPlayer(player);
        });

    // A station without this component still gets its mission built and returned, just not listed.
    if (auto* list = station.getComponent<objectiveStationSystem>()) list->addMission(mission);
    return mission;
}

}  // namespace content
