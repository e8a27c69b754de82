// The experience menu: an in-game panel of the menu hub listing stat values, with the
// experience bar moved into it while it is open.
#include <charconv>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// The shortest text that reads back as the same float: "12.5", "100", "0.1".
std::string plainNumber(float value) {
    // Room enough for the shortest form of any float. to_chars writes no terminating zero, so the
    // string is built from the end pointer it returns.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

// Opens or closes the menu together with the hub's state, the stat texts and the place of the
// experience bar. All refusals come before the first change, so a refused call leaves everything
// as it was.
void playerExperienceSystem::openOrCloseExperienceMenu(bool state) {
    menuPause* pause = pauseManager.get();
    // Only opening asks whether the menu may be used; closing is not held up by this.
    if (state && pause && !pause->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    if (const playerController* controller = playerControllerManager.get()) {
        // Another open player menu blocks this one, but when this menu is itself the open one the
        // call must get through to close it.
        if (controller->isPlayerMenuActive() && !experienceMenuOpened) return;
        // Using a device blocks the menu, except while driving.
        if (controller->isUsingDevice() && !controller->isPlayerDriving()) return;
    }
    if (pause && pause->isGamePaused()) return;

    experienceMenuOpened = state;
    SceneObject* menu = experienceMenuGameObject.get();
    if (pause) pause->openOrClosePlayerMenu(state, menu ? &menu->transform() : nullptr, true);
    if (menu) menu->setActive(state);
    if (pause) {
        pause->setIngameMenuOpenedState(menuPanelName, state, true);
        pause->enableOrDisablePlayerMenu(state, true, false);
    }

    SceneObject* sliderPanel = experienceSliderPanel.get();
    if (state) {
        // The stat texts are filled on opening only, so they do not follow values that change
        // while the menu is open.
        updateStatsInfo();
        if (sliderPanel) {
            if (Transform* inside = experienceSliderPanelPositionInsideMenu.get())
                sliderPanel->transform().setParent(inside, false);
            // Under timed hiding the bar may be inactive at this moment, and it has to be visible
            // inside the menu.
            if (hideExperienceSliderAfterTime && !sliderPanel->activeSelf())
                sliderPanel->setActive(true);
        }
        eventOnExperienceMenuOpened.invoke();
    } else {
        if (sliderPanel) {
            if (Transform* outside = experienceSliderPanelPositionOutsideMenu.get())
                sliderPanel->transform().setParent(outside, false);
            if (hideExperienceSliderAfterTime) sliderPanel->setActive(false);
        }
        eventOnExperienceMenuClosed.invoke();
    }
    // Comes after the change of parent, so that the bar sits at the origin of whichever parent it
    // now has.
    if (sliderPanel) sliderPanel->transform().setLocalPosition(Vector3(0, 0, 0));
}

// The input path checks that the menu is enabled and that opening by name is not paused; the touch
// method below goes straight to the toggle.
void playerExperienceSystem::inputOpenOrCloseObjectiveMenu() {
    if (!experienceMenuActive) return;
    if (const menuPause* pause = pauseManager.get())
        if (pause->openOrClosePlayerOpenMenuByNamePaused) return;
    openOrCloseExperienceMenu(!experienceMenuOpened);
}

void playerExperienceSystem::openOrCLoseObjectiveMenuFromTouch() {
    openOrCloseExperienceMenu(!experienceMenuOpened);
}

void playerExperienceSystem::updateStatsInfo() {
    playerStatsSystem* stats = playerStatsManager.get();
    if (!stats) return;
    for (const statUIInfo& line : statUIInfoList) {
        engine::Text* text = line.statAmountText.get();
        if (!text) continue;
        // An amount is written as the shortest number, a yes or no stat as "True" or "False", set
        // between the line's own texts: "HP: " with 12.5 and " pts" reads "HP: 12.5 pts".
        const std::string value = line.statIsAmount
                                      ? plainNumber(stats->getStatValue(line.Name))
                                      : (stats->getBoolStatValue(line.Name) ? "True" : "False");
        text->text = line.extraTextAtStart + value + line.extraTextAtEnd;
    }
}

void playerExperienceSystem::enableOrDisableStatsMenuPanel(bool state) {
    if (SceneObject* panel = statsMenuPanel.get())
        if (panel->activeSelf() != state) panel->setActive(state);
}

// The table starts empty and answers to these two names alone. The capital L in
// "openOrCLoseObjectiveMenuFromTouch" is part of the message name, so senders must spell it the
// same way.
const engine::MessageTable* playerExperienceSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("inputOpenOrCloseObjectiveMenu",
                 &playerExperienceSystem::inputOpenOrCloseObjectiveMenu)
            .add("openOrCLoseObjectiveMenuFromTouch",
                 &playerExperienceSystem::openOrCLoseObjectiveMenuFromTouch);
    return &table;
}
