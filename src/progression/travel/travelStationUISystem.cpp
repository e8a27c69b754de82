/*
 * Keeps the found stations, builds the destination buttons and starts the journey. A station
 * registers through setCurrentTravelStationSystem, which marks zoneFound on its destinations;
 * opening the menu turns the marked ones into buttons, checkPressedButton selects one, and
 * confirmTravelToStationSelected saves and loads towards it. Two index spaces meet here:
 * currentTravelStationPanelIndex counts buttons, while travelStationInfoIndex counts entries in
 * the station's full list. The pause manager is optional in most paths, but it can refuse an
 * opening.
 */
#include "src/progression/travel/travelStationUISystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/pause/menuPause.h"

namespace {

void show(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Both parts must match, because IDs may repeat between scenes: scene 2 with ID 1 is a different
// place from scene 3 with ID 1.
bool sameAddress(int sceneA, int idA, int sceneB, int idB) {
    return sceneA == sceneB && idA == idB;
}

}  // namespace

void travelStationUISystem::setCurrentTravelStationSystem(travelStationSystem* station,
                                                          bool settingPhysicalStation) {
    currentTravelStationSystem = station;
    // This points into the station itself, so it is valid only as long as the station exists. A
    // null station clears it.
    currentTravelStationInfoList = station ? &station->travelStationInfoList : nullptr;
    if (!station) return;
    bool newlyFound = false;
    if (settingPhysicalStation) {
        // The check keeps each address in the found list once, however often the station is used.
        const bool known = std::any_of(
            foundTravelStationInfoList.begin(), foundTravelStationInfoList.end(),
            [station](const foundTravelStationInfo& found) {
                return sameAddress(found.sceneNumberToLoad, found.levelManagerIDToLoad,
                                   station->sceneNumberToLoad, station->levelManagerIDToLoad);
            });
        if (!known) {
            // Recording comes before the marking below, so a station that lists its own address
            // shows it as found on the first use.
            foundTravelStationInfoList.push_back(
                {station->sceneNumberToLoad, station->levelManagerIDToLoad});
            newlyFound = true;
            if (showDebugPrint) engine::Debug::log("new station");
        }
    }
    // Unlocking writes into the station's own list and returns, so no found message appears in
    // this case, even for a new station.
    if (station->allStationsUnlocked || allStationsUnlocked) {
        for (auto& destination : station->travelStationInfoList) destination.zoneFound = true;
        return;
    }
    // Marks are only added here; a destination already set as found in the station's list stays
    // found.
    for (auto& destination : station->travelStationInfoList) {
        for (const foundTravelStationInfo& found : foundTravelStationInfoList)
            if (sameAddress(found.sceneNumberToLoad, found.levelManagerIDToLoad,
                            destination.sceneNumberToLoad, destination.levelManagerIDToLoad))
                destination.zoneFound = true;
        // A station has no name of its own, so the message uses the name of a listed destination
        // in the same scene.
        if (newlyFound && destination.sceneNumberToLoad == station->sceneNumberToLoad)
            showTravelStationFound(destination.Name);
    }
}

void travelStationUISystem::showTravelStationFound(const std::string& travelStationName) {
    if (!showTravelStationFoundPanel) return;
    // An earlier message's timer must not hide this one. With a duration of 1 second and messages
    // at 0 and 0.6, the old timer would close the panel at 1.0 instead of 1.6.
    stopTask(showTravelStationCoroutine);
    if (engine::Text* text = travelStationFoundPanelText.get())
        text->text = travelStationName + " " + travelStationFoundExtraMessage;
    show(travelStationFoundPanel.get(), true);
    showTravelStationCoroutine = startTask(hideFoundPanel());
}

engine::Task travelStationUISystem::hideFoundPanel() {
    co_await engine::WaitForSeconds{showTraveStationPanelDuration};
    show(travelStationFoundPanel.get(), false);
}

void travelStationUISystem::openOrCloseTravelStationMenu(bool state) {
    menuPause* hub = pauseManager.get();
    // Only opening can be refused; closing goes through. A refusal returns before menuOpened
    // changes, so callers can read the real state from it afterwards.
    if (state && hub && !hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    menuOpened = state;
    if (hub)
        hub->openOrClosePlayerMenu(
            state, travelStationMenu ? &travelStationMenu->transform() : nullptr, useBlurUIPanel);
    show(travelStationMenu.get(), state);
    if (hub) {
        hub->setIngameMenuOpenedState(menuPanelName, state, true);
        hub->enableOrDisablePlayerMenu(state, true, false);
    }
    if (!state) return;
    // The buttons are rebuilt at every opening, so destinations found since the last one appear.
    buildButtons();
    // This check has to follow buildButtons, which may have put another station in use.
    if (travelStationPanelInfoList.empty() || !currentTravelStationSystem) return;
    // The button of the last destination in the station's own scene, else the first.
    size_t chosen = 0;
    const auto& list = currentTravelStationSystem->travelStationInfoList;
    // The loop has no break, so the last match wins. For a station in scene 2 and buttons leading
    // to scenes 1, 2, 2 and 3, chosen ends as 2; without a match it stays 0.
    for (size_t i = 0; i < travelStationPanelInfoList.size(); ++i) {
        const int index = travelStationPanelInfoList[i].travelStationInfoIndex;
        if (index >= 0 && index < static_cast<int>(list.size()) &&
            list[static_cast<size_t>(index)].sceneNumberToLoad ==
                currentTravelStationSystem->sceneNumberToLoad)
            chosen = i;
    }
    checkPressedButton(travelStationPanelInfoList[chosen].panelGameObject.get());
}

void travelStationUISystem::buildButtons() {
    for (auto& shown : travelStationPanelInfoList)
        if (SceneObject* button = shown.panelGameObject.get()) engine::Object::destroy(button);
    travelStationPanelInfoList.clear();
    // The old selection pointed into the list just cleared, so it is reset until
    // checkPressedButton picks a new button.
    currentTravelStationPanelIndex = -1;
    // Without a station in use, or with one that offers nothing, some station of the scene
    // supplies the list. Passing false keeps it from being recorded as found, since the player did
    // not visit it.
    if (!currentTravelStationSystem || currentTravelStationSystem->travelStationInfoList.empty())
        if (auto* any = engine::findObjectOfType<travelStationSystem>())
            setCurrentTravelStationSystem(any, false);
    travelStationSystem* station = currentTravelStationSystem.get();
    SceneObject* prefab = travelStationPanelPrefab.get();
    if (!station || !prefab) return;
    for (size_t i = 0; i < station->travelStationInfoList.size(); ++i) {
        const auto& destination = station->travelStationInfoList[i];
        // Skipped destinations make button and destination indices differ. If only destinations 1
        // and 3 are found, buttons 0 and 1 carry travelStationInfoIndex 1 and 3.
        if (!destination.zoneFound) continue;
        SceneObject& button = engine::instantiate(*prefab, travelStationPanelParent.get());
        button.setActive(true);
        button.transform().setLocalScale(engine::Vector3::one());
        button.transform().setLocalPosition(engine::Vector3::zero());
        travelStationPanel::travelStationPanelInfo info;
        if (auto* panel = button.getComponent<travelStationPanel>()) {
            panel->mainTravelStationPanelInfo.panelGameObject = &button;
            panel->mainTravelStationPanelInfo.travelStationInfoIndex = static_cast<int>(i);
            // The destination's name in the player's language, and again on a change of it.
            if (engine::Text* text = panel->mainTravelStationPanelInfo.panelText.get())
                QRN::Localization::writeLocalizedText(*text, destination.Name);
            info = panel->mainTravelStationPanelInfo;
        }
        // Both fields are set again outside the panel check, so a button without a
        // travelStationPanel can still be selected and later destroyed; it only lacks text and a
        // mark.
        info.panelGameObject = &button;
        info.travelStationInfoIndex = static_cast<int>(i);
        if (auto* press = button.getComponent<engine::Button>()) {
            // The listener holds references that it resolves at the press, and it does nothing if
            // the menu is gone by then.
            Ref<travelStationUISystem> self(this);
            Ref<SceneObject> which(&button);
            press->onClick.addListener([self, which] {
                if (travelStationUISystem* menu = self.get()) menu->checkPressedButton(which.get());
            });
        }
        travelStationPanelInfoList.push_back(info);
    }
}

void travelStationUISystem::checkPressedButton(SceneObject* buttonToCheck) {
    // The bounds check covers the state after a rebuild, when the index is -1 and there is no mark
    // to hide.
    if (currentTravelStationPanelIndex >= 0 &&
        currentTravelStationPanelIndex < static_cast<int>(travelStationPanelInfoList.size()))
        show(travelStationPanelInfoList[static_cast<size_t>(currentTravelStationPanelIndex)]
                 .pressedPanelIcon.get(),
             false);
    for (size_t i = 0; i < travelStationPanelInfoList.size(); ++i) {
        auto& info = travelStationPanelInfoList[i];
        if (!buttonToCheck || info.panelGameObject.get() != buttonToCheck) continue;
        show(info.pressedPanelIcon.get(), true);
        // Only a match moves the selection; otherwise the index keeps its value.
        currentTravelStationPanelIndex = static_cast<int>(i);
        return;
    }
}

void travelStationUISystem::confirmTravelToStationSelected() {
    travelStationSystem* station = currentTravelStationSystem.get();
    if (!station || travelStationPanelInfoList.empty() || currentTravelStationPanelIndex < 0 ||
        currentTravelStationPanelIndex >= static_cast<int>(travelStationPanelInfoList.size()))
        return;
    // The selection is translated from button to destination. With buttons for destinations 1 and
    // 3, selecting button 1 gives index 3.
    const int index =
        travelStationPanelInfoList[static_cast<size_t>(currentTravelStationPanelIndex)]
            .travelStationInfoIndex;
    // The station's list can be changed from outside after the buttons were built, so the stored
    // index is checked against its present size.
    if (index < 0 || index >= static_cast<int>(station->travelStationInfoList.size())) return;
    const auto& destination = station->travelStationInfoList[static_cast<size_t>(index)];
    if (sameAddress(destination.sceneNumberToLoad, destination.levelManagerIDToLoad,
                    station->sceneNumberToLoad, station->levelManagerIDToLoad)) {
        if (showDebugPrint) engine::Debug::log("trying to travel to this station system");
        return;
    }
    saveGameSystem* saves = mainSaveGameSystem.get();
    if (!saves) return;
    // No transform is passed, unlike a level manager, which gives its spawn point; the arrival is
    // set by the destination's ID and scene. The save must precede the load, which reads it.
    saves->saveGameCheckpoint(nullptr, destination.levelManagerIDToLoad,
                              destination.sceneNumberToLoad, false, true, false);
    saves->activateAutoLoad();
}

void travelStationUISystem::openOrCloseTravelStationMenuFromTouch() {
    menuPause* hub = pauseManager.get();
    if (menuOpened)
        openOrCloseTravelStationMenu(false);
    else if (!hub || hub->checkIfMenuCanBeUsedByName(menuPanelName))
        openOrCloseTravelStationMenu(true);
    else
        return;
    // menuOpened is read after the call, so the pause manager gets the state that resulted, not
    // the one requested.
    if (hub) hub->setIngameMenuOpenedState(menuPanelName, menuOpened, true);
}

void travelStationUISystem::checkOpenOrCloseTravelStationMenuByButton() {
    // While the pause manager has opening by name paused, the button does nothing, for closing as
    // well as opening.
    if (const menuPause* hub = pauseManager.get())
        if (hub->openOrClosePlayerOpenMenuByNamePaused) return;
    oopenOrCloseTravelStationMenuByButton();
}

void travelStationUISystem::oopenOrCloseTravelStationMenuByButton() {
    usingDevicesSystem* devices = usingDevicesManager.get();
    const menuPause* hub = pauseManager.get();
    // With no device in use the menu is toggled directly. Otherwise the request goes through the
    // devices system, so that the use of the device ends or starts along with the menu.
    if (!devices || !hub || !hub->usingDevice) {
        openOrCloseTravelStationMenuFromTouch();
        return;
    }
    devices->useDevice();
    // The station flips its own flag before the menu answers. If the menu refused to open, the
    // flag would stay true and the next use would ask to close; copying menuOpened brings the two
    // back together.
    if (travelStationSystem* station = currentTravelStationSystem.get())
        station->usingTravelStation = menuOpened;
}

void travelStationUISystem::initializeTravelStationValues() {
    // An active menu needs no setup here; only a disabled one can raise the event, and it does so
    // on each call.
    if (!travelStationUIActive && useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
}

const engine::MessageTable* travelStationUISystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkPressedButton", &travelStationUISystem::checkPressedButton)
            .add("confirmTravelToStationSelected",
                 &travelStationUISystem::confirmTravelToStationSelected)
            .add("openOrCloseTravelStationMenuFromTouch",
                 &travelStationUISystem::openOrCloseTravelStationMenuFromTouch)
            .add("checkOpenOrCloseTravelStationMenuByButton",
                 &travelStationUISystem::checkOpenOrCloseTravelStationMenuByButton);
    return &table;
}
