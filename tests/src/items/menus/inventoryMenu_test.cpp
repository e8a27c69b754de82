// The inventory menu on its canvas: one widget per slot named in list order with name, amount
// and marks, opening refused while using a device, selecting a slot and the option buttons'
// states, using and dropping from the menu, and the quick-access bar moving into the menu.
#include <string>
#include <vector>

#include "content/ui/inventoryMenuCanvas.h"
#include "content/ui/quickAccessBarCanvas.h"
#include "engine/core/objectQueries.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

class InventoryMenu : public ItemsScene {
  protected:
    itemsCharacter hero;
    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
        step(1);
    }
    inventoryMenuIconElement& widget(int i) {
        return *hero.inventory->menuIconElementList[static_cast<size_t>(i)];
    }
    void press(int i) { widget(i).button->onClick.invoke(); }
};

TEST_F(InventoryMenu, widgetsMirrorTheSlotsInListOrder) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    hero.inventory->showObjectAmountIfEqualOne = false;
    hero.inventory->openOrCloseInventory(true);
    ASSERT_TRUE(hero.inventory->isInventoryMenuOpened());
    EXPECT_TRUE(hero.inventory->inventoryPanel->activeSelf());
    ASSERT_EQ(hero.inventory->menuIconElementList.size(), hero.inventory->inventoryList.size());

    struct Row {
        std::string object, name, amount;
        bool filled;
    } rows[] = {{"Inventory Object-1", content::kHealthKit, "3", true},
                {"Inventory Object-2", content::kDoorKey, "", true},  // 1 unit, shown as no number
                {"Inventory Object-3", "", "", false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(widget(i).sceneObject().name(), rows[i].object);
        EXPECT_EQ(widget(i).iconName->text, rows[i].name) << i;
        EXPECT_EQ(widget(i).amount->text, rows[i].amount) << i;
        EXPECT_EQ(widget(i).activeSlotContent->activeSelf(), rows[i].filled) << i;
        EXPECT_EQ(widget(i).emptySlotContent->activeSelf(), !rows[i].filled) << i;
    }
    // Opening selects the first slot.
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().Name, content::kHealthKit);
    EXPECT_TRUE(widget(0).pressedIcon->activeSelf());
    EXPECT_EQ(hero.inventory->currentObjectName->text, content::kHealthKit);

    hero.inventory->openOrCloseInventory(false);
    EXPECT_FALSE(hero.inventory->inventoryPanel->activeSelf());
    EXPECT_EQ(hero.inventory->currentObjectName->text, "");
}

TEST_F(InventoryMenu, openingIsRefusedWhileUsingADeviceButTouchIgnoresTheMenuSwitch) {
    auto& controller = hero.object->addComponent<playerController>();
    hero.inventory->playerControllerManager = &controller;
    controller.usingDevice = true;
    hero.inventory->inputOpenOrCloseInventory();
    EXPECT_FALSE(hero.inventory->isInventoryMenuOpened());
    controller.usingDevice = false;
    hero.inventory->openInventoryMenuEnabled = false;
    hero.inventory->inputOpenOrCloseInventory();
    EXPECT_FALSE(hero.inventory->isInventoryMenuOpened());
    hero.inventory->openOrCLoseInventoryFromTouch();
    EXPECT_TRUE(hero.inventory->isInventoryMenuOpened());
}

TEST_F(InventoryMenu, theButtonsFollowWhatTheSelectedItemAllows) {
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    hero.inventory->tryToPickUpObjectByName(content::kPistolAmmo, 1);
    hero.inventory->openOrCloseInventory(true);
    const Color usable = hero.inventory->buttonUsable, notUsable = hero.inventory->buttonNotUsable;
    // The key is used at its door and never dropped.
    press(0);
    EXPECT_EQ(hero.inventory->useButtonImage->color, usable);
    EXPECT_EQ(hero.inventory->dropButtonImage->color, notUsable);
    // Ammunition is not used from the menu.
    press(1);
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().Name, content::kPistolAmmo);
    EXPECT_EQ(hero.inventory->useButtonImage->color, notUsable);
    EXPECT_FALSE(widget(0).pressedIcon->activeSelf());
    EXPECT_TRUE(widget(1).pressedIcon->activeSelf());
    // An empty slot clears the selection.
    press(2);
    EXPECT_FALSE(hero.inventory->isCurrentObjectNotNull());
    EXPECT_EQ(hero.inventory->currentObjectName->text, "");
}

TEST_F(InventoryMenu, usingFromTheMenuChargesTheSlotAndTheWidgetFollows) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 30);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->inputUseCurrentObjectFromMenu();
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 55);
    EXPECT_EQ(widget(0).amount->text, "1");
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().Name, content::kHealthKit);
    hero.inventory->inputUseCurrentObjectFromMenu();
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 80);
    EXPECT_FALSE(widget(0).activeSlotContent->activeSelf());
    EXPECT_FALSE(hero.inventory->isCurrentObjectNotNull());
    // Nothing selected: Use does nothing.
    hero.inventory->inputUseCurrentObjectFromMenu();
    EXPECT_FLOAT_EQ(hero.life->healthAmount, 80);
}

// Combining in the open menu: the widgets show the slots as they are afterwards, the result where
// the flashlight was and the battery's slot empty.
TEST_F(InventoryMenu, afterCombiningTheWidgetsShowTheSlotsAsTheyAreNow) {
    hero.inventory->tryToPickUpObjectByName(content::kRope, 2);
    hero.inventory->tryToPickUpObjectByName(content::kFlashlight, 1);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    hero.inventory->openOrCloseInventory(true);
    press(1);
    hero.inventory->setCombiningObjectsState(true);
    press(2);
    step(1);
    ASSERT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kLitFlashlight), 1);
    const std::vector<inventoryInfo>& slots = hero.inventory->inventoryList;
    for (int i = 0; i < 4; ++i) {
        const bool filled = slots[static_cast<size_t>(i)].amount > 0;
        EXPECT_EQ(widget(i).activeSlotContent->activeSelf(), filled) << i;
        if (filled) {
            EXPECT_EQ(widget(i).iconName->text, slots[static_cast<size_t>(i)].Name) << i;
        }
    }
    EXPECT_EQ(widget(1).iconName->text, content::kLitFlashlight);
    EXPECT_FALSE(widget(2).activeSlotContent->activeSelf());
}

// The emptied slots of a combine keep no trace of their items: no name, no pressed mark; only
// the result's slot is marked as selected.
TEST_F(InventoryMenu, afterCombiningOnlyTheResultsSlotIsMarkedAndTheEmptiedSlotsAreBlank) {
    hero.inventory->tryToPickUpObjectByName(content::kFlashlight, 1);
    hero.inventory->tryToPickUpObjectByName(content::kBattery, 1);
    hero.inventory->tryToPickUpObjectByName(content::kRope, 3);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->setCombiningObjectsState(true);
    press(1);
    step(1);
    const std::vector<inventoryInfo>& slots = hero.inventory->inventoryList;
    ASSERT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kLitFlashlight), 1);
    const int result = hero.inventory->getInventoryObjectIndexByName(content::kLitFlashlight);
    ASSERT_GE(result, 0);
    EXPECT_EQ(hero.inventory->getCurrentInventoryObjectInfo().Name, content::kLitFlashlight);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        SCOPED_TRACE(i);
        const bool filled = slots[static_cast<size_t>(i)].amount > 0;
        EXPECT_EQ(widget(i).pressedIcon->activeSelf(), i == result);
        EXPECT_FALSE(widget(i).combineIcon && widget(i).combineIcon->activeSelf());
        if (!filled) {
            EXPECT_EQ(widget(i).iconName->text, "");
            EXPECT_EQ(widget(i).icon->texture.get(), nullptr);
        }
    }
}

TEST_F(InventoryMenu, droppingSpawnsOnePickupPerUnitAheadAndDiscardingSpawnsNothing) {
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 5);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->numberOfObjectsToUse = 3;
    hero.inventory->dropCurrentObject(true);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 2);
    SceneObject* last = hero.inventory->getLastObjectDropped();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), std::string(content::kCannedFood) + " (inventory)");
    int spawned = 0;
    for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
        if (pickup->sceneObject().name() == last->name()) ++spawned;
    EXPECT_EQ(spawned, 3);
    const Vector3 ahead = hero.object->transform().position() + Vector3(0, 1, 1);
    EXPECT_LE((last->transform().position() - ahead).magnitude(), 1.0f + 1e-4f);
    EXPECT_EQ(widget(0).amount->text, "2");

    hero.inventory->discardCurrentObject();
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);
    EXPECT_EQ(hero.inventory->getLastObjectDropped(), last);
}

// The menu's Drop button: without the amount chooser (or with it offered but not built) a
// press drops one unit at once; with it, the first press opens it at the button and the next
// drops the chosen number.
TEST_F(InventoryMenu, theDropButtonDropsAtOnceOrOpensTheChooserAtItself) {
    inventoryManager& inventory = *hero.inventory;
    inventory.tryToPickUpObjectByName(content::kCannedFood, 8);
    inventory.openOrCloseInventory(true);
    press(0);
    engine::Button* drop = nullptr;
    for (engine::Button* button : engine::findObjectsOfType<engine::Button>())
        if (button->sceneObject().name() == "Drop Button") drop = button;
    ASSERT_NE(drop, nullptr);
    auto* dropRect = drop->sceneObject().getComponent<engine::RectTransform>();
    EXPECT_EQ(inventory.numberOfObjectsToDropMenuPosition.get(), dropRect);

    drop->onClick.invoke();
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 7);
    inventory.activeNumberOfObjectsToUseMenu = true;
    drop->onClick.invoke();
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 6);

    SceneObject& chooser = object("Chooser");
    inventory.numberOfObjectsToUseMenu = &chooser;
    inventory.numberOfObjectsToUseMenuRectTransform =
        &chooser.addComponent<engine::RectTransform>();
    chooser.setActive(false);
    drop->onClick.invoke();
    EXPECT_TRUE(chooser.activeSelf());
    EXPECT_EQ(inventory.numberOfObjectsToUseMenuRectTransform->anchoredPosition,
              dropRect->anchoredPosition);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 6);
    inventory.addObjectToUse();
    drop->onClick.invoke();
    EXPECT_FALSE(chooser.activeSelf());
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 4);
}

// Slot-count changes while the menu's widgets exist: new slots get widgets at the end, removed
// empty slots take theirs along, and filled slots stay even past the lowered count.
TEST_F(InventoryMenu, slotCountChangesKeepOneWidgetPerSlot) {
    inventoryManager& inventory = *hero.inventory;
    for (const char* name : {content::kCannedFood, content::kBattery, content::kDoorKey,
                             content::kHealthKit, content::kPistolAmmo})
        inventory.tryToPickUpObjectByName(name, 1);
    inventory.openOrCloseInventory(true);
    ASSERT_EQ(inventory.menuIconElementList.size(), 6u);

    inventory.addInventoryExtraSpace(2);
    EXPECT_EQ(inventory.getInventorySlotAmount(), 8);
    ASSERT_EQ(inventory.inventoryList.size(), 8u);
    ASSERT_EQ(inventory.menuIconElementList.size(), 8u);
    EXPECT_EQ(widget(7).sceneObject().name(), "Inventory Object-8");
    EXPECT_EQ(inventory.inventoryList[7].button.get(), widget(7).button.get());

    // Three empty slots at the end, five asked: the count drops by five, the three go.
    const size_t widgetsBefore = engine::findObjectsOfType<inventoryMenuIconElement>().size();
    inventory.removeInventoryExtraSpace(5);
    EXPECT_EQ(inventory.getInventorySlotAmount(), 3);
    ASSERT_EQ(inventory.inventoryList.size(), 5u);
    ASSERT_EQ(inventory.menuIconElementList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(widget(i).iconName->text, inventory.inventoryList[static_cast<size_t>(i)].Name);
        EXPECT_EQ(inventory.inventoryList[static_cast<size_t>(i)].button.get(),
                  widget(i).button.get());
    }
    step(1);
    EXPECT_EQ(engine::findObjectsOfType<inventoryMenuIconElement>().size(), widgetsBefore - 3);
}

// An item without a world template of its own leaves as the inventory's empty template.
TEST_F(InventoryMenu, anItemWithoutATemplateDropsTheInventorysEmptyTemplate) {
    auto& fallback = engine::SceneObject::createTemplate("Empty Item");
    fallback.addComponent<inventoryObject>();
    hero.inventory->emptyInventoryPrefab = &fallback;
    inventoryInfo note = item("Torn Note", 0, 10, 0.1f);
    hero.inventory->inventoryList[0] = note;
    hero.inventory->inventoryList[0].amount = 1;
    hero.inventory->setCurrentInventoryObject(hero.inventory->inventoryList[0]);
    hero.inventory->dropCurrentObject(true);
    SceneObject* last = hero.inventory->getLastObjectDropped();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "Torn Note (inventory)");
    EXPECT_EQ(last->getComponent<inventoryObject>()->inventoryObjectInfo.Name, "Torn Note");
}

// With the refill on, a partial drop from a full slot takes what it lost from the next slot of
// the item.
TEST_F(InventoryMenu, aPartialDropRefillsTheSlotFromTheNextSlotOfTheItem) {
    hero.inventory->combineElementsAtDrop = true;
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 16);
    ASSERT_EQ(hero.inventory->inventoryList[0].amount, 10);
    ASSERT_EQ(hero.inventory->inventoryList[1].amount, 6);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->numberOfObjectsToUse = 4;
    hero.inventory->dropCurrentObject(true);
    EXPECT_EQ(hero.inventory->inventoryList[0].amount, 10);
    EXPECT_EQ(hero.inventory->inventoryList[1].amount, 2);
    EXPECT_EQ(hero.inventory->numberOfObjectsToUse, 1);
    // Dropping 3 more empties the second slot into the first.
    press(0);
    hero.inventory->numberOfObjectsToUse = 3;
    hero.inventory->dropCurrentObject(true);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 9);
    EXPECT_EQ(hero.inventory->inventoryList[0].amount, 9);
    EXPECT_EQ(hero.inventory->inventoryList[1].amount, 0);
    EXPECT_EQ(widget(1).iconName->text, "");
}

// A dropped object's prompt names the item it holds.
TEST_F(InventoryMenu, aDroppedObjectsPromptTakesTheItemsName) {
    SceneObject* pickupTemplate = catalog->getInventoryPrefabByName(content::kCannedFood);
    ASSERT_NE(pickupTemplate, nullptr);
    pickupTemplate->addComponent<deviceStringAction>().deviceName = "Pickup";
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 2);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->dropCurrentObject(true);
    SceneObject* last = hero.inventory->getLastObjectDropped();
    ASSERT_NE(last, nullptr);
    auto* label = last->getComponentInChildren<deviceStringAction>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getDeviceName(), content::kCannedFood);
}

TEST_F(InventoryMenu, droppingEverythingSpawnsEachSlotWholeWithItsDurability) {
    hero.inventory->setTotalAmountWhenDropObject = true;
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 4);
    hero.inventory->tryToPickUpObjectByName(content::kPistol, 1);
    inventoryInfo& pistol = hero.inventory->inventoryList[1];
    pistol.useDurability = true;
    pistol.durabilityAmount = 35;
    pistol.maxDurabilityAmount = 50;
    hero.inventory->dropAllInventory();
    EXPECT_TRUE(hero.inventory->isInventoryEmpty());
    std::vector<pickUpObject*> pickups = engine::findObjectsOfType<pickUpObject>();
    ASSERT_EQ(pickups.size(), 2u);
    // The last slot went first.
    EXPECT_EQ(hero.inventory->getLastObjectDropped()->name(),
              std::string(content::kCannedFood) + " (inventory)");
    for (pickUpObject* pickup : pickups) {
        if (pickup->sceneObject().name() == std::string(content::kCannedFood) + " (inventory)")
            EXPECT_EQ(pickup->amount, 4);
        else
            EXPECT_FLOAT_EQ(pickup->durabilityAmount, 35);
    }
}

// A slot whose owner has not written its durability back yet (a negative value) drops an object
// with the value the owner holds now.
TEST_F(InventoryMenu, aDroppedSlotWithoutAWrittenDurabilityTakesItsOwnersValue) {
    auto& wardrobe = hero.object->addComponent<inventoryCharacterCustomizationSystem>();
    wardrobe.currentPiecesInfoList = {{content::kCannedFood, "Head", 42}};
    hero.inventory->mainInventoryCharacterCustomizationSystem = &wardrobe;
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    inventoryInfo& worn = hero.inventory->inventoryList[0];
    worn.isArmorClothAccessory = true;
    worn.useDurability = true;
    worn.durabilityAmount = -1;
    worn.maxDurabilityAmount = 50;
    hero.inventory->dropAllInventory();
    auto* pickup = hero.inventory->getLastObjectDropped()->getComponentInChildren<pickUpObject>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_FLOAT_EQ(pickup->durabilityAmount, 42);
}

// A stack dropped at the player's feet stays on the ground while he stands on it; once he has
// walked off, stepping back onto it takes it again.
TEST_F(InventoryMenu, aDroppedStackIsNotTakenBackUntilThePlayerHasLeftIt) {
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 3);
    hero.inventory->openOrCloseInventory(true);
    press(0);
    hero.inventory->dropAllUnitsObjectAtOnce();
    hero.inventory->openOrCloseInventory(false);
    ASSERT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);
    // Taken pickups are destroyed: the references empty themselves.
    std::vector<engine::Ref<pickUpObject>> lying;
    for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
        if (pickup->sceneObject().name() == std::string(content::kCannedFood) + " (inventory)")
            lying.push_back(pickup);
    ASSERT_EQ(lying.size(), 3u);
    // Every unit lands right on the player.
    auto holdOn = [&](Vector3 at) {
        for (int i = 0; i < 30; ++i) {
            for (const engine::Ref<pickUpObject>& ref : lying)
                if (pickUpObject* pickup = ref.get();
                    pickup && pickup->sceneObject().activeInHierarchy()) {
                    pickup->transform().setPosition(at);
                    if (pickup->mainRigidbody) pickup->mainRigidbody->setVelocity(Vector3());
                }
            step(1);
        }
    };
    const Vector3 feet = hero.object->transform().position() + Vector3(0, 0.5f, 0);
    holdOn(feet);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);
    for (const engine::Ref<pickUpObject>& ref : lying) {
        ASSERT_NE(ref.get(), nullptr);
        EXPECT_TRUE(ref->sceneObject().activeInHierarchy());
    }

    // He walks off and comes back: the stack is his again.
    hero.object->transform().setPosition(Vector3(8, 0, 0));
    holdOn(feet);
    hero.object->transform().setPosition(Vector3(0, 0, 0));
    step(120);
    EXPECT_GT(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 0);
}

// Opening the menu scrolls the slot grid and the item's text back to their tops, once the
// layout has settled (two frames after the opening).
TEST_F(InventoryMenu, openingTheMenuScrollsBothBarsBackToTheTop) {
    auto bar = [&](const char* name) -> engine::Scrollbar& {
        SceneObject& o = object(name);
        o.addComponent<engine::RectTransform>().sizeDelta = engine::Vector2(20, 200);
        return o.addComponent<engine::Scrollbar>();
    };
    engine::Scrollbar& slots = bar("Slots Bar");
    engine::Scrollbar& text = bar("Text Bar");
    hero.inventory->inventorySlotsScrollbar = &slots;
    hero.inventory->inventoryObjectInforScrollbar = &text;
    step(1);
    slots.setValue(0);
    text.setValue(0.25f);
    hero.inventory->openOrCloseInventory(true);
    EXPECT_FLOAT_EQ(slots.value(), 0) << "not before the layout has settled";
    step(3);
    EXPECT_FLOAT_EQ(slots.value(), 1);
    EXPECT_FLOAT_EQ(text.value(), 1);
    // Scrolled down and closed: the next opening is at the top again.
    slots.setValue(0);
    hero.inventory->openOrCloseInventory(false);
    step(3);
    EXPECT_FLOAT_EQ(slots.value(), 0) << "closing leaves the bar alone";
    hero.inventory->openOrCloseInventory(true);
    step(3);
    EXPECT_FLOAT_EQ(slots.value(), 1);
}

TEST_F(InventoryMenu, theQuickAccessBarMovesIntoTheMenuAndBack) {
    auto& bar = hero.object->addComponent<inventoryQuickAccessSlotsSystem>();
    content::buildQuickAccessBarCanvas(bar);
    hero.inventory->mainInventoryQuickAccessSlotsSystem = &bar;
    content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
    bar.mainInventoryManager = hero.inventory;
    bar.initializeQuickAccessSlots();
    SceneObject* row = bar.inventoryQuickAccessSlots.get();
    hero.inventory->openOrCloseInventory(true);
    EXPECT_EQ(row->transform().parent(), &bar.quickAccessSlotsParentOnInventory->transform());
    EXPECT_TRUE(row->activeInHierarchy());
    hero.inventory->openOrCloseInventory(false);
    EXPECT_EQ(row->transform().parent(), &bar.quickAccessSlotsParentOutOfInventory->transform());
    EXPECT_TRUE(row->activeInHierarchy());
}

// A second message replaces the first at once; only the new one's timer runs, in real time.
TEST_F(InventoryMenu, aSecondMessageHidesTheFirstPanelAndRunsItsOwnTimer) {
    SceneObject& first = object("First Panel");
    first.addComponent<engine::Text>();
    SceneObject& second = object("Second Panel");
    auto& secondText = second.addComponent<engine::Text>();
    first.setActive(false);
    second.setActive(false);
    hero.inventory->showObjectMessage("Door locked", 1, &first);
    EXPECT_TRUE(first.activeSelf());
    step(30);
    hero.inventory->showObjectMessage("Key found", 1, &second);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_EQ(secondText.text, "Key found");
    EXPECT_EQ(hero.inventory->previousMessagePanel.get(), &second);
    step(45);  // past the first message's second: the second panel still shows
    EXPECT_TRUE(second.activeSelf());
    step(20);
    EXPECT_FALSE(second.activeSelf());
    // An empty message shows nothing.
    hero.inventory->showObjectMessage("", 1, &first);
    EXPECT_FALSE(first.activeSelf());
}

// The menu's weight texts are widgets the weight manager writes: the total against the limit,
// and the selected item's weight, refreshed by the selection and by what changes the stack.
class InventoryWeightPanels : public ItemsScene {
  protected:
    itemsCharacter hero;
    inventoryWeightManager* weight = nullptr;
    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        weight = &hero.object->addComponent<inventoryWeightManager>();
        weight->useInventoryWeightLimit = true;
        weight->inventoryWeightLimit = 30;
        weight->mainInventoryManager = hero.inventory;
        hero.inventory->mainInventoryWeightManager = weight;
        content::buildInventoryMenuCanvas(*hero.inventory, weight);
        step(1);
    }
    static std::string shown(const engine::Ref<engine::Text>& text) {
        return text->sceneObject().activeInHierarchy() ? text->text : std::string("(hidden)");
    }
};

TEST_F(InventoryWeightPanels, theTotalAndTheSelectedItemsWeightFollowTheInventory) {
    ASSERT_NE(weight->totalInventoryWeightText.get(), nullptr);
    ASSERT_NE(weight->currentObjectWeightText.get(), nullptr);
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 2);
    const engine::Ref<engine::Text> total = weight->totalInventoryWeightText;
    const engine::Ref<engine::Text> selected = weight->currentObjectWeightText;
    hero.inventory->selectFirstInventoryObjectWhenOpeningMenu = false;
    hero.inventory->openOrCloseInventory(true);
    step(2);
    EXPECT_EQ(shown(total), "2.3 / 30 Kg");
    EXPECT_EQ(shown(selected), "(hidden)");

    hero.inventory->menuIconElementList[1]->button->onClick.invoke();
    EXPECT_EQ(shown(selected), "0.8 Kg (0.40 x 2)");
    hero.inventory->menuIconElementList[0]->button->onClick.invoke();
    EXPECT_EQ(shown(selected), "1.5 Kg (0.50 x 3)");
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 50);
    hero.inventory->inputUseCurrentObjectFromMenu();
    step(2);
    EXPECT_EQ(shown(selected), "1.0 Kg (0.50 x 2)");
    EXPECT_EQ(shown(total), "1.8 / 30 Kg");

    hero.inventory->menuIconElementList[5]->button->onClick.invoke();  // an empty slot
    EXPECT_EQ(shown(selected), "(hidden)");
}

}  // namespace
