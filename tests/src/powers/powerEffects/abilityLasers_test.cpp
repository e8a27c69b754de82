// The player's laser and the simple laser beam: the far end without a hit, damage on what the
// beam rests on (never the player's own body), the simple beam's damage rate and ignore list, and
// its dot shown again after the beam is switched off and on.
#include <gtest/gtest.h>

#include "engine/render/lineRenderer.h"
#include "src/powers/powerEffects/laserPlayer.h"
#include "src/powers/powerEffects/simpleLaser.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

class AbilityLasers : public ProjectileScene {
  protected:
    engine::Transform& camera() {
        engine::SceneObject& view = object("Camera");
        view.transform().setPosition({0, 1, 0});
        return view.transform();
    }
    template <typename Beam>
    Beam& beam(const char* name) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition({0.3f, 1, 0});
        o.addComponent<engine::LineRenderer>();
        Beam& b = o.addComponent<Beam>();
        b.layer.value = kHitLayers;
        return b;
    }
};

TEST_F(AbilityLasers, ThePlayersBeamEndsFarAwayWithoutAHitAndShowsNoEffects) {
    laserPlayer& own = beam<laserPlayer>("Player Laser");
    own.mainCameraTransform = &camera();
    own.hitSparks = &object("Sparks");
    own.hitSmoke = &object("Smoke");
    step(2);
    const engine::LineRenderer& line = *own.lRenderer;
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_NEAR(Vector3::distance(line.getPosition(0), line.getPosition(1)), 1000, 0.01f);
    EXPECT_FALSE(own.hitSparks->activeSelf());
    EXPECT_FALSE(own.hitSmoke->activeSelf());
}

TEST_F(AbilityLasers, ThePlayersBeamDamagesWhatItRestsOnButNeverThePlayer) {
    health& target = wall("Target", {0, 1, 8}, {2, 2, 0.5f});
    laserPlayer& own = beam<laserPlayer>("Player Laser");
    own.mainCameraTransform = &camera();
    step(10);
    EXPECT_NEAR(target.healthAmount, 1000 - 10 * 0.3f, 0.3f);
    EXPECT_NEAR(Vector3::distance(own.lRenderer->getPosition(1), {0, 1, 7.75f}), 0, 0.01f);
    const float before = target.healthAmount;
    own.player = &target.sceneObject();
    step(5);
    EXPECT_FLOAT_EQ(target.healthAmount, before);
}

TEST_F(AbilityLasers, TheRefractionBeamBouncesAndDamagesOnItsLastSegment) {
    // A mirror 5 m ahead turned 45 degrees sends the beam to a target on the left.
    engine::SceneObject& mirror = object("Mirror");
    mirror.transform().setPosition({0, 1, 5});
    mirror.transform().setRotation(engine::Quaternion::euler(0, 45, 0));
    mirror.addComponent<engine::BoxCollider>(Vector3(3, 2, 0.1f));
    health& target = wall("Target", {-6, 1, 5}, {0.5f, 2, 3});
    laserPlayer& own = beam<laserPlayer>("Player Laser");
    own.mainCameraTransform = &camera();
    own.lasertype = laserDevice::laserType::refraction;
    own.reflactionLimit = 1;  // two segments after the first frame's raise
    step(3);
    EXPECT_EQ(own.reflactionLimit, 2);
    EXPECT_LT(target.healthAmount, 1000);
    EXPECT_NEAR(own.lRenderer->getPosition(2).x, -5.75f, 0.05f);
}

TEST_F(AbilityLasers, TheSimpleBeamDamagesAtItsRateAndSparesTheIgnoredObject) {
    health& target = wall("Target", {0.3f, 1, 6}, {2, 2, 0.5f});
    simpleLaser& ray = beam<simpleLaser>("Simple Laser");
    ray.useForwardDirection = true;
    ray.applyDamageActive = true;
    ray.damageAmount = 5;
    ray.applyDamageRate = 0.5f;
    step(62);  // a little over 1 s: after 0.5 s and after 1 s
    EXPECT_FLOAT_EQ(target.healthAmount, 1000 - 2 * 5);
    ray.useObjectsToIgnoreList = true;
    ray.objectsToIgnoreList.push_back(&target.sceneObject());
    step(60);
    EXPECT_FLOAT_EQ(target.healthAmount, 1000 - 2 * 5);
}

TEST_F(AbilityLasers, TheSimpleBeamsDotComesBackAtOnceAfterASwitchOffAndOn) {
    wall("Target", {0.3f, 1, 6}, {2, 2, 0.5f});
    simpleLaser& ray = beam<simpleLaser>("Simple Laser");
    ray.useForwardDirection = true;
    ray.useLaserDot = true;
    ray.laserDot = &object("Dot");
    step(2);
    EXPECT_TRUE(ray.laserDot->activeSelf());
    EXPECT_NEAR(ray.laserDot->transform().position().z, 5.74f, 0.01f);
    ray.setLaserEnabledState(false);
    EXPECT_FALSE(ray.laserDot->activeSelf());
    ray.setLaserEnabledState(true);
    step(1);
    EXPECT_TRUE(ray.laserDot->activeSelf());
}

}  // namespace
