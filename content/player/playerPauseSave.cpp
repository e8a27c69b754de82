#include "content/player/playerPauseSave.h"

#include "content/player/playerHints.h"
#include "content/player/playerJournal.h"
#include "content/player/playerSave.h"
#include "content/scenes/levelKit.h"
#include "content/ui/demoMenuCanvases.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

}  // namespace

std::string PauseSaveMenu::openScreen() const {
    if (const menuPause* pause = hub.get())
        for (const menuPause::submenuInfo& entry : pause->submeneInfoList)
            if (entry.menuOpened &&
                (entry.Name == kPauseSaveMenuName || entry.Name == kPauseLoadMenuName))
                return entry.Name;
    return {};
}

void PauseSaveMenu::onSaved(int slot) {
    if (openScreen().empty() || !saves) return;  // the save point writes its own lines
    const saveGameSystem::saveStationInfo* record = nullptr;
    const auto list = saves->loadFile();
    for (const auto& save : list)
        if (save.saveNumber == slot) record = &save;
    if (!record) return;
    lastSavedSlot = slot;
    lastSavedPlace = Vector3(record->saveStationPositionX, record->saveStationPositionY,
                             record->saveStationPositionZ);
    journal->push_back(timeStamp() + "pause save: saved to " + slotName(slot) + " at " +
                       placeText(lastSavedPlace) + " with " + inventoryText(sceneObject()) +
                       ", missions " + missionsText(sceneObject()));
}

void PauseSaveMenu::loadSelected() {
    saveGameSystem* panel = saves.get();
    if (!panel || !panel->currentButtonSelected || !panel->canLoad) return;
    const int slot = panel->currentButtonIndex;
    const std::string screen = openScreen();
    const std::string area = screen.empty() ? "save" : "pause save";
    // A slot that cannot be loaded leaves the panel open (and the game paused, from the pause
    // menu) with the reason on it: closing it would play on as if the slot had loaded.
    if (const std::string refusal = slotLoadRefusal(sceneObject(), slot); !refusal.empty()) {
        showRefusal(slotLoadRefusal(sceneObject(), slot, true));
        journal->push_back(timeStamp() + area + ": " + refusal + "; the slot panel stays open");
        return;
    }
    showRefusal({});
    // A loaded game plays on: the screen closes (clearing the panel's selection) and the
    // pause ends before the slot is handed over.
    if (!screen.empty()) {
        hub->closePauseMenuByName(screen);
        if (hub->gamePaused) hub->pause();
    } else {
        panel->closeSaveGameMenu();
    }
    std::string refusal;
    if (loadSlot(sceneObject(), slot, *journal, area, &refusal))
        ++loads;
    else
        showPlayerMessage(sceneObject(), refusal);
}

void PauseSaveMenu::showRefusal(const std::string& text) {
    engine::Text* line = refusalText.get();
    if (!line) return;
    line->text = text;
    line->sceneObject().setActive(!text.empty());
}

void PauseSaveMenu::update() {
    // Closed by any of its ways, the panel opens again without the last refusal.
    const saveGameSystem* panel = saves.get();
    if (refusalText && refusalText->sceneObject().activeSelf() &&
        (!panel || !panel->saveMenu || !panel->saveMenu->activeInHierarchy()))
        showRefusal({});
}

void PauseSaveMenu::closeMenu() {
    showRefusal({});
    if (!openScreen().empty())
        hub->openPauseMenuByName(hub->mainPauseMenuName);
    else if (saves)
        saves->closeSaveGameMenu();
}

void addPauseSave(SceneObject& player, std::vector<std::string>& journal) {
    auto* hub = player.getComponent<menuPause>();
    auto* saves = player.getComponent<saveGameSystem>();
    if (!hub || !saves || !saves->saveMenu) return;
    addPauseSaveEntries(*hub, *saves);

    auto& menu = player.addComponent<PauseSaveMenu>();
    menu.journal = &journal;
    menu.hub = hub;
    menu.saves = saves;
    // The line under the slot list that says why the picked slot cannot be loaded.
    engine::Text& refusal = wideMenuLabel(*saves->saveMenu, Vector2(0, -214), 820, 18);
    refusal.sceneObject().setName("Load Refused Text");
    refusal.color = engine::Color(1, 0.55f, 0.45f, 1);
    refusal.raycastTarget = false;  // it reaches over the buttons' top edge
    refusal.sceneObject().setActive(false);
    menu.refusalText = &refusal;
    saves->useEventOnSaveGame = true;
    saves->eventOnSaveGame.addPersistentListener(menu, &PauseSaveMenu::onSaved);
    // The panel's Load button leaves the pause before the load, its Close button knows where the
    // panel was opened from.
    if (engine::Image* load = saves->loadButton.get())
        if (auto* button = load->sceneObject().getComponent<engine::Button>()) {
            button->onClick = engine::Event<>();
            button->onClick.addPersistentListener(menu, &PauseSaveMenu::loadSelected);
        }
    if (engine::Transform* close = saves->saveMenu->transform().find("Close Button"))
        if (auto* button = close->sceneObject().getComponent<engine::Button>()) {
            button->onClick = engine::Event<>();
            button->onClick.addPersistentListener(menu, &PauseSaveMenu::closeMenu);
        }

    journal.push_back("pause save: the pause menu has Save and Load rows for the slot panel");
}

}  // namespace content
