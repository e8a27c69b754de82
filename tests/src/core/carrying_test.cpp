// Bodies carried inside a moving body, and contacts ignored and restored.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/physics/ignoreCollisionHelper.h"
#include "src/core/physics/ignoreCollisionSystem.h"
#include "src/core/physics/updateRigidbodyStateInsideRigidbodySystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class CarryingTest : public testing_support::SceneFixture {
  protected:
    SceneObject* ship = nullptr;
    updateRigidbodyStateInsideRigidbodySystem* carrier = nullptr;

    void SetUp() override {
        ship = &object("Ship");
        // A kinematic body is not moved by forces or contacts, so the ship moves only where a test
        // puts it.
        ship->addComponent<Rigidbody>().setIsKinematic(true);
        carrier = &ship->addComponent<updateRigidbodyStateInsideRigidbodySystem>();
        carrier->mainParent = &ship->transform();
        // Only layer 0 is let in by the mask, the layer the crates are on unless a test changes
        // it.
        carrier->layerMask = 1 << 0;
        step();
    }

    SceneObject& crate(const std::string& name, bool trigger = false) {
        SceneObject& o = object(name);
        o.addComponent<engine::BoxCollider>().setIsTrigger(trigger);
        // Without gravity a crate does not fall away while a test runs its steps.
        o.addComponent<Rigidbody>().setUseGravity(false);
        return o;
    }
};

TEST_F(CarryingTest, LooseObjectsAreCarriedOnceAndTriggersNever) {
    SceneObject& a = crate("A");
    carrier->useEventsOnAddObject = true;
    std::vector<SceneObject*> added;
    carrier->eventOnAddObject.addListener([&](SceneObject* o) { added.push_back(o); });
    carrier->addGameObject(&a);
    // The repeated add changes nothing: one list entry and one event for A.
    carrier->addGameObject(&a);
    // Both of these are on an accepted layer, so it is the trigger collider and the absent
    // collider that keep them out.
    carrier->addGameObject(&crate("Sensor", true));
    carrier->addGameObject(&object("No Collider"));
    EXPECT_EQ(carrier->gameObjectList.size(), 1u);
    EXPECT_EQ(added, std::vector<SceneObject*>{&a});
    EXPECT_TRUE(carrier->checkIfObjectOnList(&a));
    EXPECT_EQ(a.transform().parent(), &ship->transform());

    // Objects off the layer mask and tag list are left alone; a listed tag lets one in.
    SceneObject& tagged = crate("Tagged");
    tagged.setLayer(9);
    carrier->addGameObject(&tagged);
    EXPECT_FALSE(carrier->checkIfObjectOnList(&tagged));
    // Mask and tag list are alternatives: layer 9 still fails the mask, and the tag alone is
    // enough.
    carrier->useTagList = true;
    carrier->tagList = {"moving"};
    tagged.setTag("moving");
    carrier->addGameObject(&tagged);
    EXPECT_TRUE(carrier->checkIfObjectOnList(&tagged));
}

TEST_F(CarryingTest, RemovingAllObjectsDetachesEveryOneToTheSceneRoot) {
    std::vector<SceneObject*> objects = {&crate("A"), &crate("B"), &crate("C")};
    for (SceneObject* o : objects) carrier->addGameObject(o);
    // The log line checked below is written only while this is on.
    carrier->showDebugPrint = true;
    // Each removal shortens the list. A forward index over a shrinking list would go from A
    // straight to C, which is why B is the name looked for in the log.
    carrier->removeAllObjects();
    for (SceneObject* o : objects) EXPECT_EQ(o->transform().parent(), nullptr);
    EXPECT_TRUE(carrier->rigidbodyInfoList.empty());
    EXPECT_FALSE(carrier->objectsOnList);
    EXPECT_TRUE(log.contains("removing rigidbody from the list: B"));
}

TEST_F(CarryingTest, ACarriedCharacterFollowsTheBodysMoveAndTurn) {
    SceneObject& character = object("Character");
    character.transform().setPosition({3, 0, 0});
    character.addComponent<engine::BoxCollider>();
    auto& body = character.addComponent<Rigidbody>();
    body.setUseGravity(false);
    auto& controller = character.addComponent<playerController>();
    controller.mainRigidbody = &body;
    controller.playerCameraGameObject = &object("Camera Rig");
    auto& camera = controller.playerCameraGameObject->addComponent<playerCamera>();
    auto& registry = character.addComponent<playerComponentsManager>();
    // The links are filled before the character is handed to the carrier, because the add switches
    // both the controller and the camera at once.
    registry.mainPlayerController = &controller;
    registry.mainPlayerCamera = &camera;

    carrier->addGameObject(&character);
    EXPECT_TRUE(controller.movingInsideVehicle);
    EXPECT_TRUE(camera.useSmoothCameraFollow);
    // The camera rig becomes a child of the ship, while the character stays at the root and is
    // moved by the carrier and its own controller.
    EXPECT_EQ(controller.playerCameraGameObject->transform().parent(), &ship->transform());
    EXPECT_EQ(character.transform().parent(), nullptr);  // characters are not parented

    // Move and turn fall in the same frame, so the result depends on the order in which they are
    // applied.
    ship->transform().setPosition({0, 0, 2});
    ship->transform().setEulerAngles({0, 10, 0});
    step();
    EXPECT_EQ(controller.externalForceInsideVehicle, Vector3(0, 0, 2));
    // Turned 10 degrees about the vertical line through the ship's position by the carrier, then
    // moved by the ship's displacement by the controller itself after the frame's updates.
    const Vector3 displacement(0, 0, 2);
    // The pivot is the ship's new position, so the offset is (3, 0, 0) - (0, 0, 2) = (3, 0, -2).
    // Turned by 10 degrees it is about (2.607, 0, -2.491); adding the pivot and the displacement
    // gives (2.607, 0, 1.509). Moving first and turning afterwards would end near (2.954, 0,
    // 1.479).
    const Vector3 expected =
        Quaternion::euler(0, 10, 0) * Vector3(3, 0, -2) + Vector3(0, 0, 2) + displacement;
    EXPECT_NEAR((character.transform().position() - expected).magnitude(), 0, 1e-4);
    EXPECT_NEAR(character.transform().eulerAngles().y, 10, 1e-3);

    // Destroying the ship releases the character, whatever the frame time.
    engine::Object::destroy(ship);
    // A frame time of 0 shows that the release does not wait for time to pass. The ship pointer
    // must not be used from here on.
    step(1, 0);
    EXPECT_FALSE(controller.movingInsideVehicle);
}

class IgnoreCollisionTest : public testing_support::SceneFixture {
  protected:
    Collider& collider(const std::string& name, int layer = 0) {
        SceneObject& o = object(name);
        o.setLayer(layer);
        return o.addComponent<engine::BoxCollider>();
    }
    // The handler under test reads the collider of the contact, so a bare Collision is enough and
    // no bodies have to meet in the physics.
    static engine::Collision contactWith(Collider& other) {
        engine::Collision c;
        c.collider = &other;
        return c;
    }
};

TEST_F(IgnoreCollisionTest, TouchingObjectsOfIgnoredLayersAreIgnoredRememberedOnceAndRestored) {
    Collider& own = collider("Shield");
    auto& helper = own.sceneObject().addComponent<ignoreCollisionHelper>();
    helper.layerToIgnore = 1 << 11;
    // Without storing, the contacts would be ignored but there would be no list to restore them
    // from.
    helper.storeObjectsIgnored = true;
    Collider& bullet = collider("Bullet", 11);
    Collider& wall = collider("Wall", 0);

    helper.onCollisionEnter(contactWith(bullet));
    // The second contact with the same bullet must not add a second entry.
    helper.onCollisionEnter(contactWith(bullet));
    // The wall is on layer 0, outside the mask of layer 11, and keeps colliding.
    helper.onCollisionEnter(contactWith(wall));
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(bullet, own));
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(wall, own));
    EXPECT_EQ(helper.objectsIgnoredList.size(), 1u);

    // The delay of 0.5 seconds ends between the 20th and the 40th step, so the pair is checked on
    // both sides of it.
    helper.reactivateCollisionsStoredWithDelay(0.5f);
    step(20);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(bullet, own));
    step(20);
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(bullet, own));
    EXPECT_FALSE(helper.objectsStored);
}

TEST_F(IgnoreCollisionTest, TemporaryEnablingEndsOnTimeAndDisablingIgnoresItsDuration) {
    auto& helper = objectWith<ignoreCollisionHelper>("Helper");
    helper.collisionCheckEnabled = false;
    // One second ends between the 50th and the 65th step.
    helper.enableComponentTemporary(1);
    EXPECT_TRUE(helper.collisionCheckEnabled);
    step(50);
    EXPECT_TRUE(helper.collisionCheckEnabled);
    step(15);
    EXPECT_FALSE(helper.collisionCheckEnabled);

    helper.enableComponentTemporary(1);
    // The check is off at once, without a step in between: the 10 is not waited for, and the
    // running enable period does not hold it on.
    helper.disableComponentTemporary(10);
    EXPECT_FALSE(helper.collisionCheckEnabled);
}

TEST_F(IgnoreCollisionTest, EveryPairOfTheListIgnoresEachOther) {
    auto& system = objectWith<ignoreCollisionSystem>("Weapon");
    Collider& a = collider("A");
    Collider& b = collider("B");
    Collider& c = collider("C");
    Collider& hand = collider("Hand");
    system.useColliderList = true;
    // The empty entry has to be skipped without ending the walk, or B and C behind it would be
    // left out.
    system.colliderList = {&a, nullptr, &b, &c};
    // This adds the pairs inside the list to those with the hand: three with the hand and three
    // among A, B and C.
    system.forceIgnoreCollisionInBetweenObjectsOnColliderList = true;
    system.activateIgnoreCollision(&hand);
    for (Collider* x : {&a, &b, &c}) {
        EXPECT_TRUE(engine::Physics::getIgnoreCollision(hand, *x));
        // Each pair is asked for in both orders, since ignoring has to hold whichever collider
        // comes first.
        for (Collider* y : {&a, &b, &c}) {
            if (x != y) {
                EXPECT_TRUE(engine::Physics::getIgnoreCollision(*x, *y));
            }
        }
    }

    // Without the list, the given collider and the main one.
    system.useColliderList = false;
    // The list is still filled, but with its switch off only the main collider counts.
    Collider& main = collider("Main");
    Collider& other = collider("Other");
    system.mainCollider = &main;
    system.activateIgnoreCollision(&other);
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(other, main));
    // The hand from the earlier call is not carried over to the new collider.
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(other, hand));
}

}  // namespace
