#include "content/levels/course/demoVillagerMenus.h"

#include <string>
#include <utility>
#include <vector>

#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/progression/dialog/dialogSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/progression/skills/skillSlotPanel.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A pooled answer widget: its button hands itself to the player's dialog player.
class DialogAnswerWidget : public engine::Behaviour {
  public:
    engine::Ref<dialogSystem> dialog;
    void pressed() {
        if (dialogSystem* d = dialog.get())
            d->setDialogContentAnswer(getComponent<engine::Button>());
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("pressed", &DialogAnswerWidget::pressed);
        return &table;
    }
};

SceneObject& placed(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                    Color color) {
    SceneObject& panel = menuPanel(parent, name, size, color);
    panel.getComponent<engine::RectTransform>()->anchoredPosition = at;
    return panel;
}

engine::Text& wideLabel(SceneObject& parent, Vector2 at, float width, int fontSize) {
    engine::Text& text = menuLabel(parent, "", at, fontSize);
    text.getComponent<engine::RectTransform>()->sizeDelta = Vector2(width, fontSize * 3.2f);
    return text;
}

}  // namespace

// The dialog panel along the bottom of the screen: the speaker's name, the line, the answers
// stacked on the right, and the next and close buttons.
void buildDialogPanel(dialogSystem& dialog) {
    SceneObject& canvas = menuCanvas("Dialog Canvas", 22);
    SceneObject& panel = placed(canvas, "Dialog Panel", Vector2(1100, 310), Vector2(0, -185),
                                Color(0.07f, 0.09f, 0.12f, 0.93f));
    dialog.dialogPanel = &panel;
    dialog.currentDialogOwnerNameText = &menuLabel(panel, "", Vector2(-420, 125), 28);
    dialog.currentDialogOwnerNameText->color = Color(1, 0.82f, 0.45f, 1);
    dialog.mainLineText = &wideLabel(panel, Vector2(0, 30), 1040, 24);
    dialog.dialogContentWithoutOptions = &SceneObject::create("Plain Line", &panel.transform());
    dialog.dialogContentWithOptions = &SceneObject::create("Line With Answers", &panel.transform());
    // The line sits in the middle of the panel alone, above the answers with them.
    const auto place = [&](const char* name, Vector2 at) {
        SceneObject& where = SceneObject::create(name, &panel.transform());
        where.addComponent<engine::RectTransform>().anchoredPosition = at;
        where.transform().setLocalPosition(Vector3(at.x, at.y, 0));
        return &where.transform();
    };
    dialog.mainLineTextWithoutOptions = place("Line Place", Vector2(0, 30));
    dialog.mainLineTextWithOptions = place("Line Place Above Answers", Vector2(0, 80));

    SceneObject& options =
        placed(panel, "Dialog Answers", Vector2(560, 150), Vector2(150, -70), Color(0, 0, 0, 0));
    dialog.dialogOptionsPanel = &options;
    dialog.dialogOptionsParent = &options.transform();
    auto& stack = options.addComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 6;
    stack.childForceExpandHeight = false;
    stack.childControlHeight = false;
    // Each answer widget goes to its place down the answers area as the pool grows.
    SceneObject& option = SceneObject::createTemplate("Dialog Answer", &options.transform());
    auto& rect = option.addComponent<engine::RectTransform>();
    rect.sizeDelta = Vector2(540, 42);
    auto& image = option.addComponent<engine::Image>();
    image.color = Color(0.18f, 0.24f, 0.34f, 1);
    auto& button = option.addComponent<engine::Button>();
    button.targetGraphic = &image;
    button.colors.highlightedColor = Color(1.8f, 1.8f, 1.8f, 1);
    auto& widget = option.addComponent<DialogAnswerWidget>();
    widget.dialog = &dialog;
    button.onClick.addPersistentListener(widget, &DialogAnswerWidget::pressed);
    engine::Text& text = menuLabel(option, "", Vector2(0, 0), 22);
    text.getComponent<engine::RectTransform>()->sizeDelta = Vector2(520, 40);
    dialog.dialogOptionPrefab = &option;

    engine::Button& next = menuButton(panel, "Dialog Next Button", "Next", Vector2(400, -110));
    next.onClick.addListener([d = engine::Ref<dialogSystem>(&dialog)] {
        if (d) d->setNextDialog();
    });
    dialog.nextLineButton = &next.sceneObject();
    engine::Button& close = menuButton(panel, "Dialog Close Button", "Close", Vector2(400, -110));
    close.onClick.addListener([d = engine::Ref<dialogSystem>(&dialog)] {
        if (d) d->closeDialog();
    });
    dialog.closeDialogButton = &close.sceneObject();
    // One of the two shows at a time, in the same place: the dialog picks it for each line.
    close.sceneObject().setActive(false);
    panel.setActive(false);
}

// One slot of the skills menu: a button with its looks (bought, locked, unlocked), its level
// text and selection mark, and where the confirmation goes.
static skillSlotPanel& skillSlot(playerSkillsUISystem& menu, SceneObject& page,
                                 const std::string& name, Vector2 at) {
    engine::Button& button = menuButton(page, name + " Slot", name, at);
    SceneObject& slot = button.sceneObject();
    button.onClick.addListener(
        [m = engine::Ref<playerSkillsUISystem>(&menu), o = engine::Ref<SceneObject>(&slot)] {
            if (m) m->checkSkillPressed(o.get());
        });
    auto& panel = slot.addComponent<skillSlotPanel>();
    auto& info = panel.mainSkillSlotPanelInfo;
    info.skillSlot = &slot;
    const auto look = [&](const char* what, Vector2 where, Color color) {
        SceneObject& o = placed(slot, name + " " + what, Vector2(16, 16), where, color);
        o.setActive(false);
        return engine::Ref<SceneObject>(&o);
    };
    info.slotActive = look("Bought", Vector2(-120, 0), Color(0.3f, 0.9f, 0.4f, 1));
    info.slotLocked = look("Locked", Vector2(-120, 0), Color(0.6f, 0.2f, 0.2f, 1));
    info.slotUnlocked = look("Open", Vector2(-120, 0), Color(0.9f, 0.9f, 0.9f, 1));
    info.slotPressedIcon = look("Selected", Vector2(120, 0), Color(1, 0.8f, 0.2f, 1));
    SceneObject& where = SceneObject::create(name + " Confirm Place", &slot.transform());
    where.addComponent<engine::RectTransform>().anchoredPosition = Vector2(330, 0);
    where.transform().setLocalPosition(Vector3(330, 0, 0));
    info.confirmUseSkillPointsPanelPosition = &where.transform();
    return panel;
}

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
    menu.currentSkillDescriptionText = &wideLabel(screen, Vector2(230, 50), 420, 20);
    menu.currentSkillLevelDescriptionText = &menuLabel(screen, "", Vector2(230, 0), 18);
    menuLabel(screen, "Cost", Vector2(170, -50), 22);
    menu.requiredSkillPointsText = &menuLabel(screen, "", Vector2(290, -50), 22);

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
        SceneObject& page = placed(screen, category.Name + " Page", Vector2(380, 300),
                                   Vector2(-300, -120), Color(0.12f, 0.15f, 0.2f, 1));
        category.categorySkillPanel = &page;
        // The pages share their place; the menu opens on the first.
        if (c > 0) page.setActive(false);
        for (int s = 0; s < int(pages[c].second.size()); ++s) {
            playerSkillsUISystem::skillUIInfo ui;
            ui.Name = pages[c].second[s];
            ui.mainSkillSlotPanel = &skillSlot(menu, page, ui.Name, Vector2(0, 90 - s * 80));
            category.skillUIInfoList.push_back(ui);
        }
        menu.skillUICategoryInfoList.push_back(category);
    }
    // Buying the light opens the eyes.
    auto& light = menu.skillUICategoryInfoList[0].skillUIInfoList[0];
    light.unlockOtherSkillSlots = true;
    light.skillNameListToUnlock = {kNightEyes};
    for (auto& category : menu.skillUICategoryInfoList)
        for (auto& ui : category.skillUIInfoList) {
            // Locked slots start with their lock shown.
            const int c = skills.getCategoryIndex(category.Name);
            const int s = skills.getSkillIndex(category.Name, ui.Name);
            const auto* skill = skills.getSkillInfoByIndex(c, s);
            if (skill && !skill->skillUnlocked)
                ui.mainSkillSlotPanel->mainSkillSlotPanelInfo.slotLocked->setActive(true);
        }

    SceneObject& confirm = placed(screen, "Confirm Skill Panel", Vector2(300, 130), Vector2(),
                                  Color(0.15f, 0.2f, 0.12f, 0.97f));
    menuLabel(confirm, "Spend the points?", Vector2(0, 40), 22);
    engine::Button& yes = menuButton(confirm, "Confirm Skill Button", "Confirm", Vector2(0, -20));
    yes.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(200, 44);
    yes.onClick.addListener([m = engine::Ref<playerSkillsUISystem>(&menu)] {
        if (m) m->confirmUseSkillPointsOnCurrentSkillSlot();
    });
    confirm.setActive(false);
    menu.confirmUseSkillPointsPanel = confirm.getComponent<engine::RectTransform>();
    screen.setActive(false);
}

}  // namespace content
