// The pause hub's switches of the player's HUD, reached as a player reaches them: a security
// camera taken over with the remote control's key hides the whole HUD (the survival bars, the
// quick-access bar, the experience bar, the mission texts) over the camera's view and the stop
// key brings it back; the compound's terminal, which moves the camera to its screen, hides the
// player's own HUD parts while the mission texts stay.
#include <string>
#include <vector>

#include "content/levels/compound/compoundLevel.h"
#include "content/player/playerRemoteControl.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Whether each of the named HUD canvases is on the screen, as "name: shown" lines.
std::string hudState(std::initializer_list<const char*> names) {
    std::string state;
    for (const char* name : names)
        for (engine::Canvas* c : engine::findObjectsOfType<engine::Canvas>(true))
            if (c->sceneObject().name() == name)
                state += std::string(name) +
                         (c->sceneObject().activeInHierarchy() ? ": shown\n" : ": hidden\n");
    return state;
}
std::string ownHud() {
    return hudState({"Survival HUD", "Quick Access Bar HUD", "Experience HUD"});
}
std::string missionTexts() {
    return hudState({"Game Info HUD"});
}
const std::string kOwnShown =
    "Survival HUD: shown\nQuick Access Bar HUD: shown\nExperience HUD: shown\n";
const std::string kOwnHidden =
    "Survival HUD: hidden\nQuick Access Bar HUD: hidden\nExperience HUD: hidden\n";

class RemoteCameraOverTheHud : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        auto* registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        // The player's remote control and its key, which every level gives him.
        control = registry->getOverrideElementControlSystem();
        ASSERT_NE(control, nullptr);
        playerCamera* rig = registry->getPlayerCamera();
        // Past the router's first wait.
        step(180);

        // A security camera on a post ahead of the player's view.
        SceneObject& camera = SceneObject::create("Security Camera");
        camera.transform().setPosition(rig->getMainCamera()->transform().position() +
                                       rig->getMainCamera()->transform().forward() * 8);
        camera.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.6f, 0.6f));
        auto& source = camera.addComponent<overrideInputManager>();
        camera.addComponent<objectToOverrideSystem>();
        SceneObject& view = SceneObject::create("Security Camera Rig", &camera.transform());
        auto& cameraRig = view.addComponent<overrideCameraController>();
        SceneObject& lens = SceneObject::create("Security Camera View", &view.transform());
        cameraRig.cameraTransform = &lens.transform();
        cameraRig.targetToFollow = &camera.transform();
        cameraRig.overrideInput = &source;
        source.overrideCameraControllerManager = &cameraRig;
        step(5);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    overrideElementControlSystem* control = nullptr;

    void tap(KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(10);
    }
};

TEST_F(RemoteCameraOverTheHud, TheWholeHudHidesOverTheCamerasViewAndComesBack) {
    ASSERT_EQ(ownHud(), kOwnShown);
    ASSERT_EQ(missionTexts(), "Game Info HUD: shown\n");
    tap(content::kRemoteControlKey);
    ASSERT_TRUE(control->usingOverride) << "the key took no control of the camera";
    EXPECT_EQ(ownHud(), kOwnHidden);
    EXPECT_EQ(missionTexts(), "Game Info HUD: hidden\n");
    tap(content::kRemoteControlKey);
    ASSERT_FALSE(control->usingOverride) << "the stop key did not give the camera back";
    step(10);
    EXPECT_EQ(ownHud(), kOwnShown);
    EXPECT_EQ(missionTexts(), "Game Info HUD: shown\n");
}

class TerminalOverTheHud : public testing_support::DemoLevelFixture {
  protected:
    TerminalOverTheHud() : DemoLevelFixture(content::kCompoundLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"devices"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
    // Runs until the devices' journal has `text`; false when it never comes.
    bool runUntilNoted(const std::string& text) {
        for (int i = 0; i < 60 * 30; ++i) {
            if (lineOf(text, "devices") >= 0) return true;
            step(1);
        }
        return false;
    }
};

TEST_F(TerminalOverTheHud, ThePlayersOwnHudHidesAtTheTerminalAndTheMissionTextsStay) {
    ASSERT_TRUE(runUntilNoted("press E at the Terminal"));
    EXPECT_EQ(ownHud(), kOwnShown);
    ASSERT_TRUE(runUntilNoted("the camera looks at the terminal's screen"));
    EXPECT_EQ(ownHud(), kOwnHidden);
    EXPECT_EQ(missionTexts(), "Game Info HUD: shown\n");
    ASSERT_TRUE(runUntilNoted("the camera is back and the player has control"));
    EXPECT_EQ(ownHud(), kOwnShown);
}

}  // namespace
