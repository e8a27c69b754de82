// Ragdoll joints: a limb hanging from a nested body keeps its length under a hard jolt when its
// character joint projects (holds its anchors firmly), and a child body under a parent body's
// transform moves with its own pose written after its parent's.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/characterJoint.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

class RagdollJoints : public PhysicsFixture {
  protected:
    // A 0.5 m upper part hung from the world and a lower part below it on a character joint,
    // the lower body's object a child of the upper one's, as bones are.
    // The stretch of the lower joint summed over the 30 steps after a downward jolt: how far and
    // how long the limb is pulled out of its length.
    float stretchAfterJolt(bool projection, int iterations = 0) {
        SceneObject& upper = object("Upper");
        upper.transform().setPosition({0, 5, 0});
        upper.addComponent<BoxCollider>(Vector3(0.1f, 0.5f, 0.1f), Vector3(0, -0.25f, 0));
        auto& upperBody = upper.addComponent<Rigidbody>();
        upperBody.setMass(10);
        upper.addComponent<CharacterJoint>();  // to the world, at the upper part's origin
        SceneObject& lower = object("Lower", &upper.transform());
        lower.transform().setLocalPosition({0, -0.5f, 0});
        lower.addComponent<BoxCollider>(Vector3(0.1f, 0.5f, 0.1f), Vector3(0, -0.25f, 0));
        auto& lowerBody = lower.addComponent<Rigidbody>();
        lowerBody.setMass(10);
        auto& joint = lower.addComponent<CharacterJoint>();
        joint.setSolverIterations(iterations);
        joint.setConnectedBody(&upperBody);
        joint.enableProjection = projection;
        physicsSteps(5);
        lowerBody.addForce(Vector3(0, -60, 0), ForceMode::VelocityChange);
        float stretch = 0;
        for (int i = 0; i < 30; ++i) {
            physicsSteps(1);
            const float length =
                (lower.transform().position() - upper.transform().position()).magnitude();
            stretch += std::fabs(length - 0.5f);
        }
        Object::destroy(&upper);
        step();
        return stretch;
    }
};

TEST_F(RagdollJoints, AProjectingJointHoldsItsLengthUnderAJolt) {
    const float soft = stretchAfterJolt(false);
    const float firm = stretchAfterJolt(true);
    EXPECT_LT(firm, 0.05f);
    EXPECT_LT(firm, soft * 0.5f) << "soft " << soft << ", firm " << firm;
}

// Fewer solver iterations hold the limb less firmly: one
// iteration lets it stretch clearly more than the default, and a ragdoll's eight keep it about
// as firm as the default.
TEST_F(RagdollJoints, AJointsSolverIterationsSetHowFirmlyItHolds) {
    const float regular = stretchAfterJolt(true);
    const float eight = stretchAfterJolt(true, 8);
    const float one = stretchAfterJolt(true, 1);
    EXPECT_GT(one, regular * 1.5f) << "one " << one << ", default " << regular;
    EXPECT_LT(eight, std::max(regular * 1.5f, 0.05f))
        << "eight " << eight << ", default " << regular;
    CharacterJoint& joint = object("Body").addComponent<CharacterJoint>();
    joint.setSolverIterations(-1);
    EXPECT_EQ(joint.solverIterations(), 0) << "refused";
    EXPECT_TRUE(log.contains("Joint: solver iterations must be 0 or more; value ignored"));
}

}  // namespace physics_test
