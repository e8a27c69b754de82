// Shared by the fuzz targets of the save sections' readers: any bytes in place of one section's
// file of a slot that the course's save hub has written are read and applied to the player
// through the hub's load, as the pause menu's Load does (the level built again, every section
// applied), without a crash, hang or unbounded allocation. The player loaded must hold only
// what the game could have saved (health within its maximum, stats that are numbers, a level
// of 1 or more, rounds a weapon can carry, elements placed at numbers), the level must go on
// playing, and the next save must be written whole.
//
// The course is built and saved once a process: each input puts the data folder back as that
// save left it (the slot's files and the preferences) and bends one file. The game's load reads
// the slot's sections into the level as it stands, then builds the level again, which reads them
// once more as it is made. Fuzzing, the hub's load reads the slot into the level as it stands and
// builds nothing (the level's build costs most of an input), so one level serves one input after
// another and a run reaches deeper; every 64th input, and every kept input the suite replays,
// is loaded as the game loads, the level built again, so that the level's own reading is fuzzed
// too and what the inputs left in the level (pickups a bent file adds) does not pile up. A
// player loads from whatever level he is in, so the level an input loads from is the one the
// previous input loaded and played.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/core/workerPool.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/fuzz/fuzzReplay.h"
#include "tests/fuzz/fuzzSupport.h"

namespace fuzz {

// Faults stop the program (the replay fails, the fuzzing engine keeps the input).
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

class courseSlot {
  public:
    explicit courseSlot(const std::string& folder) : folder_(folder) {
        // The frame's work on the calling thread: two targets fuzz at once on a shared machine,
        // and the pool's idle workers spin through every frame of a load.
        engine_.workers().setThreadCount(1);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::setPersistentDataPath(folder_);
        engine::Preferences::setFolder(folder_);
        engine::Preferences::deleteAll();
        content::setLevelTravelEnabled(false);
        content::setLevelAreasOnly({"save"});
        content::registerDemoScenes(journal_);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(30);
    }
    ~courseSlot() {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    engine::SceneObject* player() const { return engine::SceneObject::findWithTag("Player"); }
    saveGameSystem* saves() const {
        engine::SceneObject* p = player();
        return p ? p->getComponent<saveGameSystem>() : nullptr;
    }
    std::string file(const char* section) const {
        return folder_ + "/Save/" + section + " 3-01.txt";
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.runFrames(1);
            // The scripted pilot stands aside in every level built.
            if (engine::SceneObject* p = player())
                if (auto* pilot = p->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        }
    }
    bool save(int slot) {
        saveGameSystem* hub = saves();
        if (!hub) return false;
        hub->setSaveGameTransformInfo(&player()->transform(), true);
        hub->selectSaveSlot(slot);
        hub->saveGame();
        return hub->lastSaveSucceeded();
    }
    // Keeps every file of the data folder as it is now, the preferences written out first.
    void keepFolder() {
        engine::Preferences::save();
        kept_.clear();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (entry.is_regular_file())
                if (auto bytes = engine::Files::readAll(entry.path().string()))
                    kept_.emplace_back(entry.path().string(), std::move(*bytes));
    }
    // Puts the data folder back as kept: what was written since goes, the kept files come back
    // and the preferences are read from theirs.
    void restoreFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry.path());
        for (const auto& [path, bytes] : kept_) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            require(engine::Files::writeAtomic(path, bytes));
        }
        engine::Preferences::reload();
        journal_.clear();
    }
    // The hub's load of the slot; false when the slot cannot be chosen. Without its game manager
    // the hub reads the slot into the level as it stands and leaves the level's build to the
    // manager it does not have; with it, the level is built again from the slot as the pause
    // menu's Load does.
    bool load(int slot, bool buildAgain) {
        saveGameSystem* hub = saves();
        if (!hub) return false;
        hub->selectSaveSlot(slot);
        if (!hub->canLoad) return false;
        const engine::Ref<gameManager> manager = hub->gameManagerComponent;
        if (!buildAgain) hub->gameManagerComponent = nullptr;
        hub->loadGame();
        hub->gameManagerComponent = manager;
        step(10);
        return true;
    }
    // Whether this input's load builds the level again: a kept input's always, a made-up one's
    // every 64th.
    bool nextLoadBuildsAgain() { return replaying() || ++loads_ % 64 == 0; }

  private:
    std::string folder_;
    engine::Engine engine_;
    // The levels' journal lines, dropped at each input so a long run does not pile them up.
    std::vector<std::string> journal_;
    std::vector<std::pair<std::string, std::string>> kept_;
    long loads_ = 0;
};

// The course of this process, built once.
inline courseSlot& unsavedCourse() {
    static courseSlot* const course = new courseSlot(scratchFolder() + "/course");
    return *course;
}

// The course of this process, saved to slot 0 once.
inline courseSlot& savedCourse() {
    static courseSlot& course = []() -> courseSlot& {
        courseSlot& built = unsavedCourse();
        require(built.save(0));
        built.keepFolder();
        return built;
    }();
    return course;
}

// What no save of the game can give the player.
inline void requirePlayerAsTheGameSaves(engine::SceneObject& player) {
    if (auto* life = player.getComponent<health>()) {
        require(std::isfinite(life->getMaxHealthAmount()) && life->getMaxHealthAmount() > 0);
        require(std::isfinite(life->getCurrentHealthAmount()) &&
                life->getCurrentHealthAmount() >= 0 &&
                life->getCurrentHealthAmount() <= life->getMaxHealthAmount());
    }
    if (auto* stats = player.getComponent<playerStatsSystem>()) {
        for (const playerStatsSystem::statInfo& stat : stats->statInfoList)
            require(!stat.statIsAmount || std::isfinite(stat.currentValue));
        // The player levels up from the first level on.
        if (stats->getStatValueIndex("Level") >= 0) require(stats->getStatValue("Level") >= 1);
    }
    if (auto* weapons = player.getComponent<playerWeaponsManager>())
        for (const auto& weapon : weapons->weaponsList)
            if (weapon)
                if (const playerWeaponSystem* firearm = weapon->weaponSystemManager.get())
                    require(firearm->weaponSettings.remainAmmo >= 0 &&
                            firearm->weaponSettings.remainAmmo <=
                                playerWeaponSystem::maxRoundsCarried);
    for (elementOnScene* element : engine::findObjectsOfType<elementOnScene>()) {
        const engine::Vector3 at = element->transform().position();
        require(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    }
}

// One input: the course's slot 0 as saved, `section`'s file replaced by the bytes, is loaded,
// played a second and saved again.
inline int loadSectionOfCourseSlot(const char* section, const std::uint8_t* data,
                                   std::size_t size) {
    quietLog();
    courseSlot& course = savedCourse();
    course.restoreFolder();
    require(engine::Files::writeAtomic(
        course.file(section), std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!course.load(0, course.nextLoadBuildsAgain())) return 0;
    engine::SceneObject* player = course.player();
    require(player != nullptr);
    requirePlayerAsTheGameSaves(*player);
    course.step(60);
    require(course.player() != nullptr);
    // The next save is written whole, and reads back.
    require(course.save(0));
    std::string reason;
    require(!saveFileStore::isDamaged(course.file(section), &reason));
    return 0;
}

}  // namespace fuzz
