// The inventory's object view and examine panel: the selected item stands before the inventory
// camera, zooming stops at the item's range, examining flies the item in and widens the view,
// and a pickup examined before storing is taken only by the Take button. Also the menu's small
// widgets: the slot options panel, the named layouts and the durability bar of a slot.
#include <cmath>
#include <string>

#include "content/ui/inventoryMenuCanvas.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/menus/inventoryMenuPanelsSystem.h"
#include "src/items/menus/inventorySlotOptionsButtons.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Drives the inventory's object view through the same calls the menu and the pickups make, and
// checks the camera, the panel and the stored amounts after a number of frames. The Examining
// fixture wires a camera and an examine panel to a hero who holds two health kits; its tests open
// the menu, examine or zoom, and step until the motion has ended. The MenuWidgets tests use none
// of that setup and build the parts they need themselves. Several checks depend on frame counts,
// so changed speeds or ranges call for new step numbers.
class Examining : public ItemsScene {
  protected:
    itemsCharacter hero;
    engine::Camera* camera = nullptr;
    inventoryObject* kitItem = nullptr;

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
        inventoryManager& inv = *hero.inventory;
        camera = &object("Inventory Camera").addComponent<engine::Camera>();
        // Same value as originalFov below, which is what the view must return to when the menu
        // closes.
        camera->fieldOfView = 60;
        inv.inventoryCamera = camera;
        inv.originalFov = 60;
        inv.zoomSpeed = 30;
        inv.lookObjectsPosition = &object("Look Objects").transform();
        inv.examineObjectPanel = &object("Examine Panel");
        inv.examineObjectPanel->setActive(false);
        inv.examineObjectName = &object("Examine Name").addComponent<engine::Text>();
        inv.examineObjectDescription = &object("Examine Info").addComponent<engine::Text>();
        inv.takeObjectInExaminePanelButton = &object("Take Button");
        // This component sits on the catalog's own display object, so the offset and zoom settings
        // that tests change on it apply to the item shown in the menu.
        kitItem = inv.getInventoryObjectComponentByInventoryGameObject(
            catalog->getInventoryInfoFromName(content::kHealthKit)->inventoryGameObject.get());
        step(1);
        inv.tryToPickUpObjectByName(content::kHealthKit, 2);
    }
    // Null while no item is on view, as after closing the menu.
    engine::SceneObject* view() { return hero.inventory->objectInCamera.get(); }
};

TEST_F(Examining, theSelectedItemIsShownAndExaminingFliesItInAndWidensTheView) {
    ASSERT_NE(kitItem, nullptr);
    // The look position is left where it was created, so the height of 0.5 checked below comes
    // from this offset alone.
    kitItem->meshPositionOffset = engine::Vector3(0, 0.5f, 0);
    kitItem->useZoomRange = true;
    kitItem->initialZoom = 40;
    hero.inventory->openOrCloseInventory(true);
    ASSERT_NE(view(), nullptr) << "opening selects the first slot";
    EXPECT_FLOAT_EQ(view()->transform().position().y, 0.5f);

    hero.inventory->examineCurrentObject(true);
    EXPECT_TRUE(hero.inventory->examineObjectPanel->activeSelf());
    EXPECT_EQ(hero.inventory->examineObjectName->text, content::kHealthKit);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "40 from the item plus 20 for examining";
    // 10 units away at 10 per second: in its place after about a second.
    step(2);
    // Two frames at 60 a second cover about 0.33 of the 10 units, so the item must still be more
    // than 9 away. This shows that it flies in instead of jumping.
    EXPECT_GT(view()->transform().localPosition().magnitude(), 9.0f);
    // With the two frames before, 72 frames at 10 units a second are enough for 12 units, a little
    // more than the way needs.
    step(70);
    // The resting place is the local origin; a squared length of 1e-10 allows an error of 0.00001
    // units.
    EXPECT_LT(view()->transform().localPosition().sqrMagnitude(), 1e-10f);

    hero.inventory->examineCurrentObject(false);
    EXPECT_FALSE(hero.inventory->examineObjectPanel->activeSelf());
    hero.inventory->openOrCloseInventory(false);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(Examining, zoomingStopsAtTheRangeOfTheItemOrOfTheInventory) {
    struct Case {
        bool itemRange;
        bool in;
        // The field of view at which zooming must stop. 30 and 100 are the limits of the kit
        // itself, 50 and 70 those set on the inventory below.
        float end;
    } cases[] = {{true, true, 30}, {true, false, 100}, {false, true, 50}, {false, false, 70}};
    // Zooming in narrows the field of view, so the maximum zoom is the smaller number: 50 is the
    // floor for zooming in and 70 the ceiling for zooming out.
    hero.inventory->maxZoomValue = 50;
    hero.inventory->minZoomValue = 70;
    hero.inventory->openOrCloseInventory(true);
    for (const Case& c : cases) {
        // Switched while the menu is open, so the choice of range has to take effect without
        // selecting the item again.
        kitItem->useZoomRange = c.itemRange;
        // Each case starts from 60, which lies inside both ranges; otherwise it would begin at the
        // limit the previous case ended on.
        camera->fieldOfView = 60;
        hero.inventory->inputSetZoomInState(c.in);
        // Always the opposite of the line above, so exactly one direction is active and the
        // previous case's input is cleared.
        hero.inventory->inputSetZoomOutState(!c.in);
        // Four seconds at 60 frames a second, long enough to reach the farthest limit and to show
        // that the view then stays there.
        step(240);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.end) << c.itemRange << c.in;
    }
    hero.inventory->openOrCloseInventory(false);
    // The last case left zooming in switched off, so a true value below could only come from this
    // call.
    hero.inventory->inputSetZoomInState(true);
    EXPECT_FALSE(hero.inventory->zoomingIn) << "zoom input counts only while the menu is open";
}

TEST_F(Examining, aPickupExaminedBeforeStoringIsTakenOnlyByTheTakeButton) {
    // With this on, pressing the pickup opens the examine panel instead of storing the item.
    hero.inventory->examineObjectBeforeStoreEnabled = true;
    hero.inventory->numberOfRotationsObjectInCamera = 0;
    engine::SceneObject* food =
        content::placeItemPickup(*catalog, content::kCannedFood, 0, 0.5f, 0, 2);
    auto* pickup = food->getComponent<pickUpObject>();
    // The pickup now waits for pickObjectByButton.
    pickup->setPickupOptionAsButton();
    step(5);
    pickup->pickObjectByButton();
    step(1);
    // The test never opens the menu itself; the pickup has to do it.
    ASSERT_TRUE(hero.inventory->playerIsExaminingInventoryObject());
    EXPECT_TRUE(hero.inventory->isInventoryMenuOpened());
    EXPECT_TRUE(hero.inventory->takeObjectInExaminePanelButton->activeSelf());
    EXPECT_EQ(hero.inventory->examineObjectName->text, "Canned Food x 2");
    // An item that is not held counts as -1, not 0.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);

    // Closing the panel leaves the pickup and closes the menu.
    hero.inventory->examineCurrentObject(false);
    EXPECT_FALSE(hero.inventory->isInventoryMenuOpened());
    step(2);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), -1);

    // The same pickup is pressed again, which shows that declining left it usable.
    pickup->pickObjectByButton();
    step(1);
    ASSERT_TRUE(hero.inventory->playerIsExaminingInventoryObject());
    hero.inventory->inputConfirmToPickCurrentObjectInExaminingPanel();
    step(2);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 2);
    EXPECT_FALSE(hero.inventory->playerIsExaminingInventoryObject());
}

// Kept apart from Examining because these tests need neither its camera nor its examine panel.
class MenuWidgets : public ItemsScene {};

TEST_F(MenuWidgets, theOptionsPanelShowsTheButtonsThatApplyAndSizesItselfToThem) {
    auto& options = objectWith<inventorySlotOptionsButtons>("Options");
    options.buttonHeight = 40;
    options.extraHeight = 10;
    options.panelBackgroundOffset = 4;
    options.optionsPanel = &object("Panel").addComponent<engine::RectTransform>();
    options.panelBackground = &object("Background").addComponent<engine::RectTransform>();
    options.useButton = &object("Use");
    options.dropButton = &object("Drop");
    // Three options on, one of them (combine) without a button of its own.
    options.setButtonsState(true, false, false, false, true, true, false, false, false, false);
    // The combine option counts although it has no button object, so the panel keeps room for it.
    EXPECT_EQ(options.numberOfOptionsEnabled, 3);
    // 3 buttons of 40 plus the extra height of 10.
    EXPECT_FLOAT_EQ(options.optionsPanel->sizeDelta.y, 130);
    // 3 buttons of 40 plus the offset of 4; the extra height is not part of the background.
    EXPECT_FLOAT_EQ(options.panelBackground->sizeDelta.y, 124);
    EXPECT_TRUE(options.useButton->activeSelf());
    EXPECT_FALSE(options.dropButton->activeSelf());
}

TEST_F(MenuWidgets, aLayoutIsAppliedOnceAndSwitchingResetsTheOtherOne) {
    auto& layouts = objectWith<inventoryMenuPanelsSystem>("Layouts");
    auto& grid = object("Grid").addComponent<engine::RectTransform>();
    engine::SceneObject& extraA = object("Extra A");
    engine::SceneObject& extraB = object("Extra B");
    inventoryMenuPanelsSystem::inventoryPanelsInfo a, b;
    a.Name = "Wide";
    inventoryMenuPanelsSystem::inventoryPanelInfo wide;
    wide.inventoryPanel = &grid;
    wide.isActive = true;
    wide.setNewScale = true;
    wide.newScale = engine::Vector2(2, 3);
    a.inventoryPanelInfoList = {wide};
    a.extraElementList = {&extraA};
    b.Name = "Hidden";
    // A copy, so both layouts steer the same grid. The copied scale of (2, 3) stays in the record
    // but is ignored once setNewScale is off.
    inventoryMenuPanelsSystem::inventoryPanelInfo hidden = wide;
    hidden.isActive = false;
    hidden.setNewScale = false;
    b.inventoryPanelInfoList = {hidden};
    b.extraElementList = {&extraB};
    int applied = 0;
    a.useEventOnPanel = true;
    layouts.inventoryPanelsInfoList = {a, b};
    // The list holds copies of a and b, so the listener goes on the stored entry, the one that
    // gets applied.
    layouts.inventoryPanelsInfoList[0].eventOnPanel.addListener([&] { ++applied; });

    layouts.setInventoryPanelByName("Wide");
    EXPECT_FLOAT_EQ(grid.localScale().y, 3);
    // A marker value: applying the layout a second time would put the 3 back.
    grid.setLocalScale(engine::Vector3(5, 5, 5));
    layouts.setInventoryPanelByName("Wide");
    EXPECT_FLOAT_EQ(grid.localScale().y, 5) << "the layout in force is left alone";
    EXPECT_EQ(applied, 1);

    layouts.setInventoryPanelByName("Hidden");
    EXPECT_FALSE(grid.sceneObject().activeSelf());
    // Leaving "Wide" undoes its scaling even though "Hidden" sets no scale: the grid goes from 5
    // to 1, not to 3.
    EXPECT_FLOAT_EQ(grid.localScale().y, 1);
    EXPECT_FALSE(extraA.activeSelf());
    EXPECT_TRUE(extraB.activeSelf());
}

TEST_F(MenuWidgets, aSlotWidgetShowsDurabilityAndMarksAnEmptyOneBroken) {
    buildCatalog();
    itemsCharacter hero = character(3, 10);
    content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
    step(1);
    // The template's widget gets a durability bar and a broken mark.
    auto& widgetTemplate = *hero.inventory->objectIcon->getComponent<inventoryMenuIconElement>();
    engine::SceneObject& bar = object("Durability", &hero.inventory->objectIcon->transform());
    // These parts must be on the template before the menu opens, as the slot widgets checked below
    // are expected to have their own.
    widgetTemplate.durabilitySliderGameObject = &bar;
    widgetTemplate.durabilitySlider = &bar.addComponent<engine::Slider>();
    widgetTemplate.objectBrokenIconGameObject =
        &object("Broken", &hero.inventory->objectIcon->transform());
    inventoryInfo sword = item("Sword", 1);
    sword.useDurability = true;
    sword.durabilityAmount = 0;
    sword.maxDurabilityAmount = 80;
    // Written straight into the first slot, since the sword is not a catalog item; the key picked
    // up next lands in the second.
    hero.inventory->inventoryList[0] = sword;
    hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
    // The sword must be marked broken even with this setting off: opening the menu with durability
    // 0 is enough.
    ASSERT_FALSE(hero.inventory->setObjectsAsBrokenOnEmptyDurability);
    hero.inventory->openOrCloseInventory(true);
    inventoryMenuIconElement& first = *hero.inventory->menuIconElementList[0];
    inventoryMenuIconElement& second = *hero.inventory->menuIconElementList[1];
    EXPECT_TRUE(hero.inventory->inventoryList[0].objectIsBroken);
    EXPECT_TRUE(first.objectBrokenIconGameObject->activeSelf());
    EXPECT_FLOAT_EQ(first.durabilitySlider->maxValue(), 80);
    EXPECT_FALSE(second.durabilitySliderGameObject->activeSelf()) << "a key wears nothing";
    EXPECT_FALSE(second.objectBrokenIconGameObject->activeSelf());

    // Durability rises from 0 to 30 while the menu is open, so the bar and the broken mark have to
    // follow without reopening it.
    hero.inventory->addOrRemoveDurabilityAmountToObjectByName("Sword", -1, 30, true);
    EXPECT_FLOAT_EQ(first.durabilitySlider->value(), 30);
    EXPECT_FALSE(first.objectBrokenIconGameObject->activeSelf());
}

}  // namespace

namespace {

// Something stored while an item is examined closes the examine panel: the menu's slots have
// changed under it.
TEST_F(Examining, storingSomethingWhileExaminingClosesTheExaminePanel) {
    hero.inventory->openOrCloseInventory(true);
    hero.inventory->examineCurrentObject(true);
    // Both the state and the panel must be on first, or the checks after the pickup would pass
    // without anything having closed.
    ASSERT_TRUE(hero.inventory->playerIsExaminingInventoryObject());
    ASSERT_TRUE(hero.inventory->examineObjectPanel->activeSelf());
    hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 1);
    EXPECT_FALSE(hero.inventory->playerIsExaminingInventoryObject());
    EXPECT_FALSE(hero.inventory->examineObjectPanel->activeSelf());
    // Closing the panel must not cost the player the item that caused it.
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kCannedFood), 1);
}

}  // namespace
