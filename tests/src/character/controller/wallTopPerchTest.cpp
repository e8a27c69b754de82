// A character whose capsule rests on a thin wall's top edge, its centre just past the edge: the
// ground test does not take the edge as ground, so the body is in the air, and with no friction
// on its capsule gravity slides it off the rim down to the floor, where it lands.
#include <gtest/gtest.h>

#include "content/scenes/playerTemplate.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

class WallTopPerch : public testing_support::SceneFixture {
  protected:
    static constexpr float kWallTop = 7.0f;
    static constexpr float kWallHalfThickness = 0.15f;
    engine::SceneObject* player = nullptr;
    playerController* motor = nullptr;

    // A floor, and a wall 0.3 m thick along z whose top edge is at x = 0.15, height 7.
    void SetUp() override {
        engine::SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
        engine::SceneObject& w = object("Wall");
        w.transform().setPosition({0, kWallTop * 0.5f, 0});
        w.addComponent<engine::BoxCollider>(Vector3(kWallHalfThickness * 2, kWallTop, 6));
    }

    // The player with the rim of its capsule on the edge, its centre `past` beyond it.
    void perch(float past) {
        player = &engine::instantiate(content::createPlayerTemplate(),
                                      Vector3(kWallHalfThickness + past, kWallTop + 0.01f, 0),
                                      engine::Quaternion::identity());
        motor = player->getComponent<playerController>();
        ASSERT_TRUE(motor);
        player->getComponent<playerInputManager>()->manualControlActive = true;
    }
};

TEST_F(WallTopPerch, TheTemplateCapsuleHasNoFrictionInTheAirAndGripsWhileStanding) {
    perch(0.05f);
    step(2);
    const auto* capsule = player->getComponent<engine::CapsuleCollider>();
    ASSERT_TRUE(motor->zeroFrictionMaterial && motor->highFrictionMaterial);
    EXPECT_FLOAT_EQ(motor->zeroFrictionMaterial->staticFriction, 0);
    EXPECT_FLOAT_EQ(motor->zeroFrictionMaterial->dynamicFriction, 0);
    EXPECT_GE(motor->highFrictionMaterial->staticFriction, 0.6f);
    EXPECT_FALSE(motor->playerOnGround);
    EXPECT_EQ(capsule->material(), motor->zeroFrictionMaterial.get());
}

// Each centre offset past the edge ends on the floor beside the wall, on the ground, well within
// the time a fall of 7 m takes plus the slide off the rim.
TEST_F(WallTopPerch, ABodyOnTheTopEdgeSlidesOffAndLandsOnTheFloor) {
    for (float past : {0.02f, 0.05f, 0.15f}) {
        SCOPED_TRACE(past);
        perch(past);
        bool landed = false;
        int frames = 0;
        for (; frames < 300 && !landed; ++frames) {
            step(1);
            landed = motor->playerOnGround && player->transform().position().y < 0.1f;
        }
        EXPECT_GT(frames, 30) << "a fall of 7 m takes more than half a second";
        EXPECT_TRUE(landed) << "stuck at " << player->transform().position().x << ", "
                            << player->transform().position().y;
        EXPECT_GT(player->transform().position().x, kWallHalfThickness);
        engine.destroyNow(*player);
    }
}
