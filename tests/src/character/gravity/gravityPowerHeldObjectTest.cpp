// Starting the gravity power with something held: an object floated by the grab power is let go
// for the flight, a physical object carried in the hands stays carried.
#include "src/camera/playerCamera.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "tests/src/character/gravityScene.h"

using engine::Vector3;

namespace {

class GravityPowerHeldObject : public GravityScene {
  protected:
    grabObjects* grab = nullptr;
    engine::SceneObject* crate = nullptr;

    // The character with the gravity power, its camera rig and a crate in front of it.
    void build(bool physical) {
        addFloor();
        characterWithGravity({0, 0.02f, 0});
        gravity->liftToSearchEnabled = true;
        engine::SceneObject& rig = object("Camera Rig");
        auto& camera = rig.addComponent<playerCamera>();
        gravity->playerCameraManager = &camera;
        grab = &character->addComponent<grabObjects>();
        grab->mainCameraTransform = &view->transform();
        grab->mainCollider = motor->capsule;
        grab->ableToGrabTags = {"box"};
        camera.grabObjectsManager = grab;
        crate = &object("Crate");
        crate->setTag("box");
        crate->transform().setPosition({0, 0.2f, 1});
        crate->addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
        crate->addComponent<engine::Rigidbody>().setUseGravity(false);
        if (physical) crate->addComponent<grabPhysicalObjectSystem>().IKSystemEnabled = false;
        step(30);
        if (physical)
            ASSERT_TRUE(grab->grabThisObject(crate));
        else
            grab->grabCurrenObject(crate);
        ASSERT_TRUE(grab->isGrabbedObject());
        ASSERT_EQ(grab->carryingPhysicalObject, physical);
        step(5);
    }
};

TEST_F(GravityPowerHeldObject, TheFlightLetsGoOfAnObjectFloatedByTheGrabPower) {
    build(false);
    gravity->setGravityPowerState(true);
    ASSERT_TRUE(gravity->lifting);
    EXPECT_FALSE(grab->isGrabbedObject());
}

TEST_F(GravityPowerHeldObject, AnObjectCarriedInTheHandsStaysCarriedForTheFlight) {
    build(true);
    gravity->setGravityPowerState(true);
    ASSERT_TRUE(gravity->lifting);
    EXPECT_TRUE(grab->isGrabbedObject());
}

}  // namespace
