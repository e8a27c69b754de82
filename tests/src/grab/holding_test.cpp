// Grabbing and holding: what a grab changes on the held object and what the drop gives back,
// grab parents, the grabbable test, the candidate list, zoom limits, the drop variants and the
// grab parts' lookups; a held object destroyed while a throw charges, and the 2.5D hold point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/configurableJoint.h"
#include "engine/physics/layerMask.h"
#include "src/camera/playerCamera.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/grab/grabObjectEventSystem.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/props/movableDoor.h"
#include "src/input/playerInputManager.h"
#include "tests/src/grab/grabScene.h"

namespace {

// The fixture adds only the hero with its grab component. A test that needs a view, player input
// or a crate makes it itself, so whatever a test doesn't set on the grab component keeps its
// default.
class Holding : public GrabScene {
  protected:
    void SetUp() override { makeHero(); }
};

// The drop is checked against the values the crate had before the grab: tag "box" from the crate
// helper and layer 0 set here. The held tag and layer differ from both, so a drop that skipped the
// restore would show.
TEST_F(Holding, AGrabChangesTagLayerAndGravityAndTheDropGivesThemBack) {
    grab->grabbedObjectTag = "held";
    grab->grabbedObjectLayer = "Ignore Raycast";
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    body.sceneObject().setLayer(0);
    auto& gravity = body.sceneObject().addComponent<artificialObjectGravity>();
    auto& events = body.sceneObject().addComponent<grabObjectEventSystem>();
    events.useEventOnDrop = true;
    int grabs = 0, drops = 0;
    events.eventOnGrab.addListener([&] { ++grabs; });
    events.eventOnDrop.addListener([&] { ++drops; });
    // One frame runs with the new components in place before the grab, as in the other tests that
    // grab something.
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    EXPECT_EQ(body.sceneObject().tag(), "held");
    EXPECT_EQ(body.sceneObject().layer(), engine::LayerMask::nameToLayer("Ignore Raycast"));
    // The crate's own custom gravity is switched off while it is held, not removed, so the same
    // component can be active again after the drop.
    EXPECT_FALSE(gravity.active);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_EQ(grabs, 1);
    grab->checkIfDropObject();
    EXPECT_EQ(body.sceneObject().tag(), "box");
    EXPECT_EQ(body.sceneObject().layer(), 0);
    EXPECT_TRUE(gravity.active);
    EXPECT_FALSE(body.freezeRotation());
    EXPECT_EQ(drops, 1);
    // Not in a zero-gravity room: the grabbed state goes with the drop.
    step(1);
    EXPECT_EQ(body.sceneObject().getComponent<grabbedObjectState>(), nullptr);
}

// The handle is tagged "Untagged", which is not in the hero's list of grabbable tags (only "box").
// It passes the grabbable test through its grabObjectParent part alone; the plain object has
// neither and is refused.
TEST_F(Holding, AGrabParentPartGrabsTheObjectItNames) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    engine::SceneObject& handle = object("Handle", &body.transform());
    handle.setTag("Untagged");
    handle.addComponent<grabObjectParent>().objectToGrab = &body.sceneObject();
    EXPECT_TRUE(grab->checkTypeObject(&handle));
    engine::SceneObject& plain = object("Plain");
    EXPECT_FALSE(grab->checkTypeObject(&plain));
    step(1);
    grab->grabCurrenObject(&handle);
    // The held object is the crate the part names, not the handle that was passed in.
    EXPECT_EQ(grab->getGrabbedObject(), &body.sceneObject());
    // A null object is a valid argument: the grab is called off with a log message instead of
    // being dereferenced.
    grab->grabCurrenObject(nullptr);
    EXPECT_TRUE(log.contains("trying to grab destroyed object, cancelling"));
}

// Weight 80 against strength 50 refuses the first grab. Adding 40 makes 90, and the same call then
// succeeds. One event in total shows that the refused attempt sent nothing and the accepted one
// sent it exactly once.
TEST_F(Holding, AnObjectTooHeavySendsNoRemoteGrabEvents) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    body.sceneObject().addComponent<grabObjectProperties>().objectWeight = 80;
    auto& receiver = body.sceneObject().addComponent<remoteEventSystem>();
    int calls = 0;
    remoteEventSystem::eventInfo entry;
    // The receiver's entry has to carry the same name as the one in the grab component's list
    // below; the name is what links the two.
    entry.Name = "Lifted";
    entry.eventToActive.addListener([&] { ++calls; });
    receiver.eventInfoList.push_back(std::move(entry));
    grab->useRemoteEventOnObjectsFound = true;
    grab->remoteEventNameListOnGrabObject = {"Lifted"};
    // With infinite strength on, the weight would not be weighed against strengthAmount and the
    // first grab would not be refused.
    grab->useInfiniteStrength = false;
    grab->strengthAmount = 50;
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_EQ(calls, 0);
    grab->increaseStrengthAmount(40);
    grab->grabCurrenObject(&body.sceneObject());
    EXPECT_TRUE(grab->isGrabbedObject());
    EXPECT_EQ(calls, 1);
}

// The object's grab list fires first, then its set-player list gets the grabbing character;
// a grab refused for the weight fires neither.
TEST_F(Holding, TheObjectsPropertiesLearnWhoGrabbedItAfterTheGrabList) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    auto& properties = body.sceneObject().addComponent<grabObjectProperties>();
    properties.objectWeight = 80;
    properties.useEventsOnGrabObject = true;
    properties.useEventToSetPlayer = true;
    // Both listeners write to one list, so the final comparison checks the order and the number of
    // calls as well as who was passed.
    std::vector<std::string> calls;
    properties.eventOnGrabObject.addListener([&] { calls.push_back("grab"); });
    properties.eventToSetPlayer.addListener(
        [&](engine::SceneObject* player) { calls.push_back("player " + player->name()); });
    grab->useInfiniteStrength = false;
    grab->strengthAmount = 50;
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    EXPECT_TRUE(calls.empty());
    grab->strengthAmount = 90;
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"grab", "player Hero"}));
}

// The weight of what is held is known while it is held; a settled object destroyed while a
// throw charges ends the hold and calls the throw off.
TEST_F(Holding, AHeldObjectDestroyedWhileAThrowChargesEndsTheHoldAndTheThrow) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    body.sceneObject().addComponent<grabObjectProperties>().objectWeight = 30;
    grab->useInfiniteStrength = false;
    grab->strengthAmount = 50;
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    // The weight of 30 is under the strength of 50, so the grab is accepted and the weight is
    // recorded at once, before the object has settled.
    EXPECT_FLOAT_EQ(grab->currentObjectWeight, 30);
    // A hold has two stages: isGrabbedObject() is true straight after the grab, while grabbed
    // turns true once the object has settled. Sixty frames, one second, are enough for that, and
    // the throw is charged from the settled stage.
    step(60);
    ASSERT_TRUE(grab->grabbed);
    grab->inputHoldToLaunchObject();
    ASSERT_TRUE(grab->holdingLaunchInputActive);
    engine::Object::destroy(&body.sceneObject());
    // The frames after the destroy let the grab component notice that its object is gone; nothing
    // here calls a drop.
    step(2);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->grabbed);
    EXPECT_FALSE(grab->holdingLaunchInputActive);
}

// In the 2.5D view the object floats at the camera's look direction, on its plane: the hold
// distance is forced to 0 and the object's scale is not added.
TEST_F(Holding, InThe2_5DViewTheObjectFloatsAtTheLookDirection) {
    auto& rig = object("Player Camera");
    auto& view = rig.addComponent<playerCamera>();
    // The view is disabled so that it only supplies the values set here and does not run its own
    // camera update.
    view.setEnabled(false);
    engine::Transform& look = object("Look Direction").transform();
    look.setPosition({0, 1.6f, 1.5f});
    view.lookCameraDirection = &look;
    view.setUsing2_5ViewActiveState(true);
    grab->playerCameraManager = &view;
    // The crate starts 1 m beyond the look direction (z 2.5 against 1.5), so it has to be pulled
    // back to pass. Any hold distance left over would keep it away from that point.
    engine::Rigidbody& body = crate({0, 1.6f, 2.5f});
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    step(90);
    EXPECT_EQ(grab->holdDistance, 0);
    EXPECT_TRUE(grab->isGrabbedObject());
    EXPECT_NEAR(engine::Vector3::distance(body.position(), look.position()), 0, 0.05f);
}

// Both crates are about 1.41 m from the hero (1 m sideways, 1 m ahead), so distance can't decide
// and the one added first wins.
TEST_F(Holding, TheCandidateListKeepsTheFirstOfEqualDistances) {
    engine::Rigidbody& left = crate({-1, 0, 1}, "Left");
    engine::Rigidbody& right = crate({1, 0, 1}, "Right");
    grab->addCurrentPhysicalObjectToGrabFound(&left.sceneObject());
    grab->addCurrentPhysicalObjectToGrabFound(&right.sceneObject());
    // Adding the left crate again is ignored: the list stays at two entries, and a single removal
    // later is enough to take it out.
    grab->addCurrentPhysicalObjectToGrabFound(&left.sceneObject());
    EXPECT_EQ(grab->physicalObjectToGrabFoundList.size(), 2u);
    EXPECT_EQ(grab->getClosestPhysicalObjectToGrab(), &left.sceneObject());
    EXPECT_TRUE(grab->isCurrentObjectToGrabFound(&left.sceneObject()));
    grab->removeCurrentPhysicalObjectToGrabFound(&left.sceneObject());
    grab->removeCurrentPhysicalObjectToGrabFound(&right.sceneObject());
    EXPECT_FALSE(grab->physicalObjectToGrabFound());
    // Removing the last candidate must also clear this flag, which is kept apart from the list
    // itself.
    EXPECT_FALSE(grab->elementsOnPhysicalObjectsFoundList);
}

// The bounds are 3 m apart, and each loop makes far more calls than it takes to cross them, so the
// exact 5 and 2 show that the distance is clamped rather than overshooting.
TEST_F(Holding, ZoomStaysWithinItsBounds) {
    grab->canUseZoomWhileGrabbed = true;
    grab->zoomSpeed = 60;
    grab->maxZoomDistance = 5;
    grab->minZoomDistance = 2;
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    for (int i = 0; i < 20; ++i) grab->inputZoomObject(true);
    EXPECT_FLOAT_EQ(grab->holdDistance, 5);
    for (int i = 0; i < 40; ++i) grab->inputZoomObject(false);
    EXPECT_FLOAT_EQ(grab->holdDistance, 2);
}

TEST_F(Holding, OnDeathTheObjectIsDroppedOnlyWhenThatIsOn) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    grab->dropCurrentObjectOnDeathEnabled = false;
    grab->checkToDropObjectOnDeath();
    EXPECT_TRUE(grab->isGrabbedObject());
    // This variant drops only objects carried in the hands. The crate has no
    // grabPhysicalObjectSystem and is floated, so it stays held.
    grab->checkIfDropObjectIfPhysical();
    EXPECT_TRUE(grab->isGrabbedObject());
    grab->dropCurrentObjectOnDeathEnabled = true;
    grab->checkToDropObjectOnDeath();
    EXPECT_FALSE(grab->isGrabbedObject());
    // Nothing held: the no-argument drop changes nothing.
    grab->checkIfDropObject();
    EXPECT_FALSE(grab->isGrabbedObject());
}

TEST_F(Holding, TheRealisticPowerShootThrowsByMass) {
    grab->currentGrabMode = grabObjects::grabMode::realistic;
    grab->throwPower = 300;
    // The mass cancels out of the throw: 2 x 300 is 600 N, and 600 / 2 over 0.02 s gives 6 m/s. A
    // crate of another mass would leave at the same speed.
    engine::Rigidbody& body = crate({0, 1.6f, 2}, "Crate", 2);
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    // Realistic mode puts no grabbed state on the object, unlike the powers mode.
    EXPECT_EQ(body.sceneObject().getComponent<grabbedObjectState>(), nullptr);
    step(40);
    grab->checkGrabbedObjectAction();
    EXPECT_FALSE(grab->isGrabbedObject());
    // Two frames last about 0.033 s, longer than one 0.02 s physics step, so the force has acted
    // before the velocity is read.
    step(2);
    // Force mode: 2 kg x 300 over one 0.02 s step gives 6 m/s along the camera.
    EXPECT_NEAR(body.velocity().z, 6, 1.0f);
}

TEST_F(Holding, ThePowersShootGivesCustomGravityTowardTheAim) {
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    grab->checkGrabbedObjectAction();
    EXPECT_FALSE(grab->isGrabbedObject());
    // The crate was made without this component; the shot itself adds it. Its normal points along
    // +Z because the camera is never turned.
    auto* gravity = body.sceneObject().getComponent<artificialObjectGravity>();
    ASSERT_NE(gravity, nullptr);
    EXPECT_NEAR(gravity->normal.z, 1, 0.001f);
}

TEST_F(Holding, MountPointsAndPropertiesLookUpByExactName) {
    auto& points = object("Creature").addComponent<grabObjectGenericModeMountPointSystem>();
    engine::Transform& first = object("First Mouth").transform();
    engine::Transform& second = object("Second Mouth").transform();
    engine::Transform& boneSeat = object("Bone Seat").transform();
    grabObjectGenericModeMountPointSystem::objectPointInfo mouth;
    mouth.Name = "Mouth";
    mouth.objectTransform = &first;
    mouth.referencePositionInfoList = {{"Bone", &boneSeat}};
    grabObjectGenericModeMountPointSystem::objectPointInfo mouthAgain;
    mouthAgain.Name = "Mouth";
    mouthAgain.objectTransform = &second;
    // The default flag sits on the second entry, so the default lookup has to go by the flag and
    // not by position, while the lookup by name returns the first "Mouth".
    mouthAgain.usePointAsDefault = true;
    points.objectPointInfoList = {mouth, mouthAgain};
    EXPECT_EQ(points.getMountPointByName("Mouth"), &first);
    EXPECT_EQ(points.getMountPointByName("mouth"), nullptr);
    EXPECT_EQ(points.getDefaultMountPoint(), &second);
    EXPECT_EQ(points.getReferencePositionByName("Mouth", "Bone"), &boneSeat);
    EXPECT_EQ(points.getReferencePositionByName("Mouth", "Stick"), nullptr);

    auto& properties = object("Weighted").addComponent<grabObjectProperties>();
    properties.objectWeight = 12;
    EXPECT_FLOAT_EQ(properties.getObjectWeight(), 12);
    properties.objectUsesWeight = false;
    // Switching weight off reports 0 although objectWeight still holds 12.
    EXPECT_FLOAT_EQ(properties.getObjectWeight(), 0);
    EXPECT_FLOAT_EQ(properties.getExtraGrabDistance(), 0);
}

}  // namespace

// A held door on a joint swings in place by the look input, held inside its up-axis limits (up to
// 90 degrees one way, down to 270 the other), and keeps its angle and frozen rotation when let go.
TEST_F(Holding, AHeldDoorSwingsByTheLookInputWithinItsLimits) {
    auto& input = hero->addComponent<playerInputManager>();
    input.setEnabled(false);  // the test sets the look axis itself
    grab->playerInput = &input;
    grab->currentGrabMode = grabObjects::grabMode::realistic;
    engine::Rigidbody& body = crate({0, 1.6f, 2}, "Door");
    auto& joint = body.sceneObject().addComponent<engine::ConfigurableJoint>();
    joint.setAxis({0, 1, 0});
    auto& door = body.sceneObject().addComponent<movableDoor>();
    // The allowed arc runs through 0: from 0 up to 90 one way, and from 360 down to 270 the other.
    // Angles between 90 and 270 are out of reach.
    door.limitXAxis = {90, 270};
    door.rotationSpeed = 60;  // one frame's slerp reaches the target
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->usingDoor);
    EXPECT_FALSE(grab->regularObject);
    // This is a copy of the position, so it stays as the reference while the door moves.
    const engine::Vector3 hinge = body.transform().position();
    // The look value is applied again on each frame, and the result is the angle about the joint's
    // up axis, read in the range 0 to 360.
    auto swing = [&](float look, int frames) {
        input.mouseAxis = {0, look};
        step(frames);
        return body.transform().localEulerAngles().y;
    };
    // Each frame turns the door by the look value: 3 frames of 10 make 30 degrees.
    EXPECT_NEAR(swing(10, 3), 30, 0.5f);
    // Twenty more frames would reach 230, but the door stops at 90. The next call starts from
    // there: 90 - 4 x 10 = 50.
    EXPECT_NEAR(swing(10, 20), 90, 0.5f);  // held at the first limit
    EXPECT_NEAR(swing(-10, 4), 50, 0.5f);
    // From 50, five frames reach 0 and nine more reach -90, which reads as 270; the remaining 26
    // frames change nothing.
    EXPECT_NEAR(swing(-10, 40), 270, 0.5f);  // through 0 and held at the second limit
    // Swung, not floated toward the hold point.
    EXPECT_LT(engine::Vector3::distance(body.transform().position(), hinge), 0.05f);
    grab->checkIfDropObject();
    EXPECT_FALSE(grab->usingDoor);
    EXPECT_TRUE(body.freezeRotation());
    // The same input that turned the door 30 degrees while held leaves it at 270 once it is let
    // go.
    EXPECT_NEAR(swing(10, 3), 270, 0.5f);
}
