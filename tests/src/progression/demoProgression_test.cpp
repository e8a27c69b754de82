// The demo level's progression run for fixed frames: the mission is given at the start, its
// objectives complete as the pilot plays (in whatever order the run brings them), experience
// and levels rise, the map opens on its key showing the player's position, and in the board
// window a mission is taken from the board and completed, its experience shown on the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoProgression.h"
#include "content/missions/levelMission.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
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
        engine::SceneManager::loadScene(content::kCourseLevel);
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

    // The journal's last lines, for a failure's message.
    static std::string tail(size_t count = 12) {
        std::string text;
        for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
            text += lines[i] + "\n";
        return text;
    }

    // Earlier areas may run late: wait for the line itself, within a generous bound.
    bool runUntilLine(const std::string& text, float latest) {
        while (lineIndex(text) < 0 && content::levelTime() < latest) step(1);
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
    // The station menu's accepted panel names it, and still does once the fade-in has cleared.
    objectiveStationUISystem* station = registry->getObjectiveStationUISystem();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->isMissionAcceptedPanelOpen());
    ASSERT_NE(station->missionAcceptedNameText.get(), nullptr);
    EXPECT_EQ(station->missionAcceptedNameText->text, "Clear The Yard");
    step(150);
    EXPECT_TRUE(station->isMissionAcceptedPanelOpen());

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
    // The course was built again by its save point's load on the way: its player is a new one.
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    registry = player->getComponent<playerComponentsManager>();
    xp = registry->getPlayerExperienceSystem();
    ASSERT_NE(xp, nullptr);
    mapSystem* map = registry->getMapSystem();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isMapOpened());
    const std::string& opened = lines[static_cast<size_t>(lineIndex("progression: map opened"))];
    EXPECT_NE(opened.find("Demo Yard, floor 0, 4 parts shown"), std::string::npos) << opened;
    EXPECT_NE(opened.find("map (0, 0)"), std::string::npos) << opened;
    // The map key of the level's table opened it, through the input layer.
    EXPECT_LT(lineIndex("press the map key to open the map"), lineIndex("progression: map opened"));
    ASSERT_TRUE(runUntilLine("progression: map closed", content::kMapCloseTime + 5));
    EXPECT_FALSE(map->isMapOpened());

    // The board window: the board lists both missions, shows the first, the clicked entry is
    // accepted with the Accept button, and the east post completes it; its experience flies
    // from the post to the bar.
    ASSERT_TRUE(runUntilLine("progression: board open", content::kBoardStart + 4)) << tail();
    const int before = xp->totalExperienceAmount;
    const std::string& board = lines[static_cast<size_t>(lineIndex("progression: board open"))];
    EXPECT_NE(board.find("Clear The Yard (complete), Scout The Strip; showing \"Clear The Yard\""),
              std::string::npos)
        << board;
    ASSERT_TRUE(runUntilLine("progression: accepted panel", content::kBoardStart + 6)) << tail();
    EXPECT_GE(lineIndex("accepted panel shows \"Scout The Strip\""), 0);
    ASSERT_TRUE(runUntilLine("progression: board closed", content::kBoardStart + 7)) << tail();
    ASSERT_TRUE(runUntilLine("progression: HUD: gain text", content::kBoardEnd)) << tail();
    const std::string& gain = lines[static_cast<size_t>(lineIndex("progression: HUD: gain text"))];
    EXPECT_NE(gain.find("\"60 XP\" flies to the bar; LV " + std::to_string(xp->currentLevel) +
                        ", bar " + std::to_string(xp->currentLevelExperienceAmount) + "/"),
              std::string::npos)
        << gain;
    objectiveEventSystem* scout = objectiveManager::Instance()->getObjectiveEventSystem(1, 0);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->generalObjectiveName, content::kScoutMission);
    EXPECT_TRUE(scout->isObjectiveComplete());
    EXPECT_EQ(xp->totalExperienceAmount, before + 60);
    ASSERT_TRUE(
        runUntilLine("progression: HUD: the gain text reached the bar", content::kBoardEnd));
    const engine::Vector3 at = player->transform().position();
    EXPECT_TRUE(at.z > -4 && at.z < -1 && at.x > -6 && at.x < 16) << at.x << ", " << at.z;

    // The experience menu opens on its key with the stat lines and closes again.
    ASSERT_TRUE(
        runUntilLine("progression: experience menu open", content::kExperienceMenuOpenTime + 2))
        << tail();
    const std::string& menu =
        lines[static_cast<size_t>(lineIndex("progression: experience menu open"))];
    EXPECT_NE(menu.find("Level " + std::to_string(xp->currentLevel) + ", Experience " +
                        std::to_string(xp->totalExperienceAmount) + " XP, This level " +
                        std::to_string(xp->currentLevelExperienceAmount) + " XP, Skill points"),
              std::string::npos)
        << menu;
    ASSERT_TRUE(
        runUntilLine("progression: experience menu closed", content::kExperienceMenuCloseTime + 2))
        << tail();
    EXPECT_FALSE(xp->experienceMenuOpened);

    // The compass strip runs on the HUD with its eight letters.
    EXPECT_TRUE(map->compassInitialized);
    EXPECT_EQ(map->compassIconList.size(), 8u);
}

}  // namespace
