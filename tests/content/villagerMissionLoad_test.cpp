// Mira's errand survives a save and a load: accepted from her (the pilot and the area's driver
// play the talk and the skills menu after it), saved and loaded back from the pause menu, it is
// still running in the course built again, and the walk to the old well completes it.
#include <string>
#include <vector>

#include "content/levels/course/demoVillager.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::Vector3;

class VillagerMissionLoad : public testing_support::PlayedByHand {
  protected:
    VillagerMissionLoad() : PlayedByHand(content::kCourseLevel, {"villager"}) {}

    static objectiveEventSystem* lantern() {
        for (objectiveEventSystem* mission : engine::findObjectsOfType<objectiveEventSystem>(true))
            if (mission->generalObjectiveName == content::kLanternMission) return mission;
        return nullptr;
    }
    // The log's entry of the errand, complete or not.
    bool loggedComplete() const {
        for (const auto& slot : part<objectiveLogSystem>()->objectiveSlotInfoList)
            if (slot.objectiveName == content::kLanternMission) return slot.missionComplete;
        return false;
    }
};

TEST_F(VillagerMissionLoad, TheErrandAcceptedBeforeTheSaveIsCompletedAtTheWellAfterTheLoad) {
    part<content::DemoPilot>()->setEnabled(true);
    runUntil(content::kVillagerStart);
    // The driver goes on to the skills menu: the hands wait until it is closed again.
    while (lineOf("skills menu closed", "dialog") < 0 &&
           content::levelTime() < content::kWellWalkTime)
        step(1);
    ASSERT_GE(lineOf("given by Mira", "dialog"), 0);
    ASSERT_GE(lineOf("skills menu closed", "dialog"), 0);
    playByHand();
    player->transform().setPosition(Vector3(content::kVillagerX + 1.1f, 0.02f, 0));
    step(10);

    saveFromThePauseMenu();
    loadFromThePauseMenu();
    ASSERT_EQ(activeLevel(), content::kCourseLevel);
    ASSERT_NE(lantern(), nullptr);
    EXPECT_TRUE(lantern()->isObjectiveInProcess()) << "the errand is not running after the load";

    player->transform().setPosition(Vector3(content::kWellX, 0.02f, content::kWellZ));
    step(30);
    EXPECT_TRUE(lantern()->isObjectiveComplete());
    EXPECT_TRUE(loggedComplete());
}

}  // namespace
