// Killed in first person in the air, the player falls limp and his camera drops to the floor
// beside him; Get Up on the death screen stands him up with the camera back at his eyes, on the
// rig, where the look turns it.
#include <gtest/gtest.h>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Plays a first-person death and recovery through scripted input, with the demo pilot switched off
// so that it does not compete for the player. The set-up keeps the player's component registry,
// and the camera helpers ask it for the main camera on each call, so they report where the camera
// hangs and looks at that moment. The test goes from view change to jump, lethal blow, button
// click and mouse look, and each stage relies on the state the one before it left.
class FirstPersonGetUp : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        // Set before the base set-up, which builds the level under this filter; the tear-down
        // empties the list again so that it does not carry over into later tests.
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        // The hands play: the pilot stands aside and the router reads the keys and the mouse.
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        step(180);  // past the level's fade-in and the router's first wait
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerComponentsManager* registry = nullptr;

    static engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    // Holds the key for exactly one frame, then runs the given number of frames with it released.
    void tap(engine::KeyCode key, int after) {
        hands().pressKey(key);
        step(1);
        hands().releaseKey(key);
        step(after);
    }
    void click(SceneObject& button) {
        const auto corners = button.getComponent<engine::RectTransform>()->worldCorners();
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 40) and (300,
        // 80) give (200, 60).
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        hands().moveMouse(Vector2(centre.x, centre.y));
        hands().pressMouseButton(0);
        step(1);
        hands().releaseMouseButton(0);
        step(1);
    }
    engine::Transform& eyes() const {
        return registry->getPlayerCamera()->getMainCamera()->transform();
    }
    bool eyesOnTheRig() const {
        const engine::Transform* rig = &registry->getPlayerCamera()->transform();
        // Climbs from the camera's parent to the root, so a camera under any descendant of the rig
        // counts, while a detached one runs out of parents and gives false.
        for (const engine::Transform* t = eyes().parent(); t; t = t->parent())
            if (t == rig) return true;
        return false;
    }
};

TEST_F(FirstPersonGetUp, GetUpAfterADeathInTheAirPutsTheCameraBackAtTheEyes) {
    playerCamera& rig = *registry->getPlayerCamera();
    tap(content::kChangeViewKey, 30);
    ASSERT_TRUE(rig.isFirstPersonActive());
    health& life = *registry->getHealth();

    // Killed at the top of a jump.
    tap(content::kJumpKey, 12);
    SceneObject& club = SceneObject::create("Bandit's Club");
    // The damage is taken from the current health, so it exceeds it at any level: 100 left means a
    // blow of 150.
    applyDamage::checkHealth(&club, player, life.getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
    step(1);
    ASSERT_TRUE(life.isDead());
    SceneObject* getUp = nullptr;
    // Looks the button up afresh each frame, for at most 600 frames, since it may be absent or
    // inactive until the death screen opens.
    for (int i = 0; i < 60 * 10 && !(getUp && getUp->activeInHierarchy()); ++i) {
        step(1);
        getUp = SceneObject::find("Get Up Button");
    }
    ASSERT_TRUE(getUp && getUp->activeInHierarchy()) << "no death screen 10 s after the blow";
    EXPECT_FALSE(eyesOnTheRig()) << "the resting body's camera lies on the floor";

    click(*getUp);
    step(60 * 6);
    ASSERT_FALSE(life.isDead());
    EXPECT_TRUE(eyesOnTheRig()) << "the camera stayed on the floor";
    // Measured along the player's own up axis, so a camera left at his feet would be about 1.6
    // away and fail the 0.5 limit.
    const Vector3 head = player->transform().position() + player->transform().up() * 1.6f;
    EXPECT_LT((eyes().position() - head).magnitude(), 0.5f);

    const Vector3 facing = eyes().forward();
    // Queues 20 units of sideways motion for each of ten frames, 200 in all; the angle check
    // accepts a turn either way.
    for (int i = 0; i < 10; ++i) {
        hands().at(engine::ScriptedInput::nextFrame,
                   [](engine::InputDeviceState& d) { d.addMouseMotion(Vector2(20, 0)); });
        step(1);
    }
    step(5);
    EXPECT_GT(engine::Vector3::angle(facing, eyes().forward()), 5.0f)
        << "the look does not turn the camera";
}

}  // namespace
