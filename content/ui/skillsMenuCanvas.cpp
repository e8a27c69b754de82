/*
 * Builds the skills screen and connects it both ways: the menu gets the objects it works on, and
 * the buttons get listeners that call back into the menu. buildSkillsMenu walks a small table,
 * making a tab and a page for each category and, through skillSlot, a slot for each skill, and
 * copies the results into the menu's lists. Only then does it set the unlock link and read from
 * the player's skills which slots start locked. The table's names serve as labels and as lookup
 * keys, so they have to match the skill tree.
 */
#include "content/ui/skillsMenuCanvas.h"

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/skillNames.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/progression/skills/skillSlotPanel.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// One slot of the skills menu: a button with its looks (bought, locked, unlocked), its level
// text and selection mark, and where the confirmation goes.
skillSlotPanel& skillSlot(playerSkillsUISystem& menu, SceneObject& page, const std::string& name,
                          Vector2 at) {
    engine::Button& button = menuButton(page, name + " Slot", name, at);
    SceneObject& slot = button.sceneObject();
    // The menu reference is tested at each click, so a null one makes the click do nothing.
    button.onClick.addListener(
        [m = engine::Ref<playerSkillsUISystem>(&menu), o = engine::Ref<SceneObject>(&slot)] {
            if (m) m->checkSkillPressed(o.get());
        });
    auto& panel = slot.addComponent<skillSlotPanel>();
    auto& info = panel.mainSkillSlotPanelInfo;
    info.skillSlot = &slot;
    const auto look = [&](const char* what, Vector2 where, Color color) {
        SceneObject& o = menuPanelAt(slot, name + " " + what, Vector2(16, 16), where, color);
        o.setActive(false);
        return engine::Ref<SceneObject>(&o);
    };
    // These three share the spot at the left and would cover one another, so at most one should be
    // active; the selection mark has the right side to itself.
    info.slotActive = look("Bought", Vector2(-120, 0), Color(0.3f, 0.9f, 0.4f, 1));
    info.slotLocked = look("Locked", Vector2(-120, 0), Color(0.6f, 0.2f, 0.2f, 1));
    info.slotUnlocked = look("Open", Vector2(-120, 0), Color(0.9f, 0.9f, 0.9f, 1));
    info.slotPressedIcon = look("Selected", Vector2(120, 0), Color(1, 0.8f, 0.2f, 1));
    // An offset from the slot, so the confirmation lands level with the skill it asks about: with
    // the page at x -300, a slot at 0 gives 330 - 300 = 30 on the screen panel.
    SceneObject& where = SceneObject::create(name + " Confirm Place", &slot.transform());
    where.addComponent<engine::RectTransform>().anchoredPosition = Vector2(330, 0);
    where.transform().setLocalPosition(Vector3(330, 0, 0));
    info.confirmUseSkillPointsPanelPosition = &where.transform();
    return panel;
}

}  // namespace

void buildSkillsMenu(playerSkillsUISystem& menu, playerSkillsSystem& skills) {
    SceneObject& canvas = menuCanvas("Skills Menu Canvas", 23);
    SceneObject& screen = menuPanel(canvas, "Skills Menu Panel", Vector2(1000, 560),
                                    Color(0.08f, 0.1f, 0.14f, 0.94f));
    menu.skillsMenuPanel = &screen;
    menuLabel(screen, "SKILLS", Vector2(0, 240), 32);
    menu.currentSkillPointsText = &menuLabel(screen, "", Vector2(380, 240), 26);
    menuLabel(screen, "Points", Vector2(250, 240), 22);
    menu.currentSkillCategoryNameText = &menuLabel(screen, "", Vector2(230, 160), 26);
    menu.currentSkillNameText = &menuLabel(screen, "", Vector2(230, 110), 30);
    menu.currentSkillDescriptionText = &wideMenuLabel(screen, Vector2(230, 50), 420, 20);
    menu.currentSkillLevelDescriptionText = &menuLabel(screen, "", Vector2(230, 0), 18);
    menuLabel(screen, "Cost", Vector2(170, -50), 22);
    menu.requiredSkillPointsText = &menuLabel(screen, "", Vector2(290, -50), 22);

    // Order matters: the first page is the one left visible, and the unlock link further down
    // takes its first skill by index.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {kWoodcraftSkills, {kLanternLight, kNightEyes}}, {kSurvivalSkills, {kToughSkin}}};
    for (int c = 0; c < int(pages.size()); ++c) {
        playerSkillsUISystem::skillUICategoryInfo category;
        category.Name = pages[c].first;
        engine::Button& tab =
            menuButton(screen, category.Name + " Tab", category.Name, Vector2(-300, 170 - c * 70));
        tab.onClick.addListener([m = engine::Ref<playerSkillsUISystem>(&menu),
                                 o = engine::Ref<SceneObject>(&tab.sceneObject())] {
            if (m) m->checkSkillCategoryPressed(o.get());
        });
        category.categorySlot = &tab.sceneObject();
        SceneObject& page = menuPanelAt(screen, category.Name + " Page", Vector2(380, 300),
                                        Vector2(-300, -120), Color(0.12f, 0.15f, 0.2f, 1));
        category.categorySkillPanel = &page;
        // The pages share their place; the menu opens on the first.
        if (c > 0) page.setActive(false);
        // A signed counter keeps the position arithmetic right below zero: the slots sit at 90 and
        // 10, and a third would be at -70.
        for (int s = 0; s < int(pages[c].second.size()); ++s) {
            playerSkillsUISystem::skillUIInfo ui;
            ui.Name = pages[c].second[s];
            ui.mainSkillSlotPanel = &skillSlot(menu, page, ui.Name, Vector2(0, 90 - s * 80));
            category.skillUIInfoList.push_back(ui);
        }
        // push_back copies, so the category has to be complete, slots included, before this line.
        menu.skillUICategoryInfoList.push_back(category);
    }
    // Buying the light opens the eyes.
    auto& light = menu.skillUICategoryInfoList[0].skillUIInfoList[0];
    // The reference points into the menu's lists and holds because nothing is added to them after
    // the loop above; a further push_back could move the elements.
    light.unlockOtherSkillSlots = true;
    light.skillNameListToUnlock = {kNightEyes};
    for (auto& category : menu.skillUICategoryInfoList)
        for (auto& ui : category.skillUIInfoList) {
            // Locked slots start with their lock shown.
            const int c = skills.getCategoryIndex(category.Name);
            const int s = skills.getSkillIndex(category.Name, ui.Name);
            const auto* skill = skills.getSkillInfoByIndex(c, s);
            // A null skill is passed over, so its slot starts with no look shown, as do slots
            // already unlocked.
            if (skill && !skill->skillUnlocked)
                ui.mainSkillSlotPanel->mainSkillSlotPanelInfo.slotLocked->setActive(true);
        }

    // Closes the menu without its key, as a touch player must.
    engine::Button& close = menuButton(screen, "Close Skills Button", "Close", Vector2(380, -235));
    close.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(160, 44);
    close.onClick.addListener([m = engine::Ref<playerSkillsUISystem>(&menu)] {
        if (m && m->skillsMenuOpened) m->openOrCloseSkillsMenu(false);
    });

    // One panel serves all the slots; the centre is just its starting place, as each slot carries
    // its own confirm position.
    SceneObject& confirm = menuPanelAt(screen, "Confirm Skill Panel", Vector2(300, 130), Vector2(),
                                       Color(0.15f, 0.2f, 0.12f, 0.97f));
    menuLabel(confirm, "Spend the points?", Vector2(0, 40), 22);
    engine::Button& yes = menuButton(confirm, "Confirm Skill Button", "Confirm", Vector2(0, -20));
    yes.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(200, 44);
    yes.onClick.addListener([m = engine::Ref<playerSkillsUISystem>(&menu)] {
        if (m) m->confirmUseSkillPointsOnCurrentSkillSlot();
    });
    // Hidden on its own as well as with the screen, or it would appear as soon as the screen is
    // shown.
    confirm.setActive(false);
    menu.confirmUseSkillPointsPanel = confirm.getComponent<engine::RectTransform>();
    screen.setActive(false);
}

}  // namespace content
