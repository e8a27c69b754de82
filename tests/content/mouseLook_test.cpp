// The mouse turns the player's view in a level, as a hand on it does: motion to the right turns
// the camera to the right, by some degrees for every pixel, and motion up raises the view.
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputDeviceState.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class MouseLook : public testing_support::DemoLevelFixture {
  protected:
    MouseLook() : DemoLevelFixture(content::kCourseLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        step(60);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    // The mouse moved by `pixels` a frame for `frames` frames, as the window reports it.
    void moveMouse(engine::Vector2 pixels, int frames) {
        auto& keys = engine::InputSystem::current()->scripted();
        for (int i = 0; i < frames; ++i) {
            keys.at(engine::ScriptedInput::nextFrame,
                    [pixels](engine::InputDeviceState& d) { d.addMouseMotion(pixels); });
            step(1);
        }
        step(5);
    }
    const engine::Transform& view() {
        return player->getComponent<playerComponentsManager>()
            ->getPlayerCamera()
            ->getMainCamera()
            ->transform();
    }
};

TEST_F(MouseLook, TheMouseTurnsAndRaisesTheView) {
    const engine::Vector3 before = view().forward();
    moveMouse({20, 0}, 10);
    const engine::Vector3 turned = view().forward();
    // Turned right (clockwise seen from above) by a good part of a quarter turn.
    const float cross = before.z * turned.x - before.x * turned.z;
    EXPECT_GT(cross, 0.3f) << "the view did not turn right";

    const float pitchBefore = view().forward().y;
    moveMouse({0, 10}, 10);
    EXPECT_GT(view().forward().y, pitchBefore + 0.1f) << "the view did not rise";
}

}  // namespace
