// Homing volleys (targets located under the aim while the fire input is held, one projectile
// after each on release, the cost spent once) and launched shots thrown along a parabola.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/body/IKSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class PowerShots : public testing_support::SceneFixture {
  protected:
    otherPowers* powers = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* shell = nullptr;
    static constexpr int kShotLayer = 9;

    void SetUp() override {
        engine::Physics::setGravity(Vector3(0, -9.8f, 0));
        engine::SceneObject& character = object("Character");
        powers = &character.addComponent<otherPowers>();
        powers->shootsettings.powerAmount = 100;
        powers->shootsettings.powersSlotsAmount = 1;
        camera = &object("Camera");
        camera->transform().setPosition({0, 1, 0});
        engine::SceneObject& shootPoint = object("Shoot Point");
        shootPoint.transform().setPosition({0, 1, 0.5f});
        powers->mainCameraTransform = &camera->transform();
        powers->shootsettings.shootZone = &shootPoint.transform();
        // The aim rays pass the shots' own layer, as they pass a shot just spawned.
        powers->layerToDamage = ~(1 << kShotLayer);
        powers->projectilesPoolEnabled = false;
        shell = &engine::SceneObject::createTemplate("Shell");
        shell->setTag("shell");
        shell->setLayer(kShotLayer);
        shell->addComponent<projectileSystem>();
        otherPowers::Powers power;
        power.Name = "Shell";
        power.numberKey = 1;
        power.projectile = shell;
        power.amountPowerNeeded = 30;
        power.projectileSpeed = 10;
        powers->shootsettings.powersList.push_back(std::move(power));
        step();
        powers->setPowersModeState(true);
        powers->aimingInThirdPerson = true;
        step(15);  // the fire-rate clock starts at 0
    }
    otherPowers::Powers& power() { return powers->shootsettings.powersList[0]; }
    engine::SceneObject& target(const char* tag, Vector3 at) {
        engine::SceneObject& t = object("Target");
        t.setTag(tag);
        t.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        t.transform().setPosition(at);
        t.addComponent<health>();
        return t;
    }
    void aimAt(Vector3 point) {
        camera->transform().setRotation(
            engine::Quaternion::lookRotation(point - camera->transform().position()));
    }
};

TEST_F(PowerShots, HomingLocatesTaggedTargetsWhileHeldAndFiresOneEachOnRelease) {
    power().isHommingProjectile = true;
    power().homingProjectilesMaxAmount = 2;
    power().tagToLocate = {"enemy"};
    target("enemy", {-3, 1, 10});
    engine::SceneObject& friendly = target("friend", {0, 1, 10});
    target("enemy", {3, 1, 10});
    target("enemy", {6, 1, 10});
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_TRUE(powers->homingProjectiles);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 100);  // the press spends nothing
    // The aim sweeps over the three: the friend is passed over, the same target counts once,
    // and no more than two are kept.
    for (const Vector3& at : {Vector3(-3, 1, 10), Vector3(-3, 1, 10), Vector3(0, 1, 10),
                              Vector3(3, 1, 10), Vector3(6, 1, 10)}) {
        aimAt(at);
        step(1);
    }
    ASSERT_EQ(powers->locatedEnemies.size(), 2u);
    for (const auto& located : powers->locatedEnemies)
        EXPECT_NE(located.get(), &friendly) << "the friend is not a target";
    step(15);
    powers->inputHoldOrReleaseShootPower(false);
    EXPECT_FALSE(powers->homingProjectiles);
    EXPECT_TRUE(powers->locatedEnemies.empty());
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 70);  // one volley, one cost
    int flying = 0;
    for (engine::SceneObject* o : engine::SceneObject::findObjectsWithTag("shell")) {
        auto* shot = o->getComponent<projectileSystem>();
        if (shot && shot->currentProjectileInfo.isHommingProjectile) ++flying;
    }
    EXPECT_EQ(flying, 2);
}

TEST_F(PowerShots, HomingReleaseWithNothingLocatedFiresAndSpendsNothing) {
    power().isHommingProjectile = true;
    power().homingProjectilesMaxAmount = 3;
    power().tagToLocate = {"enemy"};
    powers->inputHoldOrReleaseShootPower(true);
    step(20);
    powers->inputHoldOrReleaseShootPower(false);
    EXPECT_FALSE(powers->homingProjectiles);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 100);
    EXPECT_EQ(powers->lastAmountOfFiredProjectiles, 0);
}

TEST_F(PowerShots, ParabolaSpeedReachesTheTargetInDistanceOverTwentySeconds) {
    struct Case {
        Vector3 target;
        bool found;
        float fallback;
        Vector3 speed;
    };
    // Flight time |d| / 20; the rise makes up for the fall of g t^2 / 2 (g = 9.8).
    const Case cases[] = {
        {{20, 0, 0}, true, 0, {20, 4.9f, 0}},
        {{0, 10, 0}, true, 0, {0, 22.45f, 0}},
        {{0, 0, 0}, false, 0, {-1, -1, -1}},    // nothing aimed at, no fallback
        {{0, 0, 0}, false, 20, {20, 4.9f, 0}},  // 20 m along the camera instead
    };
    for (const Case& c : cases) {
        power().useMaxDistanceWhenNoSurfaceFound = c.fallback > 0;
        power().maxDistanceWhenNoSurfaceFound = c.fallback;
        powers->objectiveFound = c.found;
        const Vector3 v = powers->getParableSpeed(Vector3::zero(), c.target, Vector3(1, 0, 0));
        EXPECT_NEAR(v.x, c.speed.x, 1e-3f);
        EXPECT_NEAR(v.y, c.speed.y, 1e-3f);
        EXPECT_NEAR(v.z, c.speed.z, 1e-3f);
    }
}

TEST_F(PowerShots, LaunchedShellFliesOntoTheAimedPoint) {
    engine::SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
    ground.transform().setPosition({0, -0.5f, 0});
    auto& body = shell->addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    shell->addComponent<engine::SphereCollider>(0.1f);
    power().launchProjectile = true;
    power().useParableSpeed = true;
    const Vector3 aimed(0, 0, 12);
    aimAt(aimed);
    powers->inputHoldOrReleaseShootPower(true);
    ASSERT_TRUE(powers->objectiveFound);
    EXPECT_NEAR(powers->aimedZone.z, aimed.z, 1e-3f);
    engine::SceneObject* flying = powers->currentProjectile.get();
    ASSERT_NE(flying, nullptr);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 70);
    // Half-way through the flight it is above the straight line to the point; it comes down
    // on the ground there (and rolls on).
    const float flight = (aimed - Vector3(0, 1, 0.5f)).magnitude() / 20;
    step(static_cast<int>(flight * 30));
    EXPECT_GT(flying->transform().position().y, 0.7f);
    int frames = 0;
    while (flying->transform().position().y > 0.15f && frames++ < 120) step(1);
    // Its centre flies at the point; the 0.1 m shell touches down a little short of it.
    EXPECT_NEAR(flying->transform().position().z, aimed.z, 0.8f);
}

}  // namespace

namespace {

TEST_F(PowerShots, AimingRaisesThePowerArmAndHeadLookAndDropsLocatedTargets) {
    auto& ik = object("Body").addComponent<IKSystem>();
    powers->IKSystemManager = &ik;
    powers->headLookWhenAiming = true;
    powers->headLookSpeed = 4;
    powers->aimingInThirdPerson = false;
    power().isHommingProjectile = true;
    power().homingProjectilesMaxAmount = 1;
    power().tagToLocate = {"enemy"};
    target("enemy", {0, 1, 10});
    aimAt({0, 1, 10});
    powers->inputSetAimPowerState(true);
    ASSERT_TRUE(powers->isAimingPower());
    EXPECT_FLOAT_EQ(ik.IKWeightTargetValue, 1);
    EXPECT_FLOAT_EQ(ik.headWeightTarget, 1);
    EXPECT_FLOAT_EQ(ik.headLookSpeed, 4);
    powers->inputHoldOrReleaseShootPower(true);
    step(2);
    ASSERT_EQ(powers->locatedEnemies.size(), 1u);
    // Ending the aim puts the arm and head down and forgets the targets: no volley follows.
    powers->inputSetAimPowerState(false);
    EXPECT_FALSE(powers->isAimingPower());
    EXPECT_FLOAT_EQ(ik.IKWeightTargetValue, 0);
    EXPECT_FLOAT_EQ(ik.headWeightTarget, 0);
    EXPECT_TRUE(powers->locatedEnemies.empty());
    EXPECT_FALSE(powers->homingProjectiles);
}

}  // namespace
