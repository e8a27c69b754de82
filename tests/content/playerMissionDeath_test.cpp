// A running mission that asks to be called off when the player dies is called off by his death:
// the course's mission, running from the level's start, stops when a hit through the damage
// entry point kills him; one that does not ask runs on.
#include "content/missions/levelMission.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::Vector3;

class PlayerMissionDeath : public testing_support::PlayedByHand,
                           public ::testing::WithParamInterface<bool> {
  protected:
    PlayerMissionDeath() : PlayedByHand(content::kCourseLevel, {"no area"}) {}

    static objectiveEventSystem* levelMission() {
        for (objectiveEventSystem* mission : engine::findObjectsOfType<objectiveEventSystem>(true))
            if (mission->generalObjectiveName == content::kLevelMissionName) return mission;
        return nullptr;
    }
};

TEST_P(PlayerMissionDeath, TheDeathCallsOffOnlyAMissionThatAsksForIt) {
    objectiveEventSystem* mission = levelMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_TRUE(mission->isObjectiveInProcess());
    mission->cancelMissionIfPlayerDiesEnabled = GetParam();

    applyDamage::checkHealth(nullptr, player, 1000, Vector3(0, 0, -1),
                             player->transform().position() + Vector3(0, 1.2f, 0), nullptr, false,
                             false, false, false, true, false, -1, -1);
    step(5);
    ASSERT_TRUE(part<health>()->isDead());
    EXPECT_EQ(mission->isObjectiveInProcess(), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(CancelOnDeath, PlayerMissionDeath, ::testing::Bool());

}  // namespace
