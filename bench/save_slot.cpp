// Saving and loading one slot of a scene with 200 persistent scene elements and a full
// inventory (120 slots, every one holding an item): the master slot list with earlier saves,
// the scene elements section and the inventory section, written atomically (flushed to disk)
// and read back whole, the elements taking back their saved places. The small slot (a few
// elements and items, a few earlier saves, as in the demo) shows what a durable save costs the
// disk whatever its size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "src/core/managers/gameManager.h"
#include "src/items/inventory/inventoryManagerInfo.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

constexpr int kElements = 200;
constexpr int kInventorySlots = 120;
constexpr int kEarlierSaves = 20;
constexpr int kSmallElements = 4;
constexpr int kSmallInventorySlots = 6;
constexpr int kSmallEarlierSaves = 4;

class benchInventory : public inventoryManagerInfo {};

struct SlotScene {
    engine::Engine engine;
    std::string folder;
    saveGameSystem* saves = nullptr;
    savePlayerInventoryInfo* section = nullptr;
    saveElementsOnSceneInfo* elementsSection = nullptr;
    benchInventory* inventory = nullptr;

    explicit SlotScene(int elementCount = kElements, int inventorySlots = kInventorySlots,
                       int earlierSaves = kEarlierSaves) {
        folder = std::filesystem::temp_directory_path().string() + "/save_bench_" +
                 std::to_string(getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        auto& manager = engine::SceneObject::create("Game Manager").addComponent<gameManager>();
        manager.saveGameFolderName = folder + "/Save";
        manager.useRelativePath = true;
        manager.saveCameraCapture = false;
        auto& elements = engine::SceneObject::create("Elements On Scene Manager")
                             .addComponent<elementOnSceneManager>();
        for (int i = 0; i < elementCount; ++i) {
            auto& element = engine::SceneObject::create("Crate " + std::to_string(i))
                                .addComponent<elementOnScene>();
            element.savePositionValues = true;
        }
        // The elements belong to the running scene, as a level's manager says of its own.
        elements.elementsScene = menuPause::getCurrentActiveSceneIndex();
        elements.getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();

        engine::SceneObject& hero = engine::SceneObject::create("Hero");
        auto& inventory = hero.addComponent<benchInventory>();
        this->inventory = &inventory;
        inventory.inventorySlotAmount = inventorySlots;
        for (int i = 0; i < inventorySlots; ++i) {
            inventoryInfo item;
            item.Name = "Item " + std::to_string(i);
            item.amount = 1 + i % 10;
            item.categoryIndex = i % 6;
            item.elementIndex = i / 6;
            item.isWeapon = i % 15 == 0;
            item.projectilesInMagazine = item.isWeapon ? 12 : -1;
            inventory.inventoryList.push_back(item);
        }
        section = &hero.addComponent<savePlayerInventoryInfo>();
        section->mainInventoryManager = &inventory;
        saves = &hero.addComponent<saveGameSystem>();
        saves->isPhysicalSaveStation = false;
        saves->gameManagerComponent = &manager;
        saves->saveStationPosition = &hero.transform();
        saves->saveInfoList.push_back(
            {"Player Inventory", true, true, "Player Inventory", false, section});
        elementsSection = &hero.addComponent<saveElementsOnSceneInfo>();
        elementsSection->mainElementOnSceneManager = &elements;
        saves->saveInfoList.push_back(
            {"Elements On Scene", true, true, "Elements On Scene", false, elementsSection});
        saves->ensureSaveSlotExists(earlierSaves);
        saves->startGameSystem();
        for (int i = 0; i < earlierSaves; ++i)
            saves->saveCurrentGame(i, false, false, -1, -1, false, true, true);
    }
    ~SlotScene() { std::filesystem::remove_all(folder); }
};

void saveSlot(benchmark::State& state, SlotScene& scene) {
    auto& list = scene.saves->gameManagerComponent->getCurrentSaveList();
    for (auto _ : state) {
        scene.saves->saveCurrentGame(3, false, false, -1, -1, false, true, true);
        state.PauseTiming();
        list.pop_back();  // the list keeps its size from one round to the next
        state.ResumeTiming();
    }
    state.counters["masterBytes"] =
        static_cast<double>(std::filesystem::file_size(scene.saves->masterListPath()));
}
void BM_SaveSlot(benchmark::State& state) {
    SlotScene scene;
    saveSlot(state, scene);
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

// The same slot saved again with one inventory item's amount changed each time: the inventory
// section's bytes differ from what the disk holds, so it is written with the master list.
void BM_SaveSlotChangedInventory(benchmark::State& state) {
    SlotScene scene;
    auto& list = scene.saves->gameManagerComponent->getCurrentSaveList();
    int& amount = scene.inventory->inventoryList.front().amount;
    for (auto _ : state) {
        state.PauseTiming();
        amount = amount == 1 ? 2 : 1;
        state.ResumeTiming();
        scene.saves->saveCurrentGame(3, false, false, -1, -1, false, true, true);
        state.PauseTiming();
        list.pop_back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveSlotChangedInventory)->Unit(benchmark::kMillisecond);

void BM_SaveSmallSlot(benchmark::State& state) {
    SlotScene scene(kSmallElements, kSmallInventorySlots, kSmallEarlierSaves);
    saveSlot(state, scene);
}
BENCHMARK(BM_SaveSmallSlot)->Unit(benchmark::kMillisecond);

// The same save, its time split by the steps of the durable commit. The file layer announces
// each step (write, sync, rename, remove) to its fault hook just before doing it, so the time
// from one announcement to the next is the step's: up to the first write it is the encoding of
// the sections and the list (and the commit's checks: for an unfinished one, and for files that
// already hold their new bytes); from a write to its sync the bytes going out; from a sync to
// the next step the flushes (those of the files, the journal and the folder, waited for
// together after the folder's step, then the folder's after the renames); the renames and the
// journal's removal are the rest. Every flush the commit needs still happens.
void saveSlotParts(benchmark::State& state, SlotScene& scene) {
    auto& list = scene.saves->gameManagerComponent->getCurrentSaveList();
    using clock = std::chrono::steady_clock;
    enum Part { kEncode, kWrite, kSync, kRest, kParts };
    double spent[kParts] = {};
    Part current = kEncode;
    clock::time_point mark;
    auto enter = [&](Part next) {
        const clock::time_point now = clock::now();
        spent[current] += std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
        current = next;
    };
    engine::Files::setFaultHook([&](std::string_view step, const std::string&) {
        enter(step == "write" ? kWrite : step == "sync" ? kSync : kRest);
        return engine::Files::Fault::none;
    });
    for (auto _ : state) {
        mark = clock::now();
        current = kEncode;
        scene.saves->saveCurrentGame(3, false, false, -1, -1, false, true, true);
        enter(kEncode);
        state.PauseTiming();
        list.pop_back();
        state.ResumeTiming();
    }
    engine::Files::setFaultHook({});
    const double n = static_cast<double>(state.iterations());
    state.counters["encode ms"] = spent[kEncode] / n;
    state.counters["write ms"] = spent[kWrite] / n;
    state.counters["fsync ms"] = spent[kSync] / n;
    state.counters["rename ms"] = spent[kRest] / n;
}
void BM_SaveSlotParts(benchmark::State& state) {
    SlotScene scene;
    saveSlotParts(state, scene);
}
BENCHMARK(BM_SaveSlotParts)->Unit(benchmark::kMillisecond);

void BM_SaveSmallSlotParts(benchmark::State& state) {
    SlotScene scene(kSmallElements, kSmallInventorySlots, kSmallEarlierSaves);
    saveSlotParts(state, scene);
}
BENCHMARK(BM_SaveSmallSlotParts)->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) {
    SlotScene scene;
    const std::string suffix = scene.saves->sectionSuffix();
    for (auto _ : state) {
        // A fresh scene reads the master list from disk and every section reads its file.
        auto list = scene.saves->loadFile();
        benchmark::DoNotOptimize(list.data());
        scene.saves->checkGameInfoToLoad(3, scene.saves->currentSaveDataPath, suffix);
        benchmark::DoNotOptimize(scene.section->persistanceInfoList.data());
    }
    state.counters["items"] = static_cast<double>(scene.section->persistanceInfoList.size());
    state.counters["elements"] =
        static_cast<double>(scene.elementsSection->persistanceInfoList
                                ? scene.elementsSection->persistanceInfoList->size()
                                : 0);
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

}  // namespace
