#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/fixedJoint.h"
#include "engine/physics/meshCollider.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

using KinematicChildTest = PhysicsFixture;

// A kinematic crate parented (through a carry point) under a dynamic body the physics moves:
// after every step the crate keeps its local pose, its world pose is the carrier's, and it pushes
// what stands in its way as a moving body does. Both orders of adding the two bodies, since the
// world's list of bodies follows that order.
TEST_F(KinematicChildTest, FollowsItsPhysicsMovedParentInTheSameStep) {
    for (const bool crateFirst : {false, true}) {
        SCOPED_TRACE(crateFirst ? "crate body added first" : "carrier body added first");
        SceneObject& carrier = object("carrier");
        carrier.transform().setPosition(Vector3(0, 10, 0));
        carrier.addComponent<SphereCollider>(0.5f);
        SceneObject& carryPoint = object("carryPoint", &carrier.transform());
        carryPoint.transform().setLocalPosition(Vector3(1.2f, 0, 0));
        SceneObject& crate = object("crate", &carryPoint.transform());
        crate.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        Rigidbody* carrierBody = nullptr;
        Rigidbody* crateBody = nullptr;
        if (crateFirst) crateBody = &crate.addComponent<Rigidbody>();
        carrierBody = &carrier.addComponent<Rigidbody>();
        if (!crateFirst) crateBody = &crate.addComponent<Rigidbody>();
        crateBody->setIsKinematic(true);
        carrierBody->setUseGravity(false);
        carrierBody->setVelocity(Vector3(2, 0, 0));
        Physics::ignoreCollision(*carrier.getComponent<Collider>(), *crate.getComponent<Collider>(),
                                 true);
        // A light ball at rest ahead of the crate.
        Rigidbody& ball = sphereBody("ball", Vector3(2.0f, 10, 0), 0.25f);
        ball.setUseGravity(false);
        ball.setMass(0.1f);

        for (int i = 1; i <= 30; ++i) {
            physicsSteps(1);
            const float carrierX = carrier.transform().position().x;
            ASSERT_NEAR(carrierX, 0.04f * float(i), 1e-3f) << "step " << i;
            ASSERT_EQ(crate.transform().localPosition(), Vector3::zero()) << "step " << i;
            ASSERT_NEAR(crate.transform().position().x, carrierX + 1.2f, 1e-4f) << "step " << i;
        }
        // The crate met the ball after 0.3 m and carried it on at the carrier's speed.
        EXPECT_GT(ball.transform().position().x, crate.transform().position().x + 0.45f);
        EXPECT_GE(ball.velocity().x, 1.9f);
        // Right after a step the world holds the crate where its transform is.
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Vector3(crate.transform().position().x, 20, 0),
                                     Vector3(0, -1, 0), hit));
        EXPECT_EQ(&hit.collider->sceneObject(), &crate);

        Object::destroyImmediate(&carrier);
        Object::destroyImmediate(&ball.sceneObject());
        physicsSteps(1);
    }
}

}  // namespace physics_test

namespace physics_test {

using ShapelessKinematicTest = PhysicsFixture;

// A kinematic body without a collider (an animated limb) carries a ball on a fixed joint. Its
// transform is written twice a frame, with queries after each write, as characters do; the ball
// follows it in every step as it does with no queries. The anchor may also turn dynamic, go
// away or be given a box between a query and the step, or the joint may be made after its moves.
TEST_F(ShapelessKinematicTest, CarriesItsJointWhateverQueriesRunBetweenItsMoves) {
    enum class Then { Keep, TurnDynamic, Destroy, JoinLate, GainBox };
    const struct {
        const char* name;
        bool queries;
        Then then;
    } cases[] = {{"no queries", false, Then::Keep},
                 {"queries after each write", true, Then::Keep},
                 {"turns dynamic after a query", true, Then::TurnDynamic},
                 {"destroyed after a query", true, Then::Destroy},
                 {"joint made after its moves", true, Then::JoinLate},
                 {"given a box after a query", true, Then::GainBox}};
    std::vector<Vector3> carried;  // the ball's positions with no queries, step by step
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& anchor = object("anchor");
        anchor.transform().setPosition(Vector3(0, 5, 0));
        Rigidbody& anchorBody = anchor.addComponent<Rigidbody>();
        anchorBody.setIsKinematic(true);
        Rigidbody& ball = sphereBody("ball", Vector3(0, 4, 0), 0.25f);
        Ref<SceneObject> anchorRef = &anchor;
        auto join = [&] {
            ball.sceneObject().addComponent<FixedJoint>().setConnectedBody(&anchorBody);
        };
        const bool joined = c.then != Then::JoinLate;
        if (joined) join();
        ball.setUseGravity(joined);
        physicsSteps(1);
        RaycastHit hit;
        float x = 0;
        for (int i = 1; i <= 20; ++i) {
            for (int write = 0; write < 2; ++write) {
                x += 0.01f;
                anchor.transform().setPosition(Vector3(x, 5, 0));
                if (c.queries) Physics::raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), hit);
            }
            physicsSteps(1);
            const Vector3 at = ball.transform().position();
            if (!c.queries) {
                carried.push_back(at);
            } else if (joined) {
                ASSERT_LT(Vector3::distance(at, carried[size_t(i - 1)]), 1e-4f) << "step " << i;
            } else {
                ASSERT_LT(Vector3::distance(at, Vector3(0, 4, 0)), 1e-4f) << "step " << i;
            }
        }
        // It kept up with the anchor, a little behind it.
        EXPECT_NEAR(ball.transform().position().x, joined ? x : 0, 0.1f);
        // A last move, 1 m on, which a query sees and the step has yet to take.
        x += 1;
        anchor.transform().setPosition(Vector3(x, 5, 0));
        Physics::raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), hit);
        switch (c.then) {
            case Then::Keep:
                physicsSteps(1);
                if (!c.queries) carried.push_back(ball.transform().position());
                EXPECT_LT(Vector3::distance(ball.transform().position(), carried.back()), 1e-4f);
                EXPECT_GT(ball.transform().position().x, x - 1 + 0.1f);  // pulled on
                break;
            case Then::TurnDynamic:
                // It starts falling from where its transform put it, not from its last step.
                anchorBody.setIsKinematic(false);
                physicsSteps(1);
                EXPECT_NEAR(anchor.transform().position().x, x, 0.05f);
                physicsSteps(10);
                EXPECT_LT(anchor.transform().position().y, 4.9f);
                break;
            case Then::Destroy:
                // The joint holds the ball to the world now; the world forgot the anchor.
                Object::destroyImmediate(&anchor);
                physicsSteps(5);
                EXPECT_NEAR(ball.transform().position().y, 4, 0.05f);
                break;
            case Then::GainBox:
                // Queries meet it from then on, wherever each later move puts it.
                anchor.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
                for (const float to : {x + 2, x + 4}) {
                    anchor.transform().setPosition(Vector3(to, 5, 0));
                    ASSERT_TRUE(Physics::raycast(Vector3(to, 10, 0), Vector3::down(), hit));
                    EXPECT_EQ(&hit.collider->sceneObject(), &anchor);
                }
                break;
            case Then::JoinLate:
                // Joined where both stand now: the ball keeps its place below the anchor.
                join();
                Physics::raycast(Vector3(x, 10, 0), Vector3(0, -1, 0), hit);
                physicsSteps(1);
                EXPECT_NEAR(ball.transform().position().x, 0, 0.05f);
                EXPECT_NEAR(ball.transform().position().y, 4, 0.05f);
                break;
        }
        if (anchorRef) Object::destroyImmediate(anchorRef.get());
        Object::destroyImmediate(&ball.sceneObject());
        physicsSteps(1);
    }
}

// A kinematic body without shapes, left by a query to wait for the step, goes away; a collider
// of its object that had no shape then (a mesh not yet given) is still followed once it has one.
TEST_F(ShapelessKinematicTest, ABodyRemovedWhileItWaitsLeavesItsObjectsColliderFollowed) {
    SceneObject& o = object("limb");
    MeshCollider& mesh = o.addComponent<MeshCollider>();
    Rigidbody& body = o.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    physicsSteps(1);
    o.transform().setPosition(Vector3(1, 0, 0));
    EXPECT_FALSE(Physics::raycast(Vector3(1, 5, 0), Vector3::down(), 10.0f));  // it waits
    Object::destroyImmediate(&body);
    mesh.setMesh({Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, -1)}, {0, 1, 2});
    EXPECT_TRUE(Physics::raycast(Vector3(0.5f, 5, -0.5f), Vector3::down(), 10.0f));
    o.transform().setPosition(Vector3(10, 0, 0));
    EXPECT_FALSE(Physics::raycast(Vector3(0.5f, 5, -0.5f), Vector3::down(), 10.0f));
    EXPECT_TRUE(Physics::raycast(Vector3(9.5f, 5, -0.5f), Vector3::down(), 10.0f));
}

// A kinematic paddle put onto a floating ball between two steps, as an animation turns a limb:
// by its transform, by its transform with its box resized in the same frame (its body is then
// rebuilt in the step's sync), and by movePosition. The step meets the ball through the paddle's
// bounds at the new pose, so that ball, and only it, is pushed out in that very step; a ray then
// finds the paddle where it ends.
TEST_F(KinematicChildTest, APaddlePutOntoABallBetweenStepsMeetsItInTheNextStep) {
    SceneObject& paddle = object("paddle");
    BoxCollider& blade = paddle.addComponent<BoxCollider>(Vector3(0.2f, 1, 1));
    Rigidbody& body = paddle.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 3; ++i) {
        balls.push_back(&sphereBody("ball " + std::to_string(i), Vector3(10.0f * (i + 1), 0, 0),
                                    0.2f));
        balls.back()->setUseGravity(false);
    }
    physicsSteps(2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const Vector3 onto(10.0f * (i + 1) - 0.1f, 0, 0);
        if (i == 1) blade.setSize(Vector3(0.3f, 1, 1));
        if (i < 2)
            paddle.transform().setPosition(onto);
        else
            body.movePosition(onto);
        physicsSteps(1);
        for (int j = 0; j < 3; ++j) {
            const float moved = balls[j]->transform().position().x - 10.0f * (j + 1);
            if (j == i) {
                EXPECT_GT(std::fabs(moved), 0.01f) << "ball " << j;
            } else if (j > i) {
                EXPECT_EQ(moved, 0.0f) << "ball " << j;
            }
        }
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(29.9f, 5, 0.4f), Vector3::down(), hit));
    EXPECT_EQ(&hit.collider->sceneObject(), &paddle);
}

}  // namespace physics_test
