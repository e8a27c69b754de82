// Remote control from the player's side: who may be controlled (permission, allowed tags), the
// main camera cut or flown to the target's rig and back, the input handed over and back, a hidden
// player's weapons and clothes hidden with him, the remote events in order, the ability hand-off,
// a loose physical object driven through the default controller with its speed carried both
// ways, and control started by scene logic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Every test starts from the same scene: a player with his input router, registry and control
// system, and a drone ten metres off with its own input source, camera rig and permission. The
// pointers are plain references into that scene, filled in by SetUp; nothing here frees them.
// Tests that need weapons, clothes, event tables or a loose crate add them on top.
class RemoteControl : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    engine::Transform* lens = nullptr;
    overrideElementControlSystem* control = nullptr;
    engine::SceneObject* drone = nullptr;
    overrideInputManager* source = nullptr;
    overrideCameraController* rig = nullptr;
    objectToOverrideSystem* permission = nullptr;
    // Filled by the event listeners in the order they fire, so comparing the whole vector checks
    // both which events ran and their order.
    std::vector<std::string> events;

    // The wiring is done by hand because the components find each other through these fields. The
    // closing step runs one frame before the test body, which matters to the smooth flight: that
    // needs a control started after the first frame.
    void SetUp() override {
        player = &object("Player");
        auto& router = player->addComponent<playerInputManager>();
        auto& registry = player->addComponent<playerComponentsManager>();
        registry.mainPlayerInputManager = &router;
        control = &player->addComponent<overrideElementControlSystem>();
        registry.mainOverrideElementControlSystem = control;
        control->mainPlayerTransform = &player->transform();
        auto& playerView = object("Player View", &player->transform());
        // The lens is a child of this view with no offset of its own, so a local position of zero
        // means that the camera is back in the player's head.
        playerView.transform().setLocalPosition({0, 1.6f, 0});
        lens = &object("Main Camera", &playerView.transform()).transform();

        drone = &object("Drone");
        drone->transform().setPosition({10, 2, 0});
        source = &drone->addComponent<overrideInputManager>();
        auto& rigObject = object("Drone Rig", &drone->transform());
        rig = &rigObject.addComponent<overrideCameraController>();
        auto& droneView = object("Drone View", &rigObject.transform());
        // With the rig at the drone's origin, this puts the view at (10, 2.5, -2) in the world.
        // The lens starts at (0, 1.6, 0), so a camera taking over the drone has to cover about
        // 10.2 m.
        droneView.transform().setLocalPosition({0, 0.5f, -2});
        rig->cameraTransform = &droneView.transform();
        rig->targetToFollow = &drone->transform();
        rig->overrideInput = source;
        // The link goes both ways: the rig reads its look input from the source, and the source
        // holds the rig that goes with it. A rig left out here could not be switched on along with
        // the input.
        source->overrideCameraControllerManager = rig;
        permission = &drone->addComponent<objectToOverrideSystem>();
        control->mainCamera = lens;
        step();
    }
    // Gives the object a new event table with one entry per name, each of which writes prefix plus
    // name to `events`. With the prefix "drone " the entry "Motor On" logs "drone Motor On". Call
    // it once per object, as each call adds another table.
    void eventsOn(engine::SceneObject& o, const std::string& prefix,
                  std::initializer_list<const char*> names) {
        auto& table = o.addComponent<remoteEventSystem>();
        for (const char* name : names) {
            remoteEventSystem::eventInfo entry;
            entry.Name = name;
            const std::string line = prefix + name;
            // `line` is captured by value because the local string is gone after this pass of the
            // loop, long before the event fires. `this` is captured as a pointer, so the listener
            // relies on the fixture still being there.
            entry.eventToActive.addListener([this, line] { events.push_back(line); });
            table.eventInfoList.push_back(std::move(entry));
        }
    }
};

// A permission component that is present decides through `canBeOverriden`. Without one, the tag
// counts, but it takes both `useTagsToCheck` and the tag in the list: the last row lists the tag
// with the check switched off and is refused.
TEST_F(RemoteControl, OnlyPermittedOrAllowedTagsAreControlled) {
    struct Case {
        bool hasPermission, canBeOverriden, useTags, tagListed, controlled;
    };
    const Case cases[] = {
        {true, true, false, false, true},  {true, false, false, false, false},
        {false, true, true, true, true},   {false, true, true, false, false},
        {false, true, false, true, false},
    };
    for (const Case& c : cases) {
        // Each row gets a new target, so a permission component added for one row cannot decide
        // the next. The control system is shared, which is why both of its tag settings are
        // written again in every row.
        engine::SceneObject& target = object("Target");
        target.setTag("Drone");
        target.addComponent<overrideInputManager>();
        if (c.hasPermission)
            target.addComponent<objectToOverrideSystem>().canBeOverriden = c.canBeOverriden;
        control->useTagsToCheck = c.useTags;
        control->allowedTagsToControl =
            c.tagListed ? std::vector<std::string>{"Drone"} : std::vector<std::string>{};
        // The returned value and `usingOverride` have to agree. The four flags are printed on
        // failure, so 0101 names the row with no permission, overridable, tags off and tag listed.
        EXPECT_EQ(control->overrideElementControl(&target), c.controlled)
            << c.hasPermission << c.canBeOverriden << c.useTags << c.tagListed;
        EXPECT_EQ(control->usingOverride, c.controlled);
        // Also called after a refused row, where there is no control to end; it must leave the
        // state as it is. After an accepted row it frees the system for the next target.
        control->stopCurrentOverrideControl();
        EXPECT_FALSE(control->usingOverride);
    }
}

TEST_F(RemoteControl, ACutHandsTheInputAndTheCameraOverAndBack) {
    // `useSmoothTransition` is not set, so the whole hand-over is expected inside this call: the
    // checks below run without a frame in between, and the lens already hangs on the rig's camera
    // transform.
    ASSERT_TRUE(control->overrideElementControl(drone));
    EXPECT_TRUE(control->usingOverride);
    EXPECT_TRUE(source->inputEnabled);
    EXPECT_EQ(source->currentPlayer.get(), player);
    EXPECT_EQ(lens->parent(), rig->cameraTransform.get());
    EXPECT_NEAR(Vector3::distance(lens->position(), rig->cameraTransform->position()), 0, 1e-4f);
    EXPECT_TRUE(rig->cameraActive);
    EXPECT_TRUE(control->playerComponentsPaused);

    control->inputStopOverrideControl();
    EXPECT_FALSE(control->usingOverride);
    // Control itself ends inside the stop call, as the check above shows. The input, the rig and
    // the player's components are looked at one frame later, so code that relies on them being
    // back should not assume it happens within the call.
    step();
    EXPECT_FALSE(source->inputEnabled);
    EXPECT_FALSE(rig->cameraActive);
    EXPECT_FALSE(control->playerComponentsPaused);
    control->stopCurrentOverrideControl();  // not in control: nothing
    EXPECT_FALSE(control->usingOverride);
}

// The weapons may not act from the moment the body is left behind, and may again once it is back.
TEST_F(RemoteControl, TheWeaponsFreezeWithTheBodyAndComeBackWithIt) {
    // Both components are switched off, so they serve here as holders of state that the control
    // system calls into. The weapons know the motor, and the control system knows both.
    auto& motor = player->addComponent<playerController>();
    motor.setEnabled(false);
    auto& weapons = player->addComponent<playerWeaponsManager>();
    weapons.setEnabled(false);
    weapons.playerControllerManager = &motor;
    control->playerControllerManager = &motor;
    control->weaponsManager = &weapons;
    // Set to true beforehand, so that the false read after the hand-over can come from nothing but
    // taking control.
    weapons.canMove = true;
    ASSERT_TRUE(control->overrideElementControl(drone));
    EXPECT_FALSE(weapons.canMove);
    control->inputStopOverrideControl();
    step();
    // An assertion rather than an expectation: if the body were still paused, the weapons flag
    // below would say nothing about the way back.
    ASSERT_FALSE(control->playerComponentsPaused);
    EXPECT_TRUE(weapons.canMove);
}

// A player hidden while he controls something takes along the sword sheathed on his body.
TEST_F(RemoteControl, AHiddenPlayerHidesTheWeaponsAndClothesWornOnHisBody) {
    control->hidePlayerWhileControlling = true;
    auto& look = player->addComponent<characterCustomizationManager>();
    characterCustomizationManager::characterObjectTypeInfo torso;
    torso.Name = torso.categoryName = "Torso";
    characterCustomizationManager::characterObjectInfo coat;
    coat.Name = "Coat";
    coat.typeName = "Torso";
    engine::SceneObject& coatMesh = object("Coat", &player->transform());
    coatMesh.setActive(false);
    coat.elementObject = &coatMesh;
    // push_back copies, so the coat must be complete, mesh included, before it goes into the type,
    // and the type before it goes into the list. A later change to the locals would not reach the
    // manager.
    torso.characterObjectInfoList.push_back(coat);
    look.characterObjectTypeInfoList.push_back(torso);
    // The mesh starts inactive and is put on through the manager, then asserted visible. That way
    // its vanishing further down is due to the control and not to the coat never having been worn.
    ASSERT_TRUE(look.setObjectState(true, "Coat", true, "Torso", true));
    ASSERT_TRUE(coatMesh.activeSelf());
    auto& melee = player->addComponent<meleeWeaponsGrabbedManager>();
    melee.setEnabled(false);
    engine::SceneObject& sheathed = object("Sheathed Sword", &player->transform());
    meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo sword;
    sword.Name = "Sword";
    sword.carryingWeapon = true;
    sword.weaponMesh = &sheathed;
    melee.meleeWeaponGrabbedInfoList.push_back(sword);
    control->mainMeleeWeaponsGrabbedManager = &melee;
    ASSERT_TRUE(control->overrideElementControl(drone));
    // Hiding is checked with no frame in between, so both the sword and the coat must go in the
    // same call that takes control. Showing them again is checked a frame after the stop.
    EXPECT_FALSE(sheathed.activeSelf()) << "the sheathed sword stays in view";
    EXPECT_FALSE(coatMesh.activeSelf()) << "the coat stays in view";
    control->stopCurrentOverrideControl();
    step();
    EXPECT_TRUE(sheathed.activeSelf());
    EXPECT_TRUE(coatMesh.activeSelf());
}

// The object's start list before the player's, each in its order; the end lists on stopping.
TEST_F(RemoteControl, RemoteEventsFireInListOrderObjectFirst) {
    // The table holds "Lights On" before "Motor On", while the start list below names them the
    // other way round. The expected order can therefore come only from the start list, not from
    // the table.
    eventsOn(*drone, "drone ", {"Lights On", "Motor On", "Motor Off"});
    // Built by hand instead of through `eventsOn`, because the control system needs a pointer to
    // this table and `eventsOn` does not return it.
    auto& playerEvents = player->addComponent<remoteEventSystem>();
    control->mainRemoteEventSystem = &playerEvents;
    for (const char* name : {"Hide Hud", "Show Hud"}) {
        remoteEventSystem::eventInfo entry;
        entry.Name = name;
        const std::string line = std::string("player ") + name;
        entry.eventToActive.addListener([this, line] { events.push_back(line); });
        playerEvents.eventInfoList.push_back(std::move(entry));
    }
    permission->useRemoteEventsOnObjectOnStart = permission->useRemoteEventsOnPlayerOnStart = true;
    permission->remoteEventNameListOnObjectOnStart = {"Motor On", "Lights On"};
    permission->remoteEventNameListOnPlayerOnStart = {"Hide Hud"};
    permission->useRemoteEventsOnObjectOnEnd = permission->useRemoteEventsOnPlayerOnEnd = true;
    permission->remoteEventNameListOnObjectOnEnd = {"Motor Off"};
    permission->remoteEventNameListOnPlayerOnEnd = {"Show Hud"};
    ASSERT_TRUE(control->overrideElementControl(drone));
    // No frame runs between the stop and the comparison, so the end lists have to fire inside this
    // call, the object's before the player's as at the start.
    control->stopCurrentOverrideControl();
    EXPECT_EQ(events,
              (std::vector<std::string>{"drone Motor On", "drone Lights On", "player Hide Hud",
                                        "drone Motor Off", "player Show Hud"}));
}

// After the first frame a control flies the camera when `useSmoothTransition` is set: control
// begins only once the camera is at the rig, and the way back also flies.
TEST_F(RemoteControl, ASmoothFlightHandsControlOverOnArrival) {
    control->useSmoothTransition = true;
    control->launchCameraSpeed = 20;
    control->backCameraSpeed = 10;
    // True here means that the control was accepted, not that it has begun: during the flight
    // `usingOverride` and the source's input both stay false. A caller that wants to know whether
    // input has changed hands must read `usingOverride`.
    ASSERT_TRUE(control->overrideElementControl(drone));
    EXPECT_TRUE(control->launchingCamera);
    EXPECT_FALSE(control->usingOverride);
    EXPECT_FALSE(source->inputEnabled);
    step(60);
    EXPECT_FALSE(control->launchingCamera);
    EXPECT_TRUE(control->usingOverride);
    EXPECT_TRUE(source->inputEnabled);
    EXPECT_NEAR(Vector3::distance(lens->position(), rig->cameraTransform->position()), 0, 0.01f);

    control->stopCurrentOverrideControl();
    // The way back is not the mirror of the way out: `usingOverride` falls at once, before the
    // camera has arrived.
    EXPECT_FALSE(control->usingOverride);
    // The return is flown at 10 instead of 20, half the speed over the same 10.2 m, so it gets
    // twice the frames of the way out.
    step(120);
    EXPECT_FALSE(control->launchingCamera);
    EXPECT_FALSE(source->inputEnabled);
    EXPECT_NEAR(lens->localPosition().magnitude(), 0, 0.01f);
}

// While `currentOverrideActivatedByAbility` is set, a stop only clears that flag and leaves the
// control running; the next stop ends it. Code that sets the flag must therefore count on two stop
// calls.
TEST_F(RemoteControl, AnAbilityThatStartedControlIsReleasedByTheFirstStop) {
    ASSERT_TRUE(control->overrideElementControl(drone));
    control->setCurrentOverrideActivatedByAbilityState(true);
    control->stopCurrentOverrideControl();
    EXPECT_TRUE(control->usingOverride);
    EXPECT_FALSE(control->currentOverrideActivatedByAbility);
    control->stopCurrentOverrideControl();
    EXPECT_FALSE(control->usingOverride);
}

// The crate has no input source of its own, so the control system drives it through a separate
// controller object. The crate's rigidbody is given up for the controller's, its speed moves
// across, and on stopping the crate gets a new body with the controller's speed.
TEST_F(RemoteControl, ALoosePhysicalObjectIsDrivenThroughTheDefaultController) {
    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition({4, 0.5f, 0});
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& crateBody = crate.addComponent<engine::Rigidbody>();
    crateBody.setUseGravity(false);
    crate.addComponent<objectToOverrideSystem>();

    engine::SceneObject& templateObject = object("Default Controller");
    auto& templateBody = templateObject.addComponent<engine::Rigidbody>();
    templateBody.setUseGravity(false);
    templateObject.addComponent<overrideController>();
    templateObject.addComponent<overrideInputManager>();
    // The template is kept inactive so that it takes no part in the scene. The controller that
    // does the driving must be another object, which is asserted further down.
    templateObject.setActive(false);
    control->defaultOverrideController = &templateObject;
    step();
    // Set after the frame has run, so the speed is exactly 3 when control starts and the close
    // tolerance on the controller's body holds.
    crateBody.setVelocity({3, 0, 0});

    ASSERT_TRUE(control->overrideElementControl(&crate));
    EXPECT_TRUE(control->isDefaultController);
    engine::SceneObject* controller = control->currentCharacter.get();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller, &templateObject);
    // The crate's own body is gone from here on, so `crateBody` must not be touched again; the
    // body is looked up anew after the stop.
    EXPECT_EQ(crate.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(controller->getComponent<overrideController>()->getControllerMesh(), &crate);
    auto* controllerBody = controller->getComponent<engine::Rigidbody>();
    ASSERT_NE(controllerBody, nullptr);
    EXPECT_NEAR(controllerBody->velocity().x, 3, 1e-3f);

    // A different axis from the speed carried in, so the value found on the crate afterwards
    // cannot be a leftover of the original 3 along x.
    controllerBody->setVelocity({0, 0, 2});
    control->stopCurrentOverrideControl();
    step();
    auto* newBody = crate.getComponent<engine::Rigidbody>();
    ASSERT_NE(newBody, nullptr);
    // The tolerance is wider than on the way in because a frame of physics may run on the new body
    // before it is read.
    EXPECT_NEAR(newBody->velocity().z, 2, 0.2f);
    // The crate has to be loose in the scene again, not left hanging under the controller, which
    // goes inactive and would take a child along.
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_FALSE(controller->activeSelf());  // kept for the next control
}

// Scene logic's control cannot be stopped by the player's stop input, only by scene logic;
// the remote side's own stop reaches the player's control.
TEST_F(RemoteControl, SceneLogicStartsAndStopsControl) {
    // The permission component is given just the player, not the control system; the player's
    // registry holds `mainOverrideElementControlSystem`.
    permission->setCurrentPlayer(player);
    permission->setOverrideControlExternally(true);  // nothing named to control: nothing
    EXPECT_FALSE(control->usingOverride);
    permission->objectToOverride = drone;
    permission->setOverrideControlExternally(true);
    EXPECT_TRUE(control->usingOverride);
    control->inputStopOverrideControl();
    EXPECT_TRUE(control->usingOverride);
    permission->setOverrideControlExternally(false);
    EXPECT_FALSE(control->usingOverride);
    // The pause on the player's stop input must end with the scene's control. If it stayed set,
    // the player could not leave the next thing he controls by himself.
    EXPECT_FALSE(control->inputStopOverrideControlPaused);

    // A frame between the two controls, so the first one is wound up before the same drone is
    // taken again.
    step();
    ASSERT_TRUE(control->overrideElementControl(drone));
    source->stopOverride();
    EXPECT_FALSE(control->usingOverride);

    control->addNewTemporalObject(drone);
    // Adding the same object twice must leave one entry, so that a single removal is enough to
    // clear it from the list.
    control->addNewTemporalObject(drone);
    EXPECT_EQ(control->temporalObjectList.size(), 1u);
    // Set by hand because no control is running at this point, and the source needs a player to
    // reach the list that the object is taken off.
    source->currentPlayer = player;
    source->removeNewTemporalObjectFromOverrideControlSystem(drone);
    EXPECT_FALSE(control->checkIfTemporalObjectOnList(drone));
}

// The eye is at the drone's height and turned from +z to +x, so the ray runs into the middle of
// the box. The drone stands at x = 10 with a box 1 m wide, which puts the near face at 9.5: beyond
// a reach of 5, within one of 20.
TEST_F(RemoteControl, TheTargetRayTriesTheObjectsAroundItsHit) {
    drone->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    engine::SceneObject& eye = object("Ray");
    eye.transform().setPosition({0, 2, 0});
    eye.transform().setRotation(engine::Quaternion::lookRotation({1, 0, 0}, Vector3::up()));
    control->raycastPosition = &eye.transform();
    control->raycastDistance = 5;
    // All bits set, so no layer is left out and distance alone decides whether the ray finds the
    // drone.
    control->layer.value = ~0;
    step();
    control->checkElementToControl();
    EXPECT_FALSE(control->usingOverride);  // 9.5 m away: out of reach
    control->raycastDistance = 20;
    control->checkElementToControl();
    EXPECT_TRUE(control->usingOverride);
}

}  // namespace
