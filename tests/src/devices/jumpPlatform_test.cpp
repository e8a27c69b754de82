// The jump pad: the arc's launch velocity, the player thrown up once per visit, a plain body's
// impulse, key mode's jump power given and taken back, and the bookkeeping of two objects inside.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "src/devices/platforms/jumpPlatform.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class JumpPads : public DevicesScene {
  protected:
    jumpPlatform* pad = nullptr;

    void build(float force) {
        SceneObject& o = object("Jump Pad");
        o.transform().setPosition(Vector3(0, 0, 5));
        o.addComponent<engine::BoxCollider>(Vector3(2, 0.5f, 2)).setIsTrigger(true);
        pad = &o.addComponent<jumpPlatform>();
        pad->jumpForce = force;
        step();
    }
    SceneObject& crate(const char* name, float mass, Vector3 at) {
        SceneObject& c = object(name);
        c.transform().setPosition(at);
        c.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        c.addComponent<engine::Rigidbody>().setMass(mass);
        return c;
    }
    Collider& colliderOf(SceneObject& o) { return *o.getComponent<Collider>(); }
};

TEST_F(JumpPads, TheArcLandsOnItsTargetUnderPlainGravity) {
    build(1);
    const float g = engine::Physics::gravity().magnitude();
    struct Case {
        Vector3 origin, target, expected;
    };
    const Case cases[] = {
        // 20 m away at the same height: a one-second flight.
        {Vector3(0, 0, 0), Vector3(20, 0, 0), Vector3(20, 0.5f * g, 0)},
        // 10 m up and 0 across: half a second.
        {Vector3(0, 0, 0), Vector3(0, 10, 0), Vector3(0, 10 / 0.5f + 0.25f * g, 0)},
        // The target on the origin gives no launch at all.
        {Vector3(1, 2, 3), Vector3(1, 2, 3), Vector3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const Vector3 v = pad->getParableSpeed(c.origin, c.target);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
    }
}

TEST_F(JumpPads, ThePlayerIsThrownOncePerVisit) {
    build(10);
    pad->useWithPlayer = true;
    Collider& body = colliderOf(*player);
    pad->onTriggerEnter(body);
    EXPECT_TRUE(motor->lastJumpActivatedExternally);
    EXPECT_TRUE(pad->isListed(player));
    motor->lastJumpActivatedExternally = false;
    pad->onTriggerEnter(body);  // still inside: not again
    EXPECT_FALSE(motor->lastJumpActivatedExternally);
    pad->onTriggerExit(body);
    EXPECT_FALSE(pad->isListed(player));
    pad->onTriggerEnter(body);
    EXPECT_TRUE(motor->lastJumpActivatedExternally);

    // Switched off, the pad throws nobody; a player driving is listed but not thrown.
    pad->onTriggerExit(body);
    motor->lastJumpActivatedExternally = false;
    pad->setPlatformEnabledState(false);
    pad->onTriggerEnter(body);
    EXPECT_FALSE(pad->isListed(player));
    pad->setPlatformEnabledState(true);
    motor->driving = true;
    pad->onTriggerEnter(body);
    EXPECT_TRUE(pad->isListed(player));
    EXPECT_FALSE(motor->lastJumpActivatedExternally);
}

TEST_F(JumpPads, APlainBodyGetsHalfTheForceTimesItsMassAsAnImpulse) {
    build(10);
    pad->useWithAnyRigidbody = true;
    SceneObject& box = crate("Crate", 2, Vector3(0, 0.3f, 5));
    box.getComponent<engine::Rigidbody>()->setUseGravity(false);
    pad->onTriggerEnter(colliderOf(box));
    step(3);  // at least one physics step
    EXPECT_NEAR(box.getComponent<engine::Rigidbody>()->velocity().y, 10 * 0.5f * 2 / 2, 1e-3f);

    // Without the switch, bodies are left alone.
    pad->useWithAnyRigidbody = false;
    SceneObject& other = crate("Other Crate", 1, Vector3(3, 0.3f, 5));
    other.getComponent<engine::Rigidbody>()->setUseGravity(false);
    pad->onTriggerEnter(colliderOf(other));
    step(3);
    EXPECT_NEAR(other.getComponent<engine::Rigidbody>()->velocity().y, 0, 1e-4f);
}

TEST_F(JumpPads, TheObjectThatLeavesIsUnlistedNotTheLastOneIn) {
    build(10);
    pad->useWithAnyRigidbody = true;
    SceneObject& first = crate("First", 1, Vector3(0, 0.3f, 5));
    SceneObject& second = crate("Second", 1, Vector3(0.5f, 0.3f, 5));
    pad->onTriggerEnter(colliderOf(first));
    pad->onTriggerEnter(colliderOf(second));
    pad->onTriggerExit(colliderOf(first));
    EXPECT_FALSE(pad->isListed(&first));
    EXPECT_TRUE(pad->isListed(&second));
    pad->onTriggerExit(colliderOf(second));
    EXPECT_TRUE(pad->objectToImpulseList.empty());
}

TEST_F(JumpPads, KeyModeGivesTheJumpPowerWhileInsideWhoeverRunsTheCharacter) {
    build(30);
    pad->useWithNPC = true;
    pad->useKeyToJumpWithPlayer = true;
    SceneObject& ally = object("Ally");
    ally.setTag("friend");
    ally.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    ally.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& allyMotor = ally.addComponent<playerController>();
    allyMotor.setEnabled(false);
    step();
    const float own = allyMotor.jumpPower;
    pad->onTriggerEnter(colliderOf(ally));
    EXPECT_FLOAT_EQ(allyMotor.jumpPower, 30);
    EXPECT_FALSE(allyMotor.lastJumpActivatedExternally);  // not thrown
    pad->onTriggerExit(colliderOf(ally));
    EXPECT_FLOAT_EQ(allyMotor.jumpPower, own);
}

}  // namespace
