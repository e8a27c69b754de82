// The demo played from start to end as the scripted run plays it, its three levels in order with
// the travel from each to the next: the mission given at the start completes, both bandits are
// defeated, the player lives through every area, each travel brings his inventory and missions
// along, and the saves made at the save point and from the pause menu load back the player's
// place, inventory and mission state.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/compound/demoSaveRebuild.h"
#include "content/levels/course/demoSave.h"
#include "content/levels/outskirts/demoPauseSave.h"
#include "content/missions/levelMission.h"
#include "content/player/playerJournal.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/io/application.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/objectiveManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoMissionRun : public testing_support::DemoLevelFixture {
  protected:
    DemoMissionRun() : DemoLevelFixture(content::kCourseLevel, true) {}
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

    // The missions of the log with their states, without the sub-objective counts: a mission
    // whose own object is not in the level arrives as a log entry, with no sub-objective list.
    static std::string missionStates(const std::string& text) {
        return std::regex_replace(text, std::regex(", [0-9]+/[0-9]+ done"), "");
    }
};

// What a save holds of the player, taken when the save's journal line appears and again when
// its load's line does.
struct SavedState {
    bool taken = false;
    engine::Vector3 position;
    int food = -1;
    std::string inventory;
    bool missionComplete = false;
    std::string missions;
};

TEST_F(DemoMissionRun, TheMissionCompletesTheBanditsFallThePlayerLivesAndTheSaveLoadsBack) {
    health* life = nullptr;
    inventoryManager* inventory = nullptr;
    // The player is built again in every level: the parts are looked up after each travel.
    const auto findPlayer = [&] {
        player = engine::SceneObject::findWithTag("Player");
        life = player ? player->getComponent<health>() : nullptr;
        inventory = player ? player->getComponent<inventoryManager>() : nullptr;
    };
    findPlayer();
    ASSERT_NE(life, nullptr);
    ASSERT_NE(inventory, nullptr);
    float lowest = life->healthAmount;
    const auto mission = [] {
        objectiveManager* missions = objectiveManager::Instance();
        return missions ? missions->getObjectiveEventSystem(0, 0) : nullptr;
    };
    const auto take = [&] {
        SavedState state;
        state.taken = true;
        state.position = player->transform().position();
        state.food = std::max(0, inventory->getInventoryObjectAmountByName("Canned Food"));
        for (const inventoryInfo& item : inventory->inventoryList)
            if (item.amount > 0)
                state.inventory += item.Name + " x" + std::to_string(item.amount) + ";";
        state.missionComplete = mission() && mission()->isObjectiveComplete();
        state.missions = missionStates(content::missionsText(*player));
        return state;
    };
    // The save point's save and quick load, and the pause menu's; the food just before the
    // pause menu's load (the walk after its save picks up a tin).
    SavedState atSave, afterLoad, atPauseSave, afterPauseLoad;
    int foodBeforePauseLoad = -1;
    bool missionCompleteInTheYard = false;
    // The player's state as each travel leaves a level, and as he arrives in the next.
    std::vector<std::pair<SavedState, SavedState>> travels;
    std::vector<std::string> levels = {engine::SceneManager::activeScene().name()};
    int framesInLevel = 0;
    bool arrivedByTravel = false;
    const auto runOver = [&] {
        return levels.back() == content::kOutskirtsLevel &&
               content::levelTime() >= content::kPauseSaveEnd;
    };
    for (int frame = 0; frame < 60 * 1600 && !runOver(); ++frame) {
        const size_t before = lines.size();
        // A load runs within the frame that writes its lines: the food it found is the food
        // of the frame before.
        const int foodBefore =
            std::max(0, inventory->getInventoryObjectAmountByName("Canned Food"));
        SavedState leaving;
        const bool travelling = !travels.empty() && !travels.back().second.taken;
        if (!travelling) leaving = take();
        step(1);
        // A level built again (a travel, or a load of the level's own slot) has a new player:
        // its parts are looked up again.
        bool built = false;
        for (size_t i = before; i < lines.size(); ++i)
            built = built || lines[i].find(" level built: ") != std::string::npos;
        if (built || engine::SceneManager::activeScene().name() != levels.back()) {
            levels.push_back(engine::SceneManager::activeScene().name());
            findPlayer();
            ASSERT_NE(inventory, nullptr) << levels.back();
            framesInLevel = 0;
            arrivedByTravel = travelling;
        }
        // A few frames after the arrival: the sections were loaded as the level was built, the
        // inventory is rebuilt from them once its parts have started.
        if (travelling && arrivedByTravel && ++framesInLevel == 5) travels.back().second = take();
        // The compound's save rebuild area lets the player die once, to respawn him at its
        // checkpoint.
        const bool deathArea = levels.back() == content::kCompoundLevel &&
                               content::levelTime() >= content::kRebuildStart &&
                               content::levelTime() < content::kRebuildEnd;
        if (!deathArea) lowest = std::min(lowest, life->healthAmount);
        missionCompleteInTheYard =
            missionCompleteInTheYard || (mission() && mission()->isObjectiveComplete());
        for (size_t i = before; i < lines.size(); ++i) {
            const bool fromPause = lines[i].find("pause save: ") != std::string::npos;
            if (lines[i].find("save: saved to slot") != std::string::npos)
                (fromPause ? atPauseSave : atSave) = take();
            if (fromPause && lines[i].find(": loading slot") != std::string::npos)
                foodBeforePauseLoad = foodBefore;
            if (lines[i].find(" loaded: position ") != std::string::npos)
                (fromPause ? afterPauseLoad : afterLoad) = take();
            if (lines[i].find("travel: through the door") != std::string::npos ||
                lines[i].find(", click Travel") != std::string::npos)
                travels.push_back({leaving, SavedState{}});
        }
    }
    // The three levels, in order, each reached by travel; each is built a second time by a
    // load of its own: the course's at the save point, the compound's in its save rebuild
    // area, the outskirts' from the pause menu.
    EXPECT_EQ(levels, (std::vector<std::string>{
                          content::kCourseLevel, content::kCourseLevel, content::kCompoundLevel,
                          content::kCompoundLevel, content::kOutskirtsLevel,
                          content::kOutskirtsLevel}));
    ASSERT_EQ(travels.size(), 2u);
    for (const auto& [left, arrived] : travels) {
        ASSERT_TRUE(arrived.taken);
        EXPECT_EQ(arrived.inventory, left.inventory);
        EXPECT_EQ(arrived.missions, left.missions);
    }
    // Each arrival put the player at the level's arrival point on the strip.
    for (const char* level : {"compound level built: ", "outskirts level built: "}) {
        const int built = lineOf(level);
        ASSERT_GE(built, 0) << level;
        EXPECT_NE(line(built).find("(the player arrived by travel)"), std::string::npos)
            << line(built);
    }
    // The yard's travel station listed the yard and the compound, and took him there.
    EXPECT_GE(lineOf("travel: the travel menu lists The Yard, The Compound"), 0);
    EXPECT_TRUE(missionCompleteInTheYard);
    // The mission given on the first frames completed, with all its objectives.
    const int given = lineOf("mission \"" + std::string(content::kLevelMissionName) + "\" started",
                             "progression");
    const int complete = lineOf(
        "mission \"" + std::string(content::kLevelMissionName) + "\" complete", "progression");
    ASSERT_GE(given, 0);
    EXPECT_GT(complete, given);
    // Both enemies were defeated in the fight.
    EXPECT_GE(lineOf("Bandit 1 is down", "ai"), 0);
    EXPECT_GE(lineOf("Bandit 2 is down", "ai"), 0);
    EXPECT_GE(lineOf("both bandits are down", "ai"), 0);
    // The player lived through every area.
    EXPECT_FALSE(life->dead);
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(lineOf("Player died"), 0);
    // Each save and its load: the place, the inventory and the mission as they were saved.
    using Round = std::pair<SavedState, SavedState>;
    for (const auto& [saved, loaded] :
         std::vector<Round>{{atSave, afterLoad}, {atPauseSave, afterPauseLoad}}) {
        ASSERT_TRUE(saved.taken);
        ASSERT_TRUE(loaded.taken);
        EXPECT_LT((loaded.position - saved.position).magnitude(), 0.1f);
        EXPECT_EQ(loaded.food, saved.food);
        EXPECT_EQ(loaded.inventory, saved.inventory);
        EXPECT_EQ(loaded.missionComplete, saved.missionComplete);
    }
    // Between the pause menu's save and its load the player walked on and took a tin, which
    // the load gives back; a few frames on he still stands where he saved.
    EXPECT_EQ(foodBeforePauseLoad, atPauseSave.food + 1);
    const int settled = lineOf(" m from where slot 3 was saved", "pause save");
    ASSERT_GE(settled, 0);
    const std::string settledLine = line(settled);
    EXPECT_LT(std::stof(settledLine.substr(settledLine.find("pause save: ") + 12)), 0.1f)
        << settledLine;
    EXPECT_GE(lineOf("slot 3 has its screenshot", "pause save"), 0);
    EXPECT_GE(lineOf("back on the pause screen", "pause save"), 0);
    // The run ends on the strip, its last area done.
    expectOnStrip(player->transform().position());
    // On a failure, the journal of the pause menu's window tells what happened there.
    if (HasFailure())
        for (int i = std::max(0, lineOf("run to the pause-save spot") - 5);
             i < static_cast<int>(lines.size()); ++i)
            std::cout << line(i) << "\n";
}

}  // namespace
