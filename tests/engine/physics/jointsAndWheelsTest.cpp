/*
 * Builds small scenes on the shared physics fixture, steps the world a fixed number of times, then
 * checks the resulting poses, speeds and messages. The hinge and break tests drive a joint past a
 * limit and look at what it does there. The car test runs in phases that build on each other:
 * settle, drive, brake. Its later checks therefore depend on the state the earlier phases leave.
 */
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/physics/fixedJoint.h"
#include "engine/physics/hingeJoint.h"
#include "engine/physics/wheelCollider.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

using JointsTest = PhysicsFixture;

TEST_F(JointsTest, HingeStopsAtItsLimits) {
    SceneObject& door = object("door");
    door.transform().setPosition(Vector3(0.5f, 0, 0));
    door.addComponent<BoxCollider>(Vector3(1, 2, 0.1f));
    Rigidbody& rb = door.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    HingeJoint& hinge = door.addComponent<HingeJoint>();
    // In the door's local space: with the door centred at x = 0.5, this edge lies at the world
    // origin, which is why the anchor's distance from zero is checked below.
    hinge.setAnchor(Vector3(-0.5f, 0, 0));
    hinge.setAxis(Vector3::up());
    hinge.setUseLimits(true);
    hinge.setLimits({-30, 30});
    rb.setAngularVelocity(Vector3(0, 3, 0));
    physicsSteps(60);
    EXPECT_NEAR(std::abs(hinge.angle()), 30.0f, 2.0f);
    // The hinge keeps the anchor in place.
    EXPECT_NEAR(door.transform().transformPoint(Vector3(-0.5f, 0, 0)).magnitude(), 0.0f, 0.02f);
    // Measured from the transform, so the limit is checked apart from the angle the hinge itself
    // reports.
    const float yaw = Quaternion::angle(Quaternion::identity(), door.transform().rotation());
    EXPECT_NEAR(yaw, 30.0f, 2.0f);
}

class BreakListener : public Behaviour {
  public:
    // Stays negative until the message arrives, so a break that is never reported fails the force
    // check.
    float force = -1;
    const MessageTable* messageTable() const override {
        // Built on the first call and shared by all instances; being static, it outlives the
        // returned pointer.
        static const MessageTable table = MessageTable().add("OnJointBreak", &BreakListener::broke);
        return &table;
    }
    void broke(float f) { force = f; }
};

TEST_F(JointsTest, AJointBreaksAboveItsBreakForce) {
    SceneObject& hung = object("hung");
    hung.addComponent<SphereCollider>();
    hung.addComponent<Rigidbody>().setMass(10);
    // The Ref tests false once the joint is destroyed, which is how the break is seen below.
    Ref<FixedJoint> joint = &hung.addComponent<FixedJoint>();
    joint->setBreakForce(50);  // the weight is 98 N
    BreakListener& listener = hung.addComponent<BreakListener>();
    physicsSteps(3);
    EXPECT_GT(listener.force, 50.0f);
    EXPECT_FALSE(joint);
}

using WheelsTest = PhysicsFixture;

TEST_F(WheelsTest, ACarDrivesForwardAndStopsUnderBrake) {
    staticBox("ground", Vector3(0, -0.5f, 0), Vector3(400, 1, 400));
    SceneObject& car = object("car");
    car.transform().setPosition(Vector3(0, 0.8f, 0));
    car.addComponent<BoxCollider>(Vector3(1.8f, 0.5f, 4));
    Rigidbody& rb = car.addComponent<Rigidbody>();
    rb.setMass(1200);
    std::vector<WheelCollider*> wheels;
    for (Vector3 at : {Vector3(-0.9f, 0, 1.4f), Vector3(0.9f, 0, 1.4f), Vector3(-0.9f, 0, -1.4f),
                       Vector3(0.9f, 0, -1.4f)}) {
        SceneObject& w = object("wheel", &car.transform());
        w.transform().setLocalPosition(at);
        wheels.push_back(&w.addComponent<WheelCollider>());
        wheels.back()->radius = 0.4f;
    }
    physicsSteps(50);  // settle on the springs
    EXPECT_TRUE(wheels[0]->isGrounded());
    // 400 / 0.4 m gives 1000 N per wheel, 4000 N on 1200 kg: about 3.3 m/s² before losses, so the
    // bounds below leave wide room.
    for (WheelCollider* w : wheels) w->motorTorque = 400;
    physicsSteps(150);
    const float speed = rb.velocity().z;
    EXPECT_GT(speed, 3.0f);
    EXPECT_GT(car.transform().position().z, 5.0f);
    EXPECT_GT(wheels[2]->rpm(), 0.0f);
    // Straight ahead: the wheels all push from the same body state, so their order cannot yaw it.
    EXPECT_LT(std::abs(rb.velocity().x), 0.01f * speed);
    const Vector3 heading = car.transform().forward();
    // With x first, atan2 gives zero for a car facing +z.
    EXPECT_LT(std::abs(std::atan2(heading.x, heading.z) * Mathf::rad2Deg), 0.1f);
    // The drive torque must go to zero too, or it would keep working against the brakes.
    for (WheelCollider* w : wheels) w->motorTorque = 0, w->brakeTorque = 3000;
    physicsSteps(300);
    EXPECT_LT(rb.velocity().magnitude(), 0.1f);
    EXPECT_NEAR(car.transform().up().y, 1.0f, 0.01f);
}

}  // namespace physics_test
