// The demo level played from start to end as the scripted run plays it: the mission given at
// the start completes, both bandits are defeated, the player lives through every area, and the
// save made at the save point loads back the player's place, inventory and mission state.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "content/missions/levelMission.h"
#include "engine/io/application.h"
#include "src/combat/health.h"
#include "src/items/inventoryManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/objectiveManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoMissionRun : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/demo_mission_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string line(int at) { return at < 0 ? "" : lines[static_cast<size_t>(at)]; }
};

TEST_F(DemoMissionRun, TheMissionCompletesTheBanditsFallThePlayerLivesAndTheSaveLoadsBack) {
    auto* life = player->getComponent<health>();
    auto* inventory = player->getComponent<inventoryManager>();
    ASSERT_NE(life, nullptr);
    ASSERT_NE(inventory, nullptr);
    float lowest = life->healthAmount;
    bool missionCompleteAtSave = false, missionCompleteAfterLoad = false;
    engine::Vector3 atSave, afterLoad;
    int foodAtSave = -1, foodAfterLoad = -1;
    const auto mission = [] { return objectiveManager::Instance()->getObjectiveEventSystem(0, 0); };
    while (engine::Time::time() < content::kDemoRunSeconds) {
        const size_t before = lines.size();
        step(1);
        lowest = std::min(lowest, life->healthAmount);
        for (size_t i = before; i < lines.size(); ++i) {
            if (lines[i].find("save: saved to slot") != std::string::npos) {
                atSave = player->transform().position();
                foodAtSave = inventory->getInventoryObjectAmountByName("Canned Food");
                missionCompleteAtSave = mission() && mission()->isObjectiveComplete();
            }
            if (lines[i].find(" loaded: position ") != std::string::npos) {
                afterLoad = player->transform().position();
                foodAfterLoad = inventory->getInventoryObjectAmountByName("Canned Food");
                missionCompleteAfterLoad = mission() && mission()->isObjectiveComplete();
            }
        }
    }
    // The mission given on the first frames completed, with all its objectives.
    const int given = lineOf("mission \"" + std::string(content::kLevelMissionName) + "\" started",
                             "progression");
    const int complete = lineOf(
        "mission \"" + std::string(content::kLevelMissionName) + "\" complete", "progression");
    ASSERT_GE(given, 0);
    EXPECT_GT(complete, given);
    ASSERT_NE(mission(), nullptr);
    EXPECT_TRUE(mission()->isObjectiveComplete());
    // Both enemies were defeated in the fight.
    EXPECT_GE(lineOf("Bandit 1 is down", "ai"), 0);
    EXPECT_GE(lineOf("Bandit 2 is down", "ai"), 0);
    EXPECT_GE(lineOf("both bandits are down", "ai"), 0);
    // The player lived through every area.
    EXPECT_FALSE(life->dead);
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(lineOf("Player died"), 0);
    // The save and its load: the place, the inventory and the mission as they were saved.
    ASSERT_GE(lineOf("saved to slot", "save"), 0);
    ASSERT_GE(lineOf(" loaded: position ", "save"), 0);
    EXPECT_LT((afterLoad - atSave).magnitude(), 0.1f);
    EXPECT_GE(foodAtSave, 0);
    EXPECT_EQ(foodAfterLoad, foodAtSave);
    EXPECT_EQ(missionCompleteAfterLoad, missionCompleteAtSave);
    // The run ends on the strip, its last area done.
    expectOnStrip(player->transform().position());
}

}  // namespace
