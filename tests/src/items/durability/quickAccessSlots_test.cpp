// The quick-access bar: slots built from the HUD template with their key labels, assigning
// items, using a slot's item by number key and by a tap, next / previous selection with its
// wrap, the selection cool-down, slots emptying when their item runs out, and the weapon slots:
// the first of a kind, the second fire weapon for a pair, and the change between weapon kinds.
#include <string>
#include <vector>

#include "content/ui/quickAccessBarCanvas.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/durability/durabilityInfoOnMeleeWeapons.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

using engine::KeyCode;

class QuickAccessSlots : public ItemsScene {
  protected:
    itemsCharacter hero;
    inventoryQuickAccessSlotsSystem* bar = nullptr;
    int changes = 0;

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        auto& router = hero.object->addComponent<playerInputManager>();
        hero.inventory->playerInput = &router;
        bar = &hero.object->addComponent<inventoryQuickAccessSlotsSystem>();
        content::buildQuickAccessBarCanvas(*bar);
        hero.inventory->mainInventoryQuickAccessSlotsSystem = bar;
        bar->OnQuickSlotsChanged.addListener([this] { ++changes; });
        step(1);
    }

    void tapKey(KeyCode key) {
        engine::InputSystem::current()->scripted().pressKey(key);
        step(1);
        engine::InputSystem::current()->scripted().releaseKey(key);
        step(1);
    }
    // Lets the selection cool-down pass.
    void wait() { step(30); }
    const inventoryQuickAccessSlotsSystem::slotInfo& slot(int i) {
        return bar->quickAccessSlotInfoList[static_cast<size_t>(i)];
    }
};

TEST_F(QuickAccessSlots, tenSlotsAreMadeFromTheTemplateWithTheirKeyLabels) {
    ASSERT_EQ(bar->quickAccessSlotInfoList.size(), 10u);
    std::vector<std::string> labels, names;
    for (const auto& s : bar->quickAccessSlotInfoList) {
        ASSERT_TRUE(s.slot && s.iconNumberKeyText);
        labels.push_back(s.iconNumberKeyText->text);
        names.push_back(s.slot->name());
        EXPECT_FALSE(s.slotActive);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]",
                                                "[8]", "[9]", "[0]"}));
    EXPECT_EQ(names.front(), "Quick Access Slot 1");
    EXPECT_EQ(names.back(), "Quick Access Slot 10");
    // Each slot is its own widget; the template is hidden.
    EXPECT_NE(slot(0).slot.get(), slot(1).slot.get());
    EXPECT_NE(slot(0).amountText.get(), slot(1).amountText.get());
    EXPECT_FALSE(bar->slotPrefab->activeSelf());
}

TEST_F(QuickAccessSlots, assigningShowsTheAmountAndMovesAnItemBetweenSlots) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);
    ASSERT_TRUE(bar->assignInventoryObjectToSlot(content::kHealthKit, 0));
    EXPECT_TRUE(slot(0).slotActive);
    EXPECT_EQ(slot(0).amountText->text, "3");
    EXPECT_EQ(
        hero.inventory->getPlayerInventoryInfoByName(content::kHealthKit)->quickAccessSlotIndex, 0);
    EXPECT_EQ(changes, 1);

    // Moving it to the tenth slot empties the first: one item, one slot.
    ASSERT_TRUE(bar->assignInventoryObjectToSlot(content::kHealthKit, 9));
    EXPECT_FALSE(slot(0).slotActive);
    EXPECT_EQ(slot(0).amountText->text, "");
    EXPECT_EQ(slot(9).Name, content::kHealthKit);

    // Refused: an item not held, an index past the bar, a negative index.
    EXPECT_FALSE(bar->assignInventoryObjectToSlot(content::kCannedFood, 1));
    EXPECT_FALSE(bar->assignInventoryObjectToSlot(content::kHealthKit, 10));
    EXPECT_FALSE(bar->assignInventoryObjectToSlot(content::kHealthKit, -1));
    EXPECT_EQ(bar->getSlotIndexByName(content::kHealthKit), 9);
}

TEST_F(QuickAccessSlots, aNumberKeyUsesTheSlotsItemAndTheLastUnitEmptiesTheSlot) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    bar->assignInventoryObjectToSlot(content::kHealthKit, 9);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 20);

    // Key 0 stands for the tenth slot.
    tapKey(KeyCode::Alpha0);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 45);
    EXPECT_EQ(slot(9).amountText->text, "1");
    // A second press inside the cool-down is ignored.
    tapKey(KeyCode::Alpha0);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 45);

    wait();
    const int before = changes;
    tapKey(KeyCode::Alpha0);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 70);
    EXPECT_FALSE(slot(9).slotActive);
    EXPECT_GT(changes, before);
    // An empty slot's key does nothing.
    wait();
    tapKey(KeyCode::Alpha0);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 70);
}

TEST_F(QuickAccessSlots, theOldQuickUseListIsIgnoredWhileTheBarHasTheKeys) {
    hero.inventory->usableInventoryObjectInfoList = {{content::kHealthKit, 1}};
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 20);
    tapKey(KeyCode::Alpha1);  // slot 1 is empty
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 20);
}

TEST_F(QuickAccessSlots, aTapOnASlotSelectsItButNotWhileTheMenuIsOpen) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    bar->assignInventoryObjectToSlot(content::kHealthKit, 3);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 20);
    auto* button = slot(3).slot->getComponent<engine::Button>();
    ASSERT_NE(button, nullptr);

    bar->setOpenOrCloseInventoryMenuState(true);
    button->onClick.invoke();
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 20);

    bar->setOpenOrCloseInventoryMenuState(false);
    button->onClick.invoke();
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 45);
    EXPECT_EQ(bar->currentSlotIndex, 3);
}

TEST_F(QuickAccessSlots, nextAndPreviousSkipEmptySlotsAndWrap) {
    bar->changeWeaponsWithKeysActive = true;
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 5);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 5);
    bar->assignInventoryObjectToSlot(content::kHealthKit, 2);
    bar->assignInventoryObjectToSlot(content::kCannedFood, 7);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 10);

    struct Case {
        bool next;
        int slotAfter;
    } cases[] = {{true, 2}, {true, 7}, {true, 2}, {false, 7}};
    for (const Case& c : cases) {
        bar->inputSelectNextOrPreviousQuickAccessSlot(c.next);
        EXPECT_EQ(bar->currentSlotIndex, c.slotAfter) << (c.next ? "next" : "previous");
        wait();
    }

    // With every slot empty the search gives up and nothing changes.
    bar->clearQuickAccessSlot(2);
    bar->clearQuickAccessSlot(7);
    const float health = hero.life->healthAmount;
    bar->inputSelectNextOrPreviousQuickAccessSlot(true);
    EXPECT_EQ(bar->currentSlotIndex, 7);
    EXPECT_FLOAT_EQ(hero.life->healthAmount, health);
}

TEST_F(QuickAccessSlots, amountsFollowTheInventoryAndAnInfiniteItemShowsInf) {
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 2);
    bar->assignInventoryObjectToSlot(content::kCannedFood, 0);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 3);
    step(1);
    EXPECT_EQ(slot(0).amountText->text, "5");
    hero.inventory->getPlayerInventoryInfoByName(content::kCannedFood)->infiniteAmount = true;
    bar->updateQuickAccesSlotAmount(0);
    EXPECT_EQ(slot(0).amountText->text, "Inf");
    // Removing every unit outside the bar empties the slot.
    hero.inventory->getPlayerInventoryInfoByName(content::kCannedFood)->infiniteAmount = false;
    hero.inventory->removeAllObjectAmountFromInventoryByName(content::kCannedFood);
    step(1);
    EXPECT_FALSE(slot(0).slotActive);
}

TEST_F(QuickAccessSlots, aRememberedSlotIsRestoredWhenTheInventoryStarts) {
    itemsCharacter other = character(6, 10);
    inventoryListElement kits;
    kits.Name = content::kHealthKit;  // category 0, element 0 of the catalog
    kits.amount = 2;
    kits.quickAccessSlotIndex = 4;
    other.inventory->inventoryListManagerList = {kits};
    auto& otherBar = other.object->addComponent<inventoryQuickAccessSlotsSystem>();
    content::buildQuickAccessBarCanvas(otherBar);
    other.inventory->mainInventoryQuickAccessSlotsSystem = &otherBar;
    step(1);
    ASSERT_EQ(otherBar.quickAccessSlotInfoList.size(), 10u);
    EXPECT_EQ(otherBar.quickAccessSlotInfoList[4].Name, content::kHealthKit);
    EXPECT_EQ(otherBar.quickAccessSlotInfoList[4].amountText->text, "2");
    EXPECT_EQ(otherBar.getSlotIndexByName(content::kHealthKit), 4);
}

// The inventory's weapon-slot operations reach the bar: the current object goes onto the first
// free slot and the slot options close; a pop-up stopped early leaves the bar where it is.
TEST_F(QuickAccessSlots, theInventoryHandsItsWeaponSlotOperationsToTheBar) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    bar->assignInventoryObjectToSlot(content::kCannedFood, 0);
    hero.inventory->currentInventoryObject =
        *hero.inventory->getPlayerInventoryInfoByName(content::kHealthKit);
    hero.inventory->inventoryOptionsOnSlotPanelActive = true;
    hero.inventory->setOnQuickSlotsCurrentObjectDirectly();
    EXPECT_EQ(slot(1).Name, content::kHealthKit);
    EXPECT_EQ(slot(1).amountText->text, "2");
    EXPECT_FALSE(hero.inventory->inventoryOptionsOnSlotPanelActive);

    hero.inventory->getPlayerInventoryInfoByName(content::kHealthKit)->amount = 5;
    hero.inventory->updateQuickAccesSlotAmount(1);
    EXPECT_EQ(slot(1).amountText->text, "5");
    EXPECT_EQ(hero.inventory->getFirstSingleWeaponSlot(""), "");
    EXPECT_TRUE(hero.inventory->isShowWeaponSlotsAlwaysActive());

    hero.inventory->showWeaponSlotsParentWhenWeaponSelectedByName(content::kHealthKit);
    EXPECT_EQ(bar->shownSlotIndex, 1);
    hero.inventory->stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine();
    EXPECT_EQ(bar->shownSlotIndex, -1);
    hero.inventory->setShowWeaponSlotsPausedState(true);
    EXPECT_TRUE(bar->showQuickAccessSlotsPaused);
}

// The bar pops up on the main screen for its duration with the marker on the chosen slot, then
// goes back into the inventory when it is not shown always; during a turn-based combat action
// it stays inside the inventory.
TEST_F(QuickAccessSlots, theBarPopsUpForItsDurationAndStaysInDuringATurnBasedAction) {
    auto& controller = hero.object->addComponent<playerController>();
    hero.inventory->playerControllerManager = &controller;
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    bar->assignInventoryObjectToSlot(content::kCannedFood, 2);
    bar->showQuickAccessSlotsAlways = false;
    engine::Transform& row = bar->inventoryQuickAccessSlots->transform();
    auto home = [&] { return &row.parent()->sceneObject(); };
    bar->moveQuickAccessSlotsToInventory();

    bar->showQuickAccessSlotsParentWhenSlotSelected(3);
    EXPECT_EQ(bar->shownSlotIndex, 2);
    step(3);
    EXPECT_EQ(home(), bar->quickAccessSlotsParentOutOfInventory.get());
    EXPECT_TRUE(bar->quickAccessSlotSelectedIcon->activeSelf());
    EXPECT_TRUE(slot(2).currentlySelectedIcon->activeSelf());
    step(70);
    EXPECT_EQ(home(), bar->quickAccessSlotsParentOnInventory.get());
    EXPECT_FALSE(bar->quickAccessSlotSelectedIcon->activeSelf());
    EXPECT_EQ(bar->shownSlotIndex, -1);

    controller.setTurnBasedCombatActionActiveState(true);
    bar->showQuickAccessSlotsAlways = true;
    bar->moveQuickAccessSlotsOutOfInventory();
    bar->showQuickAccessSlotsParentWhenSlotSelected(3);
    step(3);
    EXPECT_EQ(home(), bar->quickAccessSlotsParentOnInventory.get());
    EXPECT_FALSE(bar->quickAccessSlotSelectedIcon->activeSelf());
    step(70);
    EXPECT_EQ(home(), bar->quickAccessSlotsParentOnInventory.get());
}

// With the menu open a number key puts the menu's current item on its slot by the drop rules:
// an occupied slot refuses it.
TEST_F(QuickAccessSlots, aNumberKeyInTheOpenMenuAssignsTheCurrentItemToAnEmptySlotOnly) {
    bar->assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled = true;
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    bar->assignInventoryObjectToSlot(content::kCannedFood, 1);
    hero.inventory->currentInventoryObject =
        *hero.inventory->getPlayerInventoryInfoByName(content::kHealthKit);
    hero.inventory->inventoryOpened = true;  // the inventory hands the keys on as in its menu
    tapKey(KeyCode::Alpha2);
    tapKey(KeyCode::Alpha4);
    EXPECT_EQ(slot(1).Name, content::kCannedFood);
    EXPECT_EQ(slot(3).Name, content::kHealthKit);
}

// Weapon slots written straight into the bar: 0 a sword, 1 a pistol paired with the rifle (a
// dual slot), 2 the rifle, 3 a shotgun, 4 an empty slot that still names a weapon.
class QuickAccessWeaponSlots : public QuickAccessSlots {
  protected:
    playerController* controller = nullptr;

    void SetUp() override {
        QuickAccessSlots::SetUp();
        controller = &hero.object->addComponent<playerController>();
        hero.inventory->playerControllerManager = controller;
        step(1);
        put(0, "Sword", true, false);
        put(1, "Pistol", false, true);
        put(2, "Rifle", false, false);
        put(3, "Shotgun", false, false);
        bar->quickAccessSlotInfoList[4].Name = "Carbine";
    }
    void put(int i, const std::string& name, bool melee, bool dual) {
        inventoryInfo weapon = item(name, 1);
        weapon.isWeapon = !melee;
        weapon.isMeleeWeapon = melee;
        auto& s = bar->quickAccessSlotInfoList[static_cast<size_t>(i)];
        s.Name = name;
        s.slotActive = true;
        s.secondarySlotActive = dual;
        s.inventoryInfoAssigned = weapon;
        hero.inventory->inventoryList[static_cast<size_t>(i)] = weapon;
    }
};

TEST_F(QuickAccessWeaponSlots, theSecondWeaponOfAPairIsTheFirstSingleFireWeaponNotAvoided) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Rifle"}, {"Rifle", "Shotgun"}, {"Shotgun", "Rifle"}, {"Sword", "Rifle"}};
    for (const auto& [avoid, expected] : cases)
        EXPECT_EQ(bar->getFirstSingleWeaponSlot(avoid), expected) << avoid;
    bar->quickAccessSlotInfoList[2].slotActive = false;
    bar->quickAccessSlotInfoList[3].slotActive = false;
    EXPECT_EQ(bar->getFirstSingleWeaponSlot(""), "");
}

// Selecting a weapon of the other kind switches the mode through the scene's callbacks once the
// weapon in the hands is away; a second change replaces a running one.
TEST_F(QuickAccessWeaponSlots, aSlotOfTheOtherWeaponKindChangesTheModeFirst) {
    std::vector<std::string> modes;
    bar->eventToSetFireWeaponsMode.addListener([&modes] { modes.push_back("fire"); });
    bar->eventToSetMeleeWeaponsMode.addListener([&modes] { modes.push_back("melee"); });

    // Not in the melee mode: the sword's slot starts the change to melee.
    bar->checkQuickAccessSlotToSelect(0);
    EXPECT_TRUE(bar->changeOfWeaponsInProccess);
    EXPECT_TRUE(modes.empty());
    step(20);
    EXPECT_EQ(modes, (std::vector<std::string>{"melee"}));
    EXPECT_FALSE(bar->changeOfWeaponsInProccess);
    EXPECT_EQ(bar->currentSlotIndex, 0);

    // In the melee mode: the rifle's slot changes back; the shotgun's, pressed meanwhile,
    // replaces that change.
    controller->setPlayerUsingMeleeWeaponsState(true);
    wait();
    bar->checkQuickAccessSlotToSelect(2);
    bar->changeFromMeleeToFireWeapons("Shotgun", 3);
    step(20);
    EXPECT_EQ(modes, (std::vector<std::string>{"melee", "fire"}));
    EXPECT_EQ(bar->currentSlotIndex, 3);

    // By name: a melee weapon on no slot starts nothing.
    bar->changeToMeleeWeapons("Axe");
    EXPECT_FALSE(bar->changeOfWeaponsInProccess);
    bar->changeToMeleeWeapons("Sword");
    step(20);
    EXPECT_EQ(modes.back(), "melee");
}

TEST_F(QuickAccessWeaponSlots, theFirstSlotOfAWeaponKindAndTheCurrentSlotAreSelected) {
    bar->selectFirstFireWeaponAvailable();
    EXPECT_EQ(bar->currentSlotIndex, 1);
    wait();
    bar->selectFirstMeleeWeaponAvailable();  // starts the change to melee
    step(20);
    EXPECT_EQ(bar->currentSlotIndex, 0);
    bar->currentSlotIndex = 4;  // an empty slot
    EXPECT_FALSE(bar->selectCurrentSlotWeaponIfAvailable());
    bar->currentSlotIndex = 2;
    wait();
    EXPECT_TRUE(bar->selectCurrentSlotWeaponIfAvailable());
}

// The sword (slot 0) and an axe (slot 4) carried by a melee weapons manager, in the melee mode.
class QuickAccessMeleeSlots : public QuickAccessWeaponSlots {
  protected:
    grabbedObjectMeleeAttackSystem* runner = nullptr;
    meleeWeaponsGrabbedManager* melee = nullptr;

    void SetUp() override {
        QuickAccessWeaponSlots::SetUp();
        auto& grab = hero.object->addComponent<grabObjects>();
        runner = &hero.object->addComponent<grabbedObjectMeleeAttackSystem>();
        grab.mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainGrabObjects = &grab;
        melee = &hero.object->addComponent<meleeWeaponsGrabbedManager>();
        runner->mainMeleeWeaponsGrabbedManager = melee;
        bar->mainMeleeWeaponsGrabbedManager = melee;
        melee->meleeWeaponPrefabInfoList = {{"Sword", &weaponTemplate("Sword"), 0},
                                            {"Axe", &weaponTemplate("Axe"), 1}};
        step(1);
        ASSERT_TRUE(melee->addWeaponToListByName("Sword"));
        ASSERT_TRUE(melee->addWeaponToListByName("Axe"));
        put(4, "Axe", true, false);
        controller->setPlayerUsingMeleeWeaponsState(true);
    }
    // A grabbable melee weapon's template.
    engine::SceneObject& weaponTemplate(const std::string& name) {
        engine::SceneObject& weapon = object(name + " Template");
        weapon.addComponent<engine::Rigidbody>().setIsKinematic(true);
        weapon.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 1.0f));
        auto& attack = weapon.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        attack.weaponName = name;
        auto& physical = weapon.addComponent<grabPhysicalObjectSystem>();
        physical.mainGrabPhysicalObjectMeleeAttackSystem = &attack;
        physical.isMeleeWeapon = true;
        physical.IKSystemEnabled = false;
        auto& wear = weapon.addComponent<durabilityInfoOnMeleeWeapons>();
        wear.setObjectName(name);
        wear.setMaxDurabilityAmount(100);
        wear.initializeDurabilityValue(100);
        attack.mainDurabilityInfo = &wear;
        attack.useObjectDurabilityOnAttack = true;
        weapon.setActive(false);
        return weapon;
    }
    std::string inHand() const {
        return runner->carryingObject ? runner->getCurrentMeleeWeaponName() : "";
    }
    durabilityInfo& wearOf(int entry) {
        return *melee->meleeWeaponGrabbedInfoList[static_cast<size_t>(entry)]
                    .weaponStored->getComponent<durabilityInfo>();
    }
};

// A melee slot's key selects its weapon by name; the key of the weapon in hand sheathes it,
// except for a weapon drawn in the first 0.7 s of play, which the key re-selects.
TEST_F(QuickAccessMeleeSlots, aMeleeKeySelectsByNameAndSheathesOnlyAfterTheFirstSeconds) {
    EXPECT_FALSE(melee->checkWeaponToSelectOnQuickAccessSlots("Mace"));

    tapKey(KeyCode::Alpha1);
    ASSERT_EQ(inHand(), "Sword");
    const float drawn = melee->getLastTimeDrawMeleeWeapon();
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, 0.7f);
    wait();
    tapKey(KeyCode::Alpha1);  // drawn too early to sheathe: still in hand
    EXPECT_EQ(inHand(), "Sword");
    EXPECT_FLOAT_EQ(melee->getLastTimeDrawMeleeWeapon(), drawn);

    wait();
    tapKey(KeyCode::Alpha5);  // the axe replaces the sword
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_EQ(melee->getCurrentWeaponName(), "Axe");
    EXPECT_EQ(melee->currentWeaponIndex, 1);
    EXPECT_GT(melee->getLastTimeDrawMeleeWeapon(), 0.7f);
    EXPECT_EQ(bar->currentSlotIndex, 4);
    wait();
    tapKey(KeyCode::Alpha5);  // drawn late: the key sheathes it
    EXPECT_EQ(inHand(), "");
    EXPECT_FLOAT_EQ(melee->getLastTimeDrawMeleeWeapon(), -1);
    wait();
    tapKey(KeyCode::Alpha1);  // nothing in hand: the key draws
    EXPECT_EQ(inHand(), "Sword");
}

// In the melee mode, a number key with or without a melee weapon in the hands: a fire weapon's
// key switches to the fire mode only once the hands are free, and puts the weapon in hand away
// first; a melee weapon's key stays in the melee mode and draws its weapon.
TEST_F(QuickAccessMeleeSlots, aKeyInTheMeleeModeWithOrWithoutAWeaponInHand) {
    std::vector<std::string> modes;
    bar->eventToSetFireWeaponsMode.addListener([&] { modes.push_back("fire in " + inHand()); });
    bar->eventToSetMeleeWeaponsMode.addListener([&] { modes.push_back("melee"); });
    struct Case {
        bool swordInHand;
        KeyCode key;
        std::vector<std::string> modes;
        std::string inHandAfter;
        int slotAfter;
    };
    const Case cases[] = {
        {true, KeyCode::Alpha3, {"fire in "}, "", 2},
        {false, KeyCode::Alpha3, {"fire in "}, "", 2},
        {true, KeyCode::Alpha5, {}, "Axe", 4},
        {false, KeyCode::Alpha5, {}, "Axe", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.swordInHand ? "sword in hand, key " : "hands free, key ") +
                     (c.key == KeyCode::Alpha3 ? "of the rifle" : "of the axe"));
        controller->setPlayerUsingMeleeWeaponsState(true);
        if (c.swordInHand && inHand().empty()) tapKey(KeyCode::Alpha1);
        if (!c.swordInHand && !inHand().empty()) melee->checkToKeepWeapon();
        ASSERT_EQ(melee->characterIsCarryingWeapon(), c.swordInHand);
        wait();
        modes.clear();
        tapKey(c.key);
        step(20);
        EXPECT_FALSE(bar->changeOfWeaponsInProccess);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(inHand(), c.inHandAfter);
        EXPECT_EQ(bar->currentSlotIndex, c.slotAfter);
        if (!inHand().empty()) melee->checkToKeepWeapon();
        wait();
    }
}

// The melee weapons write their durability into the inventory's slots, in hand or put away:
// before a save, on a repair of the slot and when the weapon in hand breaks.
TEST_F(QuickAccessMeleeSlots, meleeWeaponsWriteTheirDurabilityBackInHandOrPutAway) {
    runner->checkDurabilityOnAttackEnabled = true;
    inventoryInfo& sword = hero.inventory->inventoryList[0];
    sword.useDurability = true;
    sword.durabilityAmount = sword.maxDurabilityAmount = 100;
    tapKey(KeyCode::Alpha1);
    ASSERT_EQ(inHand(), "Sword");
    wearOf(0).addOrRemoveDurabilityAmountToObjectByName(-30, false);  // the owner's wear
    EXPECT_FLOAT_EQ(sword.durabilityAmount, 100);  // between 0 and full: not written yet
    melee->checkToKeepWeapon();
    ASSERT_EQ(inHand(), "");
    hero.inventory->updateDurabilityAmountStateOnAllInventoryObjects();
    EXPECT_FLOAT_EQ(sword.durabilityAmount, 70);

    EXPECT_TRUE(hero.inventory->repairDurabilityObjectByIndex(0));
    EXPECT_FLOAT_EQ(wearOf(0).getDurabilityAmount(), 100);
    EXPECT_FLOAT_EQ(sword.durabilityAmount, 100);

    // Breaking reaches the weapon in hand only: the axe, put away, keeps its durability.
    wait();
    tapKey(KeyCode::Alpha1);
    ASSERT_EQ(inHand(), "Sword");
    hero.inventory->breakFullDurabilityOnCurrentWeapon();
    EXPECT_FLOAT_EQ(sword.durabilityAmount, 0);
    EXPECT_TRUE(wearOf(0).objectIsBroken);
    EXPECT_FLOAT_EQ(wearOf(1).getDurabilityAmount(), 100);
}

// An item whose template asks for it lands on the bar when picked: the second-to-last slot, the
// last one when that is taken (its previous item loses its slot); an item on the bar stays put.
TEST_F(QuickAccessSlots, aPickedItemThatAsksForItTakesTheSecondToLastSlotElseTheLast) {
    auto pick = [&](const char* name) {
        hero.inventory->tryToPickUpObjectByName(name, 1);
        auto& holder = object(std::string(name) + " Pickup").addComponent<inventoryObject>();
        holder.inventoryObjectInfo.Name = name;
        holder.placeOnQuickSlotWhenPicked = true;
        holder.eventOnPickObjectNewBehaviour(hero.object);
    };
    auto held = [&](int i) { return slot(i).slotActive ? slot(i).Name : std::string("-"); };
    const int last = static_cast<int>(bar->quickAccessSlotInfoList.size()) - 1;
    pick(content::kCannedFood);
    EXPECT_EQ(held(last - 1), content::kCannedFood);
    EXPECT_EQ(held(last), "-");
    pick(content::kBattery);
    EXPECT_EQ(held(last), content::kBattery);
    pick(content::kFuelCan);
    EXPECT_EQ(held(last - 1), content::kCannedFood);
    EXPECT_EQ(held(last), content::kFuelCan);
    EXPECT_EQ(hero.inventory->getPlayerInventoryInfoByName(content::kBattery)->quickAccessSlotIndex,
              -1);
    pick(content::kCannedFood);
    EXPECT_EQ(held(last - 1), content::kCannedFood);
    EXPECT_EQ(held(last), content::kFuelCan);
}

}  // namespace
