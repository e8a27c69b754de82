// A slot from outside the game (copied from another phone, damaged on this one) whose files hold
// values the game never saves, loaded by the player through the pause menu's Load: the level is
// built again, each value refused is named in a warning with its file and the level's own is
// kept, and the next save writes what the player has, so the slot mends instead of staying
// broken. The slots are one the course's save hub wrote, with one file bent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/files.h"
#include "engine/io/nrbf/nrbf.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/records/persistanceCategorySkillInfo.h"
#include "src/save/records/persistanceElementsOnSceneBySaveSlotInfo.h"
#include "src/save/records/persistanceInventoryListBySaveSlotInfo.h"
#include "src/save/records/persistanceStatInfo.h"
#include "src/save/records/persistanceWeaponInfo.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;

// Runs one parameterized test over a table of bent slots. SetUp copies the slot and lets the row
// bend its files before the level starts; the test then loads through the menu, looks for the
// row's warning, checks the live player, plays on, saves through the menu and reads the files
// again. A row bends a file by putting a stored finding in its place, by parsing, changing and
// rewriting its list, or by both in turn. What needs the standing level, such as an element's
// number, has to wait for the step just before the load.
const std::string kSlots = std::string(PROJECT_SOURCE_DIR) + "/tests/src/save/slots/";
const std::string kFindings = std::string(PROJECT_SOURCE_DIR) + "/tests/fuzz/regressions/";
constexpr const char* kStats = "Player Stats";
constexpr const char* kWeapons = "Player Weapons";
constexpr const char* kElements = "Scene Elements";
constexpr const char* kInventory = "Player Inventory";
constexpr const char* kSkills = "Player Skills";
// The master list of slots, with each slot's place in the level; the names above are sections that
// hold the slots' contents.
constexpr const char* kSlotList = "Save State";

// Declared ahead because the rows' functions take the fixture, while the fixture is itself
// parameterized on the row type.
class BentSlotLoad;

// One row of the table. The bend runs in SetUp before the level and its player exist, so it may
// only touch files; the other functions run with the level standing. All but the last are called
// without a check for an empty function, so a row has to fill them.
struct BentSlot {
    const char* name;
    // Bends the real slot in the data folder's Save/.
    std::function<void(BentSlotLoad&)> bend;
    // The warning's words besides the file's name.
    std::vector<std::string> warning;
    // What the player has after the load, and what the next save writes.
    std::function<void(BentSlotLoad&)> afterLoad, nextSave;
    // Bends the slot once the level stands, before the load (none: nothing).
    std::function<void(BentSlotLoad&)> beforeLoad = {};
};

// The public part is what the rows' functions use, since they are not members; the protected part
// drives the level and the menus for the test itself.
class BentSlotLoad : public testing_support::DemoLevelFixture,
                     public ::testing::WithParamInterface<BentSlot> {
  public:
    BentSlotLoad() : DemoLevelFixture(content::kCourseLevel) {}
    using DemoLevelFixture::player;
    using DemoLevelFixture::step;

    std::string file(const char* section) const {
        return data.path() + "/Save/" + section + " 3-01.txt";
    }
    // Replaces just one section's file; the others stay as the hub wrote them, so the slot is bent
    // in one place.
    void copyFinding(const char* section, const std::string& finding) {
        std::filesystem::copy_file(kFindings + finding, file(section),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The list the file holds (the store's reading, as a load reads it).
    template <class Slot>
    std::vector<Slot> saved(const char* section) const {
        // A file that can't be read or parsed is recorded as a failure but does not stop the
        // caller, which goes on with whatever the list holds, possibly nothing. Parsing is tried
        // only when the read gave bytes.
        std::vector<Slot> slots;
        const auto bytes = engine::Files::readAll(file(section));
        std::string reason;
        EXPECT_TRUE(bytes && saveFileStore::parse(*bytes, slots, &reason) ==
                                 saveFileStore::readState::loaded)
            << section << ": " << reason;
        return slots;
    }
    // Reads the whole list, changes it in memory and writes it back in the same format. The bytes
    // are encoded and written directly and not through the store, so the change lands in the file
    // as it is. A failed assertion leaves only this function; SetUp asks for it after the bend.
    template <class Slot>
    void rewrite(const char* section, const std::function<void(std::vector<Slot>&)>& change) {
        std::vector<Slot> slots = saved<Slot>(section);
        change(slots);
        auto bytes = engine::nrbf::write(slots);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(engine::Files::writeAtomic(
            file(section), std::string_view(reinterpret_cast<const char*>(bytes.value().data()),
                                            bytes.value().size())));
    }
    // Slot 0's records of the player.
    std::vector<persistanceStatInfo> savedStats() const {
        // Takes the first player's record of slot 0 and returns a copy, as the list read here is
        // gone after the loop. With no such record the result is empty, so callers check the size
        // before they index.
        for (const auto& slot : saved<persistancePlayerStatsListBySaveSlotInfo>(kStats))
            if (slot.saveNumber == 0 && !slot.playerStatsList.empty())
                return slot.playerStatsList[0].statsList;
        return {};
    }
    std::vector<persistanceWeaponInfo> savedWeapons() const {
        for (const auto& slot : saved<persistanceWeaponListBySaveSlotInfo>(kWeapons))
            if (slot.saveNumber == 0 && !slot.playerWeaponList.empty())
                return slot.playerWeaponList[0].weaponList;
        return {};
    }
    int savedSlotAmount() const {
        for (const auto& slot : saved<persistanceInventoryListBySaveSlotInfo>(kInventory))
            if (slot.saveNumber == 0 && !slot.playerInventoryList.empty())
                return slot.playerInventoryList[0].inventorySlotAmount;
        // No real amount, so a missing record can't pass for the expected 12.
        return -1;
    }
    std::vector<persistanceInventoryObjectInfo> savedItems() const {
        for (const auto& slot : saved<persistanceInventoryListBySaveSlotInfo>(kInventory))
            if (slot.saveNumber == 0 && !slot.playerInventoryList.empty())
                return slot.playerInventoryList[0].inventoryObjectList;
        return {};
    }
    // Puts the skills of all categories into one list, in file order; which category a skill came
    // from is lost.
    std::vector<persistanceSkillInfo> savedSkills() const {
        std::vector<persistanceSkillInfo> skills;
        for (const auto& slot : saved<persistancePlayerSkillsListBySaveSlotInfo>(kSkills))
            if (slot.saveNumber == 0 && !slot.playerSkillsList.empty())
                for (const auto& category : slot.playerSkillsList[0].categorySkillsList)
                    skills.insert(skills.end(), category.skillsList.begin(),
                                  category.skillsList.end());
        return skills;
    }
    std::vector<persistanceElementOnSceneInfo> savedElements() const {
        for (const auto& slot : saved<persistanceElementsOnSceneBySaveSlotInfo>(kElements))
            if (slot.saveNumber == 0 && !slot.playerElementsOnSceneList.empty())
                return slot.playerElementsOnSceneList[0].elementOnSceneList;
        return {};
    }

    // Looked up on the current player at each call and not kept: the load builds the level again,
    // and a component found before it would belong to the old one. The result is null when the
    // player has no such component.
    template <class T>
    T* part() const {
        return player->getComponent<T>();
    }
    health& life() const { return *part<health>(); }
    playerStatsSystem& stats() const { return *part<playerStatsSystem>(); }
    std::size_t statIndex(const std::string& name) const {
        const int index = stats().getStatValueIndex(name);
        EXPECT_GE(index, 0) << name;
        // An unknown name gives -1, which as an unsigned index would be huge; the failure is
        // already recorded and 0 stands in.
        return static_cast<std::size_t>(std::max(index, 0));
    }
    // The firearm the slot gave rounds, by the weapons manager's position.
    playerWeaponSystem* firearm(int index) const {
        // Null for an index outside the list or an empty entry, so the caller can report the
        // weapon by name instead of crashing.
        const auto& list = part<playerWeaponsManager>()->weaponsList;
        if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return nullptr;
        return list[static_cast<std::size_t>(index)]->weaponSystemManager.get();
    }
    std::string weaponName(int index) const {
        return part<playerWeaponsManager>()
            ->weaponsList.at(static_cast<std::size_t>(index))
            ->getWeaponName();
    }
    // The level's elements that a load or a play created (not placed in the level).
    static int createdElements() {
        int count = 0;
        // An enabled element that was not originally on the scene counts as created.
        for (const elementOnScene* element : engine::findObjectsOfType<elementOnScene>())
            if (element->saveElementEnabled && !element->objectOriginallyOnScene) ++count;
        return count;
    }

    // Whether a warning named the stat as refused.
    bool warnedAbout(const std::string& stat) const {
        // The phrase is matched with the words around the name: "Level" alone would also be found
        // in "Current Level Experience Amount".
        for (const engine::LogEntry& e : log.entries())
            if (e.type == engine::LogType::Warning &&
                e.message.find("gives the stat " + stat + " the value") != std::string::npos)
                return true;
        return false;
    }

    void loadSlotZero();
    void saveSlotZero();
    // The number of the level's first persistent element, once the level stands.
    int firstElement = 0;

  protected:
    const testing_support::TestSaveFolder data{"bent_slot_load"};

    // The order matters: the files must be in place and bent before the level is set up on top of
    // them, and the choice of areas must be made before the level is built.
    void SetUp() override {
        // The real slot on disk before the level starts, then its one bent file.
        std::filesystem::create_directories(data.path() + "/Save");
        for (const auto& entry : std::filesystem::directory_iterator(kSlots + "courseSaveHub"))
            std::filesystem::copy_file(entry.path(),
                                       data.path() + "/Save/" + entry.path().filename().string());
        GetParam().bend(*this);
        // A failed ASSERT inside the bend returns from the bend only; without this check the level
        // would start on a slot that was never bent.
        if (HasFatalFailure()) return;
        content::setLevelAreasOnly({"items"});
        DemoLevelFixture::SetUp();
        playByHand();
        step(30);  // the level has begun: the pause key pauses
    }
    // The choice of areas and the preferences live outside the fixture and would otherwise carry
    // over into the next test.
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    // Switches the demo's pilot off, so only the scripted keys and mouse act. It is called again
    // after a load, because the newly built level brings its own player.
    void playByHand() {
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    // Press and release fall in different frames, so the menu sees both; two more frames let it
    // act before the next click. A missing target fails here, which is why pauseRow() may return
    // null.
    void click(const SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(content::pressMouseOn(*target)) << target->name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void pause() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
        // Without the pause the menu rows would not be there to click, and the failure would show
        // up later and less clearly.
        ASSERT_TRUE(part<menuPause>()->gamePaused);
    }
    saveGameSystem& saves() const { return *part<saveGameSystem>(); }
    SceneObject* pauseRow(const char* name) const {
        engine::Transform* row = part<menuPause>()->pauseMenu->transform().find(name);
        return row ? &row->sceneObject() : nullptr;
    }
    SceneObject* entry(int slot) const {
        // The slots count from 0 here but from 1 in the log, so this entry for slot 0 is "slot 1"
        // there.
        return saves().saveGameListElements.at(static_cast<size_t>(slot)).slotGameObject.get();
    }
};

// Goes the player's way: pause, open the load menu, pick the first slot, press Load, then wait for
// the level to be built again.
void BentSlotLoad::loadSlotZero() {
    // The first start of the level has logged lines too; searching from here on keeps its "level
    // built" from passing for the load's.
    const int from = static_cast<int>(lines.size());
    pause();
    click(pauseRow("Pause Load Button"));
    click(entry(0));
    // Picking the slot is what must make it loadable; a slot refused as a whole would stop here.
    ASSERT_TRUE(saves().canLoad);
    // Pressed and released by hand and not with click(), so every frame after the release is
    // counted by the loop below.
    ASSERT_TRUE(content::pressMouseOn(saves().loadButton->sceneObject()));
    step(1);
    content::releaseMouse();
    // Waits at most 30 frames and stops at the first one that has logged the load; lineOf() gives
    // a negative number while there is no such line.
    for (int i = 0; i < 30 && lineOf("slot 1 loaded: ", {}, from) < 0; ++i) step(1);
    // Tells a real rebuild from values merely set on the level that was already standing.
    ASSERT_GE(lineOf(" level built: ", {}, from), 0) << "the level was not built again";
    ASSERT_GE(lineOf("slot 1 loaded: ", {}, from), 0);
    step(10);
    playByHand();
}

// Saves through the menu into the same slot and then closes the save menu and resumes, so the
// level is running again when the files are read.
void BentSlotLoad::saveSlotZero() {
    pause();
    click(pauseRow("Pause Save Button"));
    click(entry(0));
    ASSERT_TRUE(saves().canSave);
    click(&saves().saveButton->sceneObject());
    ASSERT_TRUE(saves().lastSaveSucceeded());
    click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
    click(pauseRow("Resume Button"));
}

TEST_P(BentSlotLoad, RefusesWhatTheGameNeverSavesAndTheNextSaveMendsTheSlot) {
    const BentSlot& c = GetParam();
    // Comes before the log is cleared, so nothing this step logs can pass for the load's warning.
    if (c.beforeLoad) c.beforeLoad(*this);
    log.clear();
    loadSlotZero();
    if (HasFatalFailure()) return;
    // One single warning has to hold all of the row's words; words spread over several warnings do
    // not count.
    bool warned = false;
    for (const engine::LogEntry& e : log.entries()) {
        if (e.type != engine::LogType::Warning) continue;
        bool all = true;
        for (const std::string& words : c.warning)
            all = all && e.message.find(words) != std::string::npos;
        warned = warned || all;
    }
    EXPECT_TRUE(warned) << testing::PrintToString(log.messages());
    c.afterLoad(*this);
    // The level goes on: the player stands and plays on.
    step(60);
    // A second of play after the load: a refused value that did harm later, such as a death, would
    // show here or in the save that follows.
    ASSERT_NE(player, nullptr);
    saveSlotZero();
    if (HasFatalFailure()) return;
    c.nextSave(*this);
}

// Health at a value the game never saves, bent into the real slot's stats file.
std::function<void(BentSlotLoad&)> healthSavedAs(float value) {
    // The value is captured by copy because the returned function is kept in the table and runs
    // long after this call has ended.
    return [value](BentSlotLoad& t) {
        t.rewrite<persistancePlayerStatsListBySaveSlotInfo>(kStats, [value](auto& slots) {
            // "Current Health" is the stat after "Max Health", which follows "Money".
            for (auto& slot : slots)
                for (auto& p : slot.playerStatsList) p.statsList.at(7).currentValue = value;
        });
    };
}

// The player stands at the level's 100 of 100, alive, and saves it.
void fullHealthKept(BentSlotLoad& t) {
    // Health is held both by the health component and by the stats system, so both are asked; a
    // value refused in only one of them would leave the two apart.
    EXPECT_EQ(t.life().getMaxHealthAmount(), 100);
    EXPECT_EQ(t.life().getCurrentHealthAmount(), 100);
    EXPECT_FALSE(t.life().dead);
    EXPECT_EQ(t.stats().getStatValue("Current Health"), 100);
    EXPECT_EQ(t.stats().getStatValue("Max Health"), 100);
}
// The saved list is in the stats system's order, so the live index of a name also finds it in the
// file. Current Health comes after Max Health, so the one size check covers both.
void fullHealthSaved(BentSlotLoad& t) {
    const auto saved = t.savedStats();
    ASSERT_GT(saved.size(), t.statIndex("Current Health"));
    EXPECT_EQ(saved[t.statIndex("Max Health")].currentValue, 100);
    EXPECT_EQ(saved[t.statIndex("Current Health")].currentValue, 100);
}

// A created pickup of the real slot moved to a place that is not a number.
std::function<void(BentSlotLoad&)> pickupPlacedAt(float x) {
    return [x](BentSlotLoad& t) {
        t.rewrite<persistanceElementsOnSceneBySaveSlotInfo>(kElements, [x](auto& slots) {
            for (auto& slot : slots)
                for (auto& p : slot.playerElementsOnSceneList) {
                    // The new record borrows its scene number from the slot's first record, so it
                    // belongs to a scene the slot already knows. Just the x is bad; y is an
                    // ordinary 1 and z keeps its default.
                    persistanceElementOnSceneInfo created;
                    created.elementScene = p.elementOnSceneList.at(0).elementScene;
                    created.elementID = 900;
                    created.elementActiveState = true;
                    created.savePositionValues = true;
                    created.positionX = x;
                    created.positionY = 1;
                    created.useElementPrefabID = true;
                    p.elementOnSceneList.push_back(created);
                }
        });
    };
}

// Each stat of the real slot, in the stats system's order, at a value the game never saves,
// except the experience: a value the game does save still loads beside the refused ones.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Position i means the same stat here, in the kept values and in the names. Position 5, for
// example, is Money: saved as 1e30, refused, and left at the level's 0.
const float kStatsBent[] = {42, -1, kInf, -5, kNaN, 1e30f, 0, -kInf, kNaN, 0};
// What the level starts with for those, which the load keeps (42 loaded).
const float kStatsKept[] = {42, 1, 0, 0, 100, 0, 100, 100, 100, 30};
// The test compares these names with the live list first, so a changed order fails by name and not
// as a puzzling value.
const char* const kStatNames[] = {"Experience",
                                  "Level",
                                  "Skill Points",
                                  "Current Level Experience Amount",
                                  "Current Level Experience To Next Level Amount",
                                  "Money",
                                  "Max Health",
                                  "Current Health",
                                  "Current Energy",
                                  "Inventory Weight Limit"};

// The stats, skills and items of the real slot bent one by one.
std::function<void(BentSlotLoad&)> statSavedAs(std::size_t index, float value) {
    // Changes one stat by its position in the list for every player of every slot; a position past
    // the end throws.
    return [index, value](BentSlotLoad& t) {
        t.rewrite<persistancePlayerStatsListBySaveSlotInfo>(kStats, [index, value](auto& slots) {
            for (auto& slot : slots)
                for (auto& p : slot.playerStatsList) p.statsList.at(index).currentValue = value;
        });
    };
}
// Bends all skills of all categories at once, so no skill is left with a good value from the file.
std::function<void(BentSlotLoad&)> skillsSavedAs(float value) {
    return [value](BentSlotLoad& t) {
        t.rewrite<persistancePlayerSkillsListBySaveSlotInfo>(kSkills, [value](auto& slots) {
            for (auto& slot : slots)
                for (auto& p : slot.playerSkillsList)
                    for (auto& category : p.categorySkillsList)
                        for (auto& skill : category.skillsList) skill.currentValue = value;
        });
    };
}
std::function<void(BentSlotLoad&)> durabilitySavedAs(float value) {
    return [value](BentSlotLoad& t) {
        // A slot of health kits and the pistol, as the course's hub saved it.
        std::filesystem::copy_file(
            std::string(PROJECT_SOURCE_DIR) +
                "/tests/fuzz/corpus/inventorySection/course-save-hub-health-kits-and-pistol.nrbf",
            t.file(kInventory), std::filesystem::copy_options::overwrite_existing);
        // Must follow the copy above, which would otherwise overwrite the bent durabilities.
        t.rewrite<persistanceInventoryListBySaveSlotInfo>(kInventory, [value](auto& slots) {
            for (auto& slot : slots)
                for (auto& p : slot.playerInventoryList)
                    for (auto& item : p.inventoryObjectList) item.durabilityAmount = value;
        });
    };
}
void skillValuesAreNumbers(BentSlotLoad& t) {
    std::size_t skills = 0;
    for (const auto& category : t.part<playerSkillsSystem>()->skillCategoryInfoList)
        for (const auto& skill : category.skillInfoList) {
            EXPECT_TRUE(std::isfinite(skill.currentValue)) << skill.Name;
            ++skills;
        }
    // With an empty skill list the loop would check nothing and still pass.
    EXPECT_GT(skills, 0u);
}
void savedSkillValuesAreNumbers(BentSlotLoad& t) {
    const auto saved = t.savedSkills();
    EXPECT_FALSE(saved.empty());
    for (const persistanceSkillInfo& skill : saved) EXPECT_TRUE(std::isfinite(skill.currentValue));
}
// Every carried item at the catalog's durability, and saved so.
void durabilityOfTheCatalog(BentSlotLoad& t) {
    const auto& items = t.part<inventoryManager>()->inventoryList;
    int carried = 0;
    for (const inventoryInfo& item : items) {
        // An empty inventory slot has amount 0, and its durability says nothing about the load.
        if (item.amount <= 0) continue;
        EXPECT_EQ(item.durabilityAmount, 100) << item.Name;
        ++carried;
    }
    // At least one item must have been carried over; refusing a durability must not cost the
    // player the item.
    EXPECT_GT(carried, 0);
}
void savedDurabilityOfTheCatalog(BentSlotLoad& t) {
    const auto saved = t.savedItems();
    EXPECT_FALSE(saved.empty());
    for (const persistanceInventoryObjectInfo& item : saved)
        EXPECT_EQ(item.durabilityAmount, 100) << item.Name;
}

// The slot's place in the master list at values that are no numbers.
void slotPlacedAtNoNumber(BentSlotLoad& t) {
    // Covers a NaN and both infinities in one go. The height is left alone, which is why the check
    // after the load asks only that y is finite and not that it is 0.
    t.rewrite<saveGameSystem::saveStationInfo>(kSlotList, [](auto& slots) {
        for (auto& slot : slots) {
            slot.saveStationPositionX = kNaN;
            slot.saveStationPositionZ = -kInf;
            slot.saveStationRotationY = kInf;
        }
    });
}
// Each row gives name, bend, warning words, check after the load and check after the next save;
// one adds a step before the load. The name becomes part of the test's name, so it must be unique
// and made of letters and digits. The constants used here stand earlier in the file and are
// therefore set before the table is built.
const BentSlot kBentSlots[] = {
    {"SlotPlaceNotANumber",
     slotPlacedAtNoNumber,
     {"the stored value of saveStationPositionX is not a number; 0 is used"},
     [](BentSlotLoad& t) {
         // The player stands in the level at 0 where the place was no number.
         const engine::Vector3 at = t.player->transform().position();
         // The half unit leaves room for what the player moves in the frames between the load and
         // this check.
         EXPECT_NEAR(at.x, 0, 0.5f);
         EXPECT_NEAR(at.z, 0, 0.5f);
         EXPECT_TRUE(std::isfinite(at.y));
         const engine::Vector3 facing = t.player->transform().eulerAngles();
         EXPECT_TRUE(std::isfinite(facing.x) && std::isfinite(facing.y) && std::isfinite(facing.z));
     },
     [](BentSlotLoad& t) {
         // Reads every slot in the master list, not just the saved one: all were bent.
         for (const auto& slot : t.saved<saveGameSystem::saveStationInfo>(kSlotList))
             EXPECT_TRUE(std::isfinite(slot.saveStationPositionX) &&
                         std::isfinite(slot.saveStationPositionZ) &&
                         std::isfinite(slot.saveStationRotationY))
                 << slot.saveNumber;
     }},
    {"LevelZero",
     statSavedAs(1, 0),
     {"the loaded stat Level is 0", "goes on at level 1"},
     [](BentSlotLoad& t) { EXPECT_EQ(t.stats().getStatValue("Level"), 1); },
     [](BentSlotLoad& t) {
         // Position 1 is Level. A level of 0 takes another path than the -1 in the row with every
         // stat: the warning here says it was loaded and then raised to 1, while -1 is refused
         // outright.
         ASSERT_GT(t.savedStats().size(), 1u);
         EXPECT_EQ(t.savedStats()[1].currentValue, 1);
     }},
    {"SkillValueNotANumber",
     skillsSavedAs(kNaN),
     {"Player Skills 3-01.txt", "the value nan", "the skill keeps its own"},
     skillValuesAreNumbers,
     savedSkillValuesAreNumbers},
    {"SkillValuePastAnyAmount",
     skillsSavedAs(-1e30f),
     {"Player Skills 3-01.txt", "the value -1e+30", "the skill keeps its own"},
     skillValuesAreNumbers,
     savedSkillValuesAreNumbers},
    {"ItemDurabilityInfinite",
     durabilitySavedAs(kInf),
     {"Player Inventory 3-01.txt", "the durability inf of 100", "it takes its own 100 of 100"},
     durabilityOfTheCatalog,
     savedDurabilityOfTheCatalog},

    {"WeaponRoundsAtTheLargestInt",
     [](BentSlotLoad& t) {
         t.copyFinding(kWeapons,
                       "weaponsSection/"
                       "save-slot-weapons-reserve-int-max-pickup-signed-overflow.nrbf");
     },
     {"Player Weapons 3-01.txt", "2147483647 rounds, more than it can carry"},
     [](BentSlotLoad& t) {
         // The rounds are cut to what the weapon carries, magazine and reserve together, and
         // the next rounds added neither wrap nor are lost.
         for (const persistanceWeaponInfo& w : t.savedWeapons()) {
             // Nothing has been saved since the load, so the file still holds the bent numbers;
             // they tell which weapons were over the limit. The live weapon is then found by the
             // index in the same record.
             if (w.remainingAmmo < playerWeaponSystem::maxRoundsCarried) continue;
             playerWeaponSystem* gun = t.firearm(w.index);
             ASSERT_NE(gun, nullptr) << w.Name;
             // The limit counts loaded and spare rounds together, so it is the sum that has to
             // match and not the reserve alone.
             EXPECT_EQ(gun->weaponSettings.remainAmmo + gun->weaponSettings.clipSize,
                       gun->getMostRoundsCarried())
                 << w.Name;
             // Rounds handed to the weapon as a pickup hands them.
             playerWeaponsManager& weapons = *t.part<playerWeaponsManager>();
             // The weapon already carries its most, yet the 12 are added in full: the cut belongs
             // to the load and not to picking up rounds.
             const int before = gun->weaponSettings.remainAmmo;
             weapons.AddAmmo(12, t.weaponName(w.index));
             EXPECT_EQ(gun->weaponSettings.remainAmmo, before + 12) << w.Name;
             // Five below the largest int, 12 more would pass it by 7 and wrap to a negative
             // number; the reserve has to stop at the largest int.
             gun->weaponSettings.remainAmmo = std::numeric_limits<int>::max() - 5;
             weapons.AddAmmo(12, t.weaponName(w.index));
             EXPECT_EQ(gun->weaponSettings.remainAmmo, std::numeric_limits<int>::max()) << w.Name;
             // Puts the reserve back, or the save that follows would write the largest int again.
             gun->weaponSettings.remainAmmo = before;
         }
     },
     [](BentSlotLoad& t) {
         bool found = false;
         for (const persistanceWeaponInfo& w : t.savedWeapons()) {
             EXPECT_LE(w.remainingAmmo, playerWeaponSystem::maxRoundsCarried) << w.Name;
             // At least one weapon must be saved exactly at the limit; an upper bound alone would
             // also hold if the rounds had all been lost.
             found = found || w.remainingAmmo == playerWeaponSystem::maxRoundsCarried;
         }
         EXPECT_TRUE(found) << "the cut rounds were not saved";
     }},
    {"MaximumHealthNegative",
     [](BentSlotLoad& t) {
         // The words looked for end at the minus sign, so the row does not depend on which
         // negative number the file holds.
         t.copyFinding(kStats,
                       "statsSection/save-slot-stats-max-health-negative-loads-0-of-0.nrbf");
     },
     {"Player Stats 3-01.txt", "the stat Max Health the value -", "the level's own 100 is kept"},
     fullHealthKept,
     fullHealthSaved},
    {"CurrentHealthNegative",
     [](BentSlotLoad& t) {
         t.copyFinding(kStats,
                       "statsSection/save-slot-stats-health-negative-loads-alive-at-0.nrbf");
     },
     {"Player Stats 3-01.txt", "the stat Current Health the value -"},
     fullHealthKept,
     fullHealthSaved},
    {"CurrentHealthNotANumber",
     healthSavedAs(kNaN),
     {"Player Stats 3-01.txt", "the stat Current Health the value nan"},
     fullHealthKept,
     fullHealthSaved},
    {"CurrentHealthInfinite",
     healthSavedAs(kInf),
     {"Player Stats 3-01.txt", "the stat Current Health the value inf"},
     fullHealthKept,
     fullHealthSaved},
    {"EveryStatPastWhatTheGameSaves",
     [](BentSlotLoad& t) {
         // All ten stats are bent in one file, so refusing one must not stop the reading of the
         // next.
         t.rewrite<persistancePlayerStatsListBySaveSlotInfo>(kStats, [](auto& slots) {
             for (auto& slot : slots)
                 for (auto& p : slot.playerStatsList)
                     for (std::size_t i = 0; i < std::size(kStatsBent); ++i)
                         p.statsList.at(i).currentValue = kStatsBent[i];
         });
     },
     {"Player Stats 3-01.txt", "the stat Inventory Weight Limit the value 0,"},
     [](BentSlotLoad& t) {
         ASSERT_EQ(t.stats().statInfoList.size(), std::size(kStatNames));
         for (std::size_t i = 0; i < std::size(kStatNames); ++i) {
             EXPECT_EQ(t.stats().statInfoList[i].Name, kStatNames[i]);
             EXPECT_EQ(t.stats().statInfoList[i].currentValue, kStatsKept[i]) << kStatNames[i];
             // Position 0, Experience, is the one good value: it must load as 42 without a
             // warning, while the other nine must each be named.
             EXPECT_EQ(t.warnedAbout(kStatNames[i]), i > 0) << kStatNames[i];
         }
         fullHealthKept(t);
     },
     [](BentSlotLoad& t) {
         const auto saved = t.savedStats();
         ASSERT_EQ(saved.size(), std::size(kStatsKept));
         for (std::size_t i = 0; i < saved.size(); ++i)
             EXPECT_EQ(saved[i].currentValue, kStatsKept[i]) << kStatNames[i];
     }},
    {"TenThousandCreatedPickups",
     [](BentSlotLoad& t) {
         t.copyFinding(kElements,
                       "sceneElementsSection/"
                       "save-slot-scene-elements-10000-created-pickups-11s-load.nrbf");
     },
     {"Scene Elements 3-01.txt", "element records of scene", "more than a scene takes (1024)"},
     [](BentSlotLoad&) {
         // The limit holds for what is really created in the scene and not just for what the
         // warning says.
         EXPECT_LE(BentSlotLoad::createdElements(),
                   static_cast<int>(saveElementsOnSceneInfo::maxRecordsPerScene));
         // The load cuts the list down but does not drop it: some created pickups must be there.
         EXPECT_GT(BentSlotLoad::createdElements(), 0);
     },
     [](BentSlotLoad& t) {
         // The level's own elements are saved as well, so the file may go past the limit of 1024
         // for created ones; 200 is the room given to them.
         EXPECT_LE(t.savedElements().size(), saveElementsOnSceneInfo::maxRecordsPerScene + 200);
     }},
    {"InventorySlotsAtTheLargestInt",
     [](BentSlotLoad& t) {
         t.copyFinding(kInventory, "inventorySection/save-slot-inventory-slots-int-max-oom.nrbf");
     },
     {"Player Inventory 3-01.txt", "2147483647 slots, more than an inventory holds (1024)",
      "it keeps its own 12"},
     [](BentSlotLoad& t) { EXPECT_EQ(t.part<inventoryManager>()->getInventorySlotAmount(), 12); },
     [](BentSlotLoad& t) { EXPECT_EQ(t.savedSlotAmount(), 12); }},
    {"PickupAmountPastAnyWholeNumber",
     [](BentSlotLoad& t) {
         t.copyFinding(kElements,
                       "sceneElementsSection/"
                       "save-slot-scene-elements-pickup-amount-1e30-float-to-int-ub.nrbf");
     },
     {"Scene Elements 3-01.txt", "gives 1 element(s) of scene",
      "a stat amount that the game never saves", "their stats are refused"},
     [](BentSlotLoad& t) {
         // The record bent is the level's health kit, which keeps its one unit.
         int kits = 0;
         for (const pickUpObject* item : engine::findObjectsOfType<pickUpObject>()) {
             const auto* element = item->sceneObject().getComponent<elementOnScene>();
             // The number found before the load still fits after it, because it comes from the
             // element's name and not from the order of building.
             if (!element || element->elementID != t.firstElement) continue;
             EXPECT_EQ(item->sceneObject().name(), "Health Kit (inventory)");
             EXPECT_EQ(item->amount, 1);
             ++kits;
         }
         // Exactly one: none would mean the bad record took the kit away, two that it created
         // another beside it.
         EXPECT_EQ(kits, 1);
     },
     [](BentSlotLoad& t) {
         bool saved = false;
         for (const persistanceElementOnSceneInfo& record : t.savedElements())
             if (record.elementID == t.firstElement && record.elementScene == 1) {
                 // The kit's amount is saved as a list of floats with a single entry, so the unit
                 // it kept appears as 1.
                 EXPECT_EQ(record.floatValueStatList, std::vector<float>{1});
                 saved = true;
             }
         EXPECT_TRUE(saved) << "the health kit was not saved";
     },
     // The finding bends the record of the level's first element, the health kit, under the
     // number it had when the level's elements were numbered in the order they were set out;
     // the level's elements now take numbers from their names: it is given the kit's.
     [](BentSlotLoad& t) {
         // The level's first pickup among its elements (those that keep whether an object
         // is switched on come before it in the list).
         const auto& listed = content::levelElementsManager().elementOnSceneList;
         // Entries of the list can be empty, so each is checked before its components are asked
         // for.
         const auto pickup = std::find_if(listed.begin(), listed.end(), [](const auto& e) {
             return e && e->sceneObject().template getComponent<pickUpObject>();
         });
         // Has to stand before the line below, which would otherwise read past the end of the
         // list.
         ASSERT_NE(pickup, listed.end());
         // Kept in the fixture because both later checks look for the same element by this number.
         t.firstElement = (*pickup)->elementID;
         // Changes the file a second time, now that the level stands and the number is known:
         // records with number 0 get the kit's. Without it the bad amount would belong to no
         // element and the load would have nothing to refuse.
         t.rewrite<persistanceElementsOnSceneBySaveSlotInfo>(kElements, [&t](auto& slots) {
             for (auto& slot : slots)
                 for (auto& p : slot.playerElementsOnSceneList)
                     for (auto& record : p.elementOnSceneList)
                         if (record.elementID == 0) record.elementID = t.firstElement;
         });
     }},
    {"CreatedPickupAtNoNumber",
     pickupPlacedAt(kNaN),
     {"Scene Elements 3-01.txt", "not a number; those records are refused"},
     [](BentSlotLoad&) {
         // Looks at every element and not just at created ones, so a bad place shows wherever it
         // ended up.
         for (const elementOnScene* element : engine::findObjectsOfType<elementOnScene>()) {
             const auto at = element->transform().position();
             EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z))
                 << element->sceneObject().name();
         }
     },
     [](BentSlotLoad& t) {
         // Had the bad record been taken over, the save would have written its NaN back and the
         // slot would stay broken.
         for (const persistanceElementOnSceneInfo& record : t.savedElements())
             EXPECT_TRUE(std::isfinite(record.positionX)) << record.elementID;
     }},
};

// GoogleTest finds this by the type's namespace, so it has to stay beside BentSlot; without it a
// failure would print the row as raw bytes.
void PrintTo(const BentSlot& c, std::ostream* os) {
    *os << c.name;
}

// The rows are copied when the tests are registered, so the table must be complete before this
// point.
INSTANTIATE_TEST_SUITE_P(Slots, BentSlotLoad, ::testing::ValuesIn(kBentSlots),
                         [](const ::testing::TestParamInfo<BentSlot>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
