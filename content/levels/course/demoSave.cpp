#include "content/levels/course/demoSave.h"

#include <algorithm>
#include <utility>

#include "content/items/demoItemCatalog.h"
#include "content/player/playerJournal.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/saveSlotMenuCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/sections/saveMeleeWeaponsInfo.h"
#include "src/save/sections/saveMissionsInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/sections/savePlayerWeaponsInfo.h"
#include "src/save/sections/saveSkillsInfo.h"
#include "src/save/sections/saveStatsInfo.h"
#include "src/save/system/saveGameSystem.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int kDemoSlot = 1;

// A load handed over by the levels' hands, waiting for the level built again from it: the slot
// and the journal's area of its lines.
struct HandedOverLoad {
    int slot = -1;
    std::string area;
};
HandedOverLoad handedOverLoad;

// In the level built again from a load: once the level stands (the game manager has placed the
// player at its first frame, the inventory has made its items), writes what the level holds.
class LoadedSlotReport : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    HandedOverLoad load;

    void update() override {
        const SceneObject& player = sceneObject();
        journal->push_back(timeStamp() + load.area + ": slot " + std::to_string(load.slot + 1) +
                           " loaded: position " + placeText(player.transform().position()) +
                           ", inventory " + inventoryText(player) + ", missions " +
                           missionsText(player) + " (the " +
                           engine::SceneManager::activeScene().name() + " level built again)");
        destroy(this);
    }
};

}  // namespace

bool loadSlot(SceneObject& player, int slot, std::vector<std::string>& journal,
              const std::string& area) {
    auto* saves = player.getComponent<saveGameSystem>();
    if (!saves) return false;
    const std::string prefix = timeStamp() + area + ": ";
    const std::string name = "slot " + std::to_string(slot + 1);
    bool saved = false;
    for (const auto& save : saves->loadFile()) saved = saved || save.saveNumber == slot;
    if (!saved) {
        journal.push_back(prefix + name + " holds no save");
        return false;
    }
    journal.push_back(prefix + "loading " + name + " from " +
                      placeText(player.transform().position()) + " with " + inventoryText(player));
    // The level built again from the slot goes on from the load's moment on its clock.
    LevelClock::noteResume();
    handedOverLoad = {slot, area};
    saves->ensureSaveSlotExists(slot);
    saves->loadGameBySlotIndex(slot);
    // A slot the hub refuses (its files do not read) hands nothing over: the level goes on.
    if (engine::Preferences::getInt("loadingGame", 0) != 1) {
        handedOverLoad = {};
        LevelClock::takeResume("");
        journal.push_back(prefix + name + " could not be loaded; the level goes on as it is");
        return false;
    }
    return true;
}

namespace {

// The save point: a trigger volume that saves the game when the player presses the use key
// inside it. The quick-load key loads the save point's slot, which builds its level again.
class DemoSavePoint : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> inside;

    void onTriggerEnter(engine::Collider& other) override {
        if (other.sceneObject().getComponent<saveGameSystem>()) inside = &other.sceneObject();
    }
    void onTriggerExit(engine::Collider& other) override {
        if (inside.get() == &other.sceneObject()) inside = nullptr;
    }

    void update() override {
        if (engine::Input::getKeyDown(engine::KeyCode::E)) {
            if (SceneObject* player = inside.get()) save(*player);
        }
        if (engine::Input::getKeyDown(engine::KeyCode::F9)) {
            if (SceneObject* player = engine::SceneObject::findWithTag("Player")) load(*player);
        }
        if (engine::Input::getKeyDown(engine::KeyCode::K)) {
            if (SceneObject* player = inside.get()) toggleMenu(*player);
        }
    }

  private:
    // The slot menu of the player's hub: opened filled from the master list, closed again.
    void toggleMenu(SceneObject& player) {
        auto* saves = player.getComponent<saveGameSystem>();
        SceneObject* menu = saves ? saves->saveMenu.get() : nullptr;
        if (!menu) return;
        if (menu->activeSelf()) {
            saves->closeSaveGameMenu();
            journal->push_back(timeStamp() + "save menu: closed");
            return;
        }
        menu->setActive(true);
        saves->openSaveGameMenu();
        std::string entries;
        for (const saveGameSystem::buttonInfo& entry : saves->saveGameListElements) {
            if (!entry.saveNumber) continue;
            const bool pictured = entry.icon && entry.icon->sceneObject().activeSelf();
            entries += (entries.empty() ? "" : "; ") + entry.saveNumber->text + " " +
                       entry.playTime->text + (pictured ? " with its screenshot" : "");
        }
        journal->push_back(timeStamp() + "save menu: opened with " +
                           std::to_string(saves->saveGameListElements.size()) +
                           " entries: " + entries);
    }

    void save(SceneObject& player) {
        auto* saves = player.getComponent<saveGameSystem>();
        // The menu save of the station: the slot is picked, the player's place recorded.
        saves->setSaveGameTransformInfo(&player.transform(), true);
        saves->selectSaveSlot(kDemoSlot);
        saves->saveGame();
        journal->push_back(
            timeStamp() +
            "save: " + (saves->lastSaveSucceeded() ? "saved to slot " : "could not save slot ") +
            std::to_string(kDemoSlot + 1) + " at " + placeText(player.transform().position()) +
            " with " + inventoryText(player));
    }

    void load(SceneObject& player) { loadSlot(player, kDemoSlot, *journal, "save"); }
};

// Presses the use key at the save point and the quick-load key later, as a player's finger.
class DemoSaveFinger : public engine::Behaviour {
  public:
    engine::Ref<DemoSavePoint> point;
    int phase = 0;

    void start() override {
        // The level built again from the quick load goes on after it.
        if (LevelClock::resumedAt() >= kSaveLoadTime) phase = 4;
    }

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        const float now = levelTime();
        switch (phase) {
            case 0:  // the use key, once the player stands in the save point
                if (now >= kSaveUseTime && point && point->inside) {
                    input->scripted().pressKey(engine::KeyCode::E);
                    phase = 1;
                }
                break;
            case 1:
                input->scripted().releaseKey(engine::KeyCode::E);
                phase = 2;
                break;
            case 2:
                if (now >= kSaveLoadTime) {
                    input->scripted().pressKey(engine::KeyCode::F9);
                    phase = 3;
                }
                break;
            case 3:
                input->scripted().releaseKey(engine::KeyCode::F9);
                phase = 4;
                break;
            default:
                break;
        }
    }
};

// The pilot's hand in the slot menu window: the menu key, a click on the saved slot's entry,
// then a click on the close button, each written to the journal.
class DemoSlotMenuFinger : public engine::Behaviour {
  public:
    engine::Ref<DemoSavePoint> point;
    engine::Ref<saveGameSystem> saves;
    std::vector<std::string>* journal = nullptr;
    int phase = 0;

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !saves) return;
        auto& script = input->scripted();
        const float now = levelTime();
        switch (phase) {
            case 0:  // the menu key, once the player stands in the save point
                if (now >= kSlotMenuOpenTime && point && point->inside) {
                    script.pressKey(engine::KeyCode::K);
                    next(now);
                }
                break;
            case 1:
                script.releaseKey(engine::KeyCode::K);
                next(now);
                break;
            case 2:  // a click on the saved slot's entry
                if (now >= std::max(kSlotMenuPickTime, since + 1) && clickEntry(kDemoSlot))
                    next(now);
                break;
            case 3:
                script.releaseMouseButton(0);
                next(now);
                break;
            case 4:  // the click lands with the release
                journal->push_back(
                    timeStamp() + "save menu: clicked entry " + std::to_string(kDemoSlot + 1) +
                    ", selected slot " + std::to_string(saves->currentButtonIndex + 1) +
                    (saves->canLoad ? ": load and delete allowed" : ": nothing to load"));
                next(now);
                break;
            case 5:  // then the close button
                if (now >= std::max(kSlotMenuCloseTime, since + 1)) {
                    if (SceneObject* close = SceneObject::find("Close Button")) click(*close);
                    next(now);
                }
                break;
            case 6:
                script.releaseMouseButton(0);
                next(now);
                break;
            case 7:
                journal->push_back(timeStamp() + "save menu: " +
                                   (saves->saveMenu && saves->saveMenu->activeSelf()
                                        ? "still open after the close button"
                                        : "the close button closed it"));
                next(now);
                break;
            default:
                break;
        }
    }

  private:
    float since = 0;  // when the last phase began
    void next(float now) {
        ++phase;
        since = now;
    }
    bool clickEntry(int index) {
        if (index >= static_cast<int>(saves->saveGameListElements.size())) return false;
        SceneObject* entry =
            saves->saveGameListElements[static_cast<size_t>(index)].slotGameObject.get();
        if (!entry || !entry->activeInHierarchy()) return false;
        click(*entry);
        return true;
    }
    void click(SceneObject& target) {
        auto* rect = target.getComponent<engine::RectTransform>();
        if (!rect) return;
        const auto corners = rect->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& script = engine::InputSystem::current()->scripted();
        script.moveMouse(engine::Vector2(centre.x, centre.y));
        script.pressMouseButton(0);
    }
};

}  // namespace

void buildSaveArea(std::vector<std::string>& journal) {
    SceneObject& point = SceneObject::create("Save Point");
    point.setLayer(kTriggerVolumeLayer);
    point.transform().setPosition(Vector3(kSavePointX, 1, kSavePointZ));
    point.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& savePoint = point.addComponent<DemoSavePoint>();
    savePoint.journal = &journal;
    point.addComponent<DemoSaveFinger>().point = &savePoint;
    auto& menuFinger = point.addComponent<DemoSlotMenuFinger>();
    menuFinger.point = &savePoint;
    menuFinger.journal = &journal;
    box("Save Point Plinth", Vector3(kSavePointX, 0.4f, kSavePointZ + 1.6f),
        Vector3(0.6f, 0.8f, 0.6f));

    if (auto* catalog = engine::findObjectOfType<inventoryListManager>())
        placeItemPickup(*catalog, kCannedFood, 30, 0.5f, -8, 1);
}

void addPlayerSave(SceneObject& player, std::vector<std::string>& journal) {
    auto* inventory = player.getComponent<inventoryManager>();
    auto& section = player.addComponent<savePlayerInventoryInfo>();
    section.mainInventoryManager = inventory;
    auto& saves = player.addComponent<saveGameSystem>();
    saves.isPhysicalSaveStation = false;
    saves.saveStationPosition = &player.transform();
    // The hub rides on the character, so it knows him itself (a station finds its user through
    // its device adapter): a save records whether he drives and what, and the sections file
    // him under his controller's player number.
    saves.playerControllerGameObject = &player;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        saves.mainPlayerController = registry->getPlayerController();
    saves.saveInfoList.push_back(
        {"Player Inventory", true, true, "Player Inventory", false, &section});
    // The mission log, saved with the slot: a load gives back each mission's state.
    auto* registry = player.getComponent<playerComponentsManager>();
    objectiveLogSystem* log = registry ? registry->getObjectiveLogSystem() : nullptr;
    if (!log) {
        log = &player.addComponent<objectiveLogSystem>();
        if (registry) registry->mainObjectiveLogSystem = log;
    }
    log->saveCurrentPlayerMissionsToSaveFile = true;
    auto& missions = player.addComponent<saveMissionsInfo>();
    missions.mainObjectiveLogSystem = log;
    saves.saveInfoList.push_back(
        {"Player Missions", true, true, "Player Missions", false, &missions});
    // Stats (experience and level among them) and skills, saved with the slot and carried by
    // level travel.
    if (auto* stats = player.getComponent<playerStatsSystem>()) {
        stats->saveCurrentPlayerStatsToSaveFile = true;
        auto& section = player.addComponent<saveStatsInfo>();
        section.mainPlayerStatsSystem = stats;
        saves.saveInfoList.push_back({"Player Stats", true, true, "Player Stats", false, &section});
    }
    if (auto* skills = player.getComponent<playerSkillsSystem>()) {
        skills->saveCurrentPlayerSkillsToSaveFile = true;
        auto& section = player.addComponent<saveSkillsInfo>();
        section.mainPlayerSkillsSystem = skills;
        saves.saveInfoList.push_back(
            {"Player Skills", true, true, "Player Skills", false, &section});
    }
    // The fire weapons, saved with the slot and carried by level travel: which are owned and
    // in the hands, their rounds and attachments. The section sets the weapons up when the
    // level's game manager has the sections load or start afresh.
    if (auto* weapons = player.getComponent<playerWeaponsManager>()) {
        weapons->saveCurrentPlayerWeaponsToSaveFile = true;
        weapons->saveWeaponAttachmentsInfoToSaveFile = true;
        weapons->loadCurrentPlayerWeaponsFromSaveFile = true;
        weapons->loadWeaponAttachmentsInfoFromSaveFile = true;
        auto& section = player.addComponent<savePlayerWeaponsInfo>();
        section.mainPlayerWeaponsManager = weapons;
        saves.saveInfoList.push_back(
            {"Player Weapons", true, true, "Player Weapons", false, &section});
    }
    // The melee weapons he carries, saved with the slot and carried by level travel; a loaded
    // game makes them again instead of the start-up list.
    if (auto* melee = player.getComponent<meleeWeaponsGrabbedManager>()) {
        melee->saveCurrentMeleeWeaponListToSaveFile = true;
        auto& section = player.addComponent<saveMeleeWeaponsInfo>();
        section.mainMeleeWeaponsGrabbedManager = melee;
        saves.saveInfoList.push_back(
            {"Melee Weapons", true, true, "Melee Weapons", false, &section});
    }
    // The level's persistent elements (pickups, doors and the like): taken or changed before a
    // save, they stay so in a level built again from the slot and on the player's journeys
    // between levels. Every level has the manager, so a level without elements of its own
    // still writes the records of the levels the player has left.
    auto& elements = player.addComponent<saveElementsOnSceneInfo>();
    elements.mainElementOnSceneManager = &levelElementsManager();
    saves.saveInfoList.push_back(
        {"Scene Elements", true, true, "Scene Elements", false, &elements});
    // The slot menu's entries are copied from its template when the hub starts, as many as
    // the level's game manager asks for.
    buildSaveSlotCanvas(saves);
    // Built from a slot the levels' hands handed over (not a travel's save), the level says
    // what it holds.
    const HandedOverLoad load = std::exchange(handedOverLoad, HandedOverLoad{});
    if (load.slot >= 0 && engine::Preferences::getInt("loadingGame", 0) == 1 &&
        engine::Preferences::getInt("savingGameToChangeScene", 0) == 0) {
        auto& report = player.addComponent<LoadedSlotReport>();
        report.journal = &journal;
        report.load = load;
    }
    if (SceneObject* point = SceneObject::find("Save Point"))
        if (auto* finger = point->getComponent<DemoSlotMenuFinger>()) finger->saves = &saves;
    journal.push_back(
        "save: the player carries a save hub with its inventory, missions, stats, skills, "
        "weapons, melee weapons and scene elements sections");
}

std::vector<DemoPilot::Step> saveAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kSaveStart, "walk east along the strip", Vector3(18, 0, -2), true),
        S::walkToStep(116.0f, "walk into the save point", Vector3(kSavePointX, 0, kSavePointZ),
                      true),
        S::walkToStep(kSaveUseTime + 0.5f, "run to the tin of food", Vector3(30, 0, -8), true),
        DemoPilot::Step{124.0f, "wait by the tin", 0, 0, false, false},
        S::walkToStep(kSaveLoadTime + 1.0f, "walk back to the open strip", Vector3(16, 0, -2.5f),
                      true),
        DemoPilot::Step{133.0f, "stop on the strip after the load", 0, 0, false, false},
        S::walkToStep(kSlotMenuStart, "walk east along the strip to the save point",
                      Vector3(18, 0, -2), true),
        S::walkToStep(kSlotMenuStart + 0.5f, "walk into the save point for the slot menu",
                      Vector3(kSavePointX, 0, kSavePointZ), true),
        DemoPilot::Step{kSlotMenuOpenTime - 1, "stand in the save point", 0, 0, false, false},
        S::walkToStep(kSlotMenuCloseTime + 0.5f, "walk back to the strip from the slot menu",
                      Vector3(16, 0, -2.5f), true),
        DemoPilot::Step{kSlotMenuEnd - 1, "stop on the strip after the slot menu", 0, 0, false,
                        false},
    };
}

}  // namespace content
