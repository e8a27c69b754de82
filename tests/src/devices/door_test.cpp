// Doors: their states on the way open and closed, the physics they block, locking, and a door that
// opens only for a player carrying its key.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/core/events/QRNInventoryConditionSystem.h"
#include "src/devices/doors/doorSystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class Doors : public DevicesScene {
  protected:
    SceneObject* leaf = nullptr;

    // A sliding door at z = 5 whose leaf (a solid 2 x 3 m panel) slides 2 m along +x, with a
    // trigger of `triggerDepth` metres around it.
    doorSystem& slidingDoor(doorSystem::doorType type, float triggerDepth = 4) {
        SceneObject& frame = object("Door");
        frame.transform().setPosition(Vector3(0, 0, 5));
        frame.addComponent<engine::BoxCollider>(Vector3(3, 3, triggerDepth)).setIsTrigger(true);
        leaf = &object("Leaf", &frame.transform());
        leaf->addComponent<engine::BoxCollider>(Vector3(2, 3, 0.2f));
        SceneObject& open = object("Open Marker", &frame.transform());
        open.transform().setLocalPosition(Vector3(2, 0, 0));
        auto& door = frame.addComponent<doorSystem>();
        door.doorTypeInfo = type;
        door.openSpeed = 4;
        door.tagListToOpen = {"Player"};
        doorSystem::singleDoorInfo part;
        part.doorMesh = leaf;
        part.openedPosition = &open;
        door.doorsInfo = {part};
        return door;
    }

    // Whether a ray through the doorway at knee height hits the leaf.
    bool wayBlocked() {
        return engine::Physics::raycast(Vector3(0, 0.5f, 4.5f), Vector3(0, 0, 1), 1.0f,
                                        engine::Physics::defaultRaycastLayers,
                                        engine::QueryTriggerInteraction::Ignore);
    }
};

TEST_F(Doors, AButtonDoorGoesThroughItsStatesAndBlocksTheWayWhileClosed) {
    player->transform().setPosition(Vector3(0, 0, -20));
    doorSystem& door = slidingDoor(doorSystem::doorType::button);
    step();
    EXPECT_TRUE(door.isDoorClosed());
    EXPECT_TRUE(wayBlocked());

    door.changeDoorsStateByButton();
    step();
    EXPECT_TRUE(door.isDoorClosing());  // the state changes only when the motion ends
    step(40);
    EXPECT_TRUE(door.isDoorOpened());
    EXPECT_EQ(leaf->transform().localPosition(), Vector3(2, 0, 0));
    EXPECT_FALSE(wayBlocked());

    door.changeDoorsStateByButton();
    step(40);
    EXPECT_TRUE(door.isDoorClosed());
    EXPECT_EQ(leaf->transform().localPosition(), Vector3::zero());
    EXPECT_TRUE(wayBlocked());
}

// A door opened by shots takes only objects that carry a projectile.
TEST_F(Doors, AShotDoorOpensForProjectilesOnly) {
    player->transform().setPosition(Vector3(0, 0, -20));
    doorSystem& door = slidingDoor(doorSystem::doorType::shoot);
    SceneObject& stone = object("Stone");
    SceneObject& bullet = object("Bullet");
    bullet.addComponent<projectileSystem>();
    step();
    door.doorsShooted(&stone);
    door.doorsShooted(nullptr);
    step(40);
    EXPECT_TRUE(door.isDoorClosed());
    door.doorsShooted(&bullet);
    step(40);
    EXPECT_TRUE(door.isDoorOpened());
}

TEST_F(Doors, ATriggerDoorOpensForThePlayerAndClosesAfterItLeaves) {
    player->transform().setPosition(Vector3(0, 0, -20));
    doorSystem& door = slidingDoor(doorSystem::doorType::trigger);
    step(2);
    player->transform().setPosition(Vector3(0, 0, 4));
    step(45);
    EXPECT_TRUE(door.isDoorOpened());
    player->transform().setPosition(Vector3(0, 0, -20));
    step(6);  // the close waits 0.2 s after the exit
    EXPECT_TRUE(door.isDoorOpened());
    step(50);
    EXPECT_TRUE(door.isDoorClosed());
}

TEST_F(Doors, ALockedDoorRefusesAndUnlockingOpensIt) {
    player->transform().setPosition(Vector3(0, 0, -20));
    doorSystem& door = slidingDoor(doorSystem::doorType::trigger);
    door.locked = true;
    door.useEventOnDoorFound = true;
    auto& recorder = object("Recorder").addComponent<recordingDevice>();
    recorder.calls = &calls;
    door.eventOnLockedDoorFound.addPersistentListener(recorder, &recordingDevice::stopped);
    step(2);
    player->transform().setPosition(Vector3(0, 0, 4));
    step(45);
    door.changeDoorsStateByButton();
    step(45);
    EXPECT_TRUE(door.isDoorClosed());
    EXPECT_TRUE(wayBlocked());
    EXPECT_EQ(calls, (std::vector<std::string>{"stop event"}));

    // A lock undone within 0.01 s never runs; the unlock opens the door.
    door.lockDoor();
    door.unlockDoor();
    step(45);
    EXPECT_FALSE(door.locked);
    EXPECT_TRUE(door.isDoorOpened());
}

TEST_F(Doors, ARotatingDoorClosesBackToItsOwnClosedRotation) {
    SceneObject& frame = object("Gate");
    SceneObject& gate = object("Gate Leaf", &frame.transform());
    const Quaternion built = Quaternion::euler(0, 30, 0);
    gate.transform().setLocalRotation(built);
    SceneObject& swung = object("Swung", &frame.transform());
    swung.transform().setLocalRotation(Quaternion::euler(0, 120, 0));
    auto& door = frame.addComponent<doorSystem>();
    door.movementType = doorSystem::doorMovementType::rotate;
    door.doorTypeInfo = doorSystem::doorType::button;
    door.openSpeed = 30;
    doorSystem::singleDoorInfo part;
    part.doorMesh = &gate;
    part.rotatedPosition = &swung;
    door.doorsInfo = {part};
    step();
    door.openDoors();
    step(60);
    ASSERT_TRUE(door.isDoorOpened());
    door.closeDoors();
    step(60);
    ASSERT_TRUE(door.isDoorClosed());
    EXPECT_GT(Quaternion::dot(gate.transform().localRotation(), built), 0.999999f);
}

// The key door: a locked button door whose panel is answered by the adapter; the adapter's start
// condition asks the user's inventory for the key, and its use unlocks (and so opens) the door.
TEST_F(Doors, AKeyDoorOpensOnlyForAPlayerCarryingTheKey) {
    auto& inventory = player->addComponent<inventoryManager>();
    registry->mainInventoryManager = &inventory;
    doorSystem& door = slidingDoor(doorSystem::doorType::button);
    door.locked = true;
    SceneObject& frame = door.sceneObject();
    frame.setTag("device");
    auto& prompt = frame.addComponent<deviceStringAction>();
    prompt.deviceName = "Storehouse Door";
    prompt.deviceAction = "Open";
    prompt.showIcon = true;
    auto& panel = frame.addComponent<electronicDevice>();
    panel.useMoveCameraToDevice = true;
    panel.useConditionSystemToStartDevice = true;
    auto& keyCheck =
        object("Key Check", &frame.transform()).addComponent<QRNInventoryConditionSystem>();
    keyCheck.inventoryConditionInfoList = {{"Door Key", 1, false}};
    panel.mainQRNConditionInfoToStartDevice = &keyCheck;
    panel.sendCurrentPlayerOnEvent = true;
    panel.setCurrentPlayerEvent.addPersistentListener(keyCheck,
                                                      &QRNConditionInfo::setCurrentPlayer);
    panel.functionToUseDevice.addPersistentListener(door, &doorSystem::unlockDoor);
    player->transform().setPosition(Vector3(0, 0, 3.5f));
    settle();
    ASSERT_EQ(selectedName(), "Door");

    pressUse();
    step(45);
    EXPECT_TRUE(door.locked);
    EXPECT_TRUE(door.isDoorClosed());

    inventoryInfo key;
    key.Name = "Door Key";
    key.amount = 1;
    inventory.getInventoryList().push_back(key);
    pressUse();
    EXPECT_TRUE(panel.usingDevice);
    step(45);
    EXPECT_FALSE(door.locked);
    EXPECT_TRUE(door.isDoorOpened());
    EXPECT_FALSE(wayBlocked());
}

}  // namespace
