// Guarded fast shots fly without a simulated body: out of the physics world while they fly, on
// the same path a body would take, through break-through walls one at a time, and back to a
// working body when the projectile is reused for a thrown shot.
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

// Compares shots that fly without a simulated body to ordinary physical ones, stepping a small
// scene and reading position, wall health and the flying state in between. The fixture's helper
// asks the physics world itself whether a projectile's colliders are there, so what the projectile
// reports and what physics sees are checked separately. Every shot is reset, given its record and
// initialized, in that order, whether it is built by hand, fired or spawned from the pool.
class SweptFlight : public ProjectileScene {
  protected:
    // Whether any of the projectile's own colliders is in the physics world at its position.
    static bool inPhysicsWorld(projectileSystem& p) {
        // The search radius of 0.2 is wider than the projectile's 0.05 sphere, so colliders of
        // other objects can turn up too; only one on the projectile itself counts.
        for (engine::Collider* c : engine::Physics::overlapSphere(p.transform().position(), 0.2f))
            if (&c->sceneObject() == &p.sceneObject()) return true;
        return false;
    }
};

TEST_F(SweptFlight, AGuardedShotLeavesThePhysicsWorldAndFallsOnTheBodysPath) {
    projectileInfo guarded = record(10, 40);
    guarded.useRaycastCheckingOnRigidbody = true;
    projectileSystem& swept = projectile({0, 20, 0}, Vector3::forward(), "Swept");
    // The second projectile starts five units to the side, so the two never meet; the same five
    // are subtracted before their paths are compared.
    projectileSystem& physical = projectile({5, 20, 0}, Vector3::forward(), "Physical");
    for (projectileSystem* p : {&swept, &physical}) {
        // projectile() switches gravity off, and without it neither path would drop, so the
        // comparison of heights would show nothing.
        p->getProjectileRigibody()->setUseGravity(true);
        p->checkToResetProjectile();
        p->setProjectileInfo(p == &swept ? guarded : record(10, 40));
        p->initializeProjectile();
    }
    step(3);
    EXPECT_TRUE(swept.isFlyingWithoutBody());
    EXPECT_FALSE(physical.isFlyingWithoutBody());
    EXPECT_FALSE(inPhysicsWorld(swept));
    EXPECT_TRUE(inPhysicsWorld(physical));
    // With the first 3 frames this makes 48, or 0.8 s: at speed 40 about 32 units along z, and
    // under a gravity of 9.81 a fall of about 3.1, which is where the bounds 25 and 17 come from.
    step(45);
    const Vector3 a = swept.transform().position();
    const Vector3 b = physical.transform().position() - Vector3(5, 0, 0);
    EXPECT_GT(a.z, 25);
    EXPECT_LT(a.y, 17);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.z, b.z, 0.01f);
}

TEST_F(SweptFlight, ABreakThroughShotCountsEachWallOnceAndStopsAfterItsLast) {
    health* walls[4];
    for (int i = 0; i < 4; ++i)
        walls[i] = &wall("Wall " + std::to_string(i), {0, 1, 5.0f + 3 * i}, {4, 4, 0.05f});
    // At 300 units per second a frame covers 5 units, while the walls are 0.05 thick and 3 apart:
    // a single frame can pass two walls and never end inside one.
    projectileInfo info = record(10, 300);
    info.useRaycastCheckingOnRigidbody = true;
    info.breakThroughObjects = true;
    info.numberOfImpacts = 3;
    projectileSystem& p = fire({0, 1, 0}, Vector3::forward(), info);
    step(30);
    // 990 is 1000 less one hit of 10, so a wall counted twice would show as 980.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(walls[i]->healthAmount, 990) << i;
    EXPECT_EQ(walls[3]->healthAmount, 1000);
    EXPECT_EQ(p.currentNumberOfImpacts, 3);
    EXPECT_TRUE(p.isProjectileUsed());
    EXPECT_FALSE(p.isFlyingWithoutBody());
}

TEST_F(SweptFlight, APooledProjectileGetsItsBodyBackForAThrownShot) {
    engine::SceneObject& bullet = engine::SceneObject::createTemplate("Bullet");
    bullet.setLayer(2);
    bullet.addComponent<engine::Rigidbody>();
    bullet.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
    engine::SceneObject::createTemplate("Bullet Mesh", &bullet.transform());
    bullet.addComponent<projectileSystem>();
    auto shoot = [&](const projectileInfo& info) {
        // Spawned from the pool and not through fire(), which makes a new object each time and
        // could never hand back a used one.
        engine::SceneObject* o =
            QRN_PoolingSystem::Spawn(&bullet, {0, 10, 0}, engine::Quaternion::identity(), 2);
        projectileSystem* p = o->getComponent<projectileSystem>();
        p->checkToResetProjectile();
        p->setProjectileInfo(info);
        p->initializeProjectile();
        return p;
    };
    projectileInfo fast = record(10, 500);
    fast.projectilesPoolEnabled = true;
    fast.useRaycastCheckingOnRigidbody = true;
    fast.useDisableTimer = true;
    // 0.2 s are 12 frames: the shot still flies after 2 and has been switched off after 22, as
    // there is no wall to end it sooner.
    fast.noImpactDisableTimer = 0.2f;
    projectileSystem* first = shoot(fast);
    step(2);
    EXPECT_TRUE(first->isFlyingWithoutBody());
    step(20);
    ASSERT_FALSE(first->sceneObject().activeSelf());

    projectileInfo thrown = record(10, 0);
    thrown.projectilesPoolEnabled = true;
    thrown.launchProjectile = true;
    projectileSystem* second = shoot(thrown);
    // The checks below mean something only if the pool gave back the very object that flew without
    // its body.
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->isFlyingWithoutBody());
    EXPECT_TRUE(second->getProjectileRigibody()->enabled());
    EXPECT_TRUE(second->getComponent<engine::Collider>()->enabled());
    step(30);
    EXPECT_TRUE(inPhysicsWorld(*second));
    // In 30 frames, half a second, a body starting at rest falls about 1.2 units, from 10 to just
    // under 9.
    EXPECT_LT(second->transform().position().y, 9);
}

}  // namespace
