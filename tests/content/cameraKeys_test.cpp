// The camera group's keys, pressed as a player presses them: the lean keys roll the view and
// bring the head out sideways (less beside a wall), the lock-on key turns the view onto the
// nearest hostile character and lets go again, the look-behind key turns the view half round and
// the farther-view key moves it back from the player and in again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/player/playerCameraKeys.h"
#include "content/player/playerFaction.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class CameraKeys : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
        ASSERT_NE(camera, nullptr);
        step(60);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerCamera* camera = nullptr;

    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    void tap(engine::KeyCode key, int after = 60) {
        input().pressKey(key);
        step(1);
        input().releaseKey(key);
        step(after);
    }
    void moveMouse(engine::Vector2 pixels, int frames) {
        for (int i = 0; i < frames; ++i) {
            input().at(engine::ScriptedInput::nextFrame,
                       [pixels](engine::InputDeviceState& d) { d.addMouseMotion(pixels); });
            step(1);
        }
        step(5);
    }
    const engine::Transform& view() const { return camera->getMainCamera()->transform(); }
    // The view's sideways offset from where it stood, along the player's right.
    float sideways(const Vector3& from) const {
        return Vector3::dot(view().position() - from, player->transform().right());
    }
    // The view's roll in degrees, in (-180, 180].
    float roll() const {
        float z = view().eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(CameraKeys, TheLeanKeysRollTheViewAndBringItOutSidewaysThenLevelAgain) {
    tap(content::kChangeViewKey);
    ASSERT_TRUE(camera->isFirstPersonActive());
    const Vector3 upright = view().position();
    ASSERT_NEAR(roll(), 0, 0.5f);

    tap(content::kLeanLeftKey);
    EXPECT_LT(sideways(upright), -0.15f) << "the head did not come out to the left";
    EXPECT_GT(roll(), 10);

    // The other side's key leans the other way in one press.
    tap(content::kLeanRightKey);
    EXPECT_GT(sideways(upright), 0.15f) << "the head did not come out to the right";
    EXPECT_LT(roll(), -10);

    tap(content::kLeanRightKey, 120);
    EXPECT_NEAR(sideways(upright), 0, 0.02f);
    EXPECT_NEAR(roll(), 0, 0.5f);
    EXPECT_FALSE(camera->isLeanActive());
    EXPECT_EQ(camera->getPivotCameraTransform()->parent(), &camera->transform())
        << "the pivot stayed on the lean pivot";
}

// The look-behind key turns the rig half round; the farther-view key takes the farther
// third-person view and, pressed again, the usual one.
TEST_F(CameraKeys, TheLookBehindKeyTurnsTheViewHalfRoundAndTheFartherViewKeyMovesItBack) {
    const float yaw = camera->transform().eulerAngles().y;
    tap(content::kLookBehindKey, 120);
    const float turned =
        std::fabs(std::remainder(camera->transform().eulerAngles().y - yaw, 360.0f));
    EXPECT_NEAR(turned, 180, 2) << "the view did not turn to look behind";

    ASSERT_FALSE(camera->isFirstPersonActive());
    const float usual = (view().position() - player->transform().position()).magnitude();
    tap(content::kFartherViewKey, 120);
    EXPECT_EQ(camera->currentStateName, "Move Away");
    const float farther = (view().position() - player->transform().position()).magnitude();
    EXPECT_GT(farther, usual + 1) << "the view did not move farther from the player";
    tap(content::kFartherViewKey, 120);
    EXPECT_EQ(camera->currentStateName, "Third Person");
    EXPECT_NEAR((view().position() - player->transform().position()).magnitude(), usual, 0.2f);
}

TEST_F(CameraKeys, AWallCloseOnTheLeanSideLeansTheViewLess) {
    tap(content::kChangeViewKey);
    const Vector3 upright = view().position();
    tap(content::kLeanLeftKey);
    const float open = -sideways(upright);
    tap(content::kLeanLeftKey, 120);

    SceneObject& wall = SceneObject::create("Corner Wall");
    wall.transform().setPosition(player->transform().position() -
                                 player->transform().right() * 0.45f + Vector3(0, 1.5f, 0));
    wall.transform().setRotation(player->transform().rotation());
    wall.addComponent<engine::BoxCollider>(Vector3(0.2f, 3, 2));
    step(2);
    tap(content::kLeanLeftKey);
    const float beside = -sideways(upright);
    EXPECT_GT(beside, 0.01f);
    EXPECT_LT(beside, open * 0.5f) << "open " << open << " m, beside the wall " << beside << " m";
}

// A character 10 m ahead and 40 degrees to the right, standing still.
class CameraLockOn : public CameraKeys {
  protected:
    SceneObject* place(const char* name, const char* faction, int index) {
        const engine::Transform& at = player->transform();
        const Vector3 where = at.position() + at.forward() * 7.7f + at.right() * 6.4f;
        content::aiCharacterParts parts =
            content::buildAICharacter(name, faction, index, where, at.eulerAngles().y);
        parts.nav->pauseAI(true);
        parts.core->pauseAction(true);
        step(10);
        return parts.body;
    }
    // The horizontal angle between the view and the way to `target`'s chest.
    float angleTo(const SceneObject& target) const {
        Vector3 to = target.transform().position() + Vector3(0, 1.3f, 0) - view().position();
        Vector3 forward = view().forward();
        to.y = forward.y = 0;
        return Vector3::angle(forward, to);
    }
};

TEST_F(CameraLockOn, TheKeyTurnsTheViewOntoAHostileCharacterAndLetsGoAgain) {
    SceneObject* bandit = place("Bandit Mark", content::kBanditFaction, 1);
    ASSERT_GT(angleTo(*bandit), 30);

    tap(content::kLockOnKey, 120);
    ASSERT_TRUE(camera->isPlayerLookingAtTarget());
    ASSERT_NE(camera->getCurrentTargetToLook(), nullptr);
    EXPECT_EQ(&camera->getCurrentTargetToLook()->root().sceneObject(), bandit);
    EXPECT_LT(angleTo(*bandit), 4) << "the view did not turn onto the bandit";

    tap(content::kLockOnKey, 10);
    EXPECT_FALSE(camera->isPlayerLookingAtTarget());
    // Let go, the view stays where the lock left it, and the mouse turns it again.
    const float left = angleTo(*bandit);
    moveMouse({20, 0}, 10);
    EXPECT_GT(angleTo(*bandit), left + 10);
}

TEST_F(CameraLockOn, AFriendIsNeverLockedOnto) {
    SceneObject* friendly = place("Friend Mark", content::kPlayerFaction, 0);
    const float before = angleTo(*friendly);
    tap(content::kLockOnKey, 120);
    EXPECT_FALSE(camera->isPlayerLookingAtTarget());
    EXPECT_NEAR(angleTo(*friendly), before, 1);
}

}  // namespace
