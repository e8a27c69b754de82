// A pickup that can be examined: the first press only starts examining; cancelling gives the
// pickup's device back to the player, and the next press examines again before any take.
#include "src/devices/electronicDevice.h"
#include "tests/src/items/itemsScene.h"

namespace {

class PickupExamining : public ItemsScene {};

TEST_F(PickupExamining, cancellingOffersTheDeviceAgainAndTakesNothing) {
    buildCatalog();
    itemsCharacter hero = character();
    engine::SceneObject* kit = content::placeItemPickup(*catalog, content::kHealthKit, 0, 0, 5, 1);
    ASSERT_NE(kit, nullptr);
    auto& device = object("Examine Device", &kit->transform()).addComponent<electronicDevice>();
    pickUpObject& pickup = *kit->getComponent<pickUpObject>();
    pickup.setPickupOptionAsButton();
    pickup.canBeExamined = true;
    step(1);
    pickup.setCurrentUser(hero.object);

    pickup.pickObjectByButton();
    EXPECT_TRUE(pickup.examiningObject);
    device.setEnabled(false);  // what the examine view does while it shows the pickup

    pickup.cancelPickObject();
    EXPECT_FALSE(pickup.examiningObject);
    EXPECT_TRUE(device.enabled());

    pickup.pickObjectByButton();
    step(2);
    EXPECT_TRUE(pickup.examiningObject);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), -1);

    pickup.pickObjectByButton();
    step(2);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 1);
}

}  // namespace
