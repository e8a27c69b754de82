// A battery thrown into a socket that needs one: the thrown pickup serves the socket and is
// destroyed, and the batteries the player carries stay in the inventory.
#include "engine/core/objectQueries.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/items/itemsScene.h"

namespace {

class ThrownPickupUse : public ItemsScene {
  protected:
    // The player, carrying `carried` batteries, stands at the socket as one is thrown in.
    void throwBatteryWhileCarrying(int carried) {
        buildCatalog();
        itemsCharacter hero = character(6, 10);
        step(1);
        if (carried > 0) hero.inventory->tryToPickUpObjectByName(content::kBattery, carried);

        // The socket's trigger takes in the player standing at it and the ground in front.
        engine::SceneObject& socketObject = object("Socket");
        socketObject.addComponent<engine::BoxCollider>(engine::Vector3(8, 3, 8)).setIsTrigger(true);
        socketObject.addComponent<deviceStringAction>().deviceAction = "Examine";
        auto& socket = socketObject.addComponent<useInventoryObject>();
        socket.useInventoryType = useInventoryObject::useInventoryObjectType::button;
        useInventoryObject::inventoryObjectNeededInfo need;
        need.useObjectNeededName = true;
        need.objectNeededName = content::kBattery;
        need.amountNeeded = 1;
        socket.inventoryObjectNeededList.push_back(need);
        int unlocks = 0;
        socket.unlockFunctionCall.addListener([&unlocks] { ++unlocks; });
        step(5);

        // Thrown from above the far corner, away from the player's hands.
        engine::SceneObject* battery = catalog->spawnInventoryObjectByName(
            content::kBattery, 1, engine::Vector3(3, 4, 3), engine::Quaternion::identity());
        ASSERT_NE(battery, nullptr);
        // In flight it is a body, as the player's hands throw it.
        auto& body = battery->addComponent<engine::Rigidbody>();
        battery->addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 0.2f, 0.2f));
        step(1);
        // Let go by the hands: no longer held still as a pickup lying on the ground is.
        body.setIsKinematic(false);
        body.setVelocity(engine::Vector3(0, -6, 0));
        const engine::Ref<engine::SceneObject> thrown = battery;
        for (int i = 0; i < 120 && thrown; ++i) step(1);

        EXPECT_FALSE(thrown) << "the thrown battery is destroyed";
        EXPECT_EQ(unlocks, 1);
        EXPECT_TRUE(socket.isInventoryPlaceUsed());
        EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kBattery),
                  carried > 0 ? carried : -1);
    }
};

TEST_F(ThrownPickupUse, aThrownBatterySolvesTheSocketWithNoneCarried) {
    throwBatteryWhileCarrying(0);
}

TEST_F(ThrownPickupUse, aThrownBatterySolvesTheSocketAndTheCarriedOneStays) {
    throwBatteryWhileCarrying(1);
}

}  // namespace
