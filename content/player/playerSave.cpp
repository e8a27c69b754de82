#include "content/player/playerSave.h"

#include <utility>

#include "content/player/playerJournal.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/ui/saveSlotMenuCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/preferences.h"
#include "src/character/appearance/characterCustomizationBlendshapesHelper.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/dialog/dialogManager.h"
#include "src/progression/dialog/saveDialogInfo.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/sections/saveInventoryBankInfo.h"
#include "src/save/sections/saveMeleeWeaponsInfo.h"
#include "src/save/sections/saveMissionsInfo.h"
#include "src/save/sections/savePlayerBlendshapesInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/sections/savePlayerWeaponsInfo.h"
#include "src/save/sections/saveSkillsInfo.h"
#include "src/save/sections/saveStatsInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace content {
namespace {

using engine::SceneObject;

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
        journal->push_back(timeStamp() + load.area + ": " + slotName(load.slot) +
                           " loaded: position " + placeText(player.transform().position()) +
                           ", inventory " + inventoryText(player) + ", missions " +
                           missionsText(player) + " (the " +
                           engine::SceneManager::activeScene().name() + " level built again)");
        destroy(this);
    }
};

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the player reads of why a file does not read: the save reader's own reason (an error of
// the system, with a path, or a byte offset and a record's fault) comes down to one of a fixed
// set, each a line of the menus' table. The reader's words go on in the journal and the warning.
std::string playersReasonOf(const std::string& readersReason) {
    if (readersReason == "the file is too large") return "the file is too large";
    // The stream reader's faults carry the byte offset they were found at; a record that needs
    // more bytes than are left is what a file cut short shows.
    if (readersReason.rfind("offset ", 0) == 0)
        return readersReason.find("stream ends") != std::string::npos ||
                       readersReason.find("bytes left") != std::string::npos
                   ? "the file ends too soon"
                   : "the file holds no save the game can read";
    // The disk's refusal or no memory to read it in.
    return "the file cannot be read";
}

// Why a slot cannot be loaded: a line of the menus' table with the slot's number ("-SLOT-"),
// the file ("-FILE-", a name, as it stands in every language) and the reason ("-REASON-") put
// in; none when its files read. The same files the hub checks before it hands a slot over: the
// list of saves and every section that loads.
struct SlotRefusal {
    std::string line, file, reason;
    bool none() const { return line.empty(); }
    // The sentence in English with the reader's own reason (the journal's), or in the player's
    // language with the reason as the player reads it.
    std::string text(int slot, bool inPlayersLanguage) const {
        using QRN::Localization::UIElementsLocalizationManager;
        std::string shown =
            inPlayersLanguage ? UIElementsLocalizationManager::GetLocalizedValue(line) : line;
        const std::string why =
            inPlayersLanguage && !reason.empty()
                ? UIElementsLocalizationManager::GetLocalizedValue(playersReasonOf(reason))
                : reason;
        for (const auto& [placeholder, value] :
             {std::pair<std::string, std::string>{"-SLOT-", std::to_string(slot + 1)},
              {"-FILE-", file},
              {"-REASON-", why}})
            for (std::size_t at = shown.find(placeholder); at != std::string::npos;
                 at = shown.find(placeholder, at + value.size()))
                shown.replace(at, placeholder.size(), value);
        return shown;
    }
    // What follows "Slot N" in the English sentence.
    std::string afterSlotName(int slot) const {
        return text(slot, false).substr(("Slot " + std::to_string(slot + 1)).size());
    }
};

SlotRefusal refusalOf(saveGameSystem& saves, int slot) {
    std::string reason;
    const std::string list = saves.masterListPath();
    if (saveFileStore::isDamaged(list, &reason))
        return {"Slot -SLOT- cannot be loaded: the list of saves -FILE- is damaged (-REASON-)",
                fileNameOf(list), reason};
    bool saved = false;
    for (const auto& save : saves.loadFile()) saved = saved || save.saveNumber == slot;
    if (!saved) return {"Slot -SLOT- holds no save", {}, {}};
    for (const saveGameSystem::saveInfo& entry : saves.getSaveInfoList()) {
        if (!entry.loadInfoEnabled) continue;
        const std::string path =
            saves.currentSaveDataPath + entry.saveFileName + saves.sectionSuffix();
        if (saveFileStore::isDamaged(path, &reason))
            return {"Slot -SLOT- cannot be loaded: its save file -FILE- is damaged (-REASON-)",
                    fileNameOf(path), reason};
    }
    return {};
}

}  // namespace

void releasePlayerSaveSections(SceneObject& player) {
    if (auto* saves = player.getComponent<saveGameSystem>()) saves->releaseSections();
}

std::string slotLoadRefusal(SceneObject& player, int slot, bool inPlayersLanguage) {
    auto* saves = player.getComponent<saveGameSystem>();
    if (!saves)
        return SlotRefusal{"Slot -SLOT- cannot be loaded: the game keeps no saves here", {}, {}}
            .text(slot, inPlayersLanguage);
    const SlotRefusal refusal = refusalOf(*saves, slot);
    return refusal.none() ? std::string() : refusal.text(slot, inPlayersLanguage);
}

bool loadSlot(SceneObject& player, int slot, std::vector<std::string>& journal,
              const std::string& area, std::string* refusal) {
    auto* saves = player.getComponent<saveGameSystem>();
    if (!saves) return false;
    const std::string prefix = timeStamp() + area + ": ";
    const std::string name = slotName(slot);
    // A slot that holds no save, or whose files do not read, is not handed over.
    if (const SlotRefusal why = refusalOf(*saves, slot); !why.none()) {
        const std::string after = why.afterSlotName(slot);
        journal.push_back(prefix + name + after +
                          (after == " holds no save" ? "" : "; the level goes on as it is"));
        if (refusal) *refusal = why.text(slot, true);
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
        if (refusal)
            *refusal = SlotRefusal{"Slot -SLOT- could not be loaded", {}, {}}.text(slot, true);
        return false;
    }
    return true;
}

void addPlayerSave(SceneObject& player, std::vector<std::string>& journal) {
    auto* inventory = player.getComponent<inventoryManager>();
    auto& section = player.addComponent<savePlayerInventoryInfo>();
    section.mainInventoryManager = inventory;
    auto& saves = player.addComponent<saveGameSystem>();
    // The level's game manager asks the sections to load as it is made with the player, before
    // the areas give him their weapons and set out their elements; they wait for the level's
    // set-up to end (releasePlayerSaveSections), so each section finds what its records name.
    saves.holdSections();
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
    // The level's shared bank of items, where it has one (found through the item catalog): a
    // level without one saves and loads nothing here.
    auto& bank = player.addComponent<saveInventoryBankInfo>();
    saves.saveInfoList.push_back({"Inventory Bank", true, true, "Inventory Bank", false, &bank});
    // The mission log, saved with the slot: a load gives back each mission's state.
    auto* registry = player.getComponent<playerComponentsManager>();
    objectiveLogSystem* log = registry ? registry->getObjectiveLogSystem() : nullptr;
    if (!log) {
        log = &player.addComponent<objectiveLogSystem>();
        if (registry) registry->mainObjectiveLogSystem = log;
    }
    log->saveCurrentPlayerMissionsToSaveFile = true;
    // Missions a load restores are given to him.
    log->playerControllerGameObject = &player;
    log->playerControllerManager = player.getComponent<playerController>();
    // A running mission that asks for it is called off when the player dies.
    if (auto* life = player.getComponent<health>())
        life->deadFuncionCall.addPersistentListener(
            *log, &objectiveLogSystem::cancelCurrentMissionOnPlayerDead);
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
    // The look: the headwear he wears (and blend shapes, of which the demo's body has none),
    // saved with the slot and carried by level travel.
    if (auto* look = player.getComponent<characterCustomizationBlendshapesHelper>()) {
        auto& section = player.addComponent<savePlayerBlendshapesInfo>();
        section.mainCharacterCustomizationBlendshapesHelper = look;
        saves.saveInfoList.push_back(
            {"Player Blendshapes", true, true, "Player Blendshapes", false, &section});
    }
    // The level's persistent elements (pickups, doors and the like): taken or changed before a
    // save, they stay so in a level built again from the slot and on the player's journeys
    // between levels. Every level has the manager, so a level without elements of its own
    // still writes the records of the levels the player has left.
    auto& elements = player.addComponent<saveElementsOnSceneInfo>();
    elements.mainElementOnSceneManager = &levelElementsManager();
    saves.saveInfoList.push_back(
        {"Scene Elements", true, true, "Scene Elements", false, &elements});
    // The conversations of the level's dialog registry, where the level has one (its areas are
    // built before the player): a load gives each its place back.
    if (auto* dialogs = engine::findObjectOfType<dialogManager>()) {
        auto& section = player.addComponent<saveDialogInfo>();
        section.mainDialogManager = dialogs;
        saves.saveInfoList.push_back(
            {"Dialog Contents", true, true, "Dialog Contents", false, &section});
    }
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
    journal.push_back(
        "save: the player carries a save hub with its inventory, missions, stats, skills, "
        "weapons, melee weapons, appearance and scene elements sections");
}

}  // namespace content
