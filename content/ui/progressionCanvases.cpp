#include "content/ui/progressionCanvases.h"

#include <string>

#include "content/ui/hudCanvas.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/pauseClosesMenu.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/progression/experience/experienceLevelLanguageChecker.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

engine::RectTransform& rectOf(SceneObject& o) {
    return *o.getComponent<engine::RectTransform>();
}

SceneObject& placedPanel(SceneObject& parent, const char* name, Vector2 size, Vector2 at,
                         Color color) {
    SceneObject& panel = menuPanel(parent, name, size, color);
    rectOf(panel).anchoredPosition = at;
    return panel;
}

// Parts of a template are templates themselves, so each copy gets its own.
engine::Text& templateLabel(SceneObject& entry, const char* name, Vector2 at, float width,
                            int fontSize, const engine::Text& look) {
    SceneObject& o = SceneObject::createTemplate(name, &entry.transform());
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = Vector2(width, fontSize * 1.6f);
    auto& text = o.addComponent<engine::Text>();
    text.font = look.font;
    text.fontSize = fontSize;
    text.color = Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    // A long name or place is drawn smaller rather than past the entry's edge.
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = fontSize / 2;
    text.raycastTarget = false;
    return text;
}

// A label of the board's detail area: a box of `size` that its text fills from `fontSize` down
// to `smallest`, wrapped onto as many lines as the box holds.
engine::Text& detailText(SceneObject& board, Vector2 at, Vector2 size, int fontSize, int smallest) {
    engine::Text& text = menuLabel(board, "", at, fontSize);
    rectOf(text.sceneObject()).sizeDelta = size;
    text.resizeTextMinSize = smallest;
    return text;
}

SceneObject& templateMarker(SceneObject& entry, const char* name, Vector2 at, Color color) {
    SceneObject& o = SceneObject::createTemplate(name, &entry.transform());
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = Vector2(14, 14);
    o.addComponent<engine::Image>().color = color;
    o.setActive(false);
    return o;
}

}  // namespace

void buildExperienceHud(playerExperienceSystem& experience) {
    SceneObject& canvas = menuCanvas("Experience HUD", 5);
    markHudCanvas(canvas);

    // The bar keeps to the top right corner (the survival bars hold the top left, the compass
    // the top centre): level number, then the bar that fills with the level's experience. It
    // is narrow enough to leave the compass room on a 4:3 screen.
    // The bar's place on the HUD; the experience menu takes the bar into itself while open
    // and gives it back here, at the place's origin: so the place's pivot is its centre, where
    // the bar's own centre belongs, 12 units in from the top right corner.
    SceneObject& barPlace = placedPanel(canvas, "Experience Bar Place", Vector2(280, 40),
                                        Vector2(-12 - 140, -12 - 20), Color(0, 0, 0, 0));
    engine::RectTransform& placeRect = rectOf(barPlace);
    placeRect.anchorMin = placeRect.anchorMax = Vector2(1, 1);
    experience.experienceSliderPanelPositionOutsideMenu = &barPlace.transform();
    SceneObject& barPanel = placedPanel(barPlace, "Experience Bar Panel", Vector2(280, 40),
                                        Vector2(0, 0), Color(0, 0, 0, 0.45f));
    engine::Text& level = menuLabel(barPanel, "LV 1", Vector2(-95, 0), 22);
    rectOf(level.sceneObject()).sizeDelta = Vector2(80, 36);
    SceneObject& bar = placedPanel(barPanel, "Experience Bar", Vector2(180, 14), Vector2(40, 0),
                                   Color(0.15f, 0.15f, 0.2f, 1));
    SceneObject& fill =
        menuPanel(bar, "Experience Bar Fill", Vector2(0, 0), Color(0.95f, 0.8f, 0.25f, 1));
    auto& slider = bar.addComponent<engine::Slider>();
    slider.fillRect = &rectOf(fill);
    slider.setInteractable(false);
    experience.experienceSlider = &slider;
    experience.experienceSliderPanel = &barPanel;
    experience.experienceSliderTransform = &rectOf(bar);
    experience.experienceTextTargetPosition = &rectOf(bar);
    experience.currentLevelText = &level;
    // The level's prefix in the player's language ("LV 3", "NV 3"), again at each change of it.
    experience.extraTextOnLevelNumber = experience.extraTextOnNewLevelNumber =
        QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue("LV ");
    level.text = experience.extraTextOnLevelNumber + "1";
    level.sceneObject().addComponent<experienceLevelLanguageChecker>().experience = &experience;

    // The level-up notice shows at the top centre, under the compass strip.
    SceneObject& levelUp = placedPanel(canvas, "Level Up Panel", Vector2(300, 60), Vector2(0, -56),
                                       Color(0.1f, 0.3f, 0.15f, 0.85f));
    engine::RectTransform& levelUpRect = rectOf(levelUp);
    levelUpRect.anchorMin = levelUpRect.anchorMax = levelUpRect.pivot = Vector2(0.5f, 1);
    experience.levelUpText = &menuLabel(levelUp, "LV 2", Vector2(0, 0), 34);
    rectOf(experience.levelUpText->sceneObject()).sizeDelta = Vector2(280, 54);
    levelUp.setActive(false);
    experience.levelUpPanel = &levelUp;

    // The gain text template: copies are made under the HUD and fly to the bar.
    SceneObject& gain = SceneObject::createTemplate("Experience Gain Text", &canvas.transform());
    auto& gainRect = gain.addComponent<engine::RectTransform>();
    gainRect.sizeDelta = Vector2(200, 36);
    auto& gainText = gain.addComponent<engine::Text>();
    gainText.font = level.font;
    gainText.fontSize = 28;
    gainText.color = Color(0.95f, 0.85f, 0.3f, 1);
    gainText.alignment = engine::TextAnchor::MiddleCenter;
    gainText.raycastTarget = false;
    experience.experienceObtaniedTextPrefab = &gain;
    experience.experienceObtainedTextParent = &canvas.transform();
    experience.mainCanvasSizeDelta = Vector2(1280, 720);
    experience.usingScreenSpaceCamera = true;
}

void buildExperienceMenu(playerExperienceSystem& experience) {
    SceneObject& canvas = menuCanvas("Experience Menu", 15);
    SceneObject& panel = menuPanel(canvas, "Experience Menu Panel", Vector2(520, 370),
                                   Color(0.08f, 0.1f, 0.14f, 0.92f));
    menuLabel(panel, "EXPERIENCE", Vector2(0, 130), 30);
    SceneObject& barPlace = placedPanel(panel, "Experience Bar Place In Menu", Vector2(360, 44),
                                        Vector2(0, 80), Color(0, 0, 0, 0));
    experience.experienceSliderPanelPositionInsideMenu = &barPlace.transform();
    struct line {
        std::string stat, before, after;
    };
    const line lines[] = {{experience.currentLevelName, "Level ", ""},
                          {experience.totalExperienceAmountName, "Experience ", " XP"},
                          {experience.currentLevelExperienceAmountName, "This level ", " XP"},
                          {experience.totalExperiencePointsName, "Skill points ", ""}};
    // The lines are the system's own: written from the stats with their words before and after
    // in the player's language, and written again on a change of language.
    float y = 20;
    for (const line& l : lines) {
        engine::Text& text = menuLabel(panel, "", Vector2(0, y), 22);
        text.text = l.stat;
        experience.statUIInfoList.push_back({l.stat, &text, l.before, l.after, true});
        const std::size_t at = experience.statUIInfoList.size() - 1;
        for (std::string playerExperienceSystem::statUIInfo::*words :
             {&playerExperienceSystem::statUIInfo::extraTextAtStart,
              &playerExperienceSystem::statUIInfo::extraTextAtEnd})
            localizeField(experience,
                          [at, words](engine::Component& c) -> std::string& {
                              return static_cast<playerExperienceSystem&>(c).statUIInfoList[at].*
                                     words;
                          },
                          {});
        y -= 40;
    }
    experience.getComponent<LocalizedFields>()->afterChange(experience, [](engine::Component& c) {
        static_cast<playerExperienceSystem&>(c).updateStatsInfo();
    });
    // A touch player has no menu key, and his touch layout makes way for the open menu.
    engine::Button& close = menuButton(panel, "Close Experience Button", "Close", Vector2(0, -150));
    close.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(160, 40);
    close.onClick.addListener([e = engine::Ref<playerExperienceSystem>(&experience)] {
        if (e && e->experienceMenuOpened) e->openOrCloseExperienceMenu(false);
    });
    panel.setActive(false);
    experience.experienceMenuGameObject = &panel;
    closeMenuOnPause(experience.sceneObject(), experience.menuPanelName,
                     [e = engine::Ref<playerExperienceSystem>(&experience)] {
                         if (e && e->experienceMenuOpened) e->openOrCloseExperienceMenu(false);
                     });
}

// Over the pause canvas's order (10) and the HUD, under the player's menus.
constexpr int kMissionNoticesOrder = 11;

// The mission notices wait while the game is paused, and while a menu of the player's stays
// open: shown, they would lie over the pause screen's title or show through the menu's frame.
// An accepted notice up as a menu opens waits under it too. The reward panel with its buttons,
// up as the player's menus stand aside, is itself the open menu, and the mission board answers
// an Accept with the accepted notice: both stay shown.
class NoticesWait : public engine::Behaviour {
  public:
    engine::Ref<SceneObject> player;
    engine::Ref<menuPause> hub;
    engine::Ref<SceneObject> holder;
    engine::Ref<SceneObject> rewardPanel;
    engine::Ref<objectiveStationUISystem> board;
    void lateUpdate() override {
        // The hub may be made after the menu.
        if (!hub && player) hub = player->getComponent<menuPause>();
        SceneObject* shown = holder.get();
        const menuPause* pause = hub.get();
        const bool aside = pause && hudStandsAside(*pause);
        // The board's own menu answers an Accept with the accepted notice: it shows over it.
        const bool boardOpen = board && board->menuOpened;
        if (!aside || boardOpen)
            waitingForMenu = false;
        else if (!waitingForMenu && !(rewardPanel && rewardPanel->activeSelf()))
            waitingForMenu = true;
        const bool show = !pause || (!pause->isGamePaused() && !waitingForMenu);
        if (shown && shown->activeSelf() != show) shown->setActive(show);
    }

  private:
    bool waitingForMenu = false;
};

void buildMissionBoardMenu(objectiveStationUISystem& menu) {
    SceneObject& canvas = menuCanvas("Mission Board Menu", 20);

    // Between the survival bars (top left) and the hotbar (bottom), clear of both.
    SceneObject& board = placedPanel(canvas, "Mission Board Panel", Vector2(900, 488),
                                     Vector2(0, -4), Color(0.08f, 0.1f, 0.14f, 0.92f));
    menuLabel(board, "MISSIONS", Vector2(0, 212), 32);
    SceneObject& list = placedPanel(board, "Mission List", Vector2(380, 380), Vector2(-230, -10),
                                    Color(0.12f, 0.15f, 0.2f, 1));
    menu.objectiveListContent = &list.transform();
    // Entries are made at the list's origin; the layout stacks them from the top.
    auto& stack = list.addComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 8;
    stack.childForceExpandHeight = false;
    stack.childControlHeight = false;
    // The selected mission's details, right of the list (x 10..410), each in a box of its own
    // above the buttons: the full description takes up to four lines.
    menu.objectiveNameText = &detailText(board, Vector2(210, 160), Vector2(400, 40), 28, 16);
    menu.objectiveDescriptionText = &detailText(board, Vector2(210, 118), Vector2(400, 36), 20, 12);
    menu.objectiveFullDescriptionText =
        &detailText(board, Vector2(210, 52), Vector2(400, 88), 18, 11);
    menu.objectiveRewardsText = &detailText(board, Vector2(210, -12), Vector2(400, 32), 20, 12);
    engine::Button& accept =
        menuButton(board, "Accept Mission Button", "Accept", Vector2(200, -120));
    accept.onClick.addListener([m = engine::Ref<objectiveStationUISystem>(&menu)] {
        if (m) m->acceptMissionFromObjectiveStationPanel();
    });
    menu.acceptObjectiveButtonImage = accept.sceneObject().getComponent<engine::Image>();
    engine::Button& close = menuButton(board, "Close Board Button", "Close", Vector2(200, -200));
    close.onClick.addListener([m = engine::Ref<objectiveStationUISystem>(&menu)] {
        if (m) m->openOrCloseObjectiveStationMenuByButton();
    });
    board.setActive(false);
    menu.objectiveStationMenu = &board;

    // One board entry: the mission's name and level, its state labels and markers. Entries
    // are stacked down the list as they are made.
    SceneObject& entry = SceneObject::createTemplate("Mission Board Entry", &list.transform());
    auto& entryRect = entry.addComponent<engine::RectTransform>();
    entryRect.sizeDelta = Vector2(360, 60);
    entry.addComponent<engine::Image>().color = Color(0.2f, 0.25f, 0.33f, 1);
    auto& icons = entry.addComponent<objectiveMenuIconElement>();
    const engine::Text& look = *menu.objectiveNameText;
    // The name over the place and the level, between the running and selected markers.
    icons.objectiveNameText = &templateLabel(entry, "Entry Name", Vector2(-20, 10), 260, 22, look);
    icons.objectiveLocationText =
        &templateLabel(entry, "Entry Location", Vector2(-40, -14), 200, 16, look);
    icons.objectiveMinLevelText =
        &templateLabel(entry, "Entry Level", Vector2(110, -14), 90, 16, look);
    const auto marker = [&](const char* name, Vector2 at, Color color) {
        return &templateMarker(entry, name, at, color);
    };
    icons.currentObjectiveIcon =
        marker("Running Marker", Vector2(-165, 0), Color(0.3f, 0.9f, 0.4f, 1));
    icons.selectedObjectiveIcon = marker("Selected Marker", Vector2(165, 0), Color(1, 1, 1, 1));
    icons.objectiveCompletePanel =
        marker("Complete Overlay", Vector2(150, 16), Color(0.9f, 0.8f, 0.2f, 1));
    icons.objectiveCompleteText =
        marker("Complete Label", Vector2(130, 16), Color(0.9f, 0.8f, 0.2f, 1));
    icons.objectiveAcceptedText =
        marker("Accepted Label", Vector2(110, 16), Color(0.3f, 0.7f, 1, 1));
    icons.getRewardsText = marker("Get Rewards Label", Vector2(90, 16), Color(1, 0.5f, 0.2f, 1));
    // The menu wires each copy's button to its own entry.
    entry.addComponent<engine::Button>();
    menu.objectiveSlotPrefab = &entry;

    // The notices of an accepted and a completed mission: under the player's menus, hidden
    // while the game is paused.
    SceneObject& canvasOfNotices = menuCanvas("Mission Notices", kMissionNoticesOrder);
    SceneObject& notices =
        menuPanel(canvasOfNotices, "Mission Notices Holder", Vector2(0, 0), Color(0, 0, 0, 0));
    notices.getComponent<engine::Image>()->raycastTarget = false;
    auto& waiting = canvasOfNotices.addComponent<NoticesWait>();
    waiting.holder = &notices;
    waiting.player = &menu.sceneObject();
    SceneObject& accepted = placedPanel(notices, "Mission Accepted Panel", Vector2(480, 70),
                                        Vector2(0, 280), Color(0.1f, 0.2f, 0.35f, 0.9f));
    menu.missionAcceptedNameText = &menuLabel(accepted, "", Vector2(0, 0), 26);
    accepted.setActive(false);
    menu.missionAcceptedPanel = &accepted;

    SceneObject& complete = menuPanel(notices, "Mission Complete Panel", Vector2(560, 220),
                                      Color(0.1f, 0.25f, 0.12f, 0.92f));
    menuLabel(complete, "MISSION COMPLETE", Vector2(0, 70), 30);
    menu.missionCompleteNameText = &menuLabel(complete, "", Vector2(0, 10), 26);
    menu.missionCompleteRewardsText = &menuLabel(complete, "", Vector2(0, -40), 22);
    complete.setActive(false);
    menu.missionCompletePanel = &complete;
    waiting.rewardPanel = &complete;
    waiting.board = &menu;
}

}  // namespace content
