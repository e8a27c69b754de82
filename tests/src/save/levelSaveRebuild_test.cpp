// A save made in a demo level and loaded through the slot panel's load, which builds the level
// again from the slot: every section the level gives the player comes back as it was at the
// save (inventory, money, weapons and their rounds, the level's pickups), and nothing the
// player did after the save survives the load.
#include <algorithm>
#include <filesystem>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoSave.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelTravel.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class LevelSaveRebuild : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/level_save_rebuild_" +
                 std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        engine::Preferences::setFolder(folder);
        engine::Preferences::deleteAll();
        // Only the save area: its tin of food lies east of the save point.
        content::setLevelAreasOnly({"save"});
        DemoLevelFixture::SetUp();
        playByHand();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
        std::filesystem::remove_all(folder);
    }

    // The scripted pilot stands aside: the test moves the player.
    void playByHand() {
        player = SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    template <class T>
    T* part() const {
        auto* registry = player->getComponent<playerComponentsManager>();
        if constexpr (std::is_same_v<T, currencySystem>)
            return registry ? registry->getCurrencySystem() : nullptr;
        else
            return player->getComponent<T>();
    }
    playerWeaponSystem* gun(const content::fireWeaponTable& table) const {
        auto* weapons = part<playerWeaponsManager>();
        return weapons ? weapons->getWeaponSystemByName(table.name) : nullptr;
    }
    // The tins carried (the query answers -1 for none).
    int tins() const {
        return std::max(
            0, part<inventoryManager>()->getInventoryObjectAmountByName(content::kCannedFood));
    }
    // The tin lying in the level, or null when none is.
    static SceneObject* lyingTin() {
        SceneObject* tin = SceneObject::find(std::string(content::kCannedFood) + " (inventory)");
        return tin && tin->activeInHierarchy() ? tin : nullptr;
    }
    void walkTo(Vector3 where, int frames) {
        player->transform().setPosition(where);
        step(frames);
    }
    // Changes to the next weapon, as the next-weapon key does, until `table`'s is current.
    bool holdWeapon(const content::fireWeaponTable& table) {
        auto* weapons = part<playerWeaponsManager>();
        for (int i = 0; i < 4 && weapons->getCurrentWeaponName() != table.name; ++i) {
            weapons->inputNextWeapon();
            step(60);
        }
        return weapons->getCurrentWeaponName() == table.name;
    }
    saveGameSystem& saves() const { return *part<saveGameSystem>(); }
    // The slot panel's save and load buttons on slot `slot`.
    void saveToSlot(int slot) {
        saves().setSaveGameTransformInfo(&player->transform(), true);
        saves().selectSaveSlot(slot);
        saves().saveGame();
        ASSERT_TRUE(saves().lastSaveSucceeded());
    }
    void loadSlot(int slot) {
        saves().selectSaveSlot(slot);
        ASSERT_TRUE(saves().canLoad);
        saves().loadGame();
        for (int i = 0; i < 10; ++i) step(1);
        playByHand();
    }
};

TEST_F(LevelSaveRebuild, TheLoadedLevelHasEverySectionAsItWasAtTheSave) {
    step(10);
    ASSERT_NE(lyingTin(), nullptr);
    const int tinsAtStart = tins();
    walkTo(lyingTin()->transform().position() + Vector3(0, -0.5f, 0), 30);
    ASSERT_EQ(lyingTin(), nullptr) << "the player walked over the tin without taking it";
    ASSERT_EQ(tins(), tinsAtStart + 1);

    // The state at the save: 15 money, the pistol with 4 rounds in its magazine and 20 in
    // reserve, the rifle given away.
    part<currencySystem>()->increaseTotalMoneyAmount(15);
    playerWeaponSystem* pistol = gun(content::kPistolWeapon);
    ASSERT_NE(pistol, nullptr);
    pistol->weaponSettings.clipSize = 4;
    pistol->weaponSettings.remainAmmo = 20;
    gun(content::kRifleWeapon)->IKWeaponManager->setWeaponEnabledState(false);
    const Vector3 savedAt = player->transform().position();
    saveToSlot(0);

    // After the save: more money, an empty pistol, the tin eaten.
    part<currencySystem>()->increaseTotalMoneyAmount(40);
    pistol->weaponSettings.clipSize = 0;
    pistol->weaponSettings.remainAmmo = 0;
    part<inventoryManager>()->removeObjectAmountFromInventoryByName(content::kCannedFood, 1);
    walkTo(Vector3(0, 0, -2.5f), 5);

    loadSlot(0);
    ASSERT_EQ(engine::SceneManager::activeScene().name(), content::kCourseLevel);
    EXPECT_NEAR((player->transform().position() - savedAt).magnitude(), 0, 0.6f);
    EXPECT_EQ(tins(), tinsAtStart + 1);
    EXPECT_EQ(lyingTin(), nullptr) << "the tin taken before the save lies in the level again";
    EXPECT_EQ(part<currencySystem>()->currentMoneyAmount, 15);
    EXPECT_EQ(part<playerStatsSystem>()->getStatValue("Money"), 15);
    pistol = gun(content::kPistolWeapon);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->weaponSettings.clipSize + pistol->weaponSettings.remainAmmo, 24);
    EXPECT_GE(pistol->weaponSettings.remainAmmo, 0);
    EXPECT_TRUE(pistol->IKWeaponManager->weaponEnabled);
    EXPECT_FALSE(gun(content::kRifleWeapon)->IKWeaponManager->weaponEnabled);
}

// A slot written by an earlier build, whose hub did not know its player and filed him under 0
// in every section, loads whole for the player numbered by his controller.
TEST_F(LevelSaveRebuild, ASlotFiledUnderPlayerZeroByAnEarlierBuildLoadsWhole) {
    step(10);
    ASSERT_EQ(saves().mainPlayerController.get(), part<playerComponentsManager>()->getPlayerController());
    ASSERT_NE(saves().mainPlayerController->playerID, 0) << "the case needs a player numbered 1";
    walkTo(lyingTin()->transform().position() + Vector3(0, -0.5f, 0), 30);
    const int tinsAtSave = tins();
    part<currencySystem>()->increaseTotalMoneyAmount(15);
    saves().mainPlayerController = nullptr;
    saves().playerControllerGameObject = nullptr;
    saveToSlot(0);

    part<currencySystem>()->increaseTotalMoneyAmount(40);
    part<inventoryManager>()->removeObjectAmountFromInventoryByName(content::kCannedFood, 1);
    loadSlot(0);
    ASSERT_NE(saves().mainPlayerController.get(), nullptr);
    EXPECT_EQ(tins(), tinsAtSave);
    EXPECT_EQ(lyingTin(), nullptr);
    EXPECT_EQ(part<currencySystem>()->currentMoneyAmount, 15);
}

// The weapon in the hands at the save is the one in the hands after the load, whichever of
// the two it is; the rounds of both come back with it.
TEST_F(LevelSaveRebuild, TheWeaponInTheHandsAtTheSaveIsInTheHandsAfterTheLoad) {
    step(10);
    struct Case {
        const content::fireWeaponTable& atSave;
        const content::fireWeaponTable& afterSave;
    };
    const Case cases[] = {{content::kRifleWeapon, content::kPistolWeapon},
                          {content::kPistolWeapon, content::kRifleWeapon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atSave.name);
        ASSERT_TRUE(holdWeapon(c.atSave));
        gun(c.atSave)->weaponSettings.remainAmmo = 7;
        saveToSlot(0);
        ASSERT_TRUE(holdWeapon(c.afterSave));
        gun(c.atSave)->weaponSettings.remainAmmo = 0;

        loadSlot(0);
        step(10);
        auto* weapons = part<playerWeaponsManager>();
        EXPECT_EQ(weapons->getCurrentWeaponName(), c.atSave.name);
        ASSERT_NE(weapons->getCurrentWeaponSystem(), nullptr);
        EXPECT_EQ(weapons->getCurrentWeaponSystem(), gun(c.atSave));
        EXPECT_TRUE(gun(c.atSave)->IKWeaponManager->currentWeapon);
        EXPECT_FALSE(gun(c.afterSave)->IKWeaponManager->currentWeapon);
        EXPECT_EQ(gun(c.atSave)->weaponSettings.remainAmmo, 7);
    }
}

// The melee weapons carried at the save are carried after the load, made again from their
// templates once (the start-up list is not added on top) and parked until drawn.
TEST_F(LevelSaveRebuild, TheMeleeWeaponsCarriedAtTheSaveComeBackOnce) {
    step(10);
    auto* melee = part<meleeWeaponsGrabbedManager>();
    ASSERT_NE(melee, nullptr);
    ASSERT_EQ(melee->meleeWeaponGrabbedInfoList.size(), 1u);
    // At the save the sword is the current melee weapon (the start-up list marks none).
    melee->meleeWeaponGrabbedInfoList[0].isCurrentWeapon = true;
    saveToSlot(0);
    // After the save the sword is lost.
    melee->meleeWeaponGrabbedInfoList.clear();

    loadSlot(0);
    step(10);
    melee = part<meleeWeaponsGrabbedManager>();
    ASSERT_EQ(melee->meleeWeaponGrabbedInfoList.size(), 1u);
    const auto& sword = melee->meleeWeaponGrabbedInfoList[0];
    EXPECT_EQ(sword.Name, "Training Sword");
    EXPECT_TRUE(sword.isCurrentWeapon);
    EXPECT_EQ(melee->currentWeaponIndex, 0);
    EXPECT_TRUE(sword.carryingWeapon);
    ASSERT_NE(sword.weaponStored.get(), nullptr);
    EXPECT_FALSE(sword.weaponStored->activeSelf());
    EXPECT_EQ(melee->getCurrentNumberOfWeaponsAvailable(), 1);
    EXPECT_EQ(melee->storedWeaponList.size(), 1u);

    // The sections read the slot again in the same level (as a level change's load does a
    // moment after it): the sword is still carried once.
    saves().checkGameInfoToLoad(0, saves().currentSaveDataPath, saves().sectionSuffix());
    EXPECT_EQ(melee->meleeWeaponGrabbedInfoList.size(), 1u);
}

// The quick-load key on a slot whose section file is damaged: the hub refuses it, the level
// goes on as it is (no level is built again) and the journal says so.
TEST_F(LevelSaveRebuild, AQuickLoadOfADamagedSlotLeavesTheLevelPlaying) {
    step(10);
    saveToSlot(1);  // the save point's slot
    const std::string file = saves().currentSaveDataPath + "Player Inventory" +
                             saves().sectionSuffix();
    auto bytes = engine::Files::readAll(file);
    ASSERT_TRUE(bytes.has_value()) << file;
    engine::Files::writeAtomic(file, bytes->substr(0, bytes->size() / 2));
    walkTo(lyingTin()->transform().position() + Vector3(0, -0.5f, 0), 30);
    const int tinsAfterSave = tins();
    const engine::Ref<SceneObject> before(player);
    const int from = static_cast<int>(lines.size());

    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::F9);
    step(1);
    keys.releaseKey(engine::KeyCode::F9);
    step(10);
    const int refused =
        lineOf("slot 2 cannot be loaded: its save file Player Inventory 3-01.txt is damaged (",
               "save", from);
    ASSERT_GE(refused, 0);
    EXPECT_NE(lines[static_cast<size_t>(refused)].find("; the level goes on as it is"),
              std::string::npos);
    EXPECT_LT(lineOf(" level built: ", {}, from), 0);
    EXPECT_EQ(before.get(), player) << "the level was built again";
    EXPECT_EQ(tins(), tinsAfterSave);
    // The next level built is no load of it: it starts afresh.
    EXPECT_LT(content::LevelClock::resumedAt(), 0);
}

// A new game starts with the start-up weapons and no money, whatever a slot holds.
TEST_F(LevelSaveRebuild, ANewGameStartsWithTheStartUpSet) {
    step(10);
    ASSERT_TRUE(holdWeapon(content::kRifleWeapon));
    gun(content::kRifleWeapon)->IKWeaponManager->setWeaponEnabledState(false);
    part<currencySystem>()->increaseTotalMoneyAmount(15);
    saveToSlot(0);
    saves().sceneToLoadNewGame = content::levelSceneIndex(content::kCourseLevel);
    saves().newGame();
    for (int i = 0; i < 10; ++i) step(1);
    playByHand();
    EXPECT_TRUE(gun(content::kRifleWeapon)->IKWeaponManager->weaponEnabled);
    // The weapon on the lowest number key is the one in the hands.
    EXPECT_EQ(part<playerWeaponsManager>()->getCurrentWeaponName(), content::kPistolWeapon.name);
    EXPECT_EQ(gun(content::kPistolWeapon)->weaponSettings.remainAmmo,
              content::kPistolWeapon.reserve);
    EXPECT_EQ(part<currencySystem>()->currentMoneyAmount, 0);
    ASSERT_NE(lyingTin(), nullptr);
}

}  // namespace

namespace {

// The yard -> compound -> yard journey, by the two levels' stations: the levels are built
// again at every arrival from the journey's saves.
class LevelJourneyElements : public testing_support::DemoLevelFixture {
  protected:
    LevelJourneyElements() : DemoLevelFixture(content::kCourseLevel, true) {}
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/level_journey_elements_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        engine::Preferences::setFolder(folder);
        engine::Preferences::deleteAll();
        content::setLevelAreasOnly({"save"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
        std::filesystem::remove_all(folder);
    }
    bool arriveIn(const char* level) {
        for (int i = 0; i < 8000 && engine::SceneManager::activeScene().name() != level; ++i)
            step(1);
        if (engine::SceneManager::activeScene().name() != level) return false;
        step(2);
        player = SceneObject::findWithTag("Player");
        return player != nullptr;
    }
};

// The pilot plays the yard's save area meanwhile: it saves at the save point, loads the slot
// back with the quick-load key and leaves by the yard's station.
TEST_F(LevelJourneyElements, APickupTakenInTheYardIsNotThereWhenThePlayerComesBack) {
    step(10);
    SceneObject* tin = SceneObject::find(std::string(content::kCannedFood) + " (inventory)");
    ASSERT_NE(tin, nullptr);
    const Vector3 tinAt = tin->transform().position();
    auto* inventory = player->getComponent<inventoryManager>();
    const int before = std::max(0, inventory->getInventoryObjectAmountByName(content::kCannedFood));
    player->transform().setPosition(tinAt + Vector3(0, -0.5f, 0));
    step(30);
    ASSERT_EQ(inventory->getInventoryObjectAmountByName(content::kCannedFood), before + 1);

    player->transform().setPosition(Vector3(10, 0.02f, -2.5f));

    // The quick-load key loads the slot back; the compound is then built without its
    // own way on, to stay there until the station takes the player back.
    while (lineOf("save: slot 2 loaded") < 0 &&
           content::levelTime() < content::kSaveEnd)
        step(1);
    ASSERT_GE(lineOf("save: slot 2 loaded"), 0);
    content::setLevelTravelEnabled(false);

    // Through the yard's station at the end of its window.
    ASSERT_TRUE(arriveIn(content::kCompoundLevel));
    auto* menu = player->getComponent<travelStationUISystem>();
    SceneObject* station = SceneObject::find("Compound Travel Station");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(station, nullptr);
    menu->foundTravelStationInfoList = {{content::levelSceneIndex(content::kCourseLevel), 1}};
    station->getComponent<travelStationSystem>()->setCurrentPlayer(player);
    station->getComponent<travelStationSystem>()->activateTravelStation();
    for (const auto& info : menu->travelStationPanelInfoList)
        if (info.panelText && info.panelText->text == "The Yard")
            menu->checkPressedButton(info.panelGameObject.get());
    menu->confirmTravelToStationSelected();
    ASSERT_TRUE(arriveIn(content::kCourseLevel));

    step(10);
    EXPECT_EQ(player->getComponent<inventoryManager>()->getInventoryObjectAmountByName(
                  content::kCannedFood),
              before + 1);
    SceneObject* again = SceneObject::find(std::string(content::kCannedFood) + " (inventory)");
    EXPECT_TRUE(!again || !again->activeInHierarchy())
        << "the tin taken before the journey lies in the yard again";
}

}  // namespace
