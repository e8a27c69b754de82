// The player's remote control in a level: the yard camera's console hands the camera to the
// player, whose view cuts to it and whose keys turn it while his body waits; killed by damage
// while he looks through it, he gets his own view, his keys and his body back. The course is
// built without its areas: the player every level builds is tried, with a yard camera of the
// test's own.
#include <string>

#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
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
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class YardCamera : public testing_support::DemoLevelFixture {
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

TEST_F(YardCamera, ThePlayerLooksThroughItAndHisDeathGivesHimHisOwnViewBack) {
    auto* motor = registry->getPlayerController();
    auto* router = player->getComponent<playerInputManager>();
    engine::Transform* ownHolder = registry->getPlayerCamera()->getCameraTransform();
    takeTheYardCamera();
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
    // The body goes limp and the camera follows it, as for any death in third person.
    step(120);
    EXPECT_EQ(playerLens().parent(), ownHolder);
    EXPECT_FALSE(source->inputEnabled);
}

}  // namespace
