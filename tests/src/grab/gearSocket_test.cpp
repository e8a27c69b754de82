// A gear set into its socket and turned there: the socket takes the gear's body, and the grab
// still takes the seated gear and turns it in place until the mechanism engages.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "src/core/physics/mechanismPart.h"
#include "src/core/physics/putGear.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/electronicDevice.h"
#include "tests/src/grab/grabScene.h"

namespace {

class GearSocket : public GrabScene {};

// Control passes along a chain: the socket seats the gear and reports it, the listener activates
// the lock's gear, turning it in the hold engages the lock, and the lock's device then switches
// the hatch off.
TEST_F(GearSocket, ASeatedGearIsTurnedInTheHoldUntilItsMechanismEngages) {
    makeHero();
    const engine::Vector3 seat(0, 1.6f, 2);
    engine::SceneObject& socketObject = object("Socket");
    socketObject.transform().setPosition(seat);
    socketObject.addComponent<engine::BoxCollider>().setIsTrigger(true);
    auto& socket = socketObject.addComponent<putGear>();
    socket.parent = &socketObject;
    socket.initPos = &object("Seat");
    socket.initPos->transform().setPosition(seat);
    socket.finalPos = &object("Final Seat");
    // Both seats share the socket's position, so seating changes the gear's rotation but not its
    // place.
    socket.finalPos->transform().setPosition(seat);
    // Seated a quarter turn off upright.
    socket.finalPos->transform().setEulerAngles({0, 0, 90});

    engine::SceneObject& lockObject = object("Lock");
    engine::SceneObject& hatch = object("Hatch");
    // The hatch going inactive is the visible sign that the device was unlocked.
    lockObject.addComponent<electronicDevice>().unlockFunctionCall.addPersistentListener(
        hatch, &engine::SceneObject::setActive, false);
    auto& lock = lockObject.addComponent<mechanismPart>();
    lock.mechanimType = 1;
    lock.enableRotation = true;
    lock.rotor = &object("Rotor");

    engine::Rigidbody& gearBody = crate(seat, "Gear");
    engine::SceneObject& gear = gearBody.sceneObject();
    gear.setTag("Untagged");
    gear.addComponent<rotatoryGear>();
    // The lock must know its gear before the frames below run, because the placed event fires
    // during them.
    lock.gear = &gear;
    socket.eventOnGearPlaced.addListener([&] { lock.setGearActivatedState(true); });
    step(60);
    ASSERT_FALSE(socket.enabled()) << "the gear is seated";
    // The body is gone from here on, so `gearBody` must no longer be used; the object reference
    // `gear` stays valid.
    ASSERT_EQ(gear.getComponent<engine::Rigidbody>(), nullptr);
    // Being placed is not enough: the lock engages only after the turning in the hold.
    EXPECT_FALSE(lock.rotatoryGearEngaged);

    grab->grabCurrenObject(&gear);
    ASSERT_TRUE(grab->isGrabbedObject()) << "the seated gear is taken without a body";
    EXPECT_TRUE(grab->gear);
    // Stops at the engagement, with 120 frames as the limit, so a gear that never engages fails
    // the check below instead of hanging the test.
    for (int frame = 0; frame < 120 && !lock.rotatoryGearEngaged; ++frame) step();
    EXPECT_TRUE(lock.rotatoryGearEngaged);
    EXPECT_FALSE(grab->isGrabbedObject()) << "the hero lets go of the engaged gear";
    EXPECT_FALSE(hatch.activeSelf()) << "the lock's device is unlocked";
    EXPECT_EQ(gear.transform().position(), seat) << "turned where it sits, not floated";
}

}  // namespace
