// Arrows: the flight forces, sticking, the surface rules handed over by the bow, and the arrow's
// flight against the throw-arc preview's landing point.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lineRenderer.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/projectiles/arrowProjectile.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "tests/src/projectiles/projectileScene.h"

using engine::Vector3;

namespace {

class ArrowScene : public ProjectileScene {
  protected:
    // An arrow as a bow's shooter fires it: a launched projectile whose object-detected list
    // reaches the arrow.
    arrowProjectile& arrow(Vector3 position, Vector3 velocity, bool bodyGravity = true) {
        projectileSystem& p = projectile(position, velocity.normalized(), "Arrow");
        auto& a = p.sceneObject().addComponent<arrowProjectile>();
        a.useGravityOnArrow = bodyGravity;
        p.sendObjectDetectedOnImpactEvent = true;
        p.useEventOnImpact = true;
        p.objectDetectedOnImpactEvent.addListener(
            [&a](engine::SceneObject* o) { a.checkObjectDetected(o); });
        projectileInfo info = record(10, velocity.magnitude());
        info.launchProjectile = true;
        info.useGravityOnLaunch = bodyGravity;
        info.useRaycastCheckingOnRigidbody = true;
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        auto* body = p.sceneObject().getComponent<engine::Rigidbody>();
        body->setUseGravity(bodyGravity);
        body->setVelocity(velocity);
        return a;
    }
    static engine::Rigidbody& bodyOf(arrowProjectile& a) {
        return *a.sceneObject().getComponent<engine::Rigidbody>();
    }
};

TEST_F(ArrowScene, OwnDownForceScalesWithTheBowsFactorAndSeekersFlyStraight) {
    struct Case {
        float downForce;
        bool seeker;
        float expectedFallSpeed;  // after 0.5 s
    } cases[] = {{1, false, 2.5f}, {2, false, 5.0f}, {2, true, 0.0f}};
    for (const Case& c : cases) {
        arrowProjectile& a = arrow(Vector3(0, 50, 0), Vector3(0, 0, 10), false);
        a.gravityForceDownAmount = 5;
        a.setNewArrowDownForce(c.downForce);
        a.mainProjectileSystem->currentProjectileInfo.isSeeker = c.seeker;
        step(30);  // 0.5 s, 25 physics steps
        EXPECT_NEAR(-bodyOf(a).velocity().y, c.expectedFallSpeed, 0.05f)
            << "down force " << c.downForce << " seeker " << c.seeker;
        a.sceneObject().setActive(false);
    }
}

TEST_F(ArrowScene, TheNoseTurnsAlongTheFallingPath) {
    arrowProjectile& a = arrow(Vector3(0, 50, 0), Vector3(0, 0, 20));
    step(60);
    const Vector3 velocity = bodyOf(a).velocity().normalized();
    EXPECT_GT(Vector3::dot(a.transform().forward(), velocity), 0.99f);
    EXPECT_LT(a.transform().forward().y, -0.3f);
}

TEST_F(ArrowScene, StickingInWallsMovingObjectsAndBodies) {
    // A wall keeps the arrow where the projectile stopped it, unparented.
    wall("Wall", Vector3(0, 1, 5), Vector3(4, 4, 0.2f));
    arrowProjectile& first = arrow(Vector3(0, 1, 0), Vector3(0, 0, 30), false);
    step(30);
    EXPECT_TRUE(first.mainProjectileSystem->isProjectileUsed());
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_NEAR(first.transform().position().z, 4.9f, 0.15f);

    // An object tagged "moving" carries the arrow.
    engine::SceneObject& cart = object("Cart");
    cart.setTag("moving");
    cart.transform().setPosition(Vector3(10, 1, 5));
    cart.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.2f));
    arrowProjectile& second = arrow(Vector3(10, 1, 0), Vector3(0, 0, 30), false);
    step(30);
    ASSERT_NE(second.transform().parent(), nullptr);
    EXPECT_EQ(&second.transform().parent()->sceneObject(), &cart);
    cart.transform().setPosition(Vector3(12, 1, 5));
    EXPECT_NEAR(second.transform().position().x, 12, 0.01f);
}

// A bandit whose limbs carry body-part receivers: the arrow goes into the limb nearest the point
// ahead of its tip, slides 0.15 m deeper over the next frames and then moves with the limb.
TEST_F(ArrowScene, AnArrowInALimbSlidesDeeperAndMovesWithTheLimb) {
    engine::SceneObject& bandit = object("Bandit");
    bandit.transform().setPosition(Vector3(0, 0, 5));
    health& life = bandit.addComponent<health>();
    life.healthAmount = life.maxHealthAmount = 100;
    auto& ragdoll = bandit.addComponent<ragdollActivator>();
    auto limb = [&](const char* name, Vector3 local) -> engine::SceneObject& {
        engine::SceneObject& o = object(name, &bandit.transform());
        o.transform().setLocalPosition(local);
        o.addComponent<engine::BoxCollider>(Vector3(0.3f, 0.6f, 0.3f));
        o.addComponent<engine::Rigidbody>().setIsKinematic(true);
        o.addComponent<characterDamageReceiver>().setCharacter(&bandit, &life);
        return o;
    };
    engine::SceneObject& chest = limb("Chest", Vector3(0, 1.4f, 0));
    engine::SceneObject& thigh = limb("Left Thigh", Vector3(-0.4f, 0.7f, 0));
    step();
    ragdoll.bodyParts = {{"Chest", &chest.transform(), {}, {}},
                         {"Left Thigh", &thigh.transform(), {}, {}}};
    arrowProjectile& a = arrow(Vector3(-0.4f, 0.7f, 0), Vector3(0, 0, 30), false);
    float stuckAt = 0;
    a.useEventOnArrowImpact = true;
    a.eventOnArrowImpact.addListener([&] { stuckAt = a.transform().localPosition().z; });
    step(12);
    ASSERT_TRUE(a.mainProjectileSystem->isProjectileUsed());
    EXPECT_TRUE(a.attachedToBodyPart);
    ASSERT_EQ(a.transform().parent(), &thigh.transform());
    EXPECT_EQ(life.healthAmount, 90);
    step(240);  // the slide ends within 0.01 m, and at the latest after 3 s
    EXPECT_NEAR(a.transform().localPosition().z - stuckAt, 0.15f, 0.011f);
    const Vector3 inLimb = a.transform().localPosition();
    // The limb swings forward and the bandit walks on: the arrow keeps its place in the limb.
    thigh.transform().setLocalRotation(engine::Quaternion::euler(-40, 0, 0));
    bandit.transform().setPosition(Vector3(3, 0, 8));
    step(2);
    EXPECT_LT(Vector3::distance(a.transform().position(), thigh.transform().transformPoint(inLimb)),
              1e-4f);
    EXPECT_GT(a.transform().position().x, 2.5f);
}

TEST_F(ArrowScene, BouncingObstacleRulesDropTheArrowOrTurnItIntoAPickup) {
    bowSystem::arrowSurfaceTypeInfo metal;
    metal.Name = "Metal";
    metal.isObstacle = true;
    metal.arrowBounceOnSurface = true;
    bowSystem::arrowSurfaceTypeInfo metalDrop = metal;
    metalDrop.dropArrowPickupOnBounce = true;
    for (const auto& rule : {metal, metalDrop}) {
        engine::SceneObject& plate = object("Plate");
        plate.transform().setPosition(Vector3(0, 1, 5));
        plate.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.2f));
        plate.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Metal";
        arrowProjectile& a = arrow(Vector3(0, 1, 0), Vector3(0, 0, 30), false);
        int pickups = 0;
        a.eventToDropArrowPickupOnBounce.addListener([&] { pickups++; });
        a.setArrowSurfaceTypeInfoList({rule});
        step(30);
        if (rule.dropArrowPickupOnBounce) {
            EXPECT_FALSE(a.sceneObject().activeSelf());
            EXPECT_EQ(pickups, 1);
        } else {
            EXPECT_TRUE(a.sceneObject().activeSelf());
            EXPECT_FALSE(bodyOf(a).isKinematic());
            EXPECT_TRUE(bodyOf(a).useGravity());
            EXPECT_EQ(pickups, 0);
        }
        engine::Object::destroy(plate);
        engine::Object::destroy(a.sceneObject());
        step();
    }
}

TEST_F(ArrowScene, ReenablingAnArrowResetsItsForcesAndParent) {
    engine::SceneObject& cart = object("Cart");
    cart.setTag("moving");
    cart.transform().setPosition(Vector3(0, 1, 5));
    cart.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.2f));
    arrowProjectile& a = arrow(Vector3(0, 1, 0), Vector3(0, 0, 30), false);
    a.setNewArrowDownForce(3);
    step(30);
    ASSERT_NE(a.transform().parent(), nullptr);
    a.sceneObject().setActive(false);
    a.sceneObject().setActive(true);
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(a.currentArrowDownForce, 1);
    EXPECT_TRUE(a.applyArrowForces);
}

// The arc the preview draws ends where the aim ray meets the ground; an arrow launched at that
// point with the launch speed of aimed shots lands there.
TEST_F(ArrowScene, AnArrowLandsWhereThePreviewedArcEnds) {
    engine::SceneObject& ground = object("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(200, 1, 200));
    engine::SceneObject& view = object("Camera");
    view.transform().setPosition(Vector3(0, 3, -2));
    view.transform().setRotation(engine::Quaternion::lookRotation(Vector3(0, -3, 22).normalized()));
    engine::SceneObject& muzzle = object("Muzzle");
    muzzle.transform().setPosition(Vector3(0.3f, 1.5f, 0));

    engine::SceneObject& previewObject = object("Preview");
    auto& line = previewObject.addComponent<engine::LineRenderer>();
    auto& preview = previewObject.addComponent<launchTrayectory>();
    preview.lineRenderer = &line;
    preview.layer.value = 1;
    preview.numberOfPoints = 10;
    preview.shootPosition = &muzzle.transform();
    preview.mainCameraTransform = &view.transform();
    step();
    preview.changeParableState(true);
    step(2);
    ASSERT_TRUE(preview.rayColliding);
    const Vector3 start = muzzle.transform().position();
    const Vector3 end = preview.rayPoint;
    EXPECT_EQ(line.positionCount(), 11);
    EXPECT_LT(Vector3::distance(line.getPosition(10), end), 1e-4f);

    // The launch speed of aimed shots: one second of flight per 20 m. Half a physics step of
    // gravity more upward speed makes the stepped flight follow the exact parabola.
    const float g = engine::Physics::gravity().magnitude();
    const float t = Vector3::distance(start, end) / 20;
    const Vector3 d = end - start;
    const Vector3 velocity(d.x / t, d.y / t + t * 0.5f * g + 0.5f * g * 0.02f, d.z / t);
    arrowProjectile& a = arrow(start, velocity);
    // The landing point is where the guard's ray meets the ground (the trigger sphere would
    // report the contact a step late, below the surface).
    a.sceneObject().getComponent<engine::SphereCollider>()->setEnabled(false);
    for (int i = 0; i < 240 && !a.mainProjectileSystem->isProjectileUsed(); ++i) step();
    ASSERT_TRUE(a.mainProjectileSystem->isProjectileUsed());
    const Vector3 landing = a.transform().position();
    EXPECT_LT(Vector3::distance(Vector3(landing.x, 0, landing.z), Vector3(end.x, 0, end.z)), 0.05f)
        << "landed at " << landing.x << ", " << landing.y << ", " << landing.z << " arc end "
        << end.x << ", " << end.y << ", " << end.z;
}

}  // namespace
