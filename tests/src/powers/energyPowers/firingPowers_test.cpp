// Firing powers: seekers that find their own target, held and tag-triggered automatic fire at
// the fire rate, the throw preview against the throw itself, shots blocked in first person and
// the shot record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/lineRenderer.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Projectiles sit on "Ignore Raycast", which neither the aim rays nor the shots hit.
constexpr int kShotLayer = 2;
constexpr int kSolid = ~(1 << kShotLayer);

class FiringPowers : public testing_support::SceneFixture {
  protected:
    otherPowers* powers = nullptr;
    engine::SceneObject* character = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* shootPoint = nullptr;
    engine::SceneObject* orb = nullptr;

    void SetUp() override {
        engine::Physics::setGravity(Vector3(0, -9.8f, 0));
        character = &object("Character");
        powers = &character->addComponent<otherPowers>();
        powers->shootsettings.powerAmount = 100;
        powers->shootsettings.powersSlotsAmount = 1;
        powers->shootsettings.targetToDamageLayer.value = kSolid;
        camera = &object("Camera");
        camera->transform().setPosition({0, 1, 0});
        shootPoint = &object("Shoot Point");
        shootPoint->transform().setPosition({0, 1, 0.5f});
        powers->mainCameraTransform = &camera->transform();
        powers->shootsettings.shootZone = &shootPoint->transform();
        powers->layerToDamage.value = kSolid;
        powers->projectilesPoolEnabled = false;
        // A physical orb: a small trigger sphere on a body without gravity.
        orb = &engine::SceneObject::createTemplate("Orb");
        orb->setTag("orb");
        orb->setLayer(kShotLayer);
        orb->addComponent<engine::Rigidbody>().setUseGravity(false);
        orb->addComponent<engine::SphereCollider>(0.1f).setIsTrigger(true);
        orb->addComponent<projectileSystem>();
        otherPowers::Powers power;
        power.Name = "Orb";
        power.numberKey = 1;
        power.projectile = orb;
        power.amountPowerNeeded = 10;
        power.projectileSpeed = 10;
        power.projectileDamage = 5;
        powers->shootsettings.powersList.push_back(std::move(power));
        step();
        powers->setPowersModeState(true);
        powers->aimingInThirdPerson = true;
        step(15);  // the fire-rate clock starts at 0
    }
    otherPowers::Powers& power() { return powers->shootsettings.powersList[0]; }
    health& target(const char* name, const char* tag, Vector3 at, Vector3 size = {1, 2, 1}) {
        engine::SceneObject& t = object(name);
        t.setTag(tag);
        t.addComponent<engine::BoxCollider>(size);
        t.transform().setPosition(at);
        health& h = t.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = 100;
        h.placeToShoot = &t.transform();
        return h;
    }
    void aimAt(Vector3 point) {
        camera->transform().setRotation(
            engine::Quaternion::lookRotation(point - camera->transform().position()));
    }
    // Game times of the frames in which shots left, with `hold` run before every frame.
    template <class Hold>
    std::vector<float> shotTimes(int frames, Hold hold) {
        std::vector<float> times;
        for (int i = 0; i < frames; ++i) {
            const int before = powers->getLastAmountOfFiredProjectiles();
            const float now = engine::Time::time();
            hold();
            step(1);
            if (powers->getLastAmountOfFiredProjectiles() > before) times.push_back(now);
        }
        return times;
    }
};

TEST_F(FiringPowers, SeekerFindsTheClosestVisibleTaggedTargetAndCurvesOntoIt) {
    power().isSeeker = true;
    power().targetOnScreenForSeeker = false;
    power().tagToLocate = {"enemy"};
    // The nearer enemy stands behind a wall; the friend (behind the shooter) is nearest of all.
    health& visible = target("Visible", "enemy", {5, 1, 8});
    health& hidden = target("Hidden", "enemy", {-3, 1, 4});
    target("Wall", "Untagged", {-1.8f, 1, 2.5f}, {0.2f, 3, 3});
    health& friendly = target("Friend", "friend", {-1, 1, -2});
    aimAt({0, 1, 20});  // straight ahead, past every target
    powers->inputHoldOrReleaseShootPower(true);
    ASSERT_NE(powers->closestEnemy.get(), nullptr);
    EXPECT_EQ(powers->closestEnemy.get(), &visible.sceneObject());
    step(120);
    EXPECT_FLOAT_EQ(visible.healthAmount, 95) << "the seeker turned onto the visible enemy";
    EXPECT_FLOAT_EQ(hidden.healthAmount, 100);
    EXPECT_FLOAT_EQ(friendly.healthAmount, 100);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 90);
}

TEST_F(FiringPowers, SeekerWithNoTargetLeftFliesStraight) {
    power().isSeeker = true;
    power().targetOnScreenForSeeker = false;
    power().tagToLocate = {"enemy"};
    health& dead = target("Dead", "enemy", {3, 1, 6});
    dead.healthAmount = 0;
    dead.dead = true;
    health& ahead = target("Ahead", "Untagged", {0, 1, 10});
    aimAt({0, 1, 10});
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_EQ(powers->closestEnemy.get(), nullptr);
    step(90);
    EXPECT_FLOAT_EQ(ahead.healthAmount, 95);
    EXPECT_FLOAT_EQ(dead.healthAmount, 0);
}

TEST_F(FiringPowers, HeldAutomaticFireSpendsAtTheFireRateAndStopsWhenEmpty) {
    power().automatic = true;
    power().fireRate = 0.25f;
    power().useRayCastShoot = true;
    powers->shootsettings.powerAmount = 35;
    health& dummy = target("Dummy", "Untagged", {0, 1, 10});
    aimAt({0, 1, 10});
    // A press alone fires nothing: an automatic power fires from the held input.
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_EQ(powers->getLastAmountOfFiredProjectiles(), 0);
    const std::vector<float> times = shotTimes(120, [this] { powers->inputHoldShootPower(); });
    ASSERT_EQ(times.size(), 3u) << "35 energy pays for three shots of 10";
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 0.25f - 1e-4f);
        EXPECT_LE(times[i] - times[i - 1], 0.25f + frame + 1e-4f);
    }
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 5);
    EXPECT_FLOAT_EQ(dummy.healthAmount, 85);
    powers->inputHoldOrReleaseShootPower(false);
    EXPECT_FALSE(powers->shooting);
}

TEST_F(FiringPowers, AutoFireOnTagFiresWhileTheAimRestsOnAMatchAndStopsOffIt) {
    power().autoShootOnTag = true;
    power().autoShootTagList = {"enemy"};
    power().layerToAutoShoot.value = kSolid;
    power().maxDistanceToRaycast = 30;
    power().useRayCastShoot = true;
    health& enemy = target("Enemy", "enemy", {0, 1, 10});
    target("Crate", "Untagged", {6, 1, 10});
    target("Far Enemy", "enemy", {-6, 1, 40});
    struct Case {
        Vector3 aim;
        bool layerToo;
        int shots;
    };
    // Not automatic: one shot per 0.2 s, so a second gives five.
    const Case cases[] = {
        {{0, 1, 10}, false, 5},   // the tagged enemy
        {{6, 1, 10}, true, 5},    // an untagged crate, matched by its layer
        {{6, 1, 10}, false, 0},   // the crate without the layer match
        {{-6, 1, 40}, false, 0},  // beyond the ray's reach
    };
    for (const Case& c : cases) {
        power().shootAtLayerToo = c.layerToo;
        aimAt(c.aim);
        const std::vector<float> times = shotTimes(60, [] {});
        EXPECT_EQ(static_cast<int>(times.size()), c.shots) << c.aim.x << " " << c.layerToo;
        aimAt({0, 30, 10});  // at the sky: auto-fire ends
        step(2);
        EXPECT_FALSE(powers->autoShootOnTagActive);
        EXPECT_FALSE(powers->shooting);
    }
    EXPECT_FLOAT_EQ(enemy.healthAmount, 75);
    // Without the aim, auto-fire stops even on a match.
    aimAt({0, 1, 10});
    step(2);
    EXPECT_TRUE(powers->autoShootOnTagActive);
    powers->aimingInThirdPerson = false;
    step(2);
    EXPECT_FALSE(powers->autoShootOnTagActive);
}

TEST_F(FiringPowers, ThePreviewArcRunsFromTheShootPointToWhereTheThrowLands) {
    engine::SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
    ground.transform().setPosition({0, -0.5f, 0});
    orb->getComponent<engine::Rigidbody>()->setUseGravity(true);
    orb->getComponent<engine::SphereCollider>()->setIsTrigger(false);
    power().launchProjectile = true;
    power().useParableSpeed = true;
    power().activateLaunchParableThirdPerson = true;
    engine::SceneObject& arc = object("Throw Preview", &character->transform());
    auto& line = arc.addComponent<engine::LineRenderer>();
    auto& preview = arc.addComponent<launchTrayectory>();
    preview.lineRenderer = &line;
    preview.layer.value = kSolid;
    preview.mainCameraTransform = &camera->transform();
    preview.character = character;
    preview.numberOfPoints = 10;
    powers->parable = &preview;
    const Vector3 aimed(0, 0, 12);
    aimAt(aimed);
    step(3);
    ASSERT_TRUE(preview.parableEnabled);
    ASSERT_TRUE(line.enabled());
    ASSERT_EQ(line.positionCount(), 11);
    const Vector3 first = line.getPosition(0), last = line.getPosition(10);
    EXPECT_LT(Vector3::distance(first, shootPoint->transform().position()), 1e-4f);
    EXPECT_LT(Vector3::distance(last, aimed), 1e-3f);
    // The arch rises by |end - start| / 65 x g over the straight line half-way.
    const Vector3 mid = line.getPosition(5);
    const float rise = (last - first).magnitude() / 65 * 9.8f;
    EXPECT_NEAR(mid.y - (first.y + last.y) / 2, rise, 1e-3f);

    powers->inputHoldOrReleaseShootPower(true);
    engine::SceneObject* thrown = powers->currentProjectile.get();
    ASSERT_NE(thrown, nullptr);
    EXPECT_LT(Vector3::distance(thrown->transform().position(), first), 1e-4f);
    int frames = 0;
    while (thrown->transform().position().y > 0.15f && frames++ < 120) step(1);
    EXPECT_LT(Vector3::distance(thrown->transform().position(), last), 0.8f)
        << "the throw comes down where the arc ends";

    // The preview goes with the aim, and only for the view whose flag is set.
    powers->aimingInThirdPerson = false;
    step(1);
    EXPECT_FALSE(preview.parableEnabled);
    EXPECT_FALSE(line.enabled());
    power().activateLaunchParableThirdPerson = false;
    power().activateLaunchParableFirstPerson = true;
    powers->aimingInThirdPerson = true;
    step(1);
    EXPECT_FALSE(preview.parableEnabled);
}

TEST_F(FiringPowers, AFirstPersonShotBlockedAtTheHandIsResolvedAlongTheCameraAim) {
    health& dummy = target("Dummy", "Untagged", {0, 1, 10});
    // A post in front of the hand that the camera's line of sight passes beside.
    health& post = target("Post", "Untagged", {0.6f, 1, 0.9f}, {0.3f, 3, 0.2f});
    shootPoint->transform().setPosition({0.6f, 1, 0.5f});
    powers->aimingInThirdPerson = false;
    powers->aimingInFirstPerson = true;
    aimAt({0, 1, 10});
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_FLOAT_EQ(dummy.healthAmount, 95) << "hit at once, not flown into the post";
    step(30);
    EXPECT_FLOAT_EQ(dummy.healthAmount, 95);
    EXPECT_FLOAT_EQ(post.healthAmount, 100);
}

TEST_F(FiringPowers, ABurstFiresAtThePressThenAtTheFireRateAndSkipsShotsItCannotPay) {
    power().automatic = true;
    power().useBurst = true;
    power().burstAmount = 3;
    power().fireRate = 0.1f;
    power().useRayCastShoot = true;
    powers->shootsettings.powerAmount = 25;  // pays for two of the three
    health& dummy = target("Dummy", "Untagged", {0, 1, 10});
    aimAt({0, 1, 10});
    const float pressed = engine::Time::time();
    bool first = true;
    const std::vector<float> times = shotTimes(40, [&] {
        if (first) powers->inputHoldOrReleaseShootPower(true);
        first = false;
    });
    ASSERT_EQ(times.size(), 2u);
    EXPECT_FLOAT_EQ(times[0], pressed);
    EXPECT_NEAR(times[1] - pressed, 0.1f, frame + 1e-4f);
    // The third shot found 5 energy and was skipped; the release pass ended the burst.
    EXPECT_FALSE(powers->isShootingBurst());
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 5);
    EXPECT_FLOAT_EQ(dummy.healthAmount, 90);
    // A press while a burst runs is ignored; a new press after it starts another.
    powers->shootsettings.powerAmount = 100;
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_TRUE(powers->isShootingBurst());
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 90);
}

TEST_F(FiringPowers, APowerWithAbilityCallsBackOnPressAndReleaseAndSpendsOnThePressOnly) {
    std::vector<std::string> calls;
    power().powerWithAbility = true;
    power().useDownButton = power().useUpButton = true;
    power().downButtonAction.addListener([&calls] { calls.push_back("down"); });
    power().upButtonAction.addListener([&calls] { calls.push_back("up"); });
    powers->inputHoldOrReleaseShootPower(true);
    step(15);
    powers->inputHoldOrReleaseShootPower(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 90);
    EXPECT_EQ(powers->getLastAmountOfFiredProjectiles(), 0);
    // A release sooner than the minimum fire rate after the press still reaches the ability,
    // which would stay on otherwise; the next press keeps to the rate.
    step(15);
    powers->inputHoldOrReleaseShootPower(true);
    step(3);
    powers->inputHoldOrReleaseShootPower(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "down", "up"}));
    step(3);
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(FiringPowers, AnEventPowerSpendsAndCallsBackWithNoProjectile) {
    int calls = 0;
    power().useEventToCall = true;
    power().eventToCall.addListener([&calls] { ++calls; });
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 90);
    EXPECT_EQ(powers->getLastAmountOfFiredProjectiles(), 0);
    EXPECT_EQ(powers->currentProjectile.get(), nullptr);
}

TEST_F(FiringPowers, TheShotRecordIsBuiltOnceAndCarriesGroupsOnlyWhenSwitchedOn) {
    power().useRayCastShoot = true;
    power().sedateCharacters = true;
    power().sedateDuration = 4;
    power().pushCharacterForce = 7;  // its group's switch is off
    power().forceMode = 2;
    powers->generalAttackDamageMultiplier = 2;
    target("Dummy", "Untagged", {0, 1, 10});
    aimAt({0, 1, 10});
    powers->inputHoldOrReleaseShootPower(true);
    const projectileInfo& record = power().newProjectileInfo;
    EXPECT_FLOAT_EQ(record.projectileDamage, 10);
    EXPECT_TRUE(record.sedateCharacters);
    EXPECT_FLOAT_EQ(record.sedateDuration, 4);
    EXPECT_FLOAT_EQ(record.pushCharacterForce, 0);
    EXPECT_EQ(record.forceMode, engine::ForceMode::VelocityChange);
    EXPECT_EQ(record.owner.get(), character);
    // A later multiplier does not reach the record already built; the aim is renewed.
    powers->generalAttackDamageMultiplier = 3;
    aimAt({1, 1, 10});
    step(15);
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_FLOAT_EQ(power().newProjectileInfo.projectileDamage, 10);
    EXPECT_GT(power().newProjectileInfo.forwardDirection.x, 0.05f);
}

TEST_F(FiringPowers, APressWhileHoldingAnObjectTurnsItsGravityInsteadOfFiring) {
    auto& grab = objectWith<grabObjects>("Grab");
    grab.mainCameraTransform = &camera->transform();
    powers->grabObjectsManager = &grab;
    engine::SceneObject& crate = object("Crate");
    crate.addComponent<engine::Rigidbody>();
    grab.objectHeld = &crate;
    powers->inputHoldOrReleaseShootPower(true);
    EXPECT_EQ(grab.objectHeld.get(), nullptr);
    EXPECT_NE(crate.getComponent<artificialObjectGravity>(), nullptr);
    EXPECT_FALSE(crate.getComponent<engine::Rigidbody>()->useGravity());
    // Nothing was fired or paid.
    EXPECT_EQ(powers->getLastAmountOfFiredProjectiles(), 0);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 100);
}

}  // namespace
