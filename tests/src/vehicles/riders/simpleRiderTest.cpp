// The simple rider and the AI mount. A mount without a rider finds the scene's player on the
// first request and mounts it on the second; the rider sits under the seat parent with its
// motor, collider and body paused, and always gets off (on the preferred side when both are
// blocked, 3 m above the seat parent when ejected); a mount for one rider ignores the device
// message; a start-mounted mount seats its player; getting off a wall-walking mount changes the
// rider's gravity past 40 degrees only. The AI mount is called near, put by the rider when
// farther, left alone out of range, and forgotten once dead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/vehicles/riders/AIMountManager.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Gives each test a player behind a mount on flat ground. The pointers stay null until build() has
// run; it is not called from a SetUp here, so a test can leave out the roster, and derived
// fixtures can call it first and add their own parts.
class SimpleRider : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    playerController* motor = nullptr;
    engine::Rigidbody* body = nullptr;
    SceneObject* mount = nullptr;
    QRNSimpleRiderSystem* rider = nullptr;
    // The saddle under the mount, used both as the passenger parent and as the seat transform.
    // With the mount at y 0.8 and the saddle 0.6 above it, it stands at y 1.4.
    engine::Transform* seatParent = nullptr;

    // Makes an empty child of the mount, so its offset is in the mount's space and turns and moves
    // with it. The mount must already exist when this is called.
    engine::Transform& point(const char* name, Vector3 local) {
        SceneObject& o = object(name, &mount->transform());
        o.transform().setLocalPosition(local);
        return o.transform();
    }
    // Sets up the scene in dependency order: the capsule before the motor that refers to it, the
    // mount before the points hung under it. Without the roster the player object is still in the
    // scene, but no playerCharactersManager lists it.
    void build(bool withRoster = true) {
        SceneObject& ground = object("Ground");
        ground.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        // The box is 1 high, so a centre at -0.5 puts its upper face at y 0.
        ground.transform().setPosition({0, -0.5f, 0});
        player = &object("Player");
        player->transform().setPosition({0, 0, -4});
        body = &player->addComponent<engine::Rigidbody>();
        body->setFreezeRotation(true);
        auto& capsule = player->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        motor = &player->addComponent<playerController>();
        motor->canDrive = motor->canGetOnVehicles = true;
        // The motor is handed the same capsule and body that the tests look at, so pausing them
        // through the motor shows up in the checks.
        motor->mainCollider = &capsule;
        motor->mainRigidbody = body;
        if (withRoster) {
            auto& roster = objectWith<playerCharactersManager>("Roster");
            playerCharactersManager::playerInfo entry;
            entry.playerControllerGameObject = player;
            roster.playerList.push_back(entry);
        }
        mount = &object("Mount");
        mount->transform().setPosition({0, 0.8f, 0});
        mount->addComponent<engine::BoxCollider>(Vector3(0.8f, 1, 2));
        rider = &mount->addComponent<QRNSimpleRiderSystem>();
        rider->vehicleGameObject = mount;
        rider->vehicleName = "Wolf";
        // Every layer bit is set, so a test can block a get-off side with a plain box and no layer
        // setup.
        rider->obstacleLayer = ~0;
        seatParent = &point("Saddle", {0, 0.6f, 0});
        rider->passengerParent = seatParent;
        // A reference, so the lines below fill in the rider's own seat data and not a copy of it.
        auto& seat = rider->IKRiderInfo.vehicleSeatInfo;
        seat.seatTransform = seatParent;
        seat.isDriverSeat = true;
        // Both get-off points are at the mount's own height, 1.5 to either side. With the mount
        // unrotated at x 0, the right one is at world (1.5, 0.8, 0), which the get-off tests
        // expect.
        seat.leftGetOffPosition = &point("Left", {-1.5f, 0, 0});
        seat.rightGetOffPosition = &point("Right", {1.5f, 0, 0});
        seat.getOffPlace = IKDrivingSystem::seatInfo::getOffSide::right;
        seat.getOffDistance = 2;
        step();
    }
};

// With no rider set, the first call just fills in currentRiderGameObject. Tests that assign that
// field themselves therefore need one call to mount, the others two.
TEST_F(SimpleRider, TheFirstRequestFindsThePlayerAndTheSecondMountsIt) {
    build();
    rider->setRiderState(true);
    EXPECT_EQ(rider->currentRiderGameObject.get(), player);
    EXPECT_TRUE(rider->playerAssignedProperly);
    EXPECT_FALSE(rider->isBeingDriven) << "found, not mounted yet";
    // The same call now has a rider to work with, and it mounts without a step in between, so all
    // the checks below hold at once.
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(rider->getCurrentDriver(), player);
    EXPECT_TRUE(rider->isVehicleFull());
    EXPECT_EQ(player->transform().parent(), seatParent);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(motor->mainCollider->enabled());
    EXPECT_FALSE(motor->enabled());
    EXPECT_TRUE(motor->driving);
    EXPECT_EQ(motor->getCurrentVehicleName(), "Wolf");
    EXPECT_TRUE(motor->isUsingGeneralDriveRiderSystem());

    // Getting off has to undo each change made on mounting: the parent, the kinematic body, the
    // collider and the driving flag.
    rider->setRiderState(false);
    EXPECT_FALSE(rider->isBeingDriven);
    EXPECT_EQ(rider->getCurrentDriver(), nullptr);
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(motor->mainCollider->enabled());
    EXPECT_FALSE(motor->driving);
    EXPECT_NEAR(player->transform().position().x, 1.5f, 1e-3f) << "the preferred right side";
    EXPECT_TRUE(rider->passengerGameObjectList.empty());
}

// The seat's climb-on, climb-off and jump-off actions on a mount that moves on its own body.
class SimpleRiderActions : public SimpleRider {
  protected:
    actionSystem* climbOn = nullptr;
    actionSystem* climbOff = nullptr;
    actionSystem* jumpOff = nullptr;
    engine::Rigidbody* mountBody = nullptr;
    // Names of the remote events raised on the player, in the order they came.
    std::vector<std::string> heard;
    // How many times the seat's own cancel event was raised, apart from the player's remote
    // events.
    int cancels = 0;
    // Adds the actions to the seat before it goes into the passenger list. The rider is set at the
    // end, so a single request mounts.
    void SetUp() override {
        build();
        auto& seat = rider->IKRiderInfo.vehicleSeatInfo;
        seat.useActionSystemToEnterExitSeat = true;
        // The chained assignment stores the same action system in the seat and in the fixture, so
        // a test can ask whether the player is in its list.
        seat.actionSystemToEnterVehicle = climbOn = &objectWith<actionSystem>("Climb On");
        seat.actionSystemToExitVehicle = climbOff = &objectWith<actionSystem>("Climb Off");
        seat.actionSystemToJumpOffFromVehicle = jumpOff = &objectWith<actionSystem>("Jump Off");
        // The list gets its own copy of the rider info, so the seat must be complete by now; later
        // edits to IKRiderInfo would not reach this entry.
        rider->IKVehiclePassengersList.push_back(rider->IKRiderInfo);
        // The local variable named seat hides the method of that name, so this-> is needed to
        // reach the seat in the list. The listener belongs on that entry and not on the one it was
        // copied from.
        this->seat().eventToCancelActionEnterAndExit.addListener([this] { ++cancels; });
        mountBody = &mount->addComponent<engine::Rigidbody>();
        // Without gravity the mount keeps its height and moves just by the velocity a test gives
        // it; its box would otherwise drop the 0.3 between its underside and the ground.
        mountBody->setUseGravity(false);
        rider->mainVehicleRigidbody = mountBody;
        auto& remote = player->addComponent<remoteEventSystem>();
        for (const char* name : {"Cancel Action Enter Exit Outside Vehicle",
                                 "Cancel Action Enter Exit Inside Vehicle"}) {
            remoteEventSystem::eventInfo e;
            e.Name = name;
            remote.eventInfoList.push_back(e);
            // The listener is added to the stored entry after the push. It captures the name by
            // value; the pointer stays good because it points to a string literal.
            remote.eventInfoList.back().eventToActive.addListener(
                [this, name] { heard.emplace_back(name); });
        }
        rider->currentRiderGameObject = player;
    }
    // The seat as the passenger list holds it. It needs a non-empty list, which SetUp provides,
    // and looks the entry up on each call so no reference is kept across changes to the list.
    IKDrivingSystem::seatInfo& seat() { return rider->IKVehiclePassengersList[0].vehicleSeatInfo; }
};

// The test plays the animation by hand: actionActive up means the action is running, down means it
// has ended. Both halves check what changes with the request and what waits for the end of the
// action.
TEST_F(SimpleRiderActions, TheRiderSitsAtTheEndOfTheClimbAndJumpsOffARunningMountAtOnce) {
    motor->actionActive = true;  // the climb plays
    rider->setRiderState(true);
    EXPECT_TRUE(rider->isBeingDriven) << "the seat is taken from the start";
    EXPECT_TRUE(climbOn->isPlayerInList(player));
    EXPECT_TRUE(motor->isActionToGetOnVehicleActive());
    EXPECT_EQ(motor->getTemporalVehicle(), mount);
    // Three frames with the flag still up show that seating waits for the action to end and not
    // for a number of frames.
    step(3);
    EXPECT_EQ(player->transform().parent(), &mount->transform()) << "on the mount, not seated";
    EXPECT_TRUE(motor->enabled());
    // Lowering the flag ends the climb; the frames after it move the player from the mount to the
    // saddle and clear the seat's in-process flag.
    motor->actionActive = false;
    step(3);
    EXPECT_EQ(player->transform().parent(), seatParent);
    EXPECT_FALSE(motor->enabled());
    EXPECT_FALSE(climbOn->isPlayerInList(player));
    EXPECT_FALSE(seat().enterExitActionInProcess);
    EXPECT_FALSE(motor->isActionToGetOnVehicleActive());

    // 35 m/s, over the jump speed of 30: the jump-off plays at once, nothing brakes the mount.
    mountBody->setVelocity(Vector3(0, 0, 35));
    // The flag goes up before the request, so the jump-off counts as running from its first frame.
    motor->actionActive = true;
    rider->setRiderState(false);
    EXPECT_TRUE(jumpOff->isPlayerInList(player));
    EXPECT_FALSE(climbOff->isPlayerInList(player));
    EXPECT_FALSE(rider->isBeingDriven);
    // The motor and the body are released as soon as the jump starts, while the player is still in
    // the passenger lists.
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(motor->isUsingGeneralDriveRiderSystem());
    EXPECT_FALSE(body->isKinematic());
    // The jump is still running here. The speed stays at 35 and the list still has one passenger,
    // though isBeingDriven is already false: the two end at different moments.
    step(2);
    EXPECT_NEAR(mountBody->velocity().z, 35, 1e-3f);
    EXPECT_EQ(rider->passengerGameObjectList.size(), 1u) << "in the lists until the action ends";
    motor->actionActive = false;
    step(3);
    EXPECT_TRUE(rider->passengerGameObjectList.empty());
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_FALSE(motor->driving);
    EXPECT_FALSE(jumpOff->isPlayerInList(player));
    // A climb and a jump-off that both run to their end must not raise the seat's cancel event.
    EXPECT_EQ(cancels, 0);
}

// Cancelling has to undo the whole claim on the seat, which was taken at the request: the list
// entry, the seat's flags and the driven state. A leftover in one of them would block the second
// mounting.
TEST_F(SimpleRiderActions, AMountRunningOffCancelsTheClimbAndCanBeMountedAgain) {
    auto& actions = player->addComponent<playerActionSystem>();
    // This flag tells a rider still on its way from one already climbing; the mount leaves during
    // the walk.
    actions.walkingToDirectionActive = true;  // still walking to the mount
    motor->actionActive = true;
    rider->setRiderState(true);
    mountBody->setVelocity(Vector3(0, 0, 45));
    step(1);
    EXPECT_TRUE(rider->passengerGameObjectList.empty());
    EXPECT_TRUE(seat().seatIsFree);
    EXPECT_FALSE(seat().enterExitActionInProcess);
    EXPECT_FALSE(rider->isBeingDriven) << "nobody got on";
    EXPECT_EQ(rider->getCurrentDriver(), nullptr);
    EXPECT_EQ(cancels, 1);
    // Comparing the whole vector also shows that the inside event was not raised and that the
    // outside one came once.
    EXPECT_EQ(heard, std::vector<std::string>{"Cancel Action Enter Exit Outside Vehicle"});

    // The mount stands again: the next request mounts the rider.
    mountBody->setVelocity(Vector3());
    // Both flags are lowered by hand, because nothing in this test plays a real walk or climb that
    // would end them.
    actions.walkingToDirectionActive = false;
    motor->actionActive = false;
    // One request is enough, so the cancelled climb has left the rider assigned.
    rider->setRiderState(true);
    step(3);
    EXPECT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(player->transform().parent(), seatParent);
}

TEST_F(SimpleRider, TheRiderSitsWithItsAnimationIDsClearedAndGetsThemBack) {
    build();
    // The values differ from each other and from zero, so a mix-up between two IDs on the way back
    // would fail a check.
    motor->playerStatusID = 2;
    motor->currentIdleID = 3;
    motor->currentStrafeID = 1;
    motor->currentAirID = 5;
    // The regular air ID is -1 and not 0, which tells a reset to the regular value from a plain
    // clearing to zero.
    motor->regularAirboneID = -1;
    rider->setRiderState(true);
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(motor->playerStatusID, 0);
    EXPECT_EQ(motor->currentIdleID, 0);
    EXPECT_EQ(motor->currentStrafeID, 0);
    EXPECT_EQ(motor->currentAirID, -1) << "its air ID back at its regular value";
    // Time passes between mounting and getting off, so a fall time taken at mounting would no
    // longer match the clock in the last check.
    step(30);
    rider->setRiderState(false);
    EXPECT_EQ(motor->playerStatusID, 2);
    EXPECT_EQ(motor->currentIdleID, 3);
    EXPECT_EQ(motor->currentStrafeID, 1);
    EXPECT_NEAR(motor->getLastTimeFalling(), engine::Time::time(), 1e-4f) << "falls from here";
}

TEST_F(SimpleRider, APlayersQuickAccessBarHidesWhileItRidesAndComesBack) {
    build();
    // The bar is reached through a chain: the player's component registry, its inventory manager,
    // that manager's quick access slots, then the bar object. Each link is set by hand below.
    auto& registry = player->addComponent<playerComponentsManager>();
    auto& inventory = player->addComponent<inventoryManager>();
    auto& slots = player->addComponent<inventoryQuickAccessSlotsSystem>();
    SceneObject& bar = object("Quick Access Bar");
    slots.quickAccessSlotsParentOutOfInventory = &bar;
    inventory.mainInventoryQuickAccessSlotsSystem = &slots;
    registry.mainInventoryManager = &inventory;
    rider->setRiderState(true);
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_FALSE(bar.activeSelf());
    rider->setRiderState(false);
    EXPECT_TRUE(bar.activeSelf());
}

// The mount faces 90 degrees and the camera rig -45, so the rig has to turn 135 degrees for the
// check to pass.
TEST_F(SimpleRider, ADriverGetsOnLookingAlongTheMount) {
    build();
    mount->transform().setRotation(engine::Quaternion::euler({0, 90, 0}));
    SceneObject& rig = object("Player Camera");
    auto& camera = rig.addComponent<playerCamera>();
    motor->playerCameraManager = &camera;
    step();
    // Set after the frame above, so these are the angles the request meets. No step follows the
    // request, so the camera must be turned within the call itself.
    camera.lookAngle = {35, -20};
    rig.transform().setRotation(engine::Quaternion::euler({0, -45, 0}));
    rider->setRiderState(true);
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(camera.lookAngle, engine::Vector2());
    EXPECT_LT(engine::Quaternion::angle(rig.transform().rotation(), mount->transform().rotation()),
              0.01f);
}

// The player object exists, but the search goes through the roster, which is absent here. Two
// requests are made because that is what mounting takes when the player can be found.
TEST_F(SimpleRider, WithoutAPlayerOnTheSceneNothingMounts) {
    build(false);
    rider->setRiderState(true);
    rider->setRiderState(true);
    EXPECT_FALSE(rider->isBeingDriven);
    EXPECT_EQ(rider->currentRiderGameObject.get(), nullptr);
}

TEST_F(SimpleRider, BothSidesBlockedTheRiderStillGetsOffOnThePreferredSide) {
    build();
    rider->setRiderState(true);
    rider->setRiderState(true);
    // The walls come after mounting and enclose both get-off points: each is 0.4 thick around x
    // 1.5 or -1.5, so it spans 1.3 to 1.7 on the right, and reaches from y 0 to 3, with the point
    // at y 0.8 inside.
    for (float x : {-1.5f, 1.5f}) {
        SceneObject& wall = object("Wall");
        wall.addComponent<engine::BoxCollider>(Vector3(0.4f, 3, 3));
        wall.transform().setPosition({x, 1.5f, 0});
    }
    step();
    rider->setRiderState(false);
    EXPECT_FALSE(rider->isBeingDriven);
    EXPECT_NEAR(player->transform().position().x, 1.5f, 1e-3f);
    // The mount's height of 0.8 with a local offset of 0: the rider is put exactly on the point,
    // not lowered to the ground.
    EXPECT_NEAR(player->transform().position().y, 0.8f, 1e-3f) << "the get-off transform itself";
}

TEST_F(SimpleRider, AnEjectedRiderLandsAboveTheSeatParentOnce) {
    build();
    rider->currentRiderGameObject = player;
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    // The mount is unrotated, so up is the y axis: 0.8 for the mount, 0.6 for the saddle and 3 on
    // top give the 4.4 checked below.
    rider->customPassengerPosition = seatParent->position() + seatParent->up() * 3;
    rider->setRiderState(false);
    EXPECT_EQ(player->transform().position(), Vector3(0, 4.4f, 0));
    // The zero vector is the unset value. If the position stayed, the next get-off below would
    // land above the saddle again and not at the right side.
    EXPECT_EQ(rider->customPassengerPosition, Vector3()) << "one-shot";
    rider->setRiderState(true);
    rider->setRiderState(false);
    EXPECT_NEAR(player->transform().position().x, 1.5f, 1e-3f) << "the regular place again";
}

// The rider is assigned before the first message, so the message being ignored comes from the
// one-rider setting and not from a missing player.
TEST_F(SimpleRider, AMountForOneRiderIgnoresTheDeviceMessage) {
    build();
    rider->currentRiderGameObject = player;
    mount->sendMessage("activateDevice");
    EXPECT_FALSE(rider->isBeingDriven);
    rider->vehicleOnlyForOnePlayer = false;
    // With the setting off, seating goes through the passenger list, so it gets an entry with the
    // same seat.
    rider->IKVehiclePassengersList = {rider->IKRiderInfo};
    // The user is named first, because the device message carries no player. After that the same
    // message works as a toggle: one mounts, the next gets off.
    mount->sendMessage("setCurrentUser", engine::MessageArgument(player));
    mount->sendMessage("activateDevice");
    EXPECT_TRUE(rider->isBeingDriven);
    EXPECT_TRUE(rider->riderActive);
    mount->sendMessage("activateDevice");
    EXPECT_FALSE(rider->isBeingDriven);
}

// A game saved while riding starts mounted again, although the default mount ignores the
// device message that seating from outside sends.
TEST_F(SimpleRider, AStartMountedMountSeatsItsPlayer) {
    build();
    SceneObject& other = object("Saved Mount");
    auto& again = other.addComponent<QRNSimpleRiderSystem>();
    again.vehicleGameObject = &other;
    // The copied seat still points at the first mount's saddle and get-off points, which is enough
    // here: the test checks who drives, not where the player sits.
    again.IKRiderInfo = rider->IKRiderInfo;
    again.passengerParent = seatParent;
    // No setRiderState call is made in this test; the seating has to come from the component's own
    // start during the frames that follow.
    again.setPlayerToStartGameOnThisVehicle(player);
    step(3);
    EXPECT_TRUE(again.isBeingDriven);
    EXPECT_EQ(again.getCurrentDriver(), player);
    EXPECT_TRUE(again.checkIfPlayerStartInVehicle);
}

TEST_F(SimpleRider, GettingOffAWallWalkerChangesGravityPastTheAngleOnly) {
    build();
    auto& gravity = player->addComponent<gravitySystem>();
    step();
    rider->checkVehicleUpDirectionForGravityOnGetOff = true;
    struct Case {
        float angle;
        bool changes;
    };
    // Just either side of the 40 degree limit: exactly 40 comes out a hair above or below it
    // depending on how the processor rounds the rotation.
    for (const Case c : {Case{39.9f, false}, Case{40.1f, true}}) {
        // Each case starts from an upright normal, so the result of one does not carry over into
        // the next.
        gravity.setCurrentNormal(Vector3::up());
        mount->transform().setRotation(engine::Quaternion::euler(0, 0, c.angle));
        // Called directly, without mounting, so the gravity check is tested apart from the rest of
        // getting off.
        rider->checkRiderGravityOnGetOff(player);
        const Vector3 normal = gravity.getCurrentNormal();
        // Measures whether the rider's normal now follows the mount. At 39.9 it stays upright,
        // 39.9 degrees from the mount's up, so false; at 40.1 it takes the mount's up, the angle
        // is about 0, so true.
        EXPECT_EQ(Vector3::angle(normal, mount->transform().up()) < 0.1f, c.changes) << c.angle;
    }
}

// A seat with a riding idle plays its action while the rider rides (mounting resets the animator
// first) and the rider's end-of-ride action after; a seat without one plays none.
class SimpleRiderAnimated : public SimpleRider {
  protected:
    // Held by the fixture because the animator is given its address and uses it through the whole
    // test.
    engine::AnimatorController controller;
    engine::Animator* animator = nullptr;
    void SetUp() override {
        build();
        controller.addLayer("Base");
        controller.addInt("Action ID");
        animator = &player->addComponent<engine::Animator>();
        animator->setController(&controller);
        player->addComponent<playerActionSystem>().mainAnimator = animator;
        // The controller's own animator: mounting resets it, which the riding idle survives.
        motor->animator = animator;
        step();
    }
    // Mounts or gets off with one call, since the rider is set first. The ASSERT inside leaves
    // just this helper when it fails; the calling test goes on.
    void ride(bool state) {
        rider->currentRiderGameObject = player;
        rider->setRiderState(state);
        ASSERT_EQ(rider->isBeingDriven, state);
    }
};

TEST_F(SimpleRiderAnimated, TheSeatsRidingIdlePlaysWhileRidingAndEndsOnGettingOff) {
    struct Case {
        bool ridingIdle;
        int whileRiding, afterwards;
    };
    // Traced for the action ID: with a riding idle it goes 5, 666778, 666777; without one it goes
    // 5, 0 and stays 0, because the reset on mounting clears it and getting off plays nothing.
    for (const Case c : {Case{true, 666778, 666777}, Case{false, 0, 0}}) {
        rider->IKRiderInfo.useAnimationActionIDOnDriveIdle = c.ridingIdle;
        // The list is replaced after the flag is set, so its copy of the seat carries this case's
        // value.
        rider->IKVehiclePassengersList = {rider->IKRiderInfo};
        // A starting value that neither case expects, so an ID left untouched by mounting would be
        // noticed.
        animator->setInteger("Action ID", 5);
        ride(true);
        EXPECT_EQ(animator->getInteger("Action ID"), c.whileRiding) << c.ridingIdle;
        ride(false);
        EXPECT_EQ(animator->getInteger("Action ID"), c.afterwards) << c.ridingIdle;
    }
}

// Seen in first person the rider's body is hidden; while it rides the body is shown and animated.
TEST_F(SimpleRiderAnimated, AFirstPersonRidersBodyIsShownAndAnimatedWhileItRides) {
    SceneObject& mesh = object("Body Mesh", &player->transform());
    motor->characterMeshGameObject = &mesh;
    // The hidden mesh and the disabled animator are the state before riding, and getting off must
    // return to it rather than leave the body shown.
    mesh.setActive(false);
    animator->setEnabled(false);
    SceneObject& rig = object("Player Camera");
    auto& camera = rig.addComponent<playerCamera>();
    motor->playerCameraManager = &camera;
    step();
    camera.firstPersonActive = true;
    ride(true);
    EXPECT_TRUE(mesh.activeSelf());
    EXPECT_TRUE(animator->enabled());
    ride(false);
    EXPECT_FALSE(mesh.activeSelf());
    EXPECT_FALSE(animator->enabled());
}

// In full-body awareness the camera's body pivot rides under the camera pivot, and leaves it on
// getting off (back inside the head when the camera keeps it there).
TEST_F(SimpleRider, AFullBodyPivotRidesUnderTheCameraPivotAndLeavesItOnGettingOff) {
    build();
    SceneObject& rig = object("Player Camera");
    auto& camera = rig.addComponent<playerCamera>();
    engine::Transform& pivot = object("Pivot", &rig.transform()).transform();
    engine::Transform& head = object("Head", &player->transform()).transform();
    camera.pivotCameraTransform = &pivot;
    motor->playerCameraManager = &camera;
    step();
    camera.fullBodyAwarenessActive = true;
    // Created without a parent, so a null parent after the first ride means that the pivot was
    // released from the camera.
    camera.FBAPivotCameraTransform = &object("Body Pivot").transform();
    rider->currentRiderGameObject = player;
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_EQ(camera.FBAPivotCameraTransform->parent(), &pivot);
    rider->setRiderState(false);
    EXPECT_EQ(camera.FBAPivotCameraTransform->parent(), nullptr);

    // The second ride differs by this flag: with it set, getting off hangs the pivot under the
    // followed transform instead of leaving it without a parent.
    camera.updateFBAPivotCameraTransformInsideHeadPositionActive = true;
    // Both camera states follow the same head, so the expected parent does not depend on which of
    // them is read.
    camera.currentState.transformToFollow = camera.lerpState.transformToFollow = &head;
    rider->setRiderState(true);
    rider->setRiderState(false);
    EXPECT_EQ(camera.FBAPivotCameraTransform->parent(), &head);
}

// The health bar over a rider hides while it rides and shows again after.
TEST_F(SimpleRider, TheRidersHealthBarHidesWhileItRides) {
    build();
    // The ride reaches the bar through several links: registry, health, bar manager, drawer, and
    // there the entry whose ID matches the health's currentID, 7 on both sides.
    auto& registry = player->addComponent<playerComponentsManager>();
    auto& life = player->addComponent<health>();
    registry.mainHealth = &life;
    auto& bars = objectWith<healthBarManagementSystem>("Health Bars");
    SceneObject& hud = object("Player HUD");
    hud.setActive(false);
    auto& drawer = hud.addComponent<playerHealthBarManagementSystem>();
    step();
    healthBarManagementSystem::healthSliderInfo bar;
    bar.ID = 7;
    bar.sliderCanBeShown = true;
    // The list holds a copy of the bar, so the checks read the drawer's entry and not the local
    // variable.
    drawer.healthSliderInfoList.push_back(bar);
    bars.playerHealthBarManagementSystemList.push_back(&drawer);
    life.hasHealthSlider = life.useHealthbarManager = true;
    life.healthBarManager = &bars;
    life.currentID = 7;
    rider->currentRiderGameObject = player;
    rider->setRiderState(true);
    ASSERT_TRUE(rider->isBeingDriven);
    EXPECT_FALSE(drawer.healthSliderInfoList[0].sliderCanBeShown);
    EXPECT_TRUE(life.driving);
    rider->setRiderState(false);
    EXPECT_TRUE(drawer.healthSliderInfoList[0].sliderCanBeShown);
    EXPECT_FALSE(life.driving);
}

// ---- the AI mount ----

class DeadReceiver : public healthManagement {
  public:
    bool dead = false;
    bool isDead() override { return dead; }
};

// Records everything the manager raises, its own events and the remote ones on the mount, in one
// list, so that the order between the two can be checked as well.
class AIMount : public testing_support::SceneFixture {
  protected:
    SceneObject* riderObject = nullptr;
    AIMountManager* manager = nullptr;
    SceneObject* horse = nullptr;
    SceneObject* spot = nullptr;
    std::vector<std::string> calls;

    // Builds a root with the character below it and returns the character, not the root. The
    // events are recorded as event name, creature and caller, such as "Assign Player To Mount AI
    // Horse by Rider".
    SceneObject& creature(const char* name, Vector3 at) {
        SceneObject& root = object(name);
        SceneObject& character = object(std::string(name) + " Character", &root.transform());
        character.transform().setPosition(at);
        character.addComponent<playerController>();
        auto& events = character.addComponent<remoteEventSystem>();
        for (const char* e : {"Set Player As Target For Mount AI", "Assign Player To Mount AI"}) {
            remoteEventSystem::eventInfo info;
            info.Name = e;
            // Switches the entry from the plain event to the one that passes an object, which is
            // where the listener goes.
            info.useRegularEvent = false;
            info.useGameObjectOnEvent = true;
            // A string of its own, captured by copy, because the listener runs long after this
            // loop has ended.
            const std::string label = std::string(e) + " " + name;
            info.eventToActiveGameObject.addListener([this, label](SceneObject* who) {
                calls.push_back(label + (who ? " by " + who->name() : ""));
            });
            events.eventInfoList.push_back(std::move(info));
        }
        return character;
    }
    void SetUp() override {
        riderObject = &object("Rider");
        manager = &riderObject->addComponent<AIMountManager>();
        manager->playerTransform = &riderObject->transform();
        spot = &object("Call Spot");
        // Five above the ground level and away from the horse's places in the tests, so a mount
        // put here cannot be mistaken for one left alone.
        spot->transform().setPosition({2, 5, 0});
        manager->teleportAIMountTargetTransform = &spot->transform();
        manager->eventOnCallAIMount.addListener([this] { calls.push_back("called"); });
        manager->eventOnTeleportAIMountBefore.addListener([this] { calls.push_back("before"); });
        manager->eventOnTeleportAIMountAfter.addListener([this] { calls.push_back("after"); });
        horse = &creature("Horse", {10, 0, 0});
        step();
    }
    // Passes the parent when there is one, so the manager has to search below it for the
    // character; an object without a parent is passed as it is.
    void assign(SceneObject& o) {
        manager->assignCurrentMountGameObject(
            o.transform().parent() ? &o.transform().parent()->sceneObject() : &o);
        step(2);
    }
};

TEST_F(AIMount, TheMountIsCalledNearPutByTheRiderFartherAndLeftOutOfRange) {
    assign(*horse);
    ASSERT_TRUE(manager->currentMountAssigned);
    EXPECT_EQ(manager->currentMountGameObject.get(), horse) << "found below the given object";
    EXPECT_EQ(calls, (std::vector<std::string>{"Assign Player To Mount AI Horse by Rider"}));
    calls.clear();
    manager->callCurrentMount();
    EXPECT_TRUE(calls.empty()) << "within a second of the assignment";
    // 60 frames of 0.02 s make 1.2 s, past the one-second wait after an assignment.
    step(60, 0.02f);

    struct Case {
        float distance;
        std::vector<std::string> expected;
        bool moved;
    };
    // The switch from calling to moving lies above 19 and no higher than 20. A moved mount is
    // still called: its target is set between the before and after events, and "called" comes
    // last.
    const std::vector<Case> cases = {
        {19, {"Set Player As Target For Mount AI Horse by Rider", "called"}, false},
        {20,
         {"before", "Set Player As Target For Mount AI Horse by Rider", "after", "called"},
         true},
        {100, {}, false},
    };
    // The cases follow each other without a step, so the wait applies after an assignment and not
    // between calls. The horse is placed anew each time, which undoes the move of the case before.
    for (const Case& c : cases) {
        calls.clear();
        horse->transform().setPosition({c.distance, 0, 0});
        manager->callCurrentMount();
        EXPECT_EQ(calls, c.expected) << c.distance;
        // No ground under the spot within the (zero) ray: exactly at the spot.
        EXPECT_EQ(horse->transform().position() == Vector3(2, 5, 0), c.moved) << c.distance;
    }
}

TEST_F(AIMount, ATeleportedMountStandsOnTheGroundUnderTheSpot) {
    SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
    ground.transform().setPosition({0, -0.5f, 0});
    // The spot is at y 5 and the ground's upper face at y 0, so a ray of 10 reaches it.
    manager->raycastDistance = 10;
    manager->layerToTeleportRaycast = ~0;
    assign(*horse);
    step(60, 0.02f);
    // 30 away lies between the distances tested for moving and for being out of range, so the
    // mount is put at the spot.
    horse->transform().setPosition({30, 0, 0});
    manager->callCurrentMount();
    // The ground is at 0, so the mount stands 0.1 above the point hit; x still comes from the
    // spot.
    EXPECT_NEAR(horse->transform().position().y, 0.1f, 1e-3f);
    EXPECT_NEAR(horse->transform().position().x, 2, 1e-3f);
}

TEST_F(AIMount, ADeadMountIsForgottenAndAnObjectWithoutACharacterChangesNothing) {
    assign(*horse);
    step(60, 0.02f);
    SceneObject& box = object("Box");
    // A failed search must keep the earlier assignment, so the horse stays the current mount.
    assign(box);
    EXPECT_EQ(manager->currentMountGameObject.get(), horse) << "no character in the box";
    auto& receiver = horse->addComponent<DeadReceiver>();
    receiver.dead = true;
    calls.clear();
    // Death is noticed at the call, which drops the mount and raises no event.
    manager->callCurrentMount();
    EXPECT_FALSE(manager->currentMountAssigned);
    EXPECT_EQ(manager->currentMountGameObject.get(), nullptr);
    // Alive again and 5 away, the horse would be called if it were still assigned, so the empty
    // list can come just from its having been forgotten.
    receiver.dead = false;
    horse->transform().setPosition({5, 0, 0});
    manager->callCurrentMount();
    EXPECT_TRUE(calls.empty()) << "nothing until another mount is assigned";
}

}  // namespace
