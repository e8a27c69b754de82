// The skills menu: opening selects the first category and slot, the confirmation on the second
// press of a slot, purchases that spend the points (or are refused for too few), the level text,
// unlocking within the category, and the locked texts.
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/progression/skills/skillSlotPanel.h"
#include "tests/support/sceneFixture.h"

namespace {

// Builds a whole menu from plain objects: the skills hold state and prices, the experience system
// holds the points, and the menu joins them. Tests act as a player would, by opening, pressing
// slots and confirming, then check the texts, the slot looks and the stored data.
class SkillsMenu : public testing_support::SceneFixture {
  protected:
    playerSkillsSystem* skills = nullptr;
    playerExperienceSystem* experience = nullptr;
    playerSkillsUISystem* menu = nullptr;
    // The menu's events in the order they were raised. Comparing the whole list also shows that
    // nothing else was raised.
    std::vector<std::string> events;

    // The order matters. Panels and texts are wired first, then both category lists are filled,
    // and only then are skills assigned to slots, since that step needs both lists complete.
    void SetUp() override {
        engine::SceneObject& player = object("Player");
        skills = &player.addComponent<playerSkillsSystem>();
        experience = &player.addComponent<playerExperienceSystem>();
        menu = &player.addComponent<playerSkillsUISystem>();
        menu->playerSkillsManager = skills;
        menu->playerExperienceManager = experience;
        menu->skillsMenuPanel = &object("Skills Panel");
        menu->currentSkillCategoryNameText = &objectWith<engine::Text>("Category");
        menu->currentSkillNameText = &objectWith<engine::Text>("Name");
        menu->currentSkillDescriptionText = &objectWith<engine::Text>("Description");
        menu->currentSkillLevelDescriptionText = &objectWith<engine::Text>("Level Description");
        menu->currentSkillPointsText = &objectWith<engine::Text>("Points");
        menu->requiredSkillPointsText = &objectWith<engine::Text>("Required");
        menu->confirmUseSkillPointsPanel = &objectWith<engine::RectTransform>("Confirm");
        menu->eventOnNotEnoughSkillPoints.addListener([this] { events.push_back("not enough"); });
        menu->eventOnSkillPointsUsed.addListener([this] { events.push_back("used"); });
        menu->eventOnSkillMenuOpened.addListener([this] { events.push_back("opened"); });
        menu->eventOnSkillMenuClosed.addListener([this] { events.push_back("closed"); });
        // Two categories: Combat (Aim, Reload unlocked by Aim, Grip) and Survival (Tough).
        addCategory("Combat", {{"Aim", 2, true}, {"Reload", 1, false}, {"Grip", 1, false}});
        addCategory("Survival", {{"Tough", 1, false}});
        // Aim names one skill of its own category and one of the other, so a purchase can show
        // that the unlock stays within the category.
        menu->skillUICategoryInfoList[0].skillUIInfoList[0].unlockOtherSkillSlots = true;
        menu->skillUICategoryInfoList[0].skillUIInfoList[0].skillNameListToUnlock = {"Reload",
                                                                                     "Tough"};
        menu->assignSkillsToSlots();
        // Hidden by hand, so the confirmation starts out closed.
        menu->confirmUseSkillPointsPanel->sceneObject().setActive(false);
        step(1);
    }

    struct skillSpec {
        const char* name;
        int cost;
        bool unlocked;
    };
    // Fills the skill category and its menu page in the same loop, which keeps their order equal:
    // the same category and index lead to the skill and to its slot. Both are built as locals and
    // copied into the lists at the end, so later changes must go through the lists.
    void addCategory(const std::string& name, const std::vector<skillSpec>& specs) {
        playerSkillsSystem::skillCategoryInfo category;
        category.Name = name;
        playerSkillsUISystem::skillUICategoryInfo page;
        page.Name = name;
        page.categorySlot = &object(name + " Button");
        page.categorySkillPanel = &object(name + " Page");
        for (const skillSpec& spec : specs) {
            playerSkillsSystem::skillInfo skill;
            skill.Name = spec.name;
            skill.skillDescription = std::string(spec.name) + " better";
            skill.neededSkillPoints = spec.cost;
            skill.skillUnlocked = spec.unlocked;
            category.skillInfoList.push_back(skill);
            engine::SceneObject& slot = object(std::string(spec.name) + " Slot");
            auto& panel = slot.addComponent<skillSlotPanel>();
            auto& info = panel.mainSkillSlotPanelInfo;
            info.skillSlot = &slot;
            // Each look is a separate child object that starts hidden; a slot's state is shown by
            // which of them are active.
            for (auto* look :
                 {&info.slotActive, &info.slotLocked, &info.slotUnlocked, &info.slotPressedIcon}) {
                *look = &object("Look", &slot.transform());
                (*look)->setActive(false);
            }
            // Matches the look to the starting state by hand, so a locked slot already looks
            // locked before the menu is first opened.
            info.slotLocked->setActive(!spec.unlocked);
            info.slotSkillAmountText = &objectWith<engine::Text>("Levels");
            info.slotSkillAmountText->sceneObject().setActive(false);
            playerSkillsUISystem::skillUIInfo ui;
            ui.Name = spec.name;
            ui.mainSkillSlotPanel = &panel;
            page.skillUIInfoList.push_back(ui);
        }
        skills->skillCategoryInfoList.push_back(category);
        menu->skillUICategoryInfoList.push_back(page);
    }
    // The object that a press passes to the menu, which finds the skill from it.
    engine::SceneObject* slot(int category, int index) {
        return menu->skillUICategoryInfoList[category]
            .skillUIInfoList[index]
            .mainSkillSlotPanel->mainSkillSlotPanelInfo.skillSlot.get();
    }
    skillSlotPanel::skillSlotPanelInfo& looks(int category, int index) {
        return menu->skillUICategoryInfoList[category]
            .skillUIInfoList[index]
            .mainSkillSlotPanel->mainSkillSlotPanelInfo;
    }
    // Refers to the live skill and not a copy, so a test can change its state behind the menu's
    // back.
    playerSkillsSystem::skillInfo& skill(int category, int index) {
        return skills->skillCategoryInfoList[category].skillInfoList[index];
    }
    bool confirmation() const { return menu->isConfirmationShown(); }
};

// Walks through the selection rules in one session, each step starting from the slot the last one
// left selected. The first opening selects Aim, so a single press is already its second and asks
// at once.
TEST_F(SkillsMenu, OpeningSelectsTheFirstSlotAndTheNextPressOfItAsksForConfirmation) {
    experience->totalExperiencePoints = 5;
    menu->openOrCloseSkillsMenu(true);
    EXPECT_TRUE(menu->skillsMenuPanel->activeSelf());
    EXPECT_TRUE(menu->skillUICategoryInfoList[0].categorySkillPanel->activeSelf());
    EXPECT_FALSE(menu->skillUICategoryInfoList[1].categorySkillPanel->activeSelf());
    EXPECT_EQ(menu->currentSkillCategoryNameText->text, "Combat");
    EXPECT_EQ(menu->currentSkillNameText->text, "Aim");
    EXPECT_EQ(menu->currentSkillDescriptionText->text, "Aim better");
    EXPECT_EQ(menu->currentSkillPointsText->text, "5");
    EXPECT_EQ(menu->requiredSkillPointsText->text, "2");
    EXPECT_TRUE(looks(0, 0).slotPressedIcon->activeSelf());
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(events, std::vector<std::string>{"opened"});

    menu->checkSkillPressed(slot(0, 0));
    EXPECT_TRUE(confirmation());

    // Another slot is selected without asking; pressed again, it asks. A locked one never does.
    menu->checkSkillPressed(slot(0, 2));
    EXPECT_FALSE(confirmation());
    EXPECT_FALSE(looks(0, 0).slotPressedIcon->activeSelf());
    EXPECT_EQ(menu->currentSkillNameText->text, "Grip");
    // This is Grip's second press, which would ask if it were unlocked.
    menu->checkSkillPressed(slot(0, 2));
    EXPECT_FALSE(confirmation());
    // Changed in the skill data alone, without reopening the menu. The next press must ask, so the
    // lock is read at the time of the press.
    skill(0, 2).skillUnlocked = true;
    menu->checkSkillPressed(slot(0, 2));
    EXPECT_TRUE(confirmation());
    menu->cancelUseSkillPointsOnCurrentSkillSlot();
    EXPECT_FALSE(confirmation());

    menu->useDoublePressToShowIncreaseSkillButtonEnabled = false;
    // Grip is the selected slot, so with the double press off a first press on Aim is enough.
    menu->checkSkillPressed(slot(0, 0));
    EXPECT_TRUE(confirmation());
    // Closing also drops a pending confirmation; otherwise it would be left open over a closed
    // menu.
    menu->openOrCloseSkillsMenu(false);
    EXPECT_FALSE(confirmation());
    EXPECT_FALSE(menu->skillsMenuPanel->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

// Aim costs 2 and there is 1 point. The refusal must come before anything is written: points,
// skill, slot look and the unlock of Reload all stay as they were. The confirmation closes all the
// same.
TEST_F(SkillsMenu, TooFewPointsAreRefusedAndChangeNothing) {
    experience->totalExperiencePoints = 1;
    menu->openOrCloseSkillsMenu(true);
    menu->checkSkillPressed(slot(0, 0));
    menu->confirmUseSkillPointsOnCurrentSkillSlot();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "not enough"}));
    EXPECT_EQ(experience->totalExperiencePoints, 1);
    EXPECT_FALSE(skill(0, 0).skillActive);
    EXPECT_FALSE(looks(0, 0).slotActive->activeSelf());
    EXPECT_FALSE(skill(0, 1).skillUnlocked);
    EXPECT_FALSE(confirmation());
}

// Aim costs 2 of the 3 points and has no levels, so one purchase completes it. That empties the
// price text, and a further press no longer asks.
TEST_F(SkillsMenu, APurchaseSpendsThePointsAndUnlocksNamedSlotsOfItsCategoryOnly) {
    experience->totalExperiencePoints = 3;
    menu->openOrCloseSkillsMenu(true);
    menu->checkSkillPressed(slot(0, 0));
    menu->confirmUseSkillPointsOnCurrentSkillSlot();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "used"}));
    EXPECT_EQ(experience->totalExperiencePoints, 1);
    EXPECT_TRUE(skill(0, 0).skillActive);
    EXPECT_TRUE(looks(0, 0).slotActive->activeSelf());
    // The bought look replaces the unlocked one; they aren't shown together.
    EXPECT_FALSE(looks(0, 0).slotUnlocked->activeSelf());
    EXPECT_EQ(menu->currentSkillPointsText->text, "1");
    EXPECT_EQ(menu->requiredSkillPointsText->text, "");  // complete
    EXPECT_TRUE(skill(0, 1).skillUnlocked);
    // Reload's slot changes at once, while the menu stays open.
    EXPECT_FALSE(looks(0, 1).slotLocked->activeSelf());
    EXPECT_TRUE(looks(0, 1).slotUnlocked->activeSelf());
    EXPECT_FALSE(skill(0, 2).skillUnlocked);
    EXPECT_FALSE(skill(1, 0).skillUnlocked);  // named, but in another category
    menu->checkSkillPressed(slot(0, 0));
    EXPECT_FALSE(confirmation());  // a complete skill
}

// Aim itself costs 2 and its three levels 1 each, so four purchases take 5 of the 10 points.
TEST_F(SkillsMenu, TheLevelTextCountsTheLevelsBought) {
    auto& s = skill(0, 0);
    s.useSkillLevel = true;
    for (int i = 0; i < 3; ++i) {
        playerSkillsSystem::skillLevelInfo level;
        level.neededSkillPoints = 1;
        level.skillLevelDescription = "level " + std::to_string(i);
        s.skillLevelInfoList.push_back(level);
    }
    experience->totalExperiencePoints = 10;
    menu->openOrCloseSkillsMenu(true);
    // Before anything is bought, the text already describes the first level.
    EXPECT_EQ(menu->currentSkillLevelDescriptionText->text, "level 0");
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) {
        // Two presses make sure the confirmation is asked for whether or not the slot is still
        // selected from the round before. When it is, the second press is merely repeated.
        menu->checkSkillPressed(slot(0, 0));
        menu->checkSkillPressed(slot(0, 0));
        menu->confirmUseSkillPointsOnCurrentSkillSlot();
        texts.push_back(looks(0, 0).slotSkillAmountText->text);
    }
    // The first purchase takes the skill, each later one a level.
    EXPECT_EQ(texts, (std::vector<std::string>{"0/3", "1/3", "2/3", "3/3"}));
    EXPECT_TRUE(s.skillComplete);
    EXPECT_EQ(experience->totalExperiencePoints, 5);
    menu->openOrCloseSkillsMenu(false);
    // Emptied by hand, so the text found afterwards can only have been written by the reopening.
    looks(0, 0).slotSkillAmountText->text.clear();
    menu->openOrCloseSkillsMenu(true);
    EXPECT_EQ(looks(0, 0).slotSkillAmountText->text, "3/3");
}

// Reload is still locked, so its name and description are masked, and its level text is empty
// rather than masked.
TEST_F(SkillsMenu, LockedSkillsCanHideTheirNameAndDescription) {
    menu->showLockedSkillName = false;
    menu->showLockedSkillDescription = false;
    menu->openOrCloseSkillsMenu(true);
    menu->checkSkillPressed(slot(0, 1));
    EXPECT_EQ(menu->currentSkillNameText->text, "???");
    EXPECT_EQ(menu->currentSkillDescriptionText->text, "???");
    EXPECT_EQ(menu->currentSkillLevelDescriptionText->text, "");
    // Categories are chosen by their button object, just as skills are by their slot. One page is
    // shown at a time.
    menu->checkSkillCategoryPressed(menu->skillUICategoryInfoList[1].categorySlot.get());
    EXPECT_EQ(menu->currentSkillCategoryNameText->text, "Survival");
    EXPECT_TRUE(menu->skillUICategoryInfoList[1].categorySkillPanel->activeSelf());
    EXPECT_FALSE(menu->skillUICategoryInfoList[0].categorySkillPanel->activeSelf());
    // An unlock from elsewhere shows at the next opening.
    skills->unlockSkillSlotByName("Tough");
    // The unlock went through the skills system and not the menu, so the slot's looks are brought
    // up to date by closing and opening again.
    menu->openOrCloseSkillsMenu(false);
    menu->openOrCloseSkillsMenu(true);
    EXPECT_FALSE(looks(1, 0).slotLocked->activeSelf());
    EXPECT_TRUE(looks(1, 0).slotUnlocked->activeSelf());
}

}  // namespace
