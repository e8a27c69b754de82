// The inventory menu of every level holds the Examine and Drop all buttons, not only where an area
// adds them: the player opens the menu with its key, picks an item's slot, clicks Examine and
// reads the item on the examine panel, closes it, and Drop all drops the whole stack.
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/rigs/inventoryBench.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class InventoryMenuButtons : public testing_support::PlayedByHand,
                             public testing::WithParamInterface<const char*> {
  protected:
    // The course with its trade post, which uses the menu's Examine button too.
    InventoryMenuButtons()
        : PlayedByHand(GetParam(),
                       {std::string(GetParam()) == content::kCourseLevel ? "trade post"
                                                                         : "(the player alone)"}) {}

    SceneObject* kitSlot(inventoryManager& inventory) const {
        for (const auto& widget : inventory.menuIconElementList)
            if (widget && widget->iconName && widget->button &&
                widget->iconName->text == content::kHealthKit &&
                widget->button->sceneObject().activeInHierarchy())
                return &widget->button->sceneObject();
        return nullptr;
    }
};

TEST_P(InventoryMenuButtons, ExamineAndDropAllWorkInTheMenuOfEveryLevel) {
    auto* inventory = part<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    inventory->addObjectAmountToInventoryByName(content::kHealthKit, 2);
    const int kits = inventory->getInventoryObjectAmountByName(content::kHealthKit);
    ASSERT_GE(kits, 2);

    tap(engine::KeyCode::I);
    step(5);
    ASSERT_TRUE(inventory->isInventoryMenuOpened());
    SceneObject* menu = inventory->inventoryPanel.get();
    click(kitSlot(*inventory));
    ASSERT_EQ(inventory->getCurrentInventoryObjectInfo().Name, content::kHealthKit);

    SceneObject* examine = content::findNamed(menu, "Examine Button");
    ASSERT_TRUE(examine && examine->activeInHierarchy()) << "no Examine button";
    click(examine);
    SceneObject* panel = inventory->examineObjectPanel.get();
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << "Examine shows no examine panel";
    EXPECT_EQ(inventory->examineObjectName->text, content::kHealthKit);
    click(content::findNamed(panel, "Examine Close Button"));
    EXPECT_FALSE(panel->activeInHierarchy());

    SceneObject* dropAll = content::findNamed(menu, "Drop All Button");
    ASSERT_TRUE(dropAll && dropAll->activeInHierarchy()) << "no Drop all button";
    click(kitSlot(*inventory));
    click(dropAll);
    step(5);
    EXPECT_LE(inventory->getInventoryObjectAmountByName(content::kHealthKit), 0)
        << "Drop all left part of the stack";
    // One button of each: an area that uses them finds them there and adds none.
    int examines = 0, dropAlls = 0;
    for (engine::Button* b : menu->getComponentsInChildren<engine::Button>(true)) {
        examines += b->sceneObject().name() == "Examine Button";
        dropAlls += b->sceneObject().name() == "Drop All Button";
    }
    EXPECT_EQ(examines, 1);
    EXPECT_EQ(dropAlls, 1);
}

// The selected item's picture, in the object view's corner, is the item's own icon, not a blank
// square.
TEST_P(InventoryMenuButtons, TheSelectedItemsPictureIsItsIcon) {
    auto* inventory = part<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    inventory->addObjectAmountToInventoryByName(content::kHealthKit, 1);
    tap(engine::KeyCode::I);
    step(5);
    ASSERT_TRUE(inventory->isInventoryMenuOpened());
    engine::RawImage* picture = inventory->objectImage.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(!picture->enabled() || picture->texture) << "a picture of nothing shown";
    click(kitSlot(*inventory));
    step(2);
    ASSERT_EQ(inventory->getCurrentInventoryObjectInfo().Name, content::kHealthKit);
    const engine::Texture* icon = inventory->getCurrentInventoryObjectInfo().icon.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(picture->texture.get(), icon);
}

INSTANTIATE_TEST_SUITE_P(Levels, InventoryMenuButtons,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

}  // namespace
