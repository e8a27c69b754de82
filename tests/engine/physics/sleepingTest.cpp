// A sleeping body costs no collision work against static colliders, yet what it touches is
// still reported: its contacts stay while nothing moves, and a static collider that moves,
// appears or is filtered again around it is seen at the next step.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

class Sleeping : public PhysicsFixture {
  protected:
    std::vector<std::string> calls;
    Rigidbody* box = nullptr;

    // A box at rest on a static floor, put to sleep, its contacts logged from then on.
    SceneObject& floorWithSleepingBox() {
        SceneObject& floor = staticBox("floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
        SceneObject& b = staticBox("box", Vector3(0, 0.5f, 0), Vector3::one());
        box = &b.addComponent<Rigidbody>();
        physicsSteps(10);
        box->sleep();
        b.addComponent<ContactLog>(&calls, "box");
        physicsSteps(1);  // a new listener hears the contact enter first
        calls.clear();
        return floor;
    }
    int count(const std::string& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(Sleeping, ASleepingBodysContactsStayUntilTheStaticColliderMovesAway) {
    SceneObject& floor = floorWithSleepingBox();
    physicsSteps(5);
    EXPECT_TRUE(box->isSleeping());
    EXPECT_EQ(count("box:collisionStay:floor"), 5);
    EXPECT_EQ(count("box:collisionExit:floor"), 0);
    // A small drop: the bounds still overlap, only the contact itself is gone.
    floor.transform().setPosition(Vector3(0, -0.535f, 0));
    physicsSteps(1);
    EXPECT_EQ(count("box:collisionExit:floor"), 1);
    physicsSteps(3);
    EXPECT_EQ(count("box:collisionStay:floor"), 5) << "no stale contact after the move";
}

TEST_F(Sleeping, AStaticTriggerMadeOrRefilteredAroundASleepingBodyIsEntered) {
    SceneObject& floor = floorWithSleepingBox();
    SceneObject& zone = staticBox("zone", Vector3(0, 0.5f, 0), Vector3(3, 3, 3));
    zone.getComponent<BoxCollider>()->setIsTrigger(true);
    physicsSteps(1);
    EXPECT_EQ(count("box:triggerEnter:zone"), 1);
    physicsSteps(3);
    EXPECT_EQ(count("box:triggerStay:zone"), 3);
    EXPECT_EQ(count("box:triggerExit:zone"), 0);

    // Ignoring the floor pair ends the contact; allowing it again finds it at once.
    Collider& boxCollider = *box->sceneObject().getComponent<BoxCollider>();
    Physics::ignoreCollision(boxCollider, *floor.getComponent<BoxCollider>());
    physicsSteps(1);
    EXPECT_EQ(count("box:collisionExit:floor"), 1);
    calls.clear();
    Physics::ignoreCollision(boxCollider, *floor.getComponent<BoxCollider>(), false);
    physicsSteps(1);
    EXPECT_EQ(count("box:collisionEnter:floor"), 1);
    EXPECT_TRUE(box->isSleeping());
}

}  // namespace physics_test

namespace physics_test {

// Bounds are refreshed each step for awake objects only: a sleeping body or a static collider
// moved by its transform is found at its new place by queries and by what falls on it.
TEST_F(Sleeping, ASleepingBodyOrStaticColliderMovedIsFoundWhereItWent) {
    floorWithSleepingBox();
    box->transform().setPosition(Vector3(4, 0.5f, 0));
    physicsSteps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(4, 5, 0), Vector3::down(), hit));
    EXPECT_EQ(&hit.collider->sceneObject(), &box->sceneObject());
    EXPECT_FALSE(Physics::raycast(Vector3(0, 5, 0), Vector3::down(), hit, 4.4f))
        << "nothing is left where it slept";

    SceneObject& shelf = staticBox("shelf", Vector3(-4, 3, 0), Vector3(1, 0.2f, 1));
    physicsSteps(2);
    shelf.transform().setPosition(Vector3(8, 3, 0));
    Rigidbody& ball = sphereBody("ball", Vector3(8, 4, 0), 0.25f);
    physicsSteps(40);
    EXPECT_NEAR(ball.transform().position().y, 3.35f, 0.05f) << "the ball rests on the shelf";
}

}  // namespace physics_test
