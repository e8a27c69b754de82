// The inventory menu's amount chooser: the Use button opens it on a stack, its buttons step the
// number (held, they repeat, faster after a second), and a second press of Use uses that many.
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "tests/src/items/itemsScene.h"

namespace {

class AmountChooser : public ItemsScene {
  protected:
    itemsCharacter hero;
    engine::SceneObject* chooser = nullptr;
    engine::RectTransform* useAnchor = nullptr;
    engine::RectTransform* dropAnchor = nullptr;
    engine::Text* number = nullptr;

    static engine::RectTransform& rectAt(engine::SceneObject& o, Vector2 at) {
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchoredPosition = at;
        return rect;
    }

    void SetUp() override {
        buildCatalog();
        hero = character();
        inventoryManager& inventory = *hero.inventory;
        inventory.activeNumberOfObjectsToUseMenu = true;
        chooser = &object("Chooser");
        inventory.numberOfObjectsToUseMenu = chooser;
        inventory.numberOfObjectsToUseMenuRectTransform = &rectAt(*chooser, Vector2(0, 0));
        number = &chooser->addComponent<engine::Text>();
        inventory.numberOfObjectsToUseText = number;
        useAnchor = &rectAt(object("Use Button"), Vector2(-130, -100));
        dropAnchor = &rectAt(object("Drop Button"), Vector2(160, -100));
        inventory.numberOfObjectsToUseMenuPosition = useAnchor;
        inventory.numberOfObjectsToDropMenuPosition = dropAnchor;
        chooser->setActive(false);
        step(1);
        inventory.tryToPickUpObjectByName(content::kCannedFood, 10);
        inventory.setCurrenObjectByPrefab(nullptr, content::kCannedFood);
    }
};

// The Drop button: a stack opens the chooser at the button, a second press there drops the
// chosen number and closes it; a single unit drops at once.
TEST_F(AmountChooser, theDropButtonOpensItOnAStackAndTheSecondPressDropsTheChosenNumber) {
    inventoryManager& inventory = *hero.inventory;
    inventory.dropCurrentObject(dropAnchor);
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_EQ(inventory.numberOfObjectsToUseMenuRectTransform->anchoredPosition,
              Vector2(160, -100));
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 10);
    inventory.addObjectToUse();
    inventory.addObjectToUse();
    inventory.dropCurrentObject(dropAnchor);
    EXPECT_FALSE(chooser->activeSelf());
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 7);

    inventory.tryToPickUpObjectByName(content::kBattery, 1);
    inventory.setCurrenObjectByPrefab(nullptr, content::kBattery);
    inventory.dropCurrentObject(dropAnchor);
    EXPECT_FALSE(chooser->activeSelf());
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kBattery), -1);
}

TEST_F(AmountChooser, theUseButtonOpensItOnAStackAndTheSecondPressUsesTheChosenNumber) {
    inventoryManager& inventory = *hero.inventory;
    inventory.useCurrentObjectByButton(useAnchor);
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_EQ(inventory.numberOfObjectsToUseMenuRectTransform->anchoredPosition,
              Vector2(-130, -100));
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 10);

    inventory.addObjectToUse();
    inventory.addObjectToUse();
    EXPECT_EQ(number->text, "3");
    inventory.setAllAmountObjectToUse();
    EXPECT_EQ(inventory.numberOfObjectsToUse, 10);
    for (int i = 0; i < 12; ++i) inventory.removeObjectToUse();
    EXPECT_EQ(number->text, "1");
    inventory.addObjectToUse();
    inventory.addObjectToUse();

    // Each tin heals 10; the hurt player eats the three chosen.
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 40);
    inventory.useCurrentObjectByButton(useAnchor);
    EXPECT_EQ(inventory.getInventoryObjectAmountByName(content::kCannedFood), 7);
    EXPECT_FALSE(chooser->activeSelf());
    EXPECT_EQ(inventory.numberOfObjectsToUse, 1);

    // The Drop button's anchor opens it only for what can be dropped; a single unit never does.
    inventory.setCurrenObjectByPrefab(nullptr, content::kCannedFood);
    inventory.enableNumberOfObjectsToUseMenu(dropAnchor);
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_EQ(inventory.numberOfObjectsToUseMenuRectTransform->anchoredPosition,
              Vector2(160, -100));
    inventory.resetAndDisableNumberOfObjectsToUseMenu();
    EXPECT_FALSE(chooser->activeSelf());
}

TEST_F(AmountChooser, aHeldPlusStepsAtThePressThenEveryRateAndFasterAfterASecond) {
    inventoryManager& inventory = *hero.inventory;
    inventory.enableNumberOfObjectsToUseMenu(useAnchor);
    inventory.inventoryOpened = true;
    inventory.startToAddObjectToUse();
    step(1);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 2);
    step(29);  // 0.5 s: one more step after 0.4 s
    EXPECT_EQ(inventory.numberOfObjectsToUse, 3);
    step(29);  // just under 1 s: one more
    EXPECT_EQ(inventory.numberOfObjectsToUse, 4);
    step(31);  // 1.5 s: every 0.1 s now, up to the slot's 10 units
    EXPECT_GE(inventory.numberOfObjectsToUse, 8);
    step(60);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 10);

    // Released and held again: the slow rate and a step at once.
    inventory.stopToAddObjectToUse();
    inventory.startToRemoveObjectToUse();
    step(1);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 9);
    step(20);
    EXPECT_EQ(inventory.numberOfObjectsToUse, 9);
    inventory.stopToRemoveObjectToUse();
    EXPECT_FALSE(inventory.useFasterNumberObjectsToUseRateActive);
}

}  // namespace
