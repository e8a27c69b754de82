// The player's remote control in a level: the yard camera's console hands the camera to the
// player, whose view cuts or flies to it and whose keys turn it while his body waits; killed by
// damage while he looks through it, he gets his own view back and the camera lets go of his
// keys, while his body stays as his death left it. Taken and let go with the control's keys, the
// camera gives the view back once, even when a death comes while the view flies back. The course
// is built without its areas: the player every level builds is tried, with a yard camera of the
// test's own.
#include <string>
#include <vector>

#include "content/player/playerRemoteControl.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The remote control's key every level binds: it takes control of what the view is on and, pressed
// again, lets go; it is still read while the player's own actions are off.
constexpr KeyCode kTakeControlKey = content::kRemoteControlKey;
constexpr KeyCode kStopControlKey = content::kRemoteControlKey;

class YardCameraFixture : public testing_support::DemoLevelFixture {
  protected:
    playerComponentsManager* registry = nullptr;
    overrideElementControlSystem* remote = nullptr;
    overrideInputManager* source = nullptr;
    overrideCameraController* rig = nullptr;
    objectToOverrideSystem* console = nullptr;

    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        remote = registry->getOverrideElementControlSystem();
        ASSERT_NE(remote, nullptr) << "the player has no remote control";
        // A camera on a post of the yard, turned by the look keys of whoever controls it.
        SceneObject& post = SceneObject::create("Yard Camera");
        post.transform().setPosition(player->transform().position() + Vector3(6, 4, 10));
        source = &post.addComponent<overrideInputManager>();
        SceneObject& rigObject = SceneObject::create("Yard Camera Rig", &post.transform());
        rig = &rigObject.addComponent<overrideCameraController>();
        SceneObject& lens = SceneObject::create("Yard Camera Lens", &rigObject.transform());
        lens.transform().setLocalPosition(Vector3(0, 0, -0.5f));
        rig->cameraTransform = &lens.transform();
        rig->targetToFollow = &post.transform();
        rig->overrideInput = source;
        source->overrideCameraControllerManager = rig;
        console = &post.addComponent<objectToOverrideSystem>();
        console->objectToOverride = &post;
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    engine::Transform& playerLens() const {
        return registry->getPlayerCamera()->getMainCamera()->transform();
    }
    // What the yard's console does when the player uses it.
    void takeTheYardCamera() {
        console->setCurrentPlayer(player);
        console->setOverrideControlExternally(true);
        step(2);
    }
    void killThePlayer() {
        health* life = registry->getHealth();
        SceneObject& rifle = SceneObject::create("Sniper's Rifle");
        applyDamage::checkHealth(&rifle, player, life->getCurrentHealthAmount() + 50,
                                 Vector3(0, 0, 1),
                                 player->transform().position() + Vector3(0, 1, 0), &rifle, false,
                                 false, true, true, false, false, -1, -1);
        step(5);
        ASSERT_TRUE(life->isDead());
    }
};

struct YardCameraTransition {
    const char* transition;
    bool smooth;
};

class YardCamera : public YardCameraFixture,
                   public testing::WithParamInterface<YardCameraTransition> {};

// The view cuts to the yard camera and back, or flies there and back; either way the death
// gives the view and the keys back, and the dead player stays dead once the view has landed.
TEST_P(YardCamera, ThePlayerLooksThroughItAndHisDeathGivesHimHisOwnViewBack) {
    const YardCameraTransition c = GetParam();
    SCOPED_TRACE(c.transition);
    remote->useSmoothTransition = c.smooth;
    remote->launchCameraSpeed = remote->backCameraSpeed = 25;
    auto* motor = registry->getPlayerController();
    auto* router = player->getComponent<playerInputManager>();
    auto* pause = player->getComponent<menuPause>();
    ASSERT_NE(pause, nullptr);
    engine::Transform* ownHolder = registry->getPlayerCamera()->getCameraTransform();
    takeTheYardCamera();
    for (int frame = 0; frame < 300 && !remote->isUsingOverride(); ++frame) step(1);
    ASSERT_TRUE(remote->isUsingOverride()) << "the console did not hand the camera over";
    EXPECT_EQ(playerLens().parent(), rig->cameraTransform.get());
    EXPECT_TRUE(source->inputEnabled) << "the yard camera does not read the player's keys";
    EXPECT_TRUE(motor->isOverridingElement());
    EXPECT_FALSE(router->inputCurrentlyActive) << "the player's own actions still act";

    killThePlayer();
    EXPECT_FALSE(remote->isUsingOverride()) << "the dead player still controls the camera";
    EXPECT_EQ(playerLens().parent(), ownHolder) << "the view stays at the yard camera";
    EXPECT_FALSE(source->inputEnabled) << "the yard camera still reads the player's keys";
    EXPECT_FALSE(rig->cameraActive);
    EXPECT_FALSE(motor->isOverridingElement());
    EXPECT_FALSE(remote->playerComponentsPaused) << "the player's own parts stay paused";
    for (int frame = 0; frame < 300 && remote->launchingCamera; ++frame) step(1);
    ASSERT_FALSE(remote->launchingCamera) << "the view never landed";
    EXPECT_LT(playerLens().localPosition().magnitude(), 0.01f);
    // What the death set holds after the view landed: the motor stays still, the keys act on
    // nothing, and the HUD and the devices are free again, as before the control.
    EXPECT_FALSE(motor->canPlayerMove()) << "the dead player's motor was handed back";
    EXPECT_FALSE(router->inputCurrentlyActive) << "the dead player's keys act again";
    EXPECT_FALSE(motor->isUsingDevice());
    EXPECT_FALSE(pause->usingDevice);
    // The body goes limp and the camera follows it, as for any death in third person.
    step(120);
    EXPECT_EQ(playerLens().parent(), ownHolder);
    EXPECT_FALSE(source->inputEnabled);
    EXPECT_FALSE(motor->canPlayerMove());
}

INSTANTIATE_TEST_SUITE_P(CutOrFlight, YardCamera,
                         testing::Values(YardCameraTransition{"cut", false},
                                         YardCameraTransition{"flight", true}),
                         [](const auto& info) { return std::string(info.param.transition); });

class YardCameraByKeys : public YardCameraFixture {
  protected:
    std::vector<std::string> states;

    void SetUp() override {
        YardCameraFixture::SetUp();
        if (HasFatalFailure()) return;
        // The yard camera stands where the view looks, a body for the control's ray to meet.
        engine::Transform& eye = *registry->getPlayerCamera()->getCameraTransform();
        SceneObject& post = console->sceneObject();
        post.transform().setPosition(eye.position() + eye.forward() * 8);
        post.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.6f, 0.6f));
        remote->useSmoothTransition = true;
        remote->launchCameraSpeed = remote->backCameraSpeed = 10;
        remote->useEventsOnStateChange = true;
        remote->evenOnStateEnabled.addListener([this] { states.push_back("in control"); });
        remote->eventOnStateDisabled.addListener([this] { states.push_back("let go"); });
        step(30);
    }
    void tap(KeyCode key, int after) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(after);
    }
};

// Let go with the key, the view flies back; a death on the way leaves the flight and the end of
// the control as they were, and the dead player still has his keys taken and his motor still.
TEST_F(YardCameraByKeys, ADeathWhileTheViewFliesBackEndsTheControlOnce) {
    auto* motor = registry->getPlayerController();
    auto* router = player->getComponent<playerInputManager>();
    engine::Transform* ownHolder = registry->getPlayerCamera()->getCameraTransform();
    tap(kTakeControlKey, 2);
    for (int frame = 0; frame < 300 && !remote->isUsingOverride(); ++frame) step(1);
    ASSERT_TRUE(remote->isUsingOverride()) << "the key took no control of the yard camera";
    ASSERT_TRUE(source->inputEnabled);

    tap(kStopControlKey, 2);
    ASSERT_FALSE(remote->isUsingOverride()) << "the stop key did not let go";
    ASSERT_TRUE(remote->launchingCamera) << "the view landed before the death could come";
    EXPECT_EQ(playerLens().parent(), ownHolder);
    killThePlayer();
    ASSERT_TRUE(remote->launchingCamera) << "the view landed before the death";
    EXPECT_FALSE(remote->playerComponentsPaused) << "the dead player's parts stay paused";
    EXPECT_FALSE(motor->isOverridingElement());

    for (int frame = 0; frame < 300 && remote->launchingCamera; ++frame) step(1);
    ASSERT_FALSE(remote->launchingCamera) << "the view never landed";
    EXPECT_EQ(states, (std::vector<std::string>{"in control", "let go"}));
    EXPECT_EQ(playerLens().parent(), ownHolder);
    EXPECT_LT(playerLens().localPosition().magnitude(), 0.01f);
    EXPECT_FALSE(source->inputEnabled) << "the yard camera still reads the player's keys";
    EXPECT_FALSE(motor->canPlayerMove()) << "the dead player's motor was handed back";
    EXPECT_FALSE(router->inputCurrentlyActive) << "the dead player's keys act again";
    step(120);
    EXPECT_FALSE(motor->canPlayerMove());
}

}  // namespace
