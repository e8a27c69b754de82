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
#include "src/combat/health/health.h"
#include "src/ai/turrets/manageAITarget.h"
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
            gun->turretWeaponInfoList.push_back(std::move(w));
        }
        for (auto& w : gun->turretWeaponInfoList)
            w.simpleWeaponShoot.addListener([this](bool pressed) { shots += pressed; });
        step();
    }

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
