// Turrets: the perception half lists enemies by faction, acquires the closest visible one (in the
// cone, or close behind) and grows its trigger; the acting half turns towards the target and
// fires at the weapon's rate, cycles its weapons and refuses fire right after activation.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/enemyLaser.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// A bandits' turret at the origin facing +z with a 12 m field of view, a rotating base and a head
// holding the eye; two rifles of fire rates 0.25 s and 1 s and a third weapon.
class Turret : public testing_support::SceneFixture {
  protected:
    manageAITarget* eyes = nullptr;
    AITurret* gun = nullptr;
    engine::SphereCollider* fov = nullptr;
    int shots = 0;

    void SetUp() override {
        auto& factions = objectWith<factionSystem>("Faction System");
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        auto& turret = object("Turret");
        fov = &turret.addComponent<engine::SphereCollider>(12.0f);
        fov->setIsTrigger(true);
        turret.addComponent<engine::Rigidbody>().setIsKinematic(true);
        auto& own = turret.addComponent<characterFactionManager>();
        own.factionName = "Bandits";
        own.factionIndex = 1;
        auto& base = object("Base", &turret.transform());
        auto& headObject = object("Head", &base.transform());
        headObject.transform().setLocalPosition(Vector3(0, 1, 0));
        auto& eye = object("Eye", &headObject.transform());
        eyes = &turret.addComponent<manageAITarget>();
        eyes->fovTrigger = fov;
        eyes->factionManager = &own;
        eyes->rayCastPosition = &eye.transform();
        gun = &turret.addComponent<AITurret>();
        gun->targetManager = eyes;
        gun->rotatingBase = &base;
        gun->head = &headObject;
        gun->rayCastPosition = &eye;
        gun->defaultWeaponActiveName = "Rifle";
        for (auto [name, rate] :
             {std::pair{"Rifle", 0.25f}, {"Slow Rifle", 1.0f}, {"Rockets", 2.0f}}) {
            AITurret::turretWeaponInfo w;
            w.Name = name;
            w.fireRate = rate;
            w.useSimpleWeaponSystem = true;
            w.mainSimpleWeaponSystem = &shooter(name, eye.transform());
            gun->turretWeaponInfoList.push_back(std::move(w));
        }
        step();
    }

    // A weapon system firing from the eye along its aim; its own fire rate is quicker than any
    // turret weapon's, so the turret paces the shots. Every round fired counts in `shots`.
    simpleWeaponSystem& shooter(const char* name, engine::Transform& eye) {
        auto& o = object(name, &eye);
        auto& w = o.addComponent<simpleWeaponSystem>();
        w.weaponSettings.Name = name;
        w.weaponSettings.projectilePosition = {&eye};
        w.weaponSettings.fireRate = 0.01f;
        w.weaponSettings.clipSize = 100;
        w.weaponSettings.infiniteAmmo = true;
        w.weaponSettings.useRayCastShoot = true;
        w.weaponSettings.projectileDamage = 5;
        w.weaponProjectile = &bulletTemplate();
        w.projectilesPoolEnabled = false;
        w.mainCameraTransform = &eye;
        w.sendProjectileEventOnFire = true;
        w.projectileEventOnFire.addListener([this](engine::SceneObject*) { ++shots; });
        return w;
    }
    engine::SceneObject& bulletTemplate() {
        if (!bullet) {
            bullet = &engine::SceneObject::createTemplate("Bullet");
            bullet->addComponent<projectileSystem>();
        }
        return *bullet;
    }
    engine::SceneObject* bullet = nullptr;

    engine::SceneObject& character(const char* name, Vector3 at, const char* faction = "Player") {
        auto& c = object(name);
        c.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& f = c.addComponent<characterFactionManager>();
        f.factionName = faction;
        f.factionIndex = faction == std::string("Player") ? 0 : 1;
        c.transform().setPosition(at);
        return c;
    }
};

// Of two enemies in the cone the closer is the target; a friend is listed apart; the trigger
// grows to the target's distance plus the margin (never below its own radius) and shrinks back
// when the last enemy is gone.
TEST_F(Turret, ChoosesTheClosestVisibleEnemy) {
    eyes->extraFieldOfViewRadiusOnSpot = 9;
    auto& far = character("Far", Vector3(1, 0, 10));
    auto& near = character("Near", Vector3(-1, 0, 6));
    character("Friend", Vector3(0, 0, 4), "Bandits");
    step(3);
    EXPECT_EQ(eyes->enemies.size(), 2u);
    EXPECT_EQ(eyes->notEnemies.size(), 1u);
    ASSERT_TRUE(eyes->onSpotted);
    EXPECT_EQ(eyes->enemyToShoot.get(), &near);
    EXPECT_NEAR(fov->radius(), Vector3(-1, 0, 6).magnitude() + 9, 0.01f);
    EXPECT_TRUE(gun->weaponInfoAssigned);
    EXPECT_EQ(gun->currentWeaponName, "Rifle");
    far.transform().setPosition(Vector3(0, 0, 60));
    near.transform().setPosition(Vector3(0, 0, 60));
    step(3);
    EXPECT_FALSE(eyes->onSpotted);
    EXPECT_EQ(fov->radius(), 12);
}

// Outside the cone only an enemy closer than `minDistanceToAdquireTarget` is taken; a wall hides
// one in the cone.
TEST_F(Turret, TheConeTheClosenessRuleAndWalls) {
    auto& behind = character("Behind", Vector3(0, 0, -5));
    step(3);
    EXPECT_EQ(eyes->enemies.size(), 1u);
    EXPECT_FALSE(eyes->onSpotted) << "5 m behind";
    behind.transform().setPosition(Vector3(0, 0, -1.5f));
    step(2);
    EXPECT_TRUE(eyes->onSpotted) << "1.5 m behind";
    behind.transform().setPosition(Vector3(0, 0, 60));
    step(3);
    ASSERT_FALSE(eyes->onSpotted);
    auto& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 3));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 3, 0.2f));
    behind.transform().setPosition(Vector3(0, 0, 6));
    step(3);
    EXPECT_EQ(eyes->enemies.size(), 1u);
    EXPECT_FALSE(eyes->onSpotted) << "behind the wall";
}

// The weapon fires once per fire rate while the eye rests on the target: 0.25 s gives 4 shots a
// second; the slower rifle 1.
TEST_F(Turret, FiresAtTheWeaponsRate) {
    character("Target", Vector3(0, 0, 6));
    step(60);  // acquire and turn onto the target
    ASSERT_TRUE(eyes->onSpotted);
    shots = 0;
    step(120);
    EXPECT_NEAR(shots, 8, 1);
    gun->setCurrentTurretWeapon("Slow Rifle");
    shots = 0;
    step(120);
    EXPECT_NEAR(shots, 2, 1);
    EXPECT_EQ(gun->shootTimerLimit, 1);
}

// A target in sight is shot through the current weapon's system; the turret's general damage
// layer, given to the weapon as it is chosen, decides whether the rounds hurt it.
TEST_F(Turret, ShotsReachTheTargetOnlyOnTheGeneralDamageLayers) {
    struct Case {
        const char* name;
        bool useGeneralLayer;
        int layerToDamage;
        bool hurt;
    } cases[] = {{"weapon keeps its own empty layer", false, ~0, false},
                 {"damage layer holds the target", true, 1 << 0, true},
                 {"damage layer leaves it out", true, 1 << 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gun->useGeneralLayerToDamage = c.useGeneralLayer;
        gun->layerToDamage = c.layerToDamage;
        auto& target = character("Target", Vector3(0, 0, 6));
        auto& life = target.addComponent<health>();
        shots = 0;
        step(120);
        ASSERT_TRUE(eyes->onSpotted);
        EXPECT_GT(shots, 0);
        EXPECT_EQ(life.healthAmount, c.hurt ? 100 - 5 * shots : 100);
        engine::SceneObject::destroy(&target);
        step(10);
    }
}

// Taken over by a player, the turret fires along the player's camera, given after the takeover
// as the flying turret does; given back, its weapons aim along their own eye again.
TEST_F(Turret, UnderControlTheWeaponsAimAlongTheControllersCamera) {
    auto& box = object("Crate");
    box.transform().setPosition(Vector3(6, 1, 0));
    box.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& life = box.addComponent<health>();
    gun->useGeneralLayerToDamage = true;
    auto& camera = object("Camera");
    camera.transform().setPosition(Vector3(0, 1, 0));
    camera.transform().setRotation(engine::Quaternion::lookRotation(Vector3(1, 0, 0)));
    gun->overrideTurretControlState(true);
    gun->setNewCurrentCameraTransformDirection(&camera.transform());
    gun->inputSetWeaponsState();
    step(40);
    gun->inputSetShootState(true);
    step(60);
    EXPECT_GT(shots, 0);
    EXPECT_EQ(life.healthAmount, 100 - 5 * shots)
        << "the eye looks along +z, the camera at the crate";
    gun->overrideTurretControlState(false);
    EXPECT_FALSE(
        gun->turretWeaponInfoList[0].mainSimpleWeaponSystem->useCustomMainCameraTransformActive);
}

// Given back, the eye the player turned comes back in line with the head, and the turret's own
// aim at a spotted target fires again.
TEST_F(Turret, GivenBackItsEyeLinesUpWithTheHeadAndItFiresAtItsTargetAgain) {
    gun->useGeneralLayerToDamage = true;
    gun->useCustomInputCameraDirection = true;
    auto& camera = object("Camera");
    camera.transform().setRotation(engine::Quaternion::lookRotation(Vector3(1, 0, 0)));
    gun->overrideTurretControlState(true);
    gun->setNewCurrentCameraTransformDirection(&camera.transform());
    step(60);
    engine::Transform& eye = gun->rayCastPosition->transform();
    ASSERT_GT(Vector3::dot(eye.forward(), Vector3(1, 0, 0)), 0.9f) << "the eye followed the camera";
    gun->overrideTurretControlState(false);
    step(30);
    EXPECT_GT(Vector3::dot(eye.forward(), gun->head->transform().forward()), 0.99f);
    auto& target = character("Target", Vector3(0, 0, 6));
    auto& life = target.addComponent<health>();
    shots = 0;
    step(120);
    ASSERT_TRUE(eyes->onSpotted);
    EXPECT_GT(shots, 0);
    EXPECT_LT(life.healthAmount, 100);
}

// Next and previous wrap at both ends; an unknown name keeps the weapon; fire input within 0.6 s
// of activating the weapons is refused.
TEST_F(Turret, WeaponCyclingAndTheActivationDelay) {
    gun->setWeapon(0);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        gun->chooseNextWeapon();
        order.push_back(gun->currentWeaponIndex);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    gun->choosePreviousWeapon();
    EXPECT_EQ(gun->currentWeaponIndex, 2);
    gun->setCurrentTurretWeapon("Cannon");
    EXPECT_EQ(gun->currentWeaponName, "Rockets");
    EXPECT_TRUE(gun->turretWeaponInfoList[2].isCurrentWeapon);
    EXPECT_FALSE(gun->turretWeaponInfoList[0].isCurrentWeapon);

    gun->inputSetWeaponsState();
    ASSERT_TRUE(gun->weaponsActive);
    gun->inputSetShootState(true);
    EXPECT_FALSE(gun->shootingWeapons);
    step(40);
    gun->inputSetShootState(true);
    EXPECT_TRUE(gun->shootingWeapons);
}

// Idle, the base sweeps at three times the rotation speed in degrees per second.
TEST_F(Turret, TheIdleSweep) {
    const float before = gun->rotatingBase->transform().eulerAngles().y;
    step(60);
    const float after = gun->rotatingBase->transform().eulerAngles().y;
    EXPECT_NEAR(after - before, 30, 1);
}

// A laser that touches nothing deals its first damage a full `damageRate` after the beam first
// touches a target, then once per rate.
TEST_F(Turret, ALaserDamagesAtItsRate) {
    auto& beam = object("Laser");
    beam.transform().setPosition(Vector3(20, 1, 0));
    auto& l = beam.addComponent<enemyLaser>();
    l.useDamageRate = true;
    l.damageRate = 0.5f;
    l.laserDamage = 1;
    step(30);
    auto& target = object("Target");
    target.transform().setPosition(Vector3(20, 1, 5));
    target.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& life = target.addComponent<health>();
    step(28);
    EXPECT_EQ(life.healthAmount, 100) << "within the first rate";
    step(4);
    EXPECT_EQ(life.healthAmount, 99);
    step(30);
    EXPECT_EQ(life.healthAmount, 98);
    EXPECT_NEAR(l.laserDistance, 4.5f, 0.01f);
}

}  // namespace
