// A level journey started in the level's first frames: the load request it writes is the next
// level's, so the level being left must not apply and delete it on its own first frame. The
// next level then arrives with the saved state, as it does after a journey later in the level.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelTravel.h"
#include "engine/core/sceneManager.h"
#include "engine/ui/text.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneManager;

class LevelJourneyLoadRequest : public testing_support::DemoLevelFixture {
  protected:
    LevelJourneyLoadRequest() : DemoLevelFixture(content::kCompoundLevel) {}
    const testing_support::TestSaveFolder data{"journey_request"};

    // Travels from the compound's station to the yard, whose station was found before; true
    // when the yard level became active.
    bool travelToTheYard() {
        auto* menu = player->getComponent<travelStationUISystem>();
        auto* station = engine::SceneObject::find("Compound Travel Station");
        if (!menu || !station) return false;
        menu->foundTravelStationInfoList = {{content::levelSceneIndex(content::kCourseLevel), 1}};
        station->getComponent<travelStationSystem>()->setCurrentPlayer(player);
        station->getComponent<travelStationSystem>()->activateTravelStation();
        for (const auto& info : menu->travelStationPanelInfoList)
            if (info.panelText && info.panelText->text == "The Yard")
                menu->checkPressedButton(info.panelGameObject.get());
        menu->confirmTravelToStationSelected();
        for (int i = 0; i < 120 && SceneManager::activeScene().name() != content::kCourseLevel; ++i)
            step(1);
        if (SceneManager::activeScene().name() != content::kCourseLevel) return false;
        step(2);
        player = engine::SceneObject::findWithTag("Player");
        return player != nullptr;
    }
};

TEST_F(LevelJourneyLoadRequest, AJourneyInTheFirstFramesOrLaterArrivesWithTheSavedState) {
    // Frames run in the compound before the journey: none (the game manager has not had its
    // first frame yet), one, and a second's worth.
    for (int frames : {0, 1, 60}) {
        SCOPED_TRACE("frames before the journey: " + std::to_string(frames));
        lines.clear();
        SceneManager::loadScene(content::kCompoundLevel);
        step(1);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        step(frames);
        ASSERT_TRUE(travelToTheYard());
        const int built = lineOf("course level built: ");
        ASSERT_GE(built, 0);
        EXPECT_NE(lines[static_cast<size_t>(built)].find("(the player arrived by travel)"),
                  std::string::npos);
        // The stations found travel in the slot: the yard's and the compound's.
        EXPECT_EQ(player->getComponent<travelStationUISystem>()->foundTravelStationInfoList.size(),
                  2u);
    }
}

// Experience, level, skill points and skills are saved with the journey's slot, so the next
// level goes on from them instead of starting again.
TEST_F(LevelJourneyLoadRequest, ExperienceStatsAndSkillsTravelWithThePlayer) {
    step(30);
    auto* xp = player->getComponent<playerExperienceSystem>();
    ASSERT_NE(xp, nullptr);
    xp->getExperienceAmount(130);  // past the 100 of level 1
    auto* skills = player->getComponent<playerSkillsSystem>();
    ASSERT_NE(skills, nullptr);
    skills->skillCategoryInfoList.at(0).skillInfoList.at(0).skillUnlocked = true;
    ASSERT_EQ(xp->currentLevel, 2);
    const int points = xp->totalExperiencePoints;

    ASSERT_TRUE(travelToTheYard());
    step(30);
    xp = player->getComponent<playerExperienceSystem>();
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->totalExperienceAmount, 130);
    EXPECT_EQ(xp->currentLevel, 2);
    EXPECT_EQ(xp->totalExperiencePoints, points);
    auto* stats = player->getComponent<playerStatsSystem>();
    EXPECT_FLOAT_EQ(stats->getStatValue("Experience"), 130);
    EXPECT_TRUE(player->getComponent<playerSkillsSystem>()
                    ->skillCategoryInfoList.at(0)
                    .skillInfoList.at(0)
                    .skillUnlocked);
}

}  // namespace
