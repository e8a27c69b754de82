/*
 * Checks how a rigid body moves, one behaviour per test, by comparing simulated results with
 * values worked out by hand. A test places bodies, sets their velocity, forces or material,
 * advances the world with physicsSteps, then reads the outcome from the body or its transform. The
 * expected numbers assume a step of 0.02 s, so changing the step length would break them. Forces
 * wait in a queue until a step runs, whereas a velocity write shows at once, and several tests
 * depend on that difference.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physicMaterial.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, FreeFallFollowsGravityStepByStep) {
    Rigidbody& rb = sphereBody("ball", Vector3(0, 100, 0));
    rb.setAngularDrag(0);
    physicsSteps(50);
    // Semi-implicit Euler: v_n = n g dt, y_n = y0 + g dt^2 n (n + 1) / 2.
    const float g = -9.81f, dt = 0.02f;
    EXPECT_NEAR(rb.velocity().y, 50 * g * dt, 1e-3f);
    // Fifty steps make one second: the drop is 9.81 * 0.0004 * 1275 = 5.003, so y ends near
    // 94.997. The continuous formula g t^2 / 2 would give 95.095, far outside the tolerance, so
    // this pins the order of integration: velocity first, then position.
    EXPECT_NEAR(rb.transform().position().y, 100 + g * dt * dt * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // dv.x for an input of 10 after one step
    };
    // Impulse and VelocityChange each appear with two masses. Impulse gives 5 and then 2, so it
    // divides by mass; VelocityChange gives 10 both times, so it does not. Force at mass 2 gives
    // 0.1, half of Acceleration's 0.2.
    const Case cases[] = {
        {ForceMode::Force, 2, 10 * 0.02f / 2}, {ForceMode::Acceleration, 2, 10 * 0.02f},
        {ForceMode::Impulse, 2, 10 / 2.0f},    {ForceMode::Impulse, 5, 10 / 5.0f},
        {ForceMode::VelocityChange, 2, 10},    {ForceMode::VelocityChange, 5, 10}};
    for (const Case& c : cases) {
        Rigidbody& rb = sphereBody("b", Vector3(0, 0, 0));
        rb.setUseGravity(false);
        rb.setMass(c.mass);
        rb.addForce(Vector3(10, 0, 0), c.mode);
        physicsSteps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << int(c.mode) << " mass " << c.mass;
        // Each case spawns its ball at the origin, so the last one has to be gone before the next
        // appears or the two would overlap and push each other.
        Object::destroyImmediate(&rb.sceneObject());
    }
}

// Forces queued in fixedUpdate survive a later velocity write in the same step.
class ForceThenVelocity : public Behaviour {
  public:
    Rigidbody* rb = nullptr;
    void fixedUpdate() override {
        rb->addForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
        rb->setVelocity(Vector3(1, 0, 0));
    }
};

TEST_F(RigidbodyTest, ForcesSurviveAVelocityWriteInTheSameStep) {
    Rigidbody& rb = sphereBody("b", Vector3::zero());
    rb.setUseGravity(false);
    // The pointer is set after the component is added but before any step runs, so the first
    // fixedUpdate already finds it.
    rb.sceneObject().addComponent<ForceThenVelocity>().rb = &rb;
    physicsSteps(1);
    // The write sets (1, 0, 0) and the queued (0, 5, 0) is added when the step integrates. Were
    // addForce applied immediately, the later write would wipe it and y would be 0.
    EXPECT_EQ(rb.velocity(), Vector3(1, 5, 0));
}

TEST_F(RigidbodyTest, ForcesAddedBetweenStepsApplyOnceAtTheNextStep) {
    Rigidbody& rb = sphereBody("b", Vector3::zero());
    rb.setUseGravity(false);
    rb.addForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    rb.addForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    EXPECT_EQ(rb.velocity(), Vector3::zero());  // not yet
    physicsSteps(1);
    EXPECT_EQ(rb.velocity(), Vector3(2, 0, 0));
    physicsSteps(1);
    EXPECT_EQ(rb.velocity(), Vector3(2, 0, 0));  // cleared after the step
}

TEST_F(RigidbodyTest, DragScalesVelocityByTheDocumentedLaw) {
    Rigidbody& rb = sphereBody("b", Vector3::zero());
    rb.setUseGravity(false);
    rb.setDrag(5);
    rb.setVelocity(Vector3(10, 0, 0));
    physicsSteps(1);
    // 10 / 1.1 is about 9.091. Multiplying by 1 - drag * dt instead would give 9.0, which the
    // tolerance rejects.
    EXPECT_NEAR(rb.velocity().x, 10 / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyToTheRadius) {
    Rigidbody& near = sphereBody("near", Vector3(2.5f, 0, 0));
    Rigidbody& far = sphereBody("far", Vector3(20, 0, 0));
    for (Rigidbody* rb : {&near, &far}) rb->setUseGravity(false);
    // The near ball's closest point is 2 m from the centre: 1 - 2/4 of the force.
    near.addExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::VelocityChange);
    // At 20 m this ball lies well outside the radius of 4, so it must get exactly nothing, not a
    // negative push from the linear falloff.
    far.addExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::VelocityChange);
    physicsSteps(1);
    EXPECT_NEAR(near.velocity().x, 5, 1e-3f);
    EXPECT_EQ(far.velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, BoxOnASlopeRestsWithFrictionAndSlidesWithout) {
    for (bool friction : {true, false}) {
        SceneObject& slope = staticBox("slope", Vector3::zero(), Vector3(20, 1, 20));
        slope.transform().setRotation(Quaternion::euler(0, 0, 20));
        // The slope and the box share this material, so combining equal values gives 0.8 or 0
        // again. Friction of 0.8 exceeds tan 20°, about 0.36, so the box holds.
        PhysicMaterial& m = engine.createAsset<PhysicMaterial>("m", friction ? 0.8f : 0.0f,
                                                               friction ? 0.8f : 0.0f, 0.0f);
        m.frictionCombine =
            friction ? PhysicMaterialCombine::Average : PhysicMaterialCombine::Minimum;
        slope.getComponent<BoxCollider>()->setMaterial(&m);
        SceneObject& box = object("box");
        box.transform().setPositionAndRotation(
            slope.transform().transformPoint(Vector3(0, 1.0f, 0)), slope.transform().rotation());
        box.addComponent<BoxCollider>().setMaterial(&m);
        Rigidbody& rb = box.addComponent<Rigidbody>();
        const Vector3 start = box.transform().position();
        physicsSteps(60);
        const float moved = Vector3::distance(start, box.transform().position());
        if (friction) {
            EXPECT_LT(moved, 0.05f);
        } else {
            // Without friction the box accelerates at 9.81 * sin 20°, about 3.36 m/s^2, and covers
            // roughly 2.4 m in 1.2 s.
            EXPECT_GT(moved, 2.0f);
        }
        Object::destroyImmediate(&slope);
        Object::destroyImmediate(&box);
        (void)rb;
    }
}

TEST_F(RigidbodyTest, FreezeRotationKeepsTheBodyUpright) {
    staticBox("ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    SceneObject& o = object("capsule");
    o.transform().setPosition(Vector3(0, 1.2f, 0));
    o.addComponent<CapsuleCollider>(0.5f, 2.0f);
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setFreezeRotation(true);
    // The push acts 0.8 above the capsule's centre (2 - 1.2), so it would tip a body that was free
    // to rotate.
    rb.addForceAtPosition(Vector3(50, 0, 0), Vector3(0, 2, 0), ForceMode::Impulse);
    physicsSteps(20);
    EXPECT_EQ(o.transform().rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, TransformWritesTeleportTheBody) {
    Rigidbody& rb = sphereBody("b", Vector3::zero());
    rb.setUseGravity(false);
    rb.setVelocity(Vector3(1, 0, 0));
    physicsSteps(1);
    rb.transform().setPosition(Vector3(10, 0, 0));
    physicsSteps(1);
    // One step at 1 m/s adds 0.02 to the written 10. Had the body ignored the write, x would be
    // 0.04.
    EXPECT_NEAR(rb.transform().position().x, 10.02f, 1e-4f);
    EXPECT_EQ(rb.velocity(), Vector3(1, 0, 0));
}

}  // namespace physics_test

namespace physics_test {

// Removing a body returns exactly its own colliders (solid and trigger, on its object and its
// children) to the world as static ones; other bodies keep theirs.
TEST_F(RigidbodyTest, RemovingABodyLeavesItsCollidersStaticAndOthersUntouched) {
    std::vector<std::string> heard;
    SceneObject& crate = object("crate");
    crate.transform().setPosition(Vector3(0, 5, 0));
    crate.addComponent<BoxCollider>(Vector3(2, 1, 2));
    SceneObject& zone = object("zone", &crate.transform());
    zone.transform().setLocalPosition(Vector3(6, 0, 0));
    zone.addComponent<BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    zone.addComponent<ContactLog>(&heard, "zone");
    Rigidbody& crateBody = crate.addComponent<Rigidbody>();
    Rigidbody& other = sphereBody("other", Vector3(-6, 5, 0));
    physicsSteps(2);
    ASSERT_LT(crate.transform().position().y, 5.0f);  // it fell while it had a body

    const float y = crate.transform().position().y;
    // Only the body component goes; the crate, its child and their colliders stay in the scene.
    Object::destroyImmediate(&crateBody);
    Rigidbody& ball = sphereBody("ball", Vector3(0, y + 3, 0), 0.25f);
    Rigidbody& probe = sphereBody("probe", Vector3(6, y + 3, 0), 0.25f);
    physicsSteps(100);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);                   // no longer falls
    EXPECT_NEAR(ball.transform().position().y, y + 0.5f + 0.25f, 0.02f);  // rests on it
    EXPECT_LT(probe.transform().position().y, y - 1.0f);  // fell through the trigger...
    EXPECT_NE(std::find(heard.begin(), heard.end(), "zone:triggerEnter:probe"), heard.end());
    EXPECT_LT(other.transform().position().y, -10.0f);  // the other body still falls
    EXPECT_NE(other.getComponent<SphereCollider>(), nullptr);
    // The ray runs down x = -6, clear of the crate and its zone, so a hit shows that the falling
    // ball's collider is still registered and follows its body.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(-6, 100, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(&hit.collider->sceneObject(), &other.sceneObject());
}

// A dynamic body's pose is written back into its transform whatever its parent: under a parent
// that scales evenly (taken through the parent's rotation) and under one that scales unevenly
// (the general inverse), it flies and turns exactly as a body with no parent, and its own local
// scale is left alone.
TEST_F(RigidbodyTest, AParentedBodyMovesAsAFreeBodyUnderAnyParentScale) {
    const Vector3 start(1, 10, 2);
    const Quaternion spin0 = Quaternion::euler(Vector3(10, 20, 30));
    const auto launch = [&](SceneObject& o) {
        // Sets the world pose, so a child must already hang under its placed and scaled parent. No
        // collider is added, so bodies launched from the same spot cannot hit each other.
        o.transform().setPositionAndRotation(start, spin0);
        Rigidbody& rb = o.addComponent<Rigidbody>();
        rb.setVelocity(Vector3(1, 2, 0));
        rb.setAngularVelocity(Vector3(0, 1, 0.5f));
        rb.setAngularDrag(0);
        return &rb;
    };
    SceneObject& free = object("Free");
    launch(free);
    struct Case {
        const char* what;
        Vector3 scale;
    };
    const Case cases[] = {{"even scale", Vector3(2, 2, 2)}, {"uneven scale", Vector3(2, 1, 0.5f)}};
    std::vector<SceneObject*> children;
    for (const Case& c : cases) {
        SceneObject& parent = object(std::string(c.what) + " parent");
        parent.transform().setPosition(Vector3(-3, 1, 4));
        parent.transform().setRotation(Quaternion::euler(Vector3(0, 90, 30)));
        parent.transform().setLocalScale(c.scale);
        SceneObject& child = object(std::string(c.what) + " child", &parent.transform());
        launch(child);
        children.push_back(&child);
    }
    for (int i = 1; i <= 20; ++i) {
        physicsSteps(1);
        for (size_t k = 0; k < children.size(); ++k) {
            SCOPED_TRACE(std::string(cases[k].what) + ", step " + std::to_string(i));
            const Transform& t = children[k]->transform();
            ASSERT_LT((t.position() - free.transform().position()).magnitude(), 1e-4f);
            // A quaternion and its negation are the same rotation, hence the absolute value of the
            // dot product.
            ASSERT_GT(std::fabs(Quaternion::dot(t.rotation(), free.transform().rotation())),
                      1 - 1e-5f);
            ASSERT_EQ(t.localScale(), Vector3::one());
        }
    }
    // Guards against bodies that agree only because they all stand still. In 0.4 s x advances 0.4,
    // while the upward 0.8 is almost cancelled by a fall of 0.82.
    EXPECT_GT((free.transform().position() - start).magnitude(), 0.3f) << "it moved";
}

}  // namespace physics_test
