// The touch auto-fire area played in the whole course: the pause menu switches the controls to
// the touch scheme, auto-fire raises the weapon and fires at the target under the crosshair,
// lets go when the view turns away, and goes off with the keyboard scheme again.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/levels/course/demoTouchAutoFire.h"
#include "content/scenes/levelActions.h"
#include "engine/io/application.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/mobile/autofire/QRNAutoFire.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTouchAutoFire : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;
    // A data folder of its own: the auto-fire switch starts on (no settings file).
    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/demo_touch_autofire_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        engine::Application::setPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
};

TEST_F(DemoTouchAutoFire, TheTouchSchemeFiresAtTheTargetAndTheKeyboardSchemeDoesNot) {
    // Frame-capped: a pause that never ends stops the level's clock.
    for (int frame = 0; frame < 40000 && content::levelTime() < content::kTouchAutoFireEnd; ++frame)
        step(1);
    const char* inOrder[] = {
        "touch auto-fire: click \"Touch Controls\" in the pause menu",
        "touch auto-fire: the game resumes on the touch scheme: auto-fire on, crosshair shown",
        "touch auto-fire: the crosshair rests on the Auto-Fire Target: auto-fire holds the fire "
        "input, crosshair red",
        "touch auto-fire: fired at the Auto-Fire Target: ",
        "touch auto-fire: target lost: the fire input is released, crosshair white",
        "touch auto-fire: click \"Keyboard Controls\" in the pause menu",
        "touch auto-fire: the game resumes on the keyboard scheme: auto-fire off",
        "touch auto-fire: holstered",
    };
    int previous = -1;
    for (const char* text : inOrder) {
        const int at = lineOf(text, {}, previous + 1);
        ASSERT_GT(at, previous) << text;
        previous = at;
    }
    // The crosshair on the target raises the rifle, in the same moment as the crosshair turns
    // red, before the shots.
    const int raised = lineOf("touch auto-fire: auto-fire raised the ");
    EXPECT_GT(raised, lineOf("the game resumes on the touch scheme"));
    EXPECT_LT(raised, lineOf("fired at the Auto-Fire Target"));
    // The target was hit: its health went down.
    const std::string& fired = lines[static_cast<size_t>(lineOf("fired at the Auto-Fire Target"))];
    EXPECT_EQ(fired.find("the target lost 0 health"), std::string::npos) << fired;
    EXPECT_EQ(lineOf("pilot: gave up walking"), -1);

    auto* autoFire = player->getComponent<AutoAimSystem::QRNAutoFire>();
    ASSERT_NE(autoFire, nullptr);
    EXPECT_FALSE(autoFire->enabled());
    EXPECT_FALSE(autoFire->isFiring);
    EXPECT_FALSE(content::levelActionTable().usingTouchControls);
    EXPECT_FALSE(player->getComponent<playerWeaponsManager>()->isPlayerCarringWeapon());
    expectOnStrip(player->transform().position());
}

}  // namespace
