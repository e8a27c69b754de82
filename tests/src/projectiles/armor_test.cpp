// Armor surfaces: catching and storing once, stopping break-through shots by priority, throwing
// back toward the previous owner or in front of the holder (a ray-cast shot without a body
// among them), and the armor's own health.
#include <gtest/gtest.h>

#include "engine/physics/layerMask.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

class Armor : public ProjectileScene {
  protected:
    static constexpr int kArmorLayer = 9;
    void SetUp() override { LayerMask::setLayerName(kArmorLayer, "Armor Surface"); }

    armorSurfaceSystem& shield(Vector3 centre) {
        engine::SceneObject& o = object("Shield");
        o.setLayer(kArmorLayer);
        o.transform().setPosition(centre);
        o.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.2f)).setIsTrigger(true);
        return o.addComponent<armorSurfaceSystem>();
    }
    engine::Collider* colliderOf(Component& c) { return c.getComponent<engine::Collider>(); }
};

TEST_F(Armor, ACaughtProjectileHangsPausedAndIsStoredOnce) {
    armorSurfaceSystem& armor = shield({0, 1, 5});
    projectileSystem& p = fire({0, 1, 4.8f}, Vector3::forward(), record(10, 10));
    p.checkSurface(colliderOf(armor));
    p.checkSurface(colliderOf(armor));
    EXPECT_TRUE(p.projectileCaptured);
    EXPECT_TRUE(p.projectilePaused);
    EXPECT_TRUE(p.getProjectileRigibody()->isKinematic());
    EXPECT_EQ(armor.projectilesStored.size(), 1u);
    EXPECT_TRUE(armor.thereAreProjectilesStored());
}

TEST_F(Armor, ABlockingSurfaceStopsBreakThroughShotsUpToItsPriority) {
    struct Case {
        int shotPriority;
        bool canBreakArmor;
        bool passes;
    };
    for (Case c : {Case{5, false, false}, Case{3, false, false}, Case{6, false, true},
                   Case{9, true, true}, Case{1, true, true}}) {
        armorSurfaceSystem& armor = shield({0, 1, 5});
        armor.blockProjectilesFromBreakingThroughSurfaceEnabled = true;
        armor.armorSurfacePriorityValue = 5;
        projectileInfo info = record(10, 10);
        info.breakThroughObjects = true;
        info.numberOfImpacts = 3;
        info.projectileCanBeDeflected = false;
        info.breakThroughArmorSurfacePriorityValue = c.shotPriority;
        info.canBreakThroughArmorSurface = c.canBreakArmor;
        projectileSystem& p = fire({0, 1, 4.8f}, Vector3::forward(), info);
        p.checkSurface(colliderOf(armor));
        EXPECT_EQ(p.isProjectileUsed(), !c.passes) << c.shotPriority << " " << c.canBreakArmor;
        armor.sceneObject().setActive(false);
        p.sceneObject().setActive(false);
    }
}

TEST_F(Armor, DeflectionSendsBackToTheOwnerOnlyWhatCameFromBehind) {
    // The holder looks along +z; the shooter stands 10 m ahead of it.
    health& shooter = wall("Shooter", {0, 1, 10}, {1, 2, 1});
    shooter.placeToShoot = &object("Shooter Aim", &shooter.transform()).transform();
    engine::SceneObject& holder = object("Holder");
    holder.transform().setPosition({0, 0, 0});
    armorSurfaceSystem& armor = shield({0, 1, 1});
    armor.armorOwner = &holder;
    armor.useMinAngleToReturnProjectileToOwner = true;
    armor.minAngleToReturnProjectileToOwner = 90;
    struct Case {
        float z;
        bool backAtShooter;
    };
    // In front of the holder (angle near 180): toward the point ahead; behind it: at the owner.
    for (Case c : {Case{1.2f, false}, Case{-1.2f, true}}) {
        projectileInfo info = record(10, 10);
        info.owner = &shooter.sceneObject();
        projectileSystem& p = fire({0, 1, c.z}, Vector3::back(), info);
        p.checkSurface(colliderOf(armor));
        ASSERT_TRUE(p.projectileCaptured);
        armor.throwProjectilesStoredCheckingDirection(&holder.transform(), nullptr);
        EXPECT_FALSE(armor.thereAreProjectilesStored());
        EXPECT_EQ(p.currentProjectileInfo.owner.get(), &holder);
        EXPECT_FALSE(p.projectilePaused);
        EXPECT_FLOAT_EQ(p.getProjectileRigibody()->velocity().magnitude(), 15);
        EXPECT_EQ(p.currentTargetTransform.get() == shooter.placeToShoot.get(), c.backAtShooter)
            << c.z;
        p.sceneObject().setActive(false);
    }
}

// A ray-cast shot has no body to carry it: thrown back, it flies on its own and hurts what it
// meets, at its shooter's aim point when he has one and otherwise toward the point it is thrown
// at, never on into the one who caught it.
TEST_F(Armor, ARayCastShotThrownBackFliesOnItsOwnAndHurtsTheShooter) {
    for (bool shooterHasAim : {true, false}) {
        SCOPED_TRACE(shooterHasAim ? "at the shooter's aim point" : "toward the point");
        health& shooter = wall("Shooter", {0, 1, 10}, {1, 2, 1});
        if (shooterHasAim)
            shooter.placeToShoot = &object("Shooter Aim", &shooter.transform()).transform();
        health& holder = wall("Holder", {0, 1, -0.5f}, {0.6f, 2, 0.6f});
        armorSurfaceSystem& armor = shield({0, 1, 1});
        armor.armorOwner = &holder.sceneObject();
        engine::SceneObject& shot = object("Shot");
        shot.setLayer(2);
        auto& p = shot.addComponent<projectileSystem>();
        projectileInfo info = record(10, 0);
        info.owner = &shooter.sceneObject();
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.rayCastShoot(colliderOf(armor), {0, 1, 1.1f}, Vector3::back());
        ASSERT_TRUE(p.projectileCaptured);

        armor.throwProjectilesStored({0, 1, 10});
        EXPECT_TRUE(p.isFlyingWithoutBody());
        step(60);
        EXPECT_FLOAT_EQ(shooter.healthAmount, 990);
        EXPECT_FLOAT_EQ(holder.healthAmount, 1000);
        for (engine::SceneObject* o :
             {&shooter.sceneObject(), &holder.sceneObject(), &armor.sceneObject(), &shot})
            o->setActive(false);
    }
}

TEST_F(Armor, HealthSwitchesTheArmorOffWhenSpentAndOnWhenRefilled) {
    armorSurfaceSystem& armor = shield({0, 1, 5});
    armor.useArmorHealthAmount = true;
    armor.disableArmorOnEmptyHealth = true;
    armor.armorHealthAmount = armor.maxArmorHealthAmount = 20;
    armor.setArmorDamage(25);
    EXPECT_EQ(armor.armorHealthAmount, 0);
    EXPECT_FALSE(armor.armorActive);
    armor.addArmorHealth(-5);
    EXPECT_EQ(armor.armorHealthAmount, 0);
    EXPECT_FALSE(armor.armorActive);
    armor.addArmorHealth(50);
    EXPECT_EQ(armor.armorHealthAmount, 20);
    EXPECT_TRUE(armor.armorActive);
    // A timed change on an inactive surface does nothing and cancels the pending one.
    armor.setEnableArmorSurfaceStateWithDuration(1, false, true);
    EXPECT_FALSE(armor.armorActive);
    armor.sceneObject().setActive(false);
    armor.setEnableArmorSurfaceStateWithDuration(1, true, false);
    EXPECT_FALSE(armor.changeArmorActiveStateCoroutineActive);
    EXPECT_FALSE(armor.armorActive);
}

}  // namespace
