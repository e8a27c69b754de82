// Collision damage: hazards that kill, push or hurt what they hit by impact speed, and crates
// that take damage themselves when they land hard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/props/checkCollisionToApplyDamage.h"
#include "src/devices/props/damageCharacterOnCollision.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Hands hazards and crates hand-made collisions and checks the health left on the receivers; one
// crate is also dropped through the real physics step. victim() builds something that can be hurt,
// hit() wraps it in the collision a device would receive, and the test passes that to
// onCollisionEnter itself, which fixes the impact speed exactly. A receiver takes one hit from a
// given source, so further blows need a new victim.
class CollisionDamageScene : public testing_support::SceneFixture {
  protected:
    // The receiver gets a collider, which hit() has to report, but no rigidbody. Current and
    // maximum health start equal, so the damage taken is amount minus healthAmount.
    health& victim(const std::string& name, Vector3 at, float amount) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        return h;
    }
    // What the physics step would hand over for `other` hitting at `speed` m/s.
    static engine::Collision hit(SceneObject& other, float speed) {
        engine::Collision c;
        c.collider = other.getComponent<engine::Collider>();
        c.rigidbody = other.getComponent<engine::Rigidbody>();
        c.transform = &other.transform();
        // The length of this vector is the impact speed: hit(o, 6) gives (0, -6, 0), a magnitude
        // of 6.
        c.relativeVelocity = Vector3(0, -speed, 0);
        engine::ContactPoint contact;
        // The contact lies at the object's position, not on its surface; a test that needs a
        // direction of push has to move it.
        contact.point = other.transform().position();
        contact.normal = Vector3::up();
        c.contacts.push_back(contact);
        return c;
    }
};

TEST_F(CollisionDamageScene, DamageFollowsTheImpactSpeedAboveTheMinimum) {
    auto& hazard = object("Swinging Log").addComponent<damageCharacterOnCollision>();
    hazard.killCharacterOnCollision = false;
    hazard.applyDamageWhenPushCharacter = true;
    hazard.damageMultiplier = 2;
    hazard.useMinimumCollisionSpeed = true;
    hazard.minimumCollisionSpeed = 5;
    // A receiver takes one hit from a given object without a shot of its own: one walker each.
    struct Case {
        float speed;
        float damage;
    } cases[] = {{4.9f, 0}, {5, 10}, {6, 12}, {12.5f, 25}};
    // With multiplier 2 and minimum 5, a speed of 4.9 gives 0, 5 already counts and gives 10, and
    // 12.5 gives 25. The minimum is a gate and is not subtracted from the speed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        health& target = victim("Walker " + std::to_string(c.speed), Vector3(0, 0, 3), 100);
        hazard.onCollisionEnter(hit(target.sceneObject(), c.speed));
        EXPECT_NEAR(100 - target.healthAmount, c.damage, 1e-3f);
    }
    hazard.applyFixedDamageValue = true;
    hazard.fixedDamageValue = 7;
    health& fixed = victim("Fixed Walker", Vector3(0, 0, 3), 100);
    // By speed this would be 30 * 2 = 60 damage; a loss of 7 shows that the multiplier is left out
    // too.
    hazard.onCollisionEnter(hit(fixed.sceneObject(), 30));
    EXPECT_NEAR(fixed.healthAmount, 93, 1e-3f) << "a fixed value ignores the speed";
    hazard.disableDamage();
    health& spared = victim("Spared Walker", Vector3(0, 0, 3), 100);
    // The speed is far above the minimum of 5 and the fixed value is still on, so only
    // disableDamage() explains the untouched health.
    hazard.onCollisionEnter(hit(spared.sceneObject(), 30));
    EXPECT_EQ(spared.healthAmount, 100) << "switched off";
}

TEST_F(CollisionDamageScene, ASlowImpactDoesNothingAtAllAndTheDefaultHazardKillsAndThrows) {
    health& target = victim("Walker", Vector3(0, 0, 3), 80);
    auto& events = target.sceneObject().addComponent<remoteEventSystem>();
    int calls = 0;
    events.eventInfoList.emplace_back();
    events.eventInfoList.back().Name = "hit by log";
    events.eventInfoList.back().eventToActive.addListener([&calls] { ++calls; });

    SceneObject& loose = object("Loose Barrel");
    loose.transform().setPosition(Vector3(5, 0.5f, 0));
    loose.addComponent<engine::BoxCollider>(Vector3(0.5f, 1, 0.5f));
    auto& barrel = loose.addComponent<engine::Rigidbody>();
    // Without gravity the barrel stays at rest, so the velocity read at the end comes from the
    // hazard.
    barrel.setUseGravity(false);
    step();  // the barrel joins the physics world

    auto& hazard = object("Falling Rock").addComponent<damageCharacterOnCollision>();
    hazard.useRemoteEventOnObjectsFound = true;
    hazard.remoteEventNameList = {"hit by log"};
    hazard.useMinimumCollisionSpeed = true;
    hazard.minimumCollisionSpeed = 5;
    hazard.onCollisionEnter(hit(target.sceneObject(), 4.9f));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target.healthAmount, 80);

    step();
    hazard.onCollisionEnter(hit(target.sceneObject(), 5));
    EXPECT_EQ(calls, 1);
    EXPECT_LE(target.healthAmount, 0) << "killed: damage equal to its health";

    engine::Collision onBarrel = hit(loose, 6);
    // Moved 1 m to the side of the barrel's centre at x = 5, because a blast centred on the body
    // itself would have no direction to push in.
    onBarrel.contacts[0].point = Vector3(4, 0.5f, 0);
    hazard.onCollisionEnter(onBarrel);
    step();
    EXPECT_GT(barrel.velocity().magnitude(), 0.1f) << "thrown by the explosion force";
}

TEST_F(CollisionDamageScene, ACrateThatLandsHardTakesDamageOnItsOwnReceiver) {
    SceneObject& ground = object("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    health& passer = victim("Passer", Vector3(10, 0, 10), 100);

    SceneObject& box = object("Crate");
    box.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    box.addComponent<engine::Rigidbody>();
    health& own = box.addComponent<health>();
    own.healthAmount = own.maxHealthAmount = 100;
    own.objectIsCharacter = false;
    auto& crate = box.addComponent<checkCollisionToApplyDamage>();
    crate.applyDamageOnObject = true;
    crate.damageMultiplier = 2;
    int collisions = 0;
    crate.useEventOnCollision = true;
    crate.eventOnCollision.addListener([&collisions] { ++collisions; });

    // By hand: 6 m/s lands as 12 damage; the object hit takes none (its group is off).
    crate.onCollisionEnter(hit(passer.sceneObject(), 6));
    EXPECT_NEAR(own.healthAmount, 88, 1e-3f);
    EXPECT_EQ(passer.healthAmount, 100);
    EXPECT_EQ(collisions, 1);

    // Dropped from 1.8 m (centre 2.3 m up, 0.5 m above its resting height): it meets the
    // ground at about sqrt(2 g h) = 5.9 m/s, and the damage is taken once, not per frame.
    own.healthAmount = 100;
    // No step has run in this test since the crate was created, so the fall starts from rest.
    box.transform().setPosition(Vector3(0, 2.3f, 0));
    // The fall takes about 0.6 s. The remaining steps leave the crate lying on the ground, where a
    // repeated hit would show in both the count and the health.
    step(120);
    const float speed = std::sqrt(2 * engine::Physics::gravity().magnitude() * 1.8f);
    EXPECT_EQ(collisions, 2);
    // About 5.94 m/s times 2 is 11.9 damage; the tolerance of 1.5 allows the landing speed to be
    // off by 0.75 m/s.
    EXPECT_NEAR(100 - own.healthAmount, 2 * speed, 1.5f);
}

TEST_F(CollisionDamageScene, TheHitObjectsGroupKillsOrDamagesWhatTheCrateLandsOn) {
    health& below = victim("Below", Vector3(0, 0, 0), 60);
    auto& crate = object("Heavy Crate").addComponent<checkCollisionToApplyDamage>();
    crate.applyDamageOnDetectedObject = true;
    crate.damageMultiplierOnObjectDetected = 3;
    crate.onCollisionEnter(hit(below.sceneObject(), 4));
    EXPECT_NEAR(below.healthAmount, 48, 1e-3f);
    crate.killDetectedObject = true;
    health& other = victim("Other", Vector3(0, 0, 0), 60);
    // At 1 m/s the multiplier would take only 3 of the 60, so a dead target shows that the kill
    // flag decides, not the speed.
    crate.onCollisionEnter(hit(other.sceneObject(), 1));
    EXPECT_LE(other.healthAmount, 0);
}

}  // namespace
