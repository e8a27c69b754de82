// Skills priced and bought with their levels, and experience with its multiplier, level-ups
// that carry the surplus over, the level table's end and cap, and the mirrored stats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// One character with a single empty category, which the tests fill through addSkill. Skills are
// addressed by category and position, so the first one added is (0, 0). The tests pass the
// available points in by hand; the skills system is given no balance of its own.
class Skills : public testing_support::SceneFixture {
  protected:
    playerSkillsSystem* skills = nullptr;
    void SetUp() override {
        skills = &objectWith<playerSkillsSystem>("Character");
        playerSkillsSystem::skillCategoryInfo c;
        c.Name = "Combat";
        skills->skillCategoryInfoList.push_back(std::move(c));
    }
    // The returned reference points into the vector and may dangle after the next call, since
    // push_back can move the elements. Configure a skill fully before adding another, or fetch it
    // again by index.
    playerSkillsSystem::skillInfo& addSkill(const std::string& name, int cost) {
        playerSkillsSystem::skillInfo s;
        s.Name = name;
        s.neededSkillPoints = cost;
        auto& list = skills->skillCategoryInfoList[0].skillInfoList;
        list.push_back(std::move(s));
        return list.back();
    }
};

TEST_F(Skills, ASkillCostsItsPointsAndAppliesItsValueAndState) {
    auto& s = addSkill("Heavy Hands", 3);
    s.useFloatValue = true;
    s.valueToConfigure = 1.5f;
    s.useBoolValue = true;
    s.boolStateToConfigure = true;
    std::vector<float> values;
    s.eventToIncreaseSkill.addListener([&](float v) { values.push_back(v); });
    // A price of 3 against 2 points returns -1 and leaves the skill untouched. A successful
    // purchase returns its price instead, so the caller knows how much to deduct.
    EXPECT_EQ(skills->useSkillPoints(0, 0, 2, false), -1);
    EXPECT_FALSE(skills->skillCategoryInfoList[0].skillInfoList[0].skillActive);
    EXPECT_EQ(skills->useSkillPoints(0, 0, 3, false), 3);
    const auto& bought = skills->skillCategoryInfoList[0].skillInfoList[0];
    EXPECT_TRUE(bought.skillActive);
    // A skill without levels is complete after its one purchase.
    EXPECT_TRUE(bought.skillComplete);
    EXPECT_FLOAT_EQ(bought.currentValue, 1.5f);
    EXPECT_TRUE(bought.currentBoolState);
    // The comparison with the whole list also proves that the refused attempt sent no value.
    EXPECT_EQ(values, std::vector<float>{1.5f});
}

// The skill's own price comes first and buys level 0; each later call pays the price stored at the
// current level. With 10 points offered each time, the prices are 1, 2, 3 and 4. The level stops
// at 2, the last index of the list, so the fourth purchase shows only in skillComplete. A fifth
// call returns 4 again and changes nothing.
TEST_F(Skills, LevelsAreBoughtOneAfterTheOtherUpToTheLast) {
    auto& s = addSkill("Sprint", 1);
    s.useSkillLevel = true;
    for (int cost : {2, 3, 4}) {
        playerSkillsSystem::skillLevelInfo level;
        level.neededSkillPoints = cost;
        s.skillLevelInfoList.push_back(level);
    }
    std::vector<int> costs, levels;
    std::vector<bool> complete;
    for (int i = 0; i < 5; ++i) {
        costs.push_back(skills->useSkillPoints(0, 0, 10, false));
        const auto& now = skills->skillCategoryInfoList[0].skillInfoList[0];
        levels.push_back(now.currentSkillLevel);
        complete.push_back(now.skillComplete);
    }
    EXPECT_EQ(costs, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_EQ(complete, (std::vector<bool>{false, false, false, true, true}));
    // A refused level purchase keeps the level.
    auto& again = skills->skillCategoryInfoList[0].skillInfoList[0];
    // Puts the finished skill back to level 1 by hand. The next price is then 3, and the 2 points
    // offered below fall short.
    again.skillComplete = false;
    again.currentSkillLevel = 1;
    EXPECT_EQ(skills->useSkillPoints(0, 0, 2, false), -1);
    EXPECT_EQ(again.currentSkillLevel, 1);
}

TEST_F(Skills, NamedGrantsDisablesAndUnknownIndices) {
    addSkill("Locked", 5);
    // Despite its name this call grants the skill instead of returning it. Active and unlocked are
    // separate states, and only the first one changes.
    skills->getSkillByName("Locked");
    const auto& s = skills->skillCategoryInfoList[0].skillInfoList[0];
    EXPECT_TRUE(s.skillActive);
    EXPECT_FALSE(s.skillUnlocked);  // granted, not unlocked
    skills->disableSkillByName("Locked");
    EXPECT_FALSE(s.skillActive);
    EXPECT_FALSE(s.skillComplete);
    // Adding skills can move the list, so the reference s above must not be read from here on.
    addSkill("Twin", 1);
    addSkill("Twin", 1);
    // Every skill with the name is raised, here both from 0 to 2, whereas getSkillIndex below
    // stops at the first match.
    skills->increasePlayerSkill("Twin", 2);
    EXPECT_EQ(skills->skillCategoryInfoList[0].skillInfoList[1].currentValue, 2);
    EXPECT_EQ(skills->skillCategoryInfoList[0].skillInfoList[2].currentValue, 2);
    // An unassigned menu slot passes -1.
    EXPECT_EQ(skills->useSkillPoints(-1, -1, 10, false), -1);
    // Three skills occupy 0 to 2, so 3 is just past the end and gives null.
    EXPECT_EQ(skills->getSkillInfoByIndex(0, 3), nullptr);
    EXPECT_EQ(skills->getSkillIndex("Twin"), 1);
    EXPECT_EQ(skills->getSkillValue("Missing"), -1);
}

// Experience, stats and skills together on one character, with a table of four levels. The system
// keeps its own totals and copies them to the named stats, so the tests check both sides.
class Experience : public testing_support::SceneFixture {
  protected:
    playerStatsSystem* stats = nullptr;
    playerSkillsSystem* skills = nullptr;
    playerExperienceSystem* xp = nullptr;

    void SetUp() override {
        engine::SceneObject& character = object("Character");
        stats = &character.addComponent<playerStatsSystem>();
        // The stats are found by name, so these strings must match the ones the experience system
        // writes to.
        for (const char* name :
             {"Experience", "Level", "Skill Points", "Current Level Experience Amount",
              "Current Level Experience To Next Level Amount"}) {
            playerStatsSystem::statInfo s;
            s.Name = name;
            stats->statInfoList.push_back(s);
        }
        skills = &character.addComponent<playerSkillsSystem>();
        xp = &character.addComponent<playerExperienceSystem>();
        xp->playerStatsManager = stats;
        xp->playerSkillManager = skills;
        // Levels 2, 3 and 4 are reached after 100, 300 and 600 points in total; the 400 of the
        // last level leads nowhere. Each level grants as many skill points as its number.
        const int requirements[] = {100, 200, 300, 400};
        for (int k = 0; k < 4; ++k) {
            playerExperienceSystem::levelInfo level;
            level.levelNumber = k + 1;
            level.experienceRequiredToNextLevel = requirements[k];
            level.experiencePointsAmount = k + 1;
            xp->levelInfoList.push_back(level);
        }
        // The references and the table are filled in before this first frame, so the system starts
        // with them in place.
        step(1);
    }
};

// The gain is used up level by level: 650 - 100 = 550 at level 2, 550 - 200 = 350 at level 3, 350
// - 300 = 50 at level 4. Each level passed raises its own event and pays its own points, so none
// is skipped by a large gain.
TEST_F(Experience, ALargeGainClimbsLevelsCarryingTheSurplus) {
    std::vector<int> reached;
    xp->eventOnLevelUp.addListener([&](int level) { reached.push_back(level); });
    xp->getExperienceAmount(650);
    EXPECT_EQ(xp->currentLevel, 4);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 50);
    EXPECT_EQ(xp->totalExperienceAmount, 650);
    EXPECT_EQ(xp->totalExperiencePoints, 2 + 3 + 4);
    EXPECT_EQ(reached, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(stats->getStatValue("Level"), 4);
    EXPECT_EQ(stats->getStatValue("Skill Points"), 9);
    EXPECT_EQ(stats->getStatValue("Current Level Experience To Next Level Amount"), 400);
}

TEST_F(Experience, AnExactGainLevelsUpAndTheTableEndCaps) {
    xp->getExperienceAmount(100);
    EXPECT_EQ(xp->currentLevel, 2);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 0);
    // 900 - 200 - 300 leaves 400, exactly the last requirement. There is no fifth level to climb
    // to, so the amount stays full instead of falling to 0 as it did after the first gain.
    xp->getExperienceAmount(900);
    EXPECT_EQ(xp->currentLevel, 4);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 400);
    // At the last level the level amount stops at the requirement, the total at its limit.
    xp->totalExperienceAmountLimit = 1000;
    xp->getExperienceAmount(2000);
    EXPECT_EQ(xp->currentLevel, 4);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 400);
    EXPECT_EQ(xp->totalExperienceAmount, 1000);
    EXPECT_EQ(stats->getStatValue("Experience"), 1000);
}

// A level limit works differently from the table's end: the amount isn't held at the requirement
// of 100 but grows on to 500.
TEST_F(Experience, TheMaxLevelStopsLevelUpsButNotGains) {
    xp->useMaxLevel = true;
    xp->maxLevel = 1;
    xp->getExperienceAmount(500);
    EXPECT_EQ(xp->currentLevel, 1);
    EXPECT_EQ(xp->currentLevelExperienceAmount, 500);
}

// 2.5 counts as 2, so 30 becomes 60 and not 75. Any multiplier below 1 counts as 0 and the gain is
// lost.
TEST_F(Experience, OnlyTheMultipliersWholePartCounts) {
    xp->currentExperienceMultiplier = 2.5f;
    xp->getExperienceAmount(30);
    EXPECT_EQ(xp->totalExperienceAmount, 60);
    xp->currentExperienceMultiplier = 0.5f;
    xp->getExperienceAmount(30);
    EXPECT_EQ(xp->totalExperienceAmount, 60);
    EXPECT_EQ(stats->getStatValue("Experience"), 60);
}

// The second call at 0.5 s runs until 1.5 s. The check at 1.25 s would find the multiplier back at
// 1 if the first timer were still running; the one at 1.75 s is past the end of the second.
TEST_F(Experience, ASecondTimedMultiplierReplacesTheFirst) {
    xp->setExperienceMultiplier(2, 1);
    step(30);  // 0.5 s
    xp->setExperienceMultiplier(3, 1);
    step(45);  // the first would have ended here
    EXPECT_EQ(xp->currentExperienceMultiplier, 3);
    EXPECT_TRUE(xp->experienceMultiplerEnabled);
    step(30);
    EXPECT_EQ(xp->currentExperienceMultiplier, 1);
    EXPECT_FALSE(xp->experienceMultiplerEnabled);
}

TEST_F(Experience, SpendingStopsAtZeroAndLevelsGrantTheirRewards) {
    xp->getSkillPoints(3);
    // 3 - 5 is held at 0 and doesn't go negative.
    xp->useSkillPoints(5);
    EXPECT_EQ(xp->totalExperiencePoints, 0);
    playerSkillsSystem::skillCategoryInfo c;
    playerSkillsSystem::skillInfo s;
    s.Name = "Tough Skin";
    c.skillInfoList.push_back(s);
    skills->skillCategoryInfoList.push_back(c);
    playerExperienceSystem::statInfo unlock;
    unlock.Name = "Experience";
    unlock.statExtraValue = 5;
    unlock.unlockSkill = true;
    unlock.skillNameToUnlock = "Tough Skin";
    // Index 1 is level 2, the level that 100 points reach. A level's rewards are thus given on
    // arriving at it, not on leaving it.
    xp->levelInfoList[1].statInfoList.push_back(unlock);
    xp->getExperienceAmount(100);
    EXPECT_TRUE(skills->skillCategoryInfoList[0].skillInfoList[0].skillUnlocked);
}

// Texts are held back shortly after the start. An early gain's text is dropped, not queued: the
// final list holds only the second one. The prefix comes from the caller, the ending from the
// system.
TEST_F(Experience, GainTextsWaitForTheStartAndJoinPrefixAmountAndSuffix) {
    std::vector<std::string> texts;
    xp->eventOnExperienceWithoutTextPosition.addListener(
        [&](const std::string& t) { texts.push_back(t); });
    xp->getExperienceAmount(10);
    EXPECT_TRUE(texts.empty());
    step(20);  // past 0.3 s
    xp->getExperienceAmount(10, nullptr, false, "Kill: ");
    EXPECT_EQ(texts, std::vector<std::string>{"Kill: 10 XP"});
}

// The halves used here are exact in binary, so they are true ties: 2.5 goes down to 2 and 11.5 up
// to 12. Ordinary rounding would give 3 and 11 for 2.5 and 10.5.
TEST_F(Experience, WholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(playerExperienceSystem::roundHalfToEven(1.5f), 2);
    EXPECT_EQ(playerExperienceSystem::roundHalfToEven(1.4f), 1);
    EXPECT_EQ(playerExperienceSystem::roundHalfToEven(2.5f), 2);
    EXPECT_EQ(playerExperienceSystem::roundHalfToEven(10.5f), 10);
    EXPECT_EQ(playerExperienceSystem::roundHalfToEven(11.5f), 12);
}

// The table covers levels 1 to 4, so 9 becomes 4 and 0 becomes 1. The correction is logged, not
// silent.
TEST_F(Experience, AStoredLevelOutsideTheTableIsKeptWithinIt) {
    xp->initializeCurrentLevelAmount(9);
    EXPECT_EQ(xp->currentLevel, 4);
    xp->initializeCurrentLevelAmount(0);
    EXPECT_EQ(xp->currentLevel, 1);
    EXPECT_TRUE(
        log.contains("WARNING: the stored level 0 is outside the level table, it is kept "
                     "within it"));
}

}  // namespace

namespace {

TEST_F(Skills, TheTemplateWrittenFromTheSkillsGivesBackTheirSwitchesOnANewGame) {
    addSkill("Aim", 1);
    addSkill("Reload", 1);
    // Saved while both skills are still enabled and before the template is edited, so the template
    // holds the enabled state that the load must bring back.
    skills->saveSettingsToTemplate();
    skills->setAllSkillsCompleteStateOnTemplate(true);
    EXPECT_TRUE(log.contains("All skills complete state configured as True"));
    // Changes the live skills only. The template still has them enabled, which lets the load below
    // show where its values come from.
    skills->disableSkillsOnEditor(0);
    auto& list = skills->skillCategoryInfoList[0].skillInfoList;
    EXPECT_FALSE(list[0].skillEnabled);
    skills->loadSettingsFromTemplate(false);
    EXPECT_TRUE(list[0].skillEnabled);  // as saved
    EXPECT_TRUE(list[1].skillComplete);
    EXPECT_TRUE(list[1].skillCompleteFromTemplate);

    list[1].useBoolValue = true;
    list[1].valueToConfigure = 2.5f;
    list[1].boolStateToConfigure = true;
    // Deactivating first brings the value to 0 and the state to false, so that the activation
    // after it has something to change. It then copies the configured 2.5 and true into the
    // current ones.
    skills->deactivateSkillsOnEditor(0);
    EXPECT_FLOAT_EQ(list[1].currentValue, 0);
    EXPECT_FALSE(list[1].currentBoolState);
    skills->activateSkillsOnEditor(0);
    EXPECT_FLOAT_EQ(list[1].currentValue, 2.5f);
    EXPECT_TRUE(list[1].currentBoolState);
}

}  // namespace
