// The hook's rope line: with the default empty curves a straight line that grows to the tip in
// a sixth of a second, hidden when its target goes, and not started when the aim finds nothing.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/render/lineRenderer.h"
#include "src/locomotion/grapplingHook/grapplingHookEffect.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class RopeEffect : public testing_support::SceneFixture {
  protected:
    grapplingHookEffect* rope = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::SceneObject* tip = nullptr;

    void build() {
        engine::SceneObject& wall = object("Wall");
        wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
        wall.transform().setPosition({0, 0, 10.5f});
        engine::SceneObject& owner = object("Rope");
        line = &owner.addComponent<engine::LineRenderer>();
        rope = &owner.addComponent<grapplingHookEffect>();
        rope->lineRenderer = line;
        rope->mainCameraTransform = &object("View").transform();
        rope->lineRendererOriginPositionTransform = &object("Hand").transform();
        tip = &object("Tip");
        tip->transform().setPosition({0, 0, 10});
        rope->lineRendererTargetPositionTransform = &tip->transform();
        rope->layerMask = ~0;
        step(1);
    }
};

TEST_F(RopeEffect, AStraightLineGrowsToTheTipInASixthOfASecond) {
    build();
    rope->activateGrapplingHookEffect(Vector3::forward());
    ASSERT_TRUE(rope->grapplingHookEffectActive);
    EXPECT_EQ(line->positionCount(), 100);
    step(3);  // 0.05 s: part of the way
    EXPECT_LT(line->getPosition(99).z, 9);
    step(12);
    // The last point sits at 99/100 of the way; every point on the straight line.
    EXPECT_NEAR(line->getPosition(99).z, 9.9f, 1e-3f);
    EXPECT_NEAR(line->getPosition(50).z, 5, 1e-3f);
    EXPECT_EQ(line->getPosition(50).x, 0);
    EXPECT_EQ(line->getPosition(50).y, 0);
}

TEST_F(RopeEffect, RemovingTheTargetHidesTheRope) {
    build();
    rope->activateGrapplingHookEffect(Vector3::forward());
    step(2);
    rope->setNewlineRendererTargetPositionTransform(nullptr);
    step(1);
    EXPECT_FALSE(rope->grapplingHookEffectActive);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->getPosition(60), Vector3::zero());
}

TEST_F(RopeEffect, AnAimThatFindsNothingLeavesItOff) {
    build();
    rope->activateGrapplingHookEffect(Vector3::back());
    EXPECT_FALSE(rope->grapplingHookEffectActive);
}

TEST(RopeNoise, StaysWithinZeroAndOneAndIsCoherent) {
    for (float x = -3; x < 3; x += 0.37f) {
        const float n = grapplingHookEffect::perlinNoise(x, 1.3f);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
        EXPECT_NEAR(grapplingHookEffect::perlinNoise(x + 0.001f, 1.3f), n, 0.01f);
    }
}

}  // namespace
