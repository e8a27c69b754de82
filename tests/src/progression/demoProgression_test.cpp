// The demo level's progression run for fixed frames: the mission is given at the start, its
// objectives complete as the pilot plays (in whatever order the run brings them), experience
// and levels rise, and the map opens on the pilot's button showing the player's position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/missions/levelMission.h"
#include "content/scenes/demoLevel.h"
#include "content/scenes/demoProgression.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/mapSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoProgression : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("DemoLevel");
        step(1);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
    }

    int lineIndex(const std::string& text) const {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }

    // Earlier areas may run late: wait for the line itself, within a generous bound.
    bool runUntilLine(const std::string& text, float latest) {
        while (lineIndex(text) < 0 && engine::Time::time() < latest) step(1);
        return lineIndex(text) >= 0;
    }
};

TEST_F(DemoProgression, TheMissionFollowsTheRunAndTheMapShowsThePlayer) {
    auto* registry = player->getComponent<playerComponentsManager>();
    playerExperienceSystem* xp = registry->getPlayerExperienceSystem();
    ASSERT_NE(xp, nullptr);
    // The mission is given on the level's first frames.
    ASSERT_TRUE(runUntilLine("progression: mission \"Clear The Yard\" started", 0.5f));
    objectiveEventSystem* mission = objectiveManager::Instance()->getObjectiveEventSystem(0, 0);
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->isObjectiveInProcess());

    ASSERT_TRUE(runUntilLine("progression: mission \"Clear The Yard\" complete", 100));
    for (const char* objective :
         {content::kReachLookout, content::kDefeatEnemies, content::kPickUpKey})
        EXPECT_GE(lineIndex(std::string("objective \"") + objective + "\" complete"), 0)
            << objective;
    EXPECT_GE(lineIndex("(3/3)"), 0);
    EXPECT_TRUE(mission->isObjectiveComplete());
    EXPECT_TRUE(mission->isRewardsObtained());
    // 3 objectives, the dummy and the mission's reward: 3 x 40 + 60 + 100.
    EXPECT_EQ(xp->totalExperienceAmount, 280);
    EXPECT_EQ(xp->currentLevel, 3);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 30);
    EXPECT_GE(lineIndex("Target Dummy defeated: 60 XP"), 0);
    EXPECT_EQ(registry->getPlayerStatsSystem()->getStatValue("Level"), 3);

    ASSERT_TRUE(runUntilLine("progression: map opened", content::kMapOpenTime + 5));
    mapSystem* map = registry->getMapSystem();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isMapOpened());
    const std::string& opened = lines[static_cast<size_t>(lineIndex("progression: map opened"))];
    EXPECT_NE(opened.find("Demo Yard, floor 0, 4 parts shown"), std::string::npos) << opened;
    EXPECT_NE(opened.find("map (0, 0)"), std::string::npos) << opened;
    ASSERT_TRUE(runUntilLine("progression: map closed", content::kMapCloseTime + 5));
    EXPECT_FALSE(map->isMapOpened());
}

}  // namespace
