// Ragdolls on articulations: with `Physics::setArticulatedRagdolls(true)` before the engine
// starts, dynamic bodies joined by articulated character joints are solved as one
// reduced-coordinate body. A limp twelve-part ragdoll falls and lands as one piece, its parts'
// colliders meet the floor and answer queries, it comes apart when a part turns kinematic and is
// made again when limp, velocities and sleep written on the parts reach it, and a limb driven
// into a limit stops there. The default world leaves articulated joints as joints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/articulation.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

namespace {

struct ArticulatedWorlds {
    ArticulatedWorlds() { Physics::setArticulatedRagdolls(true); }
    ~ArticulatedWorlds() { Physics::setArticulatedRagdolls(false); }
};

struct PartSpec {
    const char* name;
    int parent;
    Vector3 offset;  // from the parent part
    Vector3 size;
};

constexpr PartSpec kParts[] = {
    {"Pelvis", -1, {0, 1.0f, 0}, {0.3f, 0.2f, 0.2f}},
    {"Spine", 0, {0, 0.2f, 0}, {0.28f, 0.2f, 0.18f}},
    {"Chest", 1, {0, 0.22f, 0}, {0.34f, 0.24f, 0.2f}},
    {"Head", 2, {0, 0.3f, 0}, {0.2f, 0.22f, 0.2f}},
    {"UpperArm.L", 2, {-0.25f, 0.08f, 0}, {0.26f, 0.09f, 0.09f}},
    {"LowerArm.L", 4, {-0.27f, 0, 0}, {0.26f, 0.08f, 0.08f}},
    {"UpperArm.R", 2, {0.25f, 0.08f, 0}, {0.26f, 0.09f, 0.09f}},
    {"LowerArm.R", 6, {0.27f, 0, 0}, {0.26f, 0.08f, 0.08f}},
    {"UpperLeg.L", 0, {-0.1f, -0.25f, 0}, {0.12f, 0.4f, 0.12f}},
    {"LowerLeg.L", 8, {0, -0.42f, 0}, {0.1f, 0.4f, 0.1f}},
    {"UpperLeg.R", 0, {0.1f, -0.25f, 0}, {0.12f, 0.4f, 0.12f}},
    {"LowerLeg.R", 10, {0, -0.42f, 0}, {0.1f, 0.4f, 0.1f}},
};

}  // namespace

class Articulations : ArticulatedWorlds, public PhysicsFixture {
  protected:
    detail::WorldState& world() { return engine.system<PhysicsWorld>().state(); }

    // A ragdoll of the table's parts, each a child of the part it hangs from, as bones are.
    std::vector<SceneObject*> ragdoll(Vector3 at, bool articulated = true) {
        std::vector<SceneObject*> made;
        SceneObject& character = object("Character");
        character.transform().setPosition(at);
        for (const PartSpec& p : kParts) {
            Transform& parent = p.parent < 0 ? character.transform() : made[p.parent]->transform();
            SceneObject& bone = object(p.name, &parent);
            bone.transform().setLocalPosition(p.offset);
            bone.addComponent<BoxCollider>(p.size);
            bone.addComponent<Rigidbody>().setMass(5);
            if (p.parent >= 0) {
                auto& joint = bone.addComponent<CharacterJoint>();
                joint.setConnectedBody(made[p.parent]->getComponent<Rigidbody>());
                joint.articulated = articulated;
            }
            made.push_back(&bone);
        }
        return made;
    }

    // The largest distance between a joint's anchor on its part and on its connected part.
    static float widestJoint(const std::vector<SceneObject*>& parts) {
        float widest = 0;
        for (SceneObject* part : parts) {
            auto* joint = part->getComponent<CharacterJoint>();
            if (!joint) continue;
            const Vector3 own = part->transform().transformPoint(joint->anchor());
            const Vector3 other = joint->connectedBody()->transform().transformPoint(
                joint->connectedAnchor());
            widest = std::max(widest, (own - other).magnitude());
        }
        return widest;
    }
};

TEST_F(Articulations, ALimpRagdollFallsAndLandsAsOnePieceOnItsPartsColliders) {
    staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<std::string> calls;
    std::vector<SceneObject*> parts = ragdoll({0, 0.5f, 0});
    parts[0]->addComponent<ContactLog>(&calls, "pelvis");
    physicsSteps(1);
    ASSERT_EQ(world().articulations.size(), 1u);
    EXPECT_EQ(world().articulations[0]->links.size(), std::size(kParts));
    float lowest = 10;
    for (int i = 0; i < 100; ++i) {
        physicsSteps(1);
        EXPECT_LT(widestJoint(parts), 0.01f) << "step " << i;
        for (SceneObject* p : parts) lowest = std::min(lowest, p->transform().position().y);
    }
    EXPECT_GT(lowest, -0.05f) << "a part went through the floor";
    EXPECT_LT(parts[0]->transform().position().y, 0.35f) << "the pelvis came down";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pelvis:collisionEnter:Floor"), calls.end());
    // Queries meet the parts' colliders where the parts lie.
    const Vector3 head = parts[3]->transform().position();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(head + Vector3(0, 2, 0), Vector3::down(), hit));
    EXPECT_EQ(&hit.collider->sceneObject(), parts[3]);
}

TEST_F(Articulations, AKinematicPartTakesItApartAndGoingLimpMakesItAgain) {
    staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<SceneObject*> parts = ragdoll({0, 2, 0});
    physicsSteps(5);
    ASSERT_EQ(world().articulations.size(), 1u);
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setIsKinematic(true);
    physicsSteps(1);
    EXPECT_TRUE(world().articulations.empty());
    // Held kinematic, the parts follow their transforms.
    parts[0]->transform().setPosition({1, 3, 0});
    physicsSteps(3);
    EXPECT_NEAR(parts[0]->transform().position().y, 3, 1e-4f);
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setIsKinematic(false);
    physicsSteps(1);
    ASSERT_EQ(world().articulations.size(), 1u);
    physicsSteps(20);
    EXPECT_LT(parts[0]->transform().position().y, 2.5f) << "falling again";
    EXPECT_LT(widestJoint(parts), 0.01f);
}

TEST_F(Articulations, VelocitiesAndSleepWrittenOnThePartsReachIt) {
    std::vector<SceneObject*> parts = ragdoll({0, 5, 0});
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setUseGravity(false);
    physicsSteps(1);
    ASSERT_EQ(world().articulations.size(), 1u);
    // Every part pushed alike: the whole body moves so, less its drag (none here).
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setVelocity({3, 0, 0});
    const float x = parts[0]->transform().position().x;
    physicsSteps(10);
    EXPECT_NEAR(parts[0]->transform().position().x - x, 0.6f, 0.01f);
    for (SceneObject* p : parts)
        EXPECT_NEAR(p->getComponent<Rigidbody>()->velocity().x, 3, 0.05f) << p->name();
    // One part pushed: the body takes its momentum, and the part moves most.
    Rigidbody& head = *parts[3]->getComponent<Rigidbody>();
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setVelocity(Vector3::zero());
    physicsSteps(1);
    head.setVelocity({0, 0, 2});
    physicsSteps(1);
    Vector3 momentum;
    for (SceneObject* p : parts) momentum += p->getComponent<Rigidbody>()->velocity() * 5;
    EXPECT_NEAR(momentum.z, 10, 0.2f);
    EXPECT_GT(head.velocity().z, 0.5f);
    EXPECT_LT(parts[0]->getComponent<Rigidbody>()->velocity().z, 0.5f);
    // Put to sleep part by part, it sleeps whole and stays; woken, it moves again.
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->sleep();
    physicsSteps(1);
    const Vector3 resting = parts[0]->transform().position();
    physicsSteps(10);
    for (SceneObject* p : parts) EXPECT_TRUE(p->getComponent<Rigidbody>()->isSleeping());
    EXPECT_EQ(parts[0]->transform().position(), resting);
    head.wakeUp();
    head.setVelocity({0, 0, 12});
    physicsSteps(2);
    EXPECT_FALSE(parts[0]->getComponent<Rigidbody>()->isSleeping());
    EXPECT_FALSE(parts[0]->transform().position() == resting);
}

TEST_F(Articulations, AWeightlessRagdollAsleepFallsOnceItsGravityIsBack) {
    staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<SceneObject*> parts = ragdoll({0, 3, 0});
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setUseGravity(false);
    // At rest in the air it falls asleep by itself, as a floating body does.
    physicsSteps(400);
    ASSERT_TRUE(parts[0]->getComponent<Rigidbody>()->isSleeping());
    const float floating = parts[0]->transform().position().y;
    for (SceneObject* p : parts) p->getComponent<Rigidbody>()->setUseGravity(true);
    physicsSteps(25);
    EXPECT_FALSE(parts[0]->getComponent<Rigidbody>()->isSleeping());
    EXPECT_LT(parts[0]->transform().position().y, floating - 0.5f) << "gravity back, it falls";
}

// The same with the world's gravity: a ragdoll (and a lone box beside it) at rest while the world
// is weightless falls asleep; gravity given back, or turned to another way, wakes both and they
// fall along it.
TEST_F(Articulations, ARagdollAsleepInAWeightlessWorldFallsOnceTheWorldsGravityIsBack) {
    const Vector3 normal = Physics::gravity();
    for (const Vector3 back : {normal, Vector3(9.81f, 0, 0)}) {
        SCOPED_TRACE(back.x == 0 ? "gravity back" : "gravity turned east");
        Physics::setGravity(Vector3(0, 0, 0));
        std::vector<SceneObject*> parts = ragdoll({0, 3, 0});
        SceneObject& box = object("Box");
        box.transform().setPosition({3, 3, 0});
        box.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        box.addComponent<Rigidbody>();
        physicsSteps(400);
        ASSERT_TRUE(parts[0]->getComponent<Rigidbody>()->isSleeping());
        ASSERT_TRUE(box.getComponent<Rigidbody>()->isSleeping());
        const Vector3 floating = parts[0]->transform().position();
        const Vector3 boxAt = box.transform().position();
        Physics::setGravity(back);
        physicsSteps(25);
        EXPECT_FALSE(parts[0]->getComponent<Rigidbody>()->isSleeping());
        const Vector3 down = back.normalized();
        EXPECT_GT(Vector3::dot(parts[0]->transform().position() - floating, down), 0.5f)
            << "the ragdoll does not fall along the gravity given";
        EXPECT_GT(Vector3::dot(box.transform().position() - boxAt, down), 0.5f)
            << "the box does not fall along the gravity given";
        SceneObject::destroy(parts[0]->transform().parent()->sceneObject());
        SceneObject::destroy(box);
        physicsSteps(1);
    }
    Physics::setGravity(normal);
}

// A shin on a knee (twist -120..0 about the bend axis, 5 degrees of swing) below a heavy thigh,
// driven hard for a second, bends one way only and stops at the limit.
TEST_F(Articulations, ALimbDrivenIntoALimitStopsThere) {
    struct Case {
        const char* what;
        Vector3 drive;
        int axis;
        float low, high;
    };
    const Case cases[] = {
        {"knee bent", {-7, 0, 0}, 0, -121, -110},
        {"knee overstretched", {7, 0, 0}, 0, -1, 1},
        {"knee sideways", {0, 0, 7}, 2, -6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& thigh = object("Thigh");
        thigh.transform().setPosition({0, 2, 0});
        thigh.addComponent<BoxCollider>(Vector3(0.15f, 0.4f, 0.15f), Vector3(0, 0.2f, 0));
        Rigidbody& thighBody = thigh.addComponent<Rigidbody>();
        thighBody.setMass(400);
        thighBody.setUseGravity(false);
        SceneObject& shin = object("Shin");
        shin.transform().setPosition({0, 2, 0});
        shin.addComponent<BoxCollider>(Vector3(0.12f, 0.4f, 0.12f), Vector3(0, -0.2f, 0));
        Rigidbody& shinBody = shin.addComponent<Rigidbody>();
        shinBody.setMass(4);
        shinBody.setUseGravity(false);
        auto& joint = shin.addComponent<CharacterJoint>();
        joint.articulated = true;
        joint.setConnectedBody(&thighBody);
        joint.setAxis(Vector3::right());
        joint.setSwingAxis(Vector3::down());
        joint.lowTwistLimit.limit = -120;
        joint.highTwistLimit.limit = 0;
        joint.swing1Limit.limit = 5;
        joint.swing2Limit.limit = 5;
        // The shin's down axis about the driven axis in the thigh's frame, degrees.
        auto angle = [&] {
            const Vector3 d = thigh.transform().inverseTransformDirection(
                shin.transform().transformDirection(Vector3::down()));
            const float across = c.axis == 0 ? -d.z : d.x;
            return std::atan2(across, -d.y) * 57.29578f;
        };
        float lowest = 0, highest = 0;
        for (int i = 0; i < 50; ++i) {
            shinBody.setAngularVelocity(c.drive);
            physicsSteps(1);
            ASSERT_EQ(world().articulations.size(), 1u);
            lowest = std::min(lowest, angle());
            highest = std::max(highest, angle());
        }
        EXPECT_GE(angle(), c.low);
        EXPECT_LE(angle(), c.high);
        EXPECT_GE(lowest, std::min(c.low, 0.0f) - 0.5f) << "passed the limit";
        EXPECT_LE(highest, std::max(c.high, 0.0f) + 0.5f) << "passed the limit";
        EXPECT_LT(widestJoint({&shin}), 0.005f) << "the anchors stay together";
        Object::destroy(&thigh);
        Object::destroy(&shin);
        step();
        EXPECT_TRUE(world().articulations.empty());
    }
}

// Without the switch the world is the default one and articulated joints stay joints.
class DefaultWorld : public PhysicsFixture {};

TEST_F(DefaultWorld, KeepsArticulatedJointsAsJoints) {
    SceneObject& upper = object("Upper");
    upper.addComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    Rigidbody& upperBody = upper.addComponent<Rigidbody>();
    SceneObject& lower = object("Lower", &upper.transform());
    lower.transform().setLocalPosition({0, -0.3f, 0});
    lower.addComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    lower.addComponent<Rigidbody>();
    auto& joint = lower.addComponent<CharacterJoint>();
    joint.setConnectedBody(&upperBody);
    joint.articulated = true;
    physicsSteps(3);
    detail::WorldState& s = engine.system<PhysicsWorld>().state();
    EXPECT_EQ(s.articulatedWorld, nullptr);
    EXPECT_TRUE(s.articulations.empty());
    EXPECT_NE(joint.physicsState()->constraint, nullptr);
}

}  // namespace physics_test
