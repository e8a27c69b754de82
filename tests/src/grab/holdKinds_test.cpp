// The kind of a hold and its end: what a held object that is destroyed leaves behind, the
// settling of a hold in fixed position, vehicles and carried objects sorted as regular objects,
// the rail's ray in the 2.5D view and the fixed hold's reset after a drop.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/configurableJoint.h"
#include "src/camera/playerCamera.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/physics/railMechanism.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/props/movableDoor.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/src/grab/grabScene.h"
#include "tests/src/melee/meleeScene.h"

namespace {

// A vehicle's damage receiver: the object it sits on is the vehicle.
class testVehicle : public healthManagement {
  public:
    bool isVehicle() override { return true; }
    engine::SceneObject* getCharacterOrVehicleWithHealthManagement() override {
        return &sceneObject();
    }
};

class HoldKinds : public GrabScene {
  protected:
    playerCamera* view = nullptr;
    engine::SceneObject* heldCursor = nullptr;
    engine::SceneObject* foundCursor = nullptr;

    void SetUp() override {
        makeHero();
        view = &object("Player Camera").addComponent<playerCamera>();
        view->setEnabled(false);
        grab->playerCameraManager = view;
        heldCursor = &object("Held Cursor");
        foundCursor = &object("Found Cursor");
        grab->grabbedObjectCursor = heldCursor;
        grab->foundObjectToGrabCursor = foundCursor;
    }

    // True once the crate has floated to its hold point and the hold has settled.
    bool floatsAtItsHoldPoint(engine::Rigidbody& body) {
        step(60);
        return grab->isGrabbedObject() && grab->grabbed && grab->regularObject &&
               engine::Vector3::distance(body.position(), grab->getHoldPosition()) < 0.1f;
    }
};

// A door, a rail or a gear destroyed while held (settled or not) ends the hold as a drop does:
// the view turns again, the hold's kind and cursors are cleared, and the next crate floats.
TEST_F(HoldKinds, AHeldObjectDestroyedEndsTheHoldAsADropAndTheNextGrabFloats) {
    enum class Kind { door, rail, gear };
    struct Case {
        Kind kind;
        int framesHeld;
    };
    for (const Case c : {Case{Kind::door, 60}, Case{Kind::door, 5}, Case{Kind::rail, 60},
                         Case{Kind::rail, 5}, Case{Kind::gear, 60}}) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " held " << c.framesHeld << " frames");
        engine::Rigidbody& lost = crate({0, 1.6f, 2}, "Lost");
        if (c.kind == Kind::door) {
            lost.sceneObject().addComponent<engine::ConfigurableJoint>().setAxis({0, 1, 0});
            lost.sceneObject().addComponent<movableDoor>();
        } else if (c.kind == Kind::rail) {
            lost.sceneObject().addComponent<railMechanism>();
        } else {
            lost.sceneObject().addComponent<rotatoryGear>().rotationEnabled = true;
        }
        step(1);
        grab->grabCurrenObject(&lost.sceneObject());
        ASSERT_TRUE(grab->isGrabbedObject());
        EXPECT_TRUE(heldCursor->activeSelf());
        EXPECT_EQ(view->cameraCanRotate, c.kind != Kind::door);
        step(c.framesHeld);
        engine::Object::destroy(&lost.sceneObject());
        step(2);
        EXPECT_FALSE(grab->isGrabbedObject());
        EXPECT_TRUE(view->cameraCanRotate);
        EXPECT_FALSE(grab->usingDoor || grab->rail || grab->gear || grab->regularObject);
        EXPECT_FALSE(grab->grabbed);
        EXPECT_FALSE(heldCursor->activeSelf());
        EXPECT_EQ(grab->currentRailMechanism.get(), nullptr);

        engine::Rigidbody& next = crate({0, 1.6f, 2}, "Next");
        grab->grabCurrenObject(&next.sceneObject());
        EXPECT_TRUE(floatsAtItsHoldPoint(next));
        grab->checkIfDropObject();
        engine::Object::destroy(&next.sceneObject());
        step(1);
    }
}

// A vehicle's stored tag and a lost crate's constraints are not given to the next object.
TEST_F(HoldKinds, WhatWasStoredOfADestroyedObjectIsNotGivenToTheNext) {
    grab->grabbedObjectTag = "held";
    engine::Rigidbody& lost = crate({0, 1.6f, 2}, "Lost");
    step(1);
    grab->grabCurrenObject(&lost.sceneObject());
    step(60);
    engine::Object::destroy(&lost.sceneObject());
    step(2);
    engine::Rigidbody& car = crate({0, 1.6f, 3}, "Car");
    car.sceneObject().setTag("vehicle");
    car.sceneObject().addComponent<testVehicle>();
    car.setConstraints(engine::RigidbodyConstraints::FreezePositionY);
    grab->currentGrabMode = grabObjects::grabMode::realistic;
    grab->grabCurrenObject(&car.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    grab->checkIfDropObject();
    EXPECT_EQ(car.sceneObject().tag(), "vehicle");
    EXPECT_EQ(car.constraints(), engine::RigidbodyConstraints::FreezePositionY);
}

// In fixed position the hold settles after half a second wherever the object is; one held back
// beyond its reach is then let go instead of staying in a hold that never settles.
TEST_F(HoldKinds, InFixedPositionTheHoldSettlesWhereverTheObjectIs) {
    grab->grabInFixedPosition = true;
    engine::Rigidbody& body = crate({0, 1.6f, 2});
    auto& wall = object("Wall");
    wall.transform().setPosition({0, 1.6f, 1.6f});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(3, 3, 0.2f));
    step(1);
    grab->grabCurrenObject(&body.sceneObject());
    ASSERT_TRUE(grab->isGrabbedObject());
    EXPECT_FLOAT_EQ(grab->currentMaxDistanceHeld, 5);  // 2 m away plus the 3 m hold distance
    // The character backs off: the wall holds the crate about 6.5 m from the camera.
    hero->transform().setPosition({0, 0, -4.6f});
    step(40);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(body.freezeRotation());
}

// A vehicle is a regular floating object in both modes; only the powers mode freezes its
// rotation, and the drop gives its constraints back.
TEST_F(HoldKinds, AVehicleIsHeldAsARegularObject) {
    for (const auto mode : {grabObjects::grabMode::realistic, grabObjects::grabMode::powers}) {
        SCOPED_TRACE(int(mode));
        grab->currentGrabMode = mode;
        engine::Rigidbody& car = crate({0, 1.6f, 2}, "Car");
        car.sceneObject().addComponent<testVehicle>();
        step(1);
        grab->grabCurrenObject(&car.sceneObject());
        ASSERT_TRUE(grab->isGrabbedObject());
        ASSERT_TRUE(grab->objectIsVehicle);
        EXPECT_TRUE(grab->regularObject);
        EXPECT_EQ(car.freezeRotation(), mode == grabObjects::grabMode::powers);
        EXPECT_TRUE(floatsAtItsHoldPoint(car));
        grab->checkIfDropObject();
        EXPECT_FALSE(car.freezeRotation());
        engine::Object::destroy(&car.sceneObject());
        step(1);
    }
}

// A vehicle is held only when the body a push would move is free: its hub's main body, or the
// vehicle's own body without a hub.
TEST_F(HoldKinds, AVehicleIsHeldOnlyWhenTheBodyAPushMovesIsFree) {
    struct Case {
        const char* name;
        bool hub;
        bool mainBodyKinematic;
        bool held;
    } cases[] = {
        {"hub with a free body", true, false, true},
        {"hub whose main body is kinematic", true, true, false},
        {"no hub, free body", false, false, true},
        {"no hub, kinematic body", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Rigidbody& car = crate({0, 1.6f, 2}, "Car");
        engine::Rigidbody* mainBody = &car;
        if (c.hub) {
            auto& hub = car.sceneObject().addComponent<vehicleHUDManager>();
            // The hub pushes a chassis of its own; the car's root body stays free.
            auto& chassis = object("Chassis", &car.sceneObject().transform());
            mainBody = &chassis.addComponent<engine::Rigidbody>();
            mainBody->setUseGravity(false);
            hub.mainRigidbody = mainBody;
        } else {
            car.sceneObject().addComponent<testVehicle>();
        }
        mainBody->setIsKinematic(c.mainBodyKinematic);
        step(1);
        grab->grabCurrenObject(&car.sceneObject());
        EXPECT_EQ(grab->isGrabbedObject(), c.held);
        grab->checkIfDropObject();
        engine::Object::destroy(&car.sceneObject());
        step(1);
    }
}

// An object whose body is not on itself is held by the body its carry description names: that
// body is woken without gravity and floated.
TEST_F(HoldKinds, AnObjectWithoutItsOwnBodyIsHeldByTheBodyItsDescriptionNames) {
    auto& chest = object("Chest");
    chest.setTag("box");
    chest.transform().setPosition({0, 1.6f, 2});
    chest.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
    auto& physical = chest.addComponent<grabPhysicalObjectSystem>();
    physical.grabObjectPhysically = false;
    auto& lid = object("Lid", &chest.transform());
    auto& lidBody = lid.addComponent<engine::Rigidbody>();
    lidBody.setIsKinematic(true);
    physical.mainRigidbody = &lidBody;
    step(1);
    grab->grabCurrenObject(&chest);
    ASSERT_TRUE(grab->isGrabbedObject());
    EXPECT_FALSE(lidBody.isKinematic());
    EXPECT_FALSE(lidBody.useGravity());
    EXPECT_TRUE(grab->regularObject);
}

// An object carried in the hands is sorted like any other (a regular object with its rotation
// frozen, a grabbed state in the powers mode) but never floated or zoomed; the drop gives its
// constraints back.
TEST_F(HoldKinds, ACarriedObjectIsSortedAsARegularObjectButNotFloated) {
    grab->canUseZoomWhileGrabbed = true;
    grab->zoomSpeed = 60;
    grab->maxZoomDistance = 10;
    engine::Rigidbody& body = crate({0, 0.2f, 1});
    auto& physical = body.sceneObject().addComponent<grabPhysicalObjectSystem>();
    physical.IKSystemEnabled = false;
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&body.sceneObject()));
    ASSERT_TRUE(grab->isCarryingPhysicalObject());
    EXPECT_TRUE(grab->regularObject);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_NE(body.sceneObject().getComponent<grabbedObjectState>(), nullptr);
    step(20);
    const float distance = grab->holdDistance;
    grab->inputZoomObject(true);
    EXPECT_FLOAT_EQ(grab->holdDistance, distance);
    grab->checkIfDropObject();
    EXPECT_FALSE(grab->regularObject);
    EXPECT_FALSE(body.freezeRotation());
}

// In the 2.5D view the rail's ray starts at the look direction: a rail the look direction sees
// stays put however it is turned, though the camera is too far back for its own ray to reach.
TEST_F(HoldKinds, In2_5DTheRailsRayStartsAtTheLookDirection) {
    camera->setLocalPosition({0, 1.6f, -12});
    engine::Transform& look = object("Look Direction").transform();
    look.setPosition({0, 1.6f, 1});
    view->lookCameraDirection = &look;
    view->setUsing2_5ViewActiveState(true);
    engine::SceneObject& slider = object("Slider");
    slider.transform().setPosition({0, 1.6f, 3});
    slider.setTag("box");
    slider.addComponent<engine::BoxCollider>(engine::Vector3(2, 0.4f, 0.4f));
    slider.addComponent<engine::Rigidbody>().setUseGravity(false);
    slider.addComponent<railMechanism>().displaceRailSpeed = 2;
    step(1);
    grab->grabCurrenObject(&slider);
    ASSERT_TRUE(grab->rail);
    // Turned 20 degrees away from its resting angle: beyond the 10 degrees that hold it still.
    slider.transform().setRotation(engine::Quaternion::euler({0, 20, 0}));
    step(30);
    EXPECT_NEAR(grab->railAngle, 20, 0.5f);
    EXPECT_LT(engine::Vector3::distance(slider.transform().position(), {0, 1.6f, 3}), 0.01f);
}

// A reset of the fixed hold still gliding when the object is dropped stops with the drop: the
// next object stays where it is taken.
TEST_F(HoldKinds, TheFixedHoldsResetStopsWithTheDrop) {
    grab->grabInFixedPosition = true;
    grab->canUseZoomWhileGrabbed = true;
    grab->zoomSpeed = 0.5f;  // the reset glides for 2 s
    engine::Rigidbody& first = crate({0, 1.6f, 2}, "First");
    step(1);
    grab->grabCurrenObject(&first.sceneObject());
    grab->inputResetFixedGrabedTransformPosition();
    step(5);
    grab->checkIfDropObject();
    engine::Object::destroy(&first.sceneObject());
    engine::Rigidbody& second = crate({1, 1.6f, 2}, "Second");
    step(1);
    grab->grabCurrenObject(&second.sceneObject());
    step(40);
    ASSERT_TRUE(grab->isGrabbedObject());
    EXPECT_LT(engine::Vector3::distance(second.position(), {1, 1.6f, 2}), 0.05f);
}

class LostWeapon : public MeleeScene {
  protected:
    void SetUp() override { makeHero(); }
};

// A sword destroyed in the hand ends the carry and the runner's link with it: the character is
// no longer armed, and the grab input is not held back by a weapon that is gone.
TEST_F(LostWeapon, ASwordDestroyedInTheHandDisarmsTheCharacter) {
    grabPhysicalObjectMeleeAttackSystem& sword = makeSword({attack("Slash", 10, 0.5f, 0.1f, 0.3f)});
    arm(sword);
    step(20);
    ASSERT_TRUE(grab->isCarryingMeleeWeapon());
    engine::Object::destroy(&sword.sceneObject());
    step(2);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_FALSE(grab->isCarryingMeleeWeapon());
}

}  // namespace
