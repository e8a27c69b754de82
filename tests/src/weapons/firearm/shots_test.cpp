// What one shot does: rounds per muzzle, pellets, spread inside its cone, the push at shot, and
// the hit through the damage entry point (own body left out, triggers ignored, weak spots).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class Shots : public WeaponScene {
  protected:
    // Where the rifle's last bullet ended: it stays at its hit until the pool takes it back.
    engine::Vector3 lastHit() const {
        projectileSystem* last = nullptr;
        for (projectileSystem* p : engine::findObjectsOfType<projectileSystem>())
            if (p->isProjectileUsed() && (!last || p->instanceId() > last->instanceId())) last = p;
        return last ? last->transform().position() : engine::Vector3();
    }
};

TEST_F(Shots, EveryMuzzleFiresItsPelletsAndUsesOneRound) {
    build([this](playerWeaponSystem& p, playerWeaponSystem&) {
        engine::Transform& second = object("Second Muzzle", &p.transform()).transform();
        second.setLocalPosition({0.05f, 0, 0.2f});
        p.weaponSettings.projectilePosition.push_back(&second);
        p.weaponSettings.projectilesPerShoot = 3;
    });
    health& t = target();
    drawAndAim();
    press();
    release();
    // Two muzzles, three pellets each: six hits of 20, two rounds.
    EXPECT_EQ(t.healthAmount, 1000 - 6 * 20);
    EXPECT_EQ(pistolGun->weaponSettings.clipSize, 10);
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 1);
}

TEST_F(Shots, SpreadStaysInsideItsConeAndRepeatsWithTheSeed) {
    build();
    // A wide wall 20 m ahead catches every shot.
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 1.5f, 20});
    wall.addComponent<engine::BoxCollider>(engine::Vector3(40, 40, 0.2f));
    weapons->setNextOrPreviousWeapon(true);
    rifleGun->weaponSettings.fireRate = 0;
    drawAndAim();
    weapons->canFireWeaponsWithoutAiming = false;
    const float cone = rifleGun->weaponSettings.thirdPersonSpreadAmountAiming;
    ASSERT_GT(cone, 0);

    auto fire = [&](int seed) {
        engine::Random::initState(seed);
        std::vector<engine::Vector3> points;
        for (int i = 0; i < 20; ++i) {
            rifleGun->weaponSettings.clipSize = 30;
            rifleGun->lastShoot = -1;
            weapons->shootWeapon(true);
            points.push_back(lastHit());
        }
        return points;
    };
    const std::vector<engine::Vector3> first = fire(7), again = fire(7), other = fire(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    float widest = 0;
    const engine::Vector3 origin = aim->position();
    for (const engine::Vector3& p : first) {
        const float angle = engine::Vector3::angle(p - origin, engine::Vector3::forward());
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 0.05f);
    // Each of the three angles lies within the cone; together at most the cone times root two.
    EXPECT_LE(widest, cone * std::sqrt(2.0f) + 0.01f);
}

TEST_F(Shots, HitsSkipTheShooterAndTriggersAndFindTheTargetBeyond) {
    build();
    health& t = target(10);
    // The shooter's own body right in front of the eye, and a trigger volume on the way.
    engine::SceneObject& body = object("Hero Body", &hero->transform());
    body.transform().setLocalPosition({0, 1.5f, 0.6f});
    body.addComponent<engine::BoxCollider>(engine::Vector3(0.5f, 0.5f, 0.5f));
    health& own = body.addComponent<health>();
    own.healthAmount = own.maxHealthAmount = 100;
    engine::SceneObject& volume = object("Volume");
    volume.transform().setPosition({0, 1.5f, 5});
    volume.addComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2)).setIsTrigger(true);
    drawAndAim();
    press();
    release();
    EXPECT_EQ(own.healthAmount, 100);
    EXPECT_EQ(t.healthAmount, 980);
}

TEST_F(Shots, AShotPushesTheCharacterInCameraSpace) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.applyForceAtShoot = true;
        p.weaponSettings.forceDirection = {1, 0, -1};
        p.weaponSettings.forceAmount = 5;
    });
    auto& motor = hero->addComponent<playerController>();
    weapons->playerControllerManager = &motor;
    drawAndAim();
    press();
    release();
    // x along the camera's right unscaled, z along its forward scaled by the amount; the push
    // reaches the character's controller.
    EXPECT_NEAR(pistolGun->forceDirection.x, 1, 1e-4f);
    EXPECT_NEAR(pistolGun->forceDirection.z, -5, 1e-4f);
    EXPECT_TRUE(motor.externalForceActive);
    EXPECT_NEAR(engine::Vector3::distance(motor.externalForceValue, pistolGun->forceDirection), 0, 1e-5f);
}

TEST_F(Shots, ALaunchLandsOnTheAimPointMeasuringHeightsAlongTheCameraRig) {
    build();
    playerWeaponSystem& gun = *pistolGun;
    gun.objectiveFound = true;
    const float g = engine::Physics::gravity().magnitude();
    // 40 m away on level ground: two seconds of flight, 20 m/s across, |g| up.
    engine::Vector3 v = gun.getParableSpeed({0, 0, 0}, {0, 0, 40}, {0, 0, 1});
    EXPECT_NEAR(v.z, 20, 1e-4f);
    EXPECT_NEAR(v.y, g, 1e-4f);
    // A camera rig on a wall (its up along the world's x axis): the lift goes along the rig's
    // up, not the character's.
    engine::SceneObject& rig = object("Rig");
    rig.transform().setRotation(engine::Quaternion::euler(0, 0, -90));
    const engine::Vector3 up = rig.transform().up();
    ASSERT_NEAR(std::fabs(up.x), 1, 1e-4f);
    gun.setCharacter(hero, &rig);
    v = gun.getParableSpeed({0, 0, 0}, {0, 0, 40}, {0, 0, 1});
    EXPECT_NEAR(engine::Vector3::distance(v, up * g + engine::Vector3(0, 0, 20)), 0, 1e-3f);
    // Nothing aimed at and no fallback distance: the no-target answer.
    gun.objectiveFound = false;
    v = gun.getParableSpeed({0, 0, 0}, {0, 0, 40}, {0, 0, 1});
    EXPECT_EQ(v, engine::Vector3(-1, -1, -1));
}

}  // namespace
