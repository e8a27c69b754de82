// The camera's head bob as the player moves with the keys: standing still the view rests,
// walking with the walk key bobs it, and running bobs it more.
#include <algorithm>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class HeadBobOnTheMove : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        // The player plays with the keys: the pilot's stick lets go.
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        auto* registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        motor = registry->getPlayerController();
        view = &registry->getPlayerCamera()->getMainCamera()->transform();
        // Past the router's first wait and the head bob's first second.
        step(180);
    }
    void TearDown() override {
        engine::InputSystem::current()->scripted().releaseKey(engine::KeyCode::W);
        content::setLevelAreasOnly({});
    }

    playerController* motor = nullptr;
    engine::Transform* view = nullptr;

    // The largest turn of the view away from the rig's own over `frames` frames, in degrees.
    float swayOver(int frames) {
        float largest = 0;
        for (int i = 0; i < frames; ++i) {
            step(1);
            largest = std::max(largest, engine::Quaternion::angle(view->localRotation(),
                                                                  engine::Quaternion::identity()));
        }
        return largest;
    }
};

TEST_F(HeadBobOnTheMove, WalkingBobsTheViewAndRunningBobsItMore) {
    EXPECT_LT(swayOver(60), 0.05f) << "the view moves while the player stands";
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::W);
    step(30);
    ASSERT_GT(player->transform().position().z, 0.1f) << "the walk key did not walk";
    const float walking = swayOver(60);
    EXPECT_GT(walking, 0.2f) << "walking does not bob the view";
    // The run button held with the walk key, as the pilot holds it.
    motor->setRunnningState(true);
    step(30);
    const float running = swayOver(60);
    EXPECT_GT(running, walking * 1.3f) << "running bobs no more than walking";
    keys.releaseKey(engine::KeyCode::W);
    motor->setRunnningState(false);
    step(90);
    EXPECT_LT(swayOver(30), 0.05f) << "the view does not come to rest";
}

}  // namespace
