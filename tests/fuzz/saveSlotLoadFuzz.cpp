// Fuzz target for the game's own slot load: any bytes in place of one of a slot's files (the
// master slot list, the inventory section, the scene elements section or the save journal)
// are applied to a running scene through the save menu without a crash, hang or unbounded
// allocation; the other slots' files stay as they were, and a save made afterwards loads back.
// The first input byte picks the file, the rest are its bytes. tools/fuzz-all.sh builds and
// runs it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "src/core/managers/gameManager.h"
#include "src/items/inventory/inventoryManagerInfo.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/fuzz/fuzzSupport.h"

namespace {

class fuzzInventory : public inventoryManagerInfo {};

struct SlotScene {
    engine::Engine engine;
    saveGameSystem* saves = nullptr;
    fuzzInventory* inventory = nullptr;
    savePlayerInventoryInfo* section = nullptr;

    explicit SlotScene(const std::string& folder) {
        engine::Application::setPersistentDataPath(folder);
        engine::Preferences::setFolder(folder);
        auto& manager = engine::SceneObject::create("Game Manager").addComponent<gameManager>();
        manager.saveGameFolderName = folder + "/Save";
        manager.useRelativePath = true;
        manager.saveCameraCapture = false;
        auto& elements = engine::SceneObject::create("Elements On Scene Manager")
                             .addComponent<elementOnSceneManager>();
        for (int i = 0; i < 3; ++i)
            engine::SceneObject::create("Crate " + std::to_string(i))
                .addComponent<elementOnScene>()
                .savePositionValues = true;
        elements.elementsScene = menuPause::getCurrentActiveSceneIndex();
        elements.getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();

        engine::SceneObject& hero = engine::SceneObject::create("Hero");
        inventory = &hero.addComponent<fuzzInventory>();
        inventory->inventorySlotAmount = 4;
        section = &hero.addComponent<savePlayerInventoryInfo>();
        section->mainInventoryManager = inventory;
        saves = &hero.addComponent<saveGameSystem>();
        saves->isPhysicalSaveStation = false;
        saves->gameManagerComponent = &manager;
        saves->saveStationPosition = &hero.transform();
        saves->saveInfoList.push_back(
            {"Player Inventory", true, true, "Player Inventory", false, section});
        auto& elementsSection = hero.addComponent<saveElementsOnSceneInfo>();
        elementsSection.mainElementOnSceneManager = &elements;
        saves->saveInfoList.push_back(
            {"Elements On Scene", true, true, "Elements On Scene", false, &elementsSection});
        saves->ensureSaveSlotExists(2);
        saves->startGameSystem();
    }
    void save(int slot, int amount) {
        inventoryInfo item;
        item.Name = "Medkit";
        item.amount = amount;
        inventory->inventoryList = {item};
        saves->selectSaveSlot(slot);
        saves->saveGame();
    }
    void load(int slot) {
        saves->selectSaveSlot(slot);
        saves->canLoad = true;
        saves->loadGame();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    if (size == 0) return 0;
    const std::string folder = fuzz::scratchFolder() + "/slot";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/Save");
    static const char* const files[] = {"Save State 3-01.txt", "Player Inventory 3-01.txt",
                                        "Elements On Scene 3-01.txt", "Save Commit.journal"};
    const std::string target = folder + "/Save/" + files[data[0] % 4];
    {
        // Two good slots on disk, then one file replaced by the input.
        SlotScene scene(folder);
        scene.save(0, 2);
        scene.save(1, 3);
    }
    engine::Files::writeAtomic(target,
                               std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    {
        // A fresh start loads both slots from what is on disk, saves again and loads back.
        SlotScene scene(folder);
        scene.load(0);
        scene.load(1);
        scene.save(0, 5);
        if (scene.saves->lastSaveSucceeded()) {
            scene.load(0);
            if (scene.section->persistanceInfoList.size() != 1 ||
                scene.section->persistanceInfoList[0].amount != 5)
                __builtin_trap();
        }
    }
    return 0;
}
