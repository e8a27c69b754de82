// Ragdoll joints: a limb hanging from a nested body keeps its length under a hard jolt when its
// character joint projects (holds its anchors firmly), its solver iterations set how firmly (its
// resting count only while its bodies are slow), and a limb driven into a limit stops there.
// Projecting joints report the force they hold with and break above their break force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/physics/characterJoint.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

class RagdollJoints : public PhysicsFixture {
  protected:
    struct Limb {
        SceneObject& upper;
        SceneObject& lower;
    };
    // Two 0.5 m parts lying flat along x from `at`, the lower one on a projecting joint to the
    // upper one (a ragdoll limb's).
    Limb flatLimb(Vector3 at) {
        SceneObject& upper = object("Upper");
        upper.transform().setPosition(at);
        upper.addComponent<BoxCollider>(Vector3(0.5f, 0.1f, 0.1f), Vector3(0.25f, 0, 0));
        auto& upperBody = upper.addComponent<Rigidbody>();
        SceneObject& lower = object("Lower", &upper.transform());
        lower.transform().setLocalPosition({0.5f, 0, 0});
        lower.addComponent<BoxCollider>(Vector3(0.5f, 0.1f, 0.1f), Vector3(0.25f, 0, 0));
        lower.addComponent<Rigidbody>();
        auto& joint = lower.addComponent<CharacterJoint>();
        joint.setConnectedBody(&upperBody);
        joint.enableProjection = true;
        return {upper, lower};
    }

    // A 0.5 m upper part hung from the world and a lower part below it on a character joint,
    // the lower body's object a child of the upper one's, as bones are.
    // The stretch of the lower joint summed over the 30 steps after a downward jolt: how far and
    // how long the limb is pulled out of its length.
    float stretchAfterJolt(bool projection, int iterations = 0, int resting = 0, float jolt = 60) {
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
        joint.setRestingSolverIterations(resting);
        joint.setConnectedBody(&upperBody);
        joint.enableProjection = projection;
        physicsSteps(5);
        lowerBody.addForce(Vector3(0, -jolt, 0), ForceMode::VelocityChange);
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

    // `count` 0.5 m parts of 10 kg hung in a vertical chain from the world at `top`, each on a
    // projecting character joint at its top with `iterations` solver passes; each part's object a
    // child of the one above.
    std::vector<SceneObject*> chain(int count, int iterations, Vector3 top = {0, 5, 0}) {
        std::vector<SceneObject*> parts;
        Rigidbody* above = nullptr;
        for (int i = 0; i < count; ++i) {
            SceneObject& part = object("Part " + std::to_string(i),
                                       parts.empty() ? nullptr : &parts.back()->transform());
            if (parts.empty())
                part.transform().setPosition(top);
            else
                part.transform().setLocalPosition({0, -0.5f, 0});
            part.addComponent<BoxCollider>(Vector3(0.1f, 0.5f, 0.1f), Vector3(0, -0.25f, 0));
            auto& body = part.addComponent<Rigidbody>();
            body.setMass(10);
            auto& joint = part.addComponent<CharacterJoint>();
            joint.setConnectedBody(above);
            joint.enableProjection = true;
            joint.setSolverIterations(iterations);
            above = &body;
            parts.push_back(&part);
        }
        return parts;
    }
};

class BreakRecorder : public Behaviour {
  public:
    float force = -1;
    const MessageTable* messageTable() const override {
        static const MessageTable table = MessageTable().add("OnJointBreak", &BreakRecorder::broke);
        return &table;
    }
    void broke(float f) { force = f; }
};

// The joint of a part holds up the weight of the part and of everything hanging from it, and
// reports that force; one given a break force below it breaks, the others hold.
TEST_F(RagdollJoints, AProjectingJointReportsItsForceAndBreaksAboveItsBreakForce) {
    const std::vector<SceneObject*> parts = chain(2, 4);
    physicsSteps(50);
    auto* top = parts[0]->getComponent<CharacterJoint>();
    auto* bottom = parts[1]->getComponent<CharacterJoint>();
    const float weight = 10 * 9.81f;
    // Straight up on the lower part; the top joint's body A is the world, which is pulled down.
    EXPECT_LT((bottom->currentForce() - Vector3(0, weight, 0)).magnitude(), 1.0f);
    EXPECT_LT((top->currentForce() - Vector3(0, -2 * weight, 0)).magnitude(), 1.0f);
    BreakRecorder& recorder = parts[0]->addComponent<BreakRecorder>();
    top->setBreakForce(1.5f * weight);
    physicsSteps(2);
    EXPECT_NEAR(recorder.force, 2 * weight, 1.0f);
    EXPECT_EQ(parts[0]->getComponent<CharacterJoint>(), nullptr) << "the broken joint is gone";
    EXPECT_NE(parts[1]->getComponent<CharacterJoint>(), nullptr);
}

// Torques are taken about each body's centre of mass; the world's is its origin, so the joint
// holding the chain from the world reports its load's moment about the origin, and the joint
// between the parts, in balance, next to none. A break torque below that moment breaks the top.
TEST_F(RagdollJoints, AProjectingJointReportsItsTorqueAndBreaksAboveItsBreakTorque) {
    const std::vector<SceneObject*> parts = chain(2, 4, {1, 5, 2});
    physicsSteps(50);
    auto* top = parts[0]->getComponent<CharacterJoint>();
    auto* bottom = parts[1]->getComponent<CharacterJoint>();
    const float weight = 10 * 9.81f;
    // (1, 5, 2) x (0, -2 weight, 0): the world is pulled down at the anchor.
    EXPECT_LT((top->currentTorque() - Vector3(4 * weight, 0, -2 * weight)).magnitude(), 1.0f);
    EXPECT_LT(bottom->currentTorque().magnitude(), 0.1f);
    top->setBreakTorque(4 * weight);
    physicsSteps(2);
    EXPECT_EQ(parts[0]->getComponent<CharacterJoint>(), nullptr) << "the broken joint is gone";
    EXPECT_NE(parts[1]->getComponent<CharacterJoint>(), nullptr);
}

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

// The resting count holds while both bodies are slow, the joint's own count while either is
// fast: a gentle push (1 m/s) is solved with one pass exactly as a one-pass joint, a hard jolt
// with the joint's eight.
TEST_F(RagdollJoints, AJointsRestingIterationsHoldOnlyWhileItsBodiesAreSlow) {
    const float gentleOne = stretchAfterJolt(true, 1, 0, 1);
    const float gentleEight = stretchAfterJolt(true, 8, 0, 1);
    const float gentleResting = stretchAfterJolt(true, 8, 1, 1);
    EXPECT_NE(gentleOne, gentleEight);
    EXPECT_EQ(gentleResting, gentleOne);
    const float hardOne = stretchAfterJolt(true, 1);
    const float hardEight = stretchAfterJolt(true, 8);
    const float hardResting = stretchAfterJolt(true, 8, 1);
    EXPECT_LT(hardResting, hardOne * 0.8f)
        << "resting " << hardResting << ", one " << hardOne << ", eight " << hardEight;
    CharacterJoint& joint = object("Body").addComponent<CharacterJoint>();
    joint.setRestingSolverIterations(-2);
    EXPECT_EQ(joint.restingSolverIterations(), 0) << "refused";
    EXPECT_TRUE(log.contains("Joint: resting solver iterations must be 0 or more; value ignored"));
}

// A limb driven hard about one axis for a second stops at that axis's limit and no further, at
// every step (the limit is held before it is passed, not pushed back after). A shin on a knee
// (twist -120..0 about the bend axis, 5 degrees of swing) below a kinematic thigh bends one way
// only; a part held to the world twists between its low and high limits.
TEST_F(RagdollJoints, ALimbDrivenIntoALimitStopsThere) {
    struct Case {
        const char* what;
        bool knee;      // below a thigh on a knee joint, else held to the world
        Vector3 drive;  // angular velocity pressed on the limb each step, rad/s in world axes
        int axis;       // the world axis the limb turns about
        float low, high;
    };
    // The twist is the connected frame's turn in the joint's own: the shin turning about -X
    // (its foot toward +Z) is the knee's range; a part held to the world turns the other way.
    const Case cases[] = {
        {"knee bent", true, {-7, 0, 0}, 0, -122, -110},
        {"knee overstretched", true, {7, 0, 0}, 0, -1, 3},
        {"knee sideways", true, {0, 0, 7}, 2, -8, 8},
        {"knee sideways back", true, {0, 0, -7}, 2, -8, 8},
        {"low twist", false, {7, 0, 0}, 0, 17, 23},
        {"high twist", false, {-7, 0, 0}, 0, -73, -67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& shin = object("Shin");
        shin.transform().setPosition({0, 2, 0});
        shin.addComponent<BoxCollider>(Vector3(0.12f, 0.4f, 0.12f), Vector3(0, -0.2f, 0));
        Rigidbody& shinBody = shin.addComponent<Rigidbody>();
        shinBody.setMass(4);
        shinBody.setUseGravity(false);
        auto& joint = shin.addComponent<CharacterJoint>();
        joint.enableProjection = true;
        SceneObject* thigh = nullptr;
        if (c.knee) {
            thigh = &object("Thigh");
            thigh->transform().setPosition({0, 2, 0});
            thigh->addComponent<BoxCollider>(Vector3(0.15f, 0.4f, 0.15f), Vector3(0, 0.2f, 0));
            Rigidbody& thighBody = thigh->addComponent<Rigidbody>();
            thighBody.setIsKinematic(true);
            joint.setConnectedBody(&thighBody);
            joint.setAxis(Vector3::right());
            joint.setSwingAxis(Vector3::down());
            joint.lowTwistLimit.limit = -120;
            joint.highTwistLimit.limit = 0;
            joint.swing1Limit.limit = 5;
            joint.swing2Limit.limit = 5;
        }
        // The angle of the limb's down axis about the driven axis, degrees.
        auto angle = [&] {
            const Vector3 d = shin.transform().transformDirection(Vector3::down());
            const float across = c.axis == 0 ? -d.z : d.x;
            return std::atan2(across, -d.y) * 57.29578f;
        };
        float lowest = 0, highest = 0;
        for (int i = 0; i < 50; ++i) {
            shinBody.setAngularVelocity(c.drive);
            physicsSteps(1);
            lowest = std::min(lowest, angle());
            highest = std::max(highest, angle());
        }
        const float last = angle();
        EXPECT_GE(last, c.low);
        EXPECT_LE(last, c.high);
        EXPECT_GE(lowest, std::min(c.low, 0.0f) - 1) << "passed the limit on the way";
        EXPECT_LE(highest, std::max(c.high, 0.0f) + 1) << "passed the limit on the way";
        EXPECT_LT((shin.transform().position() - Vector3(0, 2, 0)).magnitude(), 0.01f)
            << "the anchors stay together";
        if (thigh) Object::destroy(thigh);
        Object::destroy(&shin);
        step();
    }
}

// The limbs of a ragdoll keep loose broadphase bounds: what they come to touch is still met where
// the shapes touch, whether the limbs move (a fall from low or high onto a floor) or the other
// side does (a ball dropped on them), and queries hit their shapes, not their bounds.
TEST_F(RagdollJoints, LimbsMeetWhatTheyTouchThroughTheirLooseBounds) {
    for (const float height : {0.3f, 3.0f}) {
        SCOPED_TRACE(height);
        SceneObject& floor = staticBox("Floor", {0, -0.1f, 0}, {4, 0.2f, 4});  // its top at 0
        auto [upper, lower] = flatLimb({-0.5f, height + 0.05f, 0});
        std::vector<std::string> log;
        upper.addComponent<ContactLog>(&log, "upper");
        lower.addComponent<ContactLog>(&log, "lower");
        physicsSteps(100);
        for (const char* entered : {"upper:collisionEnter:Floor", "lower:collisionEnter:Floor"})
            EXPECT_NE(std::find(log.begin(), log.end(), entered), log.end()) << entered;
        EXPECT_NEAR(upper.transform().position().y, 0.05f, 0.01f);
        EXPECT_NEAR(lower.transform().position().y, 0.05f, 0.01f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Vector3(0.25f, 1, 0), Vector3::down(), hit));
        EXPECT_EQ(&hit.collider->sceneObject(), &lower);
        EXPECT_NEAR(hit.distance, 0.9f, 0.01f);

        Rigidbody& ball = sphereBody("Ball", {0.25f, 0.6f, 0}, 0.1f);
        physicsSteps(50);
        EXPECT_NEAR(ball.transform().position().y, 0.2f, 0.01f) << "the ball lies on the limb";
        Object::destroy(&ball.sceneObject());
        Object::destroy(&upper);
        Object::destroy(&floor);
        step();
    }
}

// A ragdoll's limbs pass over their fellow limbs in the broadphase, not another ragdoll's: one
// dropped onto another lying awake on a floor lands on it, both parts. Each ragdoll's parts
// ignore each other, so each is a group whose pairs the broadphase turns away.
TEST_F(RagdollJoints, ARagdollDroppedOntoAnotherLandsOnIt) {
    staticBox("Floor", {0, -0.1f, 0}, {4, 0.2f, 4});
    const Limb below = flatLimb({-0.5f, 0.1f, 0});
    const Limb above = flatLimb({-0.5f, 1.5f, 0});
    for (const Limb* limb : {&below, &above})
        Physics::ignoreCollision(*limb->upper.getComponent<BoxCollider>(),
                                 *limb->lower.getComponent<BoxCollider>());
    std::vector<std::string> log;
    above.upper.addComponent<ContactLog>(&log, "upper");
    above.lower.addComponent<ContactLog>(&log, "lower");
    physicsSteps(100);
    for (const char* entered : {"upper:collisionEnter:Upper", "lower:collisionEnter:Lower"})
        EXPECT_NE(std::find(log.begin(), log.end(), entered), log.end()) << entered;
    EXPECT_NEAR(below.upper.transform().position().y, 0.05f, 0.01f);
    EXPECT_NEAR(above.upper.transform().position().y, 0.15f, 0.01f);
    EXPECT_NEAR(above.lower.transform().position().y, 0.15f, 0.01f);
}

// A limb's loose bounds shrink back once it lies still: two ragdolls that fell side by side, a
// hand's breadth apart, are two islands again, and the one lying still sleeps while the other is
// kept awake.
TEST_F(RagdollJoints, RagdollsThatFellSideBySideSleepApart) {
    staticBox("Floor", {0, -0.1f, 0}, {6, 0.2f, 6});
    std::vector<Rigidbody*> uppers;
    for (const float z : {0.0f, 0.27f}) {  // 0.17 m between their sides
        uppers.push_back(flatLimb({-0.5f, 1.05f, z}).upper.getComponent<Rigidbody>());
    }
    for (int i = 0; i < 250; ++i) {
        uppers[1]->wakeUp();
        physicsSteps(1);
    }
    EXPECT_TRUE(uppers[0]->isSleeping());
    EXPECT_FALSE(uppers[1]->isSleeping());
}

// A ragdoll that lands takes fewer solver passes than the world gives other bodies, and only it:
// a stack of boxes falling beside a limb held to the world that drops onto the floor (the world
// and the floor one static body to the solver) lands exactly as it does alone.
TEST_F(RagdollJoints, ALandingRagdollsPassesLeaveTheBodiesBesideItAsTheyWere) {
    const auto stack = [this](bool withLimb) {
        SceneObject& floor = staticBox("Floor", {0, -0.1f, 0}, {8, 0.2f, 8});
        std::vector<SceneObject*> made = {&floor};
        std::vector<Rigidbody*> boxes;
        for (int i = 0; i < 3; ++i) {
            SceneObject& box = object("Box " + std::to_string(i));
            box.transform().setPosition({2 + 0.05f * float(i), 0.3f + 0.45f * float(i), 0});
            box.addComponent<BoxCollider>(Vector3(0.4f, 0.4f, 0.4f));
            boxes.push_back(&box.addComponent<Rigidbody>());
            made.push_back(&box);
        }
        if (withLimb) {
            const Limb limb = flatLimb({-2, 0.4f, 0});
            auto& hold = limb.upper.addComponent<CharacterJoint>();  // to the world
            hold.enableProjection = true;
            made.push_back(&limb.upper);
        }
        physicsSteps(40);
        std::vector<float> poses;
        for (Rigidbody* box : boxes) {
            const Vector3 p = box->transform().position();
            const Quaternion q = box->transform().rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        for (SceneObject* o : made) Object::destroy(o);
        step();
        return poses;
    };
    const std::vector<float> alone = stack(false);
    const std::vector<float> beside = stack(true);
    ASSERT_EQ(alone.size(), beside.size());
    for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(alone[i], beside[i]) << i;
}

}  // namespace physics_test
