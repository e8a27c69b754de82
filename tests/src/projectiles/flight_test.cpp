// Projectile flight: the tunnelling guard at any speed, the first collider along the path, the
// ray-cast road through several objects, delayed ray-cast impacts, timeouts and pooled reuse
// (with the map icon taken off and put back).
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

class Flight : public ProjectileScene {};

TEST_F(Flight, AThousandMetresPerSecondNeverPassThroughACentimetreWall) {
    // 20 m per physics step against a 1 cm wall: only the guard ray can see it.
    health& thin = wall("Thin Wall", {0, 1, 30}, {4, 4, 0.01f});
    health& behind = wall("Behind", {0, 1, 60}, {4, 4, 1});
    projectileInfo info = record(25, 1000);
    info.useRaycastCheckingOnRigidbody = true;
    projectileSystem& p = fire({0, 1, 0}, Vector3::forward(), info);
    step(30);
    EXPECT_EQ(thin.healthAmount, 975);
    EXPECT_EQ(behind.healthAmount, 1000);
    EXPECT_TRUE(p.isProjectileUsed());
    // The impact happens on the wall, not where the step carried the projectile.
    EXPECT_NEAR(p.transform().position().z, 29.995f, 0.01f);
    EXPECT_TRUE(p.getProjectileRigibody()->isKinematic());
}

TEST_F(Flight, WithoutTheGuardAFastProjectileSkipsAThinWall) {
    // The same shot unguarded: the fault the guard exists for.
    health& thin = wall("Thin Wall", {0, 1, 30}, {4, 4, 0.01f});
    fire({0, 1, 0}, Vector3::forward(), record(25, 1000));
    step(30);
    EXPECT_EQ(thin.healthAmount, 1000);
}

TEST_F(Flight, OnlyTheFirstColliderOnThePathIsHit) {
    health& near = wall("Near", {0, 1, 10}, {4, 4, 0.2f});
    health& far = wall("Far", {0, 1, 12}, {4, 4, 0.2f});
    projectileInfo info = record(10, 300);
    info.useRaycastCheckingOnRigidbody = true;
    fire({0, 1, 0}, Vector3::forward(), info);
    step(20);
    EXPECT_EQ(near.healthAmount, 990);
    EXPECT_EQ(far.healthAmount, 1000);
}

TEST_F(Flight, ARayCastBreakThroughShotDamagesTheFirstThreeInOrderOfDistance) {
    health* boxes[4];
    for (int i = 0; i < 4; ++i)
        boxes[i] = &wall("Box " + std::to_string(i), {0, 1, 5.0f + 3 * i}, {1, 1, 1});
    projectileInfo info = record(10);
    info.breakThroughObjects = true;
    info.numberOfImpacts = 3;
    projectileSystem& p = projectile({0, 1, 0}, Vector3::forward());
    p.setProjectileInfo(info);
    engine::Collider* first = boxes[0]->getComponent<engine::Collider>();
    p.rayCastShoot(first, {0, 1, 4.5f}, Vector3::forward());
    EXPECT_EQ(boxes[0]->healthAmount, 990);
    EXPECT_EQ(boxes[1]->healthAmount, 990);
    EXPECT_EQ(boxes[2]->healthAmount, 990);
    EXPECT_EQ(boxes[3]->healthAmount, 1000);
    EXPECT_EQ(p.currentNumberOfImpacts, 3);
}

TEST_F(Flight, ADelayedRayCastImpactWaitsTheDistanceOverTheSpeedClampedToItsMaximum) {
    struct Case {
        float maxDelay;
        float expected;
    };
    for (Case c : {Case{0, 0.5f}, Case{0.2f, 0.2f}}) {
        health& target = wall("Target", {0, 1, 50.5f}, {4, 4, 1}, 100);
        projectileInfo info = record(10);
        info.useRaycastShootDelay = true;
        info.getDelayWithDistance = true;
        info.delayWithDistanceSpeed = 100;
        info.maxDelayWithDistance = c.maxDelay;
        projectileSystem& p = projectile({0, 1, 0}, Vector3::forward());
        p.setProjectileInfo(info);
        const float fired = engine::Time::time();
        p.rayCastShoot(target.getComponent<engine::Collider>(), {0, 1, 50}, Vector3::forward());
        while (target.healthAmount == 100 && engine::Time::time() < fired + 2) step(1);
        EXPECT_NEAR(engine::Time::time() - fired, c.expected, 1.5f * frame) << c.maxDelay;
        target.sceneObject().setActive(false);
    }
}

TEST_F(Flight, ThePhysicalFlightTimesOutAndAPooledProjectileComesBackClean) {
    engine::SceneObject& bullet = engine::SceneObject::createTemplate("Bullet");
    bullet.addComponent<engine::Rigidbody>().setUseGravity(false);
    bullet.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
    engine::SceneObject::createTemplate("Bullet Mesh", &bullet.transform());
    bullet.addComponent<projectileSystem>();
    // The bullet shows on the map while it flies.
    bullet.addComponent<mapObjectInformation>().typeName = "Projectile";
    object("Map Creator").addComponent<mapCreator>();
    wall("Wall", {0, 1, 3}, {4, 4, 0.5f});

    projectileInfo info = record(10, 20);
    info.projectilesPoolEnabled = true;
    info.useDisableTimer = true;
    info.noImpactDisableTimer = 1;
    info.impactDisableTimer = 0.1f;
    auto shoot = [&](Vector3 forward) {
        engine::SceneObject* o = QRN_PoolingSystem::Spawn(
            &bullet, {0, 1, 0}, engine::Quaternion::lookRotation(forward), 4);
        projectileSystem* p = o->getComponent<projectileSystem>();
        p->checkToResetProjectile();
        p->setProjectileInfo(info);
        p->initializeProjectile();
        return p;
    };
    // Into the wall: back in the pool 0.1 s after the impact, parked out of the way.
    projectileSystem* first = shoot(Vector3::forward());
    step(20);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_NEAR(first->transform().position().y, 3000, 1e-3f);
    mapObjectInformation* icon = first->sceneObject().getComponent<mapObjectInformation>();
    EXPECT_TRUE(icon->mapObjectRemoved);
    // Away from the wall: removed by the no-impact timer after 1 s, not before.
    first->rotationSpeed = 40;
    projectileSystem* second = shoot(Vector3::back());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->listOfColliderImpacts.empty());
    EXPECT_EQ(second->rotationSpeed, 10);
    EXPECT_FALSE(second->isProjectileUsed());
    EXPECT_TRUE(second->bulletMesh->activeSelf());
    // Fired again, its icon is registered again.
    EXPECT_FALSE(icon->mapObjectRemoved);
    step(54);
    EXPECT_TRUE(second->sceneObject().activeSelf());
    step(10);
    EXPECT_FALSE(second->sceneObject().activeSelf());
}

TEST_F(Flight, AHomingProjectileTurnsTowardItsTargetFromTheNextFrameOn) {
    engine::SceneObject& target = object("Target");
    target.transform().setPosition({10, 1, 10});
    projectileInfo info = record(0, 10);
    info.isHommingProjectile = true;
    projectileSystem& p = fire({0, 1, 0}, Vector3::forward(), info);
    p.setEnemy(&target);
    EXPECT_EQ(p.currentTarget.get(), nullptr);
    step(1);
    EXPECT_EQ(p.currentTarget.get(), &target);
    step(60);
    const Vector3 toTarget =
        (target.transform().position() - p.transform().position()).normalized();
    EXPECT_GT(Vector3::dot(p.transform().forward(), toTarget), 0.9f);
}

}  // namespace
