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
