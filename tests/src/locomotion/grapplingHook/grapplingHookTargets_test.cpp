// Hook targets: the volume registers its point with the character, the point nearest the
// screen centre is handed to the hooks and the teleport, a point off screen or behind an
// obstacle is passed over, and leaving the last volume clears the target.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookTarget.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"
#include "src/powers/abilities/playerTeleportSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

// Drives target selection without real trigger volumes: the tests call the trigger check by hand,
// then read which transform the hook and the teleport hold. build() has to come first, since it
// fills the three pointers that the tests and touch() rely on. An enter only registers the point,
// and the tests run one step before they expect a selection. Leaving is checked with no step in
// between.
class HookTargets : public MotorScene {
  protected:
    grapplingHookTargetsSystem* targets = nullptr;
    grapplingHookSystem* hook = nullptr;
    playerTeleportSystem* teleport = nullptr;

    void build() {
        engine::Screen::setSize(800, 600);
        addCharacter({0, 0, 0}, false);
        character->setTag("Player");
        engine::SceneObject& view = object("View");
        view.transform().setPosition({0, 1, 0});
        auto& camera = view.addComponent<engine::Camera>();
        hook = &character->addComponent<grapplingHookSystem>();
        hook->mainPlayerController = motor;
        teleport = &character->addComponent<playerTeleportSystem>();
        targets = &character->addComponent<grapplingHookTargetsSystem>();
        targets->mainCamera = &camera;
        targets->mainCameraTransform = &view.transform();
        targets->grapplingHookSystemList = {hook};
        targets->mainPlayerTeleportSystem = teleport;
        // Every layer except the character's own, so his collider is not among the obstacles
        // looked for between the camera and a point.
        targets->layerForThirdPerson = ~(1 << characterLayer);
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.mainGrapplingHookTargetsSystem = targets;
        step(1);
    }
    // The point gets no collider, so moving the character near it triggers nothing; only touch()
    // registers it. The tag and the layer mask both match the character by default, and a test
    // that wants a refusal overwrites one of them.
    grapplingHookTarget& addTarget(const char* name, Vector3 at) {
        engine::SceneObject& point = object(name);
        point.transform().setPosition(at);
        auto& target = point.addComponent<grapplingHookTarget>();
        target.tagsToCheck = {"Player"};
        target.layermaskToCheck = 1 << characterLayer;
        return target;
    }
    void touch(grapplingHookTarget& target, bool isEnter) {
        target.checkTriggerInfo(*character->getComponent<engine::Collider>(), isEnter);
    }
};

TEST_F(HookTargets, ThePointNearestTheScreenCentreGoesToTheHooksAndTheTeleport) {
    build();
    grapplingHookTarget& side = addTarget("Side", {4, 1, 10});
    grapplingHookTarget& centre = addTarget("Centre", {0.5f, 1, 10});
    touch(side, true);
    step(1);
    // Alone in the list, the side point is chosen although it lies 4 m off the axis at 10 m depth.
    // The centre point, 0.5 m off at the same depth, then displaces it.
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), &side.transform());
    touch(centre, true);
    step(1);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), &centre.transform());
    EXPECT_EQ(teleport->currentTeleportHookTarget.get(), &centre.transform());
    // Behind the camera it is off screen: the other one takes over.
    centre.transform().setPosition({0.5f, 1, -10});
    // No exit is sent for the moved point, so it is still registered and only its place behind the
    // camera rules it out.
    step(1);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), &side.transform());
}

TEST_F(HookTargets, AnObstacleHidesAPointWhileTheChecksAreOn) {
    build();
    grapplingHookTarget& point = addTarget("Point", {0, 1, 10});
    engine::SceneObject& wall = object("Wall");
    wall.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.5f));
    // The box spans z 4.75 to 5.25 and is centred at height 1, so it cuts the straight line from
    // the camera at z 0 to the point at z 10.
    wall.transform().setPosition({0, 1, 5});
    targets->checkObstaclesToGrapplingHookTargets = true;
    touch(point, true);
    step(1);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), nullptr);
    // The point stayed registered while hidden, so turning the check off is enough to get it back
    // without a new enter.
    targets->checkObstaclesToGrapplingHookTargets = false;
    step(1);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), &point.transform());
}

TEST_F(HookTargets, LeavingTheLastVolumeClearsTheTargetAndReenteringSelectsItAgain) {
    build();
    grapplingHookTarget& point = addTarget("Point", {0, 1, 10});
    touch(point, true);
    step(1);
    ASSERT_EQ(hook->currentGrapplingHookTarget.get(), &point.transform());
    touch(point, false);
    EXPECT_FALSE(targets->hookTargetsDetected);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), nullptr);
    EXPECT_EQ(teleport->currentTeleportHookTarget.get(), nullptr);
    touch(point, true);
    step(1);
    EXPECT_EQ(hook->currentGrapplingHookTarget.get(), &point.transform());
}

TEST_F(HookTargets, OnlyTheListedTagsAndLayersRegister) {
    build();
    grapplingHookTarget& point = addTarget("Point", {0, 1, 10});
    point.tagsToCheck = {"Enemy"};
    touch(point, true);
    EXPECT_FALSE(targets->hookTargetsDetected);
    point.tagsToCheck = {"Player"};
    // An empty mask contains no layer, so the character is refused although his tag now matches.
    // Each half of the test breaks just one of the two conditions.
    point.layermaskToCheck = 0;
    touch(point, true);
    EXPECT_FALSE(targets->hookTargetsDetected);
}

}  // namespace
