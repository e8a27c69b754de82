// A slot loaded by the player's own hands, the pause menu's Load and the save point's
// quick-load key: the game manager builds the slot's level again, and the level holds what it
// held at the save in every section, whatever the player did between the save and the load
// (a key taken, experience and an objective won, a quick slot changed, a door opened, a
// journey to another level).
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoSave.h"
#include "content/levels/outskirts/demoPauseSave.h"
#include "content/missions/levelMission.h"
#include "content/player/playerJournal.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/devices/doors/doorSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;
using engine::Vector3;

// How the slot is saved and loaded: through the pause menu's Save and Load rows and the slot
// panel, or with the use key at the save point and the quick-load key.
enum class LoadHands { pauseMenu, savePoint };

class PlayerLoad;

struct PlayerLoadCase {
    const char* name;
    const char* level;
    std::vector<std::string> areas;
    LoadHands hands;
    // Before the save, what the player does after it, and what only this case checks after
    // the load (every case checks the place, inventory, missions and experience of the save).
    std::function<void(PlayerLoad&)> beforeSave, afterSave, afterLoad;
};

class PlayerLoad : public testing_support::DemoLevelFixture,
                   public ::testing::WithParamInterface<PlayerLoadCase> {
  public:
    PlayerLoad();
    using DemoLevelFixture::player;
    using DemoLevelFixture::step;

    // What the level held at the save.
    struct AtSave {
        std::string level;
        Vector3 place;
        std::string inventory, missions;
        int experience = 0;
        float experienceStat = 0;
    } atSave;

    // The player's parts, looked up on the player of the level standing now.
    template <class T>
    T* part() const {
        return player->getComponent<T>();
    }
    int carried(const char* item) const {
        return std::max(0, part<inventoryManager>()->getInventoryObjectAmountByName(item));
    }
    // The pickup of `item` lying in the level, or null when none is.
    static SceneObject* lying(const char* item) {
        SceneObject* pickup = SceneObject::find(std::string(item) + " (inventory)");
        return pickup && pickup->activeInHierarchy() ? pickup : nullptr;
    }
    // Walks over the pickup of `item` and takes it.
    void take(const char* item) {
        SceneObject* pickup = lying(item);
        ASSERT_NE(pickup, nullptr) << item;
        const int before = carried(item);
        player->transform().setPosition(pickup->transform().position() + Vector3(0, -0.5f, 0));
        step(30);
        ASSERT_GT(carried(item), before) << item << " was not taken";
        player->transform().setPosition(Vector3(10, 0.02f, -2.5f));
        step(5);
    }
    std::string quickSlot(int i) const {
        const auto& slot = part<inventoryQuickAccessSlotsSystem>()
                               ->quickAccessSlotInfoList.at(static_cast<size_t>(i));
        return slot.slotActive ? slot.Name : "";
    }
    static doorSystem* door(const char* name) {
        SceneObject* o = SceneObject::find(name);
        return o ? o->getComponent<doorSystem>() : nullptr;
    }
    // From the yard's station to the compound, the station's journey as the player makes it.
    void travelToTheCompound() {
        auto* menu = part<travelStationUISystem>();
        SceneObject* station = SceneObject::find("Yard Travel Station");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(station, nullptr);
        menu->foundTravelStationInfoList = {
            {content::levelSceneIndex(content::kCompoundLevel), 2}};
        station->getComponent<travelStationSystem>()->setCurrentPlayer(player);
        station->getComponent<travelStationSystem>()->activateTravelStation();
        for (const auto& info : menu->travelStationPanelInfoList)
            if (info.panelText && info.panelText->text == "The Compound")
                menu->checkPressedButton(info.panelGameObject.get());
        menu->confirmTravelToStationSelected();
        for (int i = 0; i < 240 && activeLevel() != content::kCompoundLevel; ++i) step(1);
        ASSERT_EQ(activeLevel(), content::kCompoundLevel);
        playByHand();
        step(30);
    }

    void save(LoadHands hands);
    void load(LoadHands hands);

  protected:
    std::string folder;

    void SetUp() override;
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
        std::filesystem::remove_all(folder);
    }

    static std::string activeLevel() { return SceneManager::activeScene().name(); }
    // The scripted pilot stands aside: the test moves the player.
    void playByHand() {
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void takeNote() {
        atSave.level = activeLevel();
        atSave.place = player->transform().position();
        atSave.inventory = content::inventoryText(*player);
        atSave.missions = content::missionsText(*player);
        atSave.experience = part<playerExperienceSystem>()->totalExperienceAmount;
        atSave.experienceStat = part<playerStatsSystem>()->getStatValue("Experience");
    }

    // The hands: a click pressed on one frame and landing with the release; a key tapped.
    void click(const SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(content::pressMouseOn(*target)) << target->name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void tap(engine::KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(2);
    }
    void pause() {
        tap(engine::KeyCode::Escape);
        ASSERT_TRUE(part<menuPause>()->gamePaused);
    }
    saveGameSystem& saves() const { return *part<saveGameSystem>(); }
    SceneObject* pauseRow(const char* name) const {
        engine::Transform* row = part<menuPause>()->pauseMenu->transform().find(name);
        return row ? &row->sceneObject() : nullptr;
    }
    SceneObject* entry(int slot) const {
        return saves().saveGameListElements.at(static_cast<size_t>(slot)).slotGameObject.get();
    }
};

PlayerLoad::PlayerLoad() : DemoLevelFixture(GetParam().level) {}

void PlayerLoad::SetUp() {
    folder = std::filesystem::temp_directory_path().string() + "/player_load_" +
             std::to_string(::getpid()) + "_" + GetParam().name;
    std::filesystem::remove_all(folder);
    engine::Application::setPersistentDataPath(folder);
    engine::Preferences::setFolder(folder);
    engine::Preferences::deleteAll();
    content::setLevelAreasOnly(GetParam().areas);
    DemoLevelFixture::SetUp();
    playByHand();
    step(30);  // the level has begun: the pause key pauses
}

void PlayerLoad::save(LoadHands hands) {
    if (hands == LoadHands::savePoint) {
        player->transform().setPosition(Vector3(content::kSavePointX, 0.02f, content::kSavePointZ));
        step(10);
        takeNote();
        tap(engine::KeyCode::E);
        ASSERT_GE(lineOf("saved to slot 2", "save"), 0);
        return;
    }
    takeNote();
    pause();
    click(pauseRow("Pause Save Button"));
    click(entry(content::kPauseSaveSlot));
    ASSERT_TRUE(saves().canSave);
    click(&saves().saveButton->sceneObject());
    ASSERT_TRUE(saves().lastSaveSucceeded());
    click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
    click(pauseRow("Resume Button"));
    ASSERT_FALSE(part<menuPause>()->gamePaused);
}

void PlayerLoad::load(LoadHands hands) {
    const int from = static_cast<int>(lines.size());
    const std::string slot = hands == LoadHands::savePoint ? "slot 2" : "slot 3";
    if (hands == LoadHands::savePoint) {
        tap(engine::KeyCode::F9);
    } else {
        pause();
        click(pauseRow("Pause Load Button"));
        click(entry(content::kPauseSaveSlot));
        ASSERT_TRUE(saves().canLoad);
        // The click on Load lands with the release: the level the load leaves is gone then.
        ASSERT_TRUE(content::pressMouseOn(saves().loadButton->sceneObject()));
        step(1);
        content::releaseMouse();
    }
    for (int i = 0; i < 30 && lineOf(slot + " loaded: ", {}, from) < 0; ++i) step(1);
    ASSERT_GE(lineOf("loading " + slot, {}, from), 0);
    ASSERT_GE(lineOf(" level built: ", {}, from), 0) << "the level was not built again";
    ASSERT_GE(lineOf(slot + " loaded: ", {}, from), 0);
    step(10);
    playByHand();
}

TEST_P(PlayerLoad, TheLevelIsBuiltAgainAsItWasAtTheSave) {
    const PlayerLoadCase& c = GetParam();
    if (c.beforeSave) c.beforeSave(*this);
    save(c.hands);
    if (c.afterSave) c.afterSave(*this);
    load(c.hands);

    EXPECT_EQ(activeLevel(), atSave.level);
    EXPECT_LT((player->transform().position() - atSave.place).magnitude(), 0.6f);
    EXPECT_EQ(content::inventoryText(*player), atSave.inventory);
    EXPECT_EQ(content::missionsText(*player), atSave.missions);
    EXPECT_EQ(part<playerExperienceSystem>()->totalExperienceAmount, atSave.experience);
    EXPECT_EQ(part<playerStatsSystem>()->getStatValue("Experience"), atSave.experienceStat);
    EXPECT_FALSE(part<menuPause>()->gamePaused);
    if (c.afterLoad) c.afterLoad(*this);
}

const PlayerLoadCase kPlayerLoadCases[] = {
    {"KeyTakenAfterTheSave", content::kCourseLevel, {"items"}, LoadHands::pauseMenu, nullptr,
     // The key finishes the mission's objective; the experience comes on top.
     [](PlayerLoad& t) {
         t.take(content::kDoorKey);
         t.part<playerExperienceSystem>()->getExperienceAmount(40);
         ASSERT_NE(content::missionsText(*t.player), t.atSave.missions);
         ASSERT_NE(t.part<playerExperienceSystem>()->totalExperienceAmount, t.atSave.experience);
     },
     [](PlayerLoad& t) {
         EXPECT_EQ(t.carried(content::kDoorKey), 0);
         EXPECT_NE(PlayerLoad::lying(content::kDoorKey), nullptr)
             << "the key taken after the save is not back in the level";
     }},
    {"KitOnAQuickSlotAtTheSave", content::kCourseLevel, {"items"}, LoadHands::pauseMenu,
     [](PlayerLoad& t) {
         t.take(content::kHealthKit);
         t.take(content::kCannedFood);
         ASSERT_TRUE(t.part<inventoryQuickAccessSlotsSystem>()->assignInventoryObjectToSlot(
             content::kHealthKit, 0));
         t.step(5);
     },
     [](PlayerLoad& t) {
         ASSERT_TRUE(t.part<inventoryQuickAccessSlotsSystem>()->assignInventoryObjectToSlot(
             content::kCannedFood, 0));
         t.step(5);
         ASSERT_EQ(t.quickSlot(0), content::kCannedFood);
     },
     [](PlayerLoad& t) { EXPECT_EQ(t.quickSlot(0), content::kHealthKit); }},
    {"DoorClosedAtTheSave", content::kCompoundLevel, {"devices", "save rebuild"},
     LoadHands::pauseMenu,
     [](PlayerLoad&) {
         ASSERT_NE(PlayerLoad::door("Hall Door"), nullptr);
         ASSERT_NE(PlayerLoad::door("Hall Door")->doorState, doorSystem::doorCurrentState::opened);
     },
     [](PlayerLoad& t) {
         doorSystem* hall = PlayerLoad::door("Hall Door");
         hall->locked = false;
         hall->openDoorsIfClosed();
         t.step(120);
         ASSERT_EQ(hall->doorState, doorSystem::doorCurrentState::opened);
     },
     [](PlayerLoad& t) {
         t.step(120);
         EXPECT_NE(PlayerLoad::door("Hall Door")->doorState,
                   doorSystem::doorCurrentState::opened);
     }},
    {"YardSaveLoadedInTheCompound", content::kCourseLevel, {"save"}, LoadHands::pauseMenu,
     nullptr,
     // The tin taken, the journey to the compound, and there a key the yard never gave.
     [](PlayerLoad& t) {
         t.take(content::kCannedFood);
         t.travelToTheCompound();
         t.part<inventoryManager>()->addObjectAmountToInventoryByName(content::kDoorKey, 1);
         t.step(5);
         ASSERT_EQ(t.carried(content::kDoorKey), 1);
     },
     [](PlayerLoad&) {
         EXPECT_NE(PlayerLoad::lying(content::kCannedFood), nullptr)
             << "the tin taken after the save is not back in the yard";
     }},
    {"QuickLoadKeyAtTheSavePoint", content::kCourseLevel, {"save", "items"}, LoadHands::savePoint,
     nullptr,
     [](PlayerLoad& t) {
         t.take(content::kCannedFood);
         t.take(content::kDoorKey);
     },
     [](PlayerLoad& t) {
         EXPECT_NE(PlayerLoad::lying(content::kDoorKey), nullptr);
         EXPECT_EQ(t.carried(content::kDoorKey), 0);
     }},
};

void PrintTo(const PlayerLoadCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerLoad, ::testing::ValuesIn(kPlayerLoadCases),
                         [](const ::testing::TestParamInfo<PlayerLoadCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
