// The stats and skills sections: values saved and given back by position, a stat's extra kept
// out of its saved value, slots from before the section loading the set-up values, and the
// files read and written by the real binary formatter.
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sections/saveSkillsInfo.h"
#include "src/save/sections/saveStatsInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// Sets four fields and leaves the rest at their defaults. `value` is the full value with `extra`
// already in it: stat("Strength", 120, 20) is a stat of 100 raised by 20, and 100 is what the
// section saves.
playerStatsSystem::statInfo stat(const std::string& name, float value, float extra,
                                 bool flag = false) {
    playerStatsSystem::statInfo s;
    s.Name = name;
    s.currentValue = value;
    s.extraCurrentValue = extra;
    s.currentBoolState = flag;
    return s;
}

// `unlocked` drives both skillUnlocked and skillActive. skillComplete and currentBoolState stay at
// their defaults, which the Mono test expects to read back as False.
playerSkillsSystem::skillInfo skill(const std::string& name, bool unlocked, float value,
                                    int level) {
    playerSkillsSystem::skillInfo s;
    s.Name = name;
    s.skillUnlocked = unlocked;
    s.skillActive = unlocked;
    s.currentValue = value;
    s.currentSkillLevel = level;
    return s;
}

// Both systems and both sections sit on one object, and the tests call the sections directly with
// a slot, a player ID and a file path. The pointers are set again for each test and only borrow
// the components, which belong to the object.
class ProgressionSections : public SaveScene {
  protected:
    std::string statsFile() const { return saveFolder() + "Player Stats 3-01.txt"; }
    std::string skillsFile() const { return saveFolder() + "Player Skills 3-01.txt"; }

    playerStatsSystem* stats = nullptr;
    saveStatsInfo* statsSection = nullptr;
    playerSkillsSystem* skills = nullptr;
    saveSkillsInfo* skillsSection = nullptr;

    void SetUp() override {
        SaveScene::SetUp();
        SceneObject& hero = object("Hero");
        stats = &hero.addComponent<playerStatsSystem>();
        // With this off the section writes no file, as SwitchedOffNothingIsWritten checks.
        stats->saveCurrentPlayerStatsToSaveFile = true;
        // Each stat covers one case: a value above its extra, a value below its extra, and a stat
        // that carries only a flag.
        stats->statInfoList = {stat("Strength", 120, 20), stat("Stamina", 10, 20),
                               stat("Night Vision", 0, 0, true)};
        // No pointer is handed over here, unlike the skills section below, so the stats component
        // has to be in the scene by the time the section looks for it.
        statsSection = &hero.addComponent<saveStatsInfo>();  // finds the stats by a search
        skills = &hero.addComponent<playerSkillsSystem>();
        skills->saveCurrentPlayerSkillsToSaveFile = true;
        playerSkillsSystem::skillCategoryInfo combat;
        combat.Name = "Combat";
        // Two categories of different lengths, so a skill's place depends on both its category's
        // index and its own index in that category.
        combat.skillInfoList = {skill("Aim", true, 2.5f, 2), skill("Reload", false, 0, 0)};
        playerSkillsSystem::skillCategoryInfo survival;
        survival.Name = "Survival";
        survival.skillInfoList = {skill("Swim", true, 1, 1)};
        skills->skillCategoryInfoList = {combat, survival};
        skillsSection = &hero.addComponent<saveSkillsInfo>();
        skillsSection->mainPlayerSkillsSystem = skills;
    }
};

TEST_F(ProgressionSections, StatsComeBackWithoutTheirExtraAndByPosition) {
    // The first argument becomes the record's saveNumber and the second its playerID, as the text
    // in the Mono test shows.
    statsSection->saveGameContent(2, 0, statsFile(), false);
    std::vector<persistancePlayerStatsListBySaveSlotInfo> slots;
    // The file is read without the section, so what was written is checked apart from how loading
    // applies it.
    ASSERT_EQ(saveFileStore::readList(statsFile(), slots), saveFileStore::readState::loaded);
    ASSERT_EQ(slots.size(), 1u);
    const auto& saved = slots[0].playerStatsList.at(0).statsList;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_FLOAT_EQ(saved[0].currentValue, 100);  // 120 less its extra of 20
    EXPECT_FLOAT_EQ(saved[0].extraCurrentValue, 20);
    EXPECT_FLOAT_EQ(saved[1].currentValue, 0);  // 10 less 20, not below 0
    EXPECT_TRUE(saved[2].currentBoolState);

    // Every saved stat now differs from its record, so the values expected below can come only
    // from the file. The fourth stat lies past the end of the three saved records.
    stats->statInfoList = {stat("Strength", 5, 0), stat("Stamina", 5, 0),
                           stat("Night Vision", 0, 0), stat("Added Later", 7, 0)};
    // A record holds no stat name, so record 0 goes to whichever stat stands at index 0.
    // Reordering the list between a save and a load would hand stats each other's values.
    statsSection->loadGameContent(2, 0, statsFile(), false);
    EXPECT_FLOAT_EQ(stats->statInfoList[0].currentValue, 100);
    EXPECT_FLOAT_EQ(stats->statInfoList[0].extraCurrentValue, 0);  // the extra is not restored
    EXPECT_FLOAT_EQ(stats->statInfoList[1].currentValue, 0);
    EXPECT_TRUE(stats->statInfoList[2].currentBoolState);
    EXPECT_FLOAT_EQ(stats->statInfoList[3].currentValue, 7);  // not in the save: kept
    EXPECT_TRUE(stats->isLoadingGame);
    EXPECT_TRUE(statsSection->valuesInitializedOnLoad);
}

TEST_F(ProgressionSections, SkillsComeBackCategoryByCategory) {
    skillsSection->saveGameContent(1, 0, skillsFile(), false);
    // Aim is reset to locked with zeros, so its 2.5 and level 2 can return only from the save.
    skills->skillCategoryInfoList[0].skillInfoList[0] = skill("Aim", false, 0, 0);
    // The save has one record for this category: it overwrites Swim at index 0, and Dive at index
    // 1 has no record to take.
    skills->skillCategoryInfoList[1].skillInfoList = {skill("Swim", false, 0, 0),
                                                      skill("Dive", false, 4, 3)};
    skillsSection->loadGameContent(1, 0, skillsFile(), false);
    const auto& combat = skills->skillCategoryInfoList[0].skillInfoList;
    EXPECT_TRUE(combat[0].skillUnlocked);
    EXPECT_FLOAT_EQ(combat[0].currentValue, 2.5f);
    EXPECT_EQ(combat[0].currentSkillLevel, 2);
    EXPECT_FALSE(combat[1].skillUnlocked);
    const auto& survival = skills->skillCategoryInfoList[1].skillInfoList;
    EXPECT_TRUE(survival[0].skillUnlocked);
    EXPECT_EQ(survival[1].currentSkillLevel, 3);  // a skill the save did not have keeps its own
    EXPECT_TRUE(skills->isLoadingGame);
}

// A slot saved before these sections existed (no file, or no record of the slot) loads the
// set-up values; so does slot -1.
TEST_F(ProgressionSections, ASlotFromBeforeTheSectionsLoadsTheSetUpValues) {
    // The order matters. Slot 0 runs while there is no file, slot 5 runs against a file holding
    // only slot 0, and -1 runs with that file still there. Slot 0 any later would find a record of
    // its own.
    for (int slot : {0, 5, -1}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        if (slot == 5) statsSection->saveGameContent(0, 0, statsFile(), false);
        if (slot == 5) skillsSection->saveGameContent(0, 0, skillsFile(), false);
        statsSection->loadGameContent(slot, 0, statsFile(), false);
        skillsSection->loadGameContent(slot, 0, skillsFile(), false);
        // 120 shows that nothing was loaded: the record of slot 0 would have given 100, the value
        // without its extra.
        EXPECT_FLOAT_EQ(stats->statInfoList[0].currentValue, 120);
        EXPECT_FALSE(stats->isLoadingGame);
        EXPECT_FLOAT_EQ(skills->skillCategoryInfoList[0].skillInfoList[0].currentValue, 2.5f);
        // The saved skill value is 2.5 as well, so this flag is what tells a skipped load from one
        // that applied the record.
        EXPECT_FALSE(skills->isLoadingGame);
    }
}

// The two sections are held back by different switches: the stats by their save flag, the skills
// by playerSkillsActive while their own save flag is still on.
TEST_F(ProgressionSections, SwitchedOffNothingIsWritten) {
    stats->saveCurrentPlayerStatsToSaveFile = false;
    skills->playerSkillsActive = false;
    statsSection->saveGameContent(0, 0, statsFile(), false);
    skillsSection->saveGameContent(0, 0, skillsFile(), false);
    EXPECT_FALSE(engine::Files::exists(statsFile()));
    EXPECT_FALSE(engine::Files::exists(skillsFile()));
}

TEST_F(ProgressionSections, MonoReadsAndWritesTheStatsAndSkillsFiles) {
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    statsSection->saveGameContent(2, 0, statsFile(), false);
    std::vector<persistancePlayerStatsListBySaveSlotInfo> statsBack;
    // The text holds type names, field names and field order, so renaming or reordering a saved
    // field changes it even when the values are right.
    EXPECT_EQ(monoRoundTrip(statsFile(), statsBack),
              "[persistancePlayerStatsListBySaveSlotInfo{saveNumber=2,playerStatsList=["
              "persistancePlayerStatInfo{playerID=0,statsList=["
              "persistanceStatInfo{currentValue=100,extraCurrentValue=20,currentBoolState=False},"
              "persistanceStatInfo{currentValue=0,extraCurrentValue=20,currentBoolState=False},"
              "persistanceStatInfo{currentValue=0,extraCurrentValue=0,currentBoolState=True}]}]}]");
    ASSERT_EQ(statsBack.size(), 1u);
    ASSERT_EQ(statsBack[0].playerStatsList.at(0).statsList.size(), 3u);
    EXPECT_FLOAT_EQ(statsBack[0].playerStatsList[0].statsList[0].extraCurrentValue, 20);
    EXPECT_TRUE(statsBack[0].playerStatsList[0].statsList[2].currentBoolState);

    // Player 4 rather than 0, so the ID in the record is seen to come from the argument and not
    // from a default.
    skillsSection->saveGameContent(1, 4, skillsFile(), false);
    std::vector<persistancePlayerSkillsListBySaveSlotInfo> skillsBack;
    EXPECT_EQ(monoRoundTrip(skillsFile(), skillsBack),
              "[persistancePlayerSkillsListBySaveSlotInfo{saveNumber=1,playerSkillsList=["
              "persistancePlayerCategorySkillInfo{playerID=4,categorySkillsList=["
              "persistanceCategorySkillInfo{skillsList=["
              "persistanceSkillInfo{skillUnlocked=True,skillActive=True,skillComplete=False,"
              "currentValue=2.5,currentBoolState=False,currentSkillLevel=2},"
              "persistanceSkillInfo{skillUnlocked=False,skillActive=False,skillComplete=False,"
              "currentValue=0,currentBoolState=False,currentSkillLevel=0}]},"
              "persistanceCategorySkillInfo{skillsList=["
              "persistanceSkillInfo{skillUnlocked=True,skillActive=True,skillComplete=False,"
              "currentValue=1,currentBoolState=False,currentSkillLevel=1}]}]}]}]");
    ASSERT_EQ(skillsBack.size(), 1u);
    EXPECT_EQ(skillsBack[0].playerSkillsList.at(0).playerID, 4);
    EXPECT_EQ(skillsBack[0]
                  .playerSkillsList[0]
                  .categorySkillsList.at(0)
                  .skillsList.at(0)
                  .currentSkillLevel,
              2);
}

}  // namespace
