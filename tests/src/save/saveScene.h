// Building blocks for the save tests: a private save folder per test, a character with a save
// hub and an inventory section, and the mono peer that reads and writes the files for real.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "src/core/managers/gameManager.h"
#include "src/items/inventory/inventoryManagerInfo.h"
#include "src/save/sections/savePlayerInventoryInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

// An inventory with only the save interface: the section tests need nothing else.
class plainInventory : public inventoryManagerInfo {
  public:
    int initializeCalls = 0;
    std::vector<inventoryListElement> handedOver;
    void initializeInventoryValues() override { ++initializeCalls; }
};

inline inventoryInfo item(const std::string& name, int amount, int category = 0, int element = 0) {
    inventoryInfo i;
    i.Name = name;
    i.amount = amount;
    i.categoryIndex = category;
    i.elementIndex = element;
    return i;
}

class SaveScene : public testing_support::SceneFixture {
  protected:
    const testing_support::TestSaveFolder data{"save_test"};
    const std::string folder = data.path();

    std::string saveFolder() const { return folder + "/Save/"; }
    std::string masterList() const { return saveFolder() + "Save State 3-01.txt"; }
    std::string inventoryFile() const { return saveFolder() + "Player Inventory 3-01.txt"; }

    struct hero {
        gameManager* manager = nullptr;
        saveGameSystem* saves = nullptr;
        plainInventory* inventory = nullptr;
        savePlayerInventoryInfo* section = nullptr;
        SceneObject* object = nullptr;
    };

    // A game manager saving under <folder>/Save and a character whose save hub lists the
    // inventory section; `slots` menu entries.
    hero build(int slots = 3) {
        hero h;
        h.manager = &objectWith<gameManager>("Game Manager");
        h.manager->saveGameFolderName = folder + "/Save";
        h.manager->useRelativePath = true;
        h.manager->saveCameraCapture = false;
        h.object = &object("Hero");
        h.inventory = &h.object->addComponent<plainInventory>();
        h.inventory->inventorySlotAmount = 6;
        h.section = &h.object->addComponent<savePlayerInventoryInfo>();
        h.section->mainInventoryManager = h.inventory;
        h.saves = &h.object->addComponent<saveGameSystem>();
        h.saves->isPhysicalSaveStation = false;
        h.saves->gameManagerComponent = h.manager;
        h.saves->saveStationPosition = &h.object->transform();
        h.saves->saveInfoList.push_back(
            {"Player Inventory", true, true, "Player Inventory", false, h.section});
        h.saves->ensureSaveSlotExists(slots - 1);
        h.saves->startGameSystem();
        return h;
    }

    std::vector<saveGameSystem::saveStationInfo> readMaster() {
        std::vector<saveGameSystem::saveStationInfo> list;
        EXPECT_EQ(saveFileStore::readList(masterList(), list), saveFileStore::readState::loaded);
        return list;
    }
    // Whether a warning holds those words.
    bool warned(const std::string& words) const {
        for (const engine::LogEntry& e : log.entries())
            if (e.type == engine::LogType::Warning && e.message.find(words) != std::string::npos)
                return true;
        return false;
    }
    std::vector<persistanceInventoryListBySaveSlotInfo> readInventory() {
        std::vector<persistanceInventoryListBySaveSlotInfo> list;
        EXPECT_EQ(saveFileStore::readList(inventoryFile(), list), saveFileStore::readState::loaded);
        return list;
    }
};

// The mono peer, built once per test process; nullopt when mono is not installed.
inline std::optional<std::string> savePeer() {
    static const std::optional<std::string> peer = []() -> std::optional<std::string> {
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
            return std::nullopt;
        const std::string dir = std::string(SAVE_MONO_BUILD_DIR) + "/" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        const std::string exe = dir + "/Assembly-CSharp.exe";
        const std::string command = "mcs -nologo -out:'" + exe + "' '" +
                                    std::string(SAVE_MONO_DIR) + "/SavePeer.cs' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return exe;
    }();
    return peer;
}

inline std::string runPeer(const std::string& arguments) {
    const auto peer = savePeer();
    if (!peer) return "FAILED: no mono";
    std::string out;
    FILE* pipe = popen(("mono '" + *peer + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return "FAILED: no pipe";
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    return status == 0 ? out : "FAILED: " + out;
}

// Mono reads the section file at `path` (its dump, field by field) and writes what it read to a
// file of its own, which we read back into `back`; the dump, or "FAILED: ..." when mono failed.
template <class Slot>
std::string monoRoundTrip(const std::string& path, std::vector<Slot>& back) {
    const std::string dump = runPeer("dump '" + path + "'");
    if (dump.rfind("FAILED", 0) == 0) return dump;
    const std::string rewritten = runPeer("rewrite '" + path + "' '" + path + ".mono'");
    if (rewritten.rfind("FAILED", 0) == 0) return rewritten;
    if (saveFileStore::readList(path + ".mono", back) != saveFileStore::readState::loaded)
        return "FAILED: the file mono wrote does not read";
    return dump;
}
