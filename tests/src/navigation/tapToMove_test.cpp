// Tap-to-move on a baked level: taps on the ground set the target, the player walks the path
// through its controller and stops at the stopping distance; switching, pausing and freezing.
#include "engine/core/time.h"
#include "engine/render/lineRenderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

// Only the floor is shared. Each test adds its own player, because the start position and the
// addPlayer switches differ, and a test whose extra ground must be on the mesh has to bake again.
class TapToMove : public NavScene {
  protected:
    void SetUp() override {
        addFloor();
        bake();
    }
};

TEST_F(TapToMove, AClickOnTheGroundWalksThePlayerThereAndStopsWithinTheStoppingDistance) {
    addPlayer({-6, 0, -6});
    nav->minDistanceToSurface = 0.5f;
    const Vector3 goal(5, 0, 4);
    clickAt(goal);
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    EXPECT_TRUE(nav->targetSelected);
    EXPECT_TRUE(nav->targetIsSurface);
    EXPECT_LT(across(nav->targetToReach->position(), goal), 0.05f);

    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    // The allowed distance is the stopping distance of 0.5 plus 0.1 for the movement of the last
    // frames.
    EXPECT_LT(across(position(), goal), 0.5f + 0.1f);
    EXPECT_FALSE(nav->followingTarget);
    // Arrived: the controller is handed a stop and the player stays.
    const Vector3 arrived = position();
    step(60);
    // A short slide after the stop is accepted, but the direction given to the controller must be
    // exactly zero, or the player would keep creeping.
    EXPECT_LT(across(position(), arrived), 0.3f);
    EXPECT_EQ(nav->getCurrentMovementDirection(), Vector3::zero());
}

TEST_F(TapToMove, AnAgentOnThePlayersOwnObjectOnlyPlansAndTheControllerMoves) {
    addPlayer({-6, 0, 0}, true, true);
    // Both must be off here: agent and controller share one transform, and an agent that wrote to
    // it would move the player a second time.
    EXPECT_FALSE(agent->updatePosition);
    EXPECT_FALSE(agent->updateRotation);
    nav->minDistanceToSurface = 0.5f;
    clickAt({5, 0, 3});
    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    EXPECT_LT(across(position(), {5, 0, 3}), 0.6f);
}

TEST_F(TapToMove, OnATouchPlatformTheLaterOfTwoFingersThatBeganTogetherDecidesTheTarget) {
    // The platform is chosen before the player is added, since touchPlatform is expected to be
    // true straight afterwards.
    engine::Application::setPlatform(engine::Platform::Android);
    addPlayer({0, 0, 0});
    EXPECT_TRUE(nav->touchPlatform);
    // Both fingers go down before the next frame runs, so nav sees them begin together. Their
    // points are far apart, which makes it clear which one set the target.
    scripted().touchDown(1, screenPointOf({4, 0, 0}));
    scripted().touchDown(2, screenPointOf({-4, 0, 3}));
    step(2);
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    EXPECT_LT(across(nav->targetToReach->position(), {-4, 0, 3}), 0.05f);
}

TEST_F(TapToMove, WithNoStoppingDistanceTheWalkStillEndsAtThePoint) {
    addPlayer({-4, 0, 0});
    // Guards the test's own premise: with another default the walk would end early and the case of
    // no stopping distance would go untested.
    ASSERT_FLOAT_EQ(nav->minDistanceToSurface, 0);
    clickAt({4, 0, 2});
    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    EXPECT_LT(across(position(), {4, 0, 2}), 0.15f);
}

TEST_F(TapToMove, AnIdleMouseIsNoPress) {
    addPlayer({0, 0, 0});
    // Low enough that the screen's corners look at the mesh too.
    camera->transform().setPosition({0, 8, 0});
    // The pointer rests on floor that would be a valid target, so a target after 30 frames would
    // mean that movement alone was taken for a press.
    scripted().moveMouse(screenPointOf({3, 0, 3}));
    step(30);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    EXPECT_FALSE(nav->targetSelected);
}

TEST_F(TapToMove, ThePathLineFollowsTheCornersAndTheAgentNeverMovesThePlayer) {
    addPlayer({-5, 0, 0});
    clickAt({5, 0, 0});
    // Long enough for a path and some progress, but well short of the goal 10 m away, so the line
    // is examined while the walk is still going on.
    step(40);
    engine::LineRenderer* line = nav->lineRenderer.get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    ASSERT_GE(line->positionCount(), 2);
    EXPECT_EQ(line->getPositions(), nav->pathCorners);
    EXPECT_EQ(line->startColor, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(nav->currentNavMeshPathStatus, 0);
    EXPECT_FALSE(agent->updatePosition);
    // The agent is carried to the player, not the other way round.
    EXPECT_LT(across(agent->transform().position(), position()), 0.05f);
    EXPECT_GT(position().x, -5 + 0.2f);
}

TEST_F(TapToMove, WithTheMoveSwitchedOffThePathIsComputedButThePlayerStays) {
    addPlayer({-5, 0, 0});
    // This switch acts after the planning: the corners and the movement direction are still worked
    // out, and just the step that moves the player is left out.
    nav->debugMoveEnabled = false;
    clickAt({5, 0, 0});
    step(60);
    EXPECT_TRUE(nav->followingTarget);
    EXPECT_FALSE(nav->pathCorners.empty());
    EXPECT_GT(nav->getCurrentMovementDirection().x, 0.5f);
    EXPECT_LT(across(position(), {-5, 0, 0}), 0.05f);
}

TEST_F(TapToMove, APressOnUnreachableGroundKeepsThePreviousTargetAndDisablesTheAgent) {
    box("Island", {30, -0.5f, 0}, {6, 1, 6});
    // The island covers x from 27 to 33. Baking again puts it on the mesh, so the press meets real
    // ground there but no path leads to it from the floor.
    bake();
    addPlayer({0, 0, 0});
    nav->checkRaycastPositionWithVector3({30, 1, 0});
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    EXPECT_FALSE(nav->targetSelected);
    EXPECT_FALSE(agent->enabled());
    step(30);
    EXPECT_LT(across(position(), {0, 0, 0}), 0.05f);
}

TEST_F(TapToMove, TooSteepGroundIsRefusedUnlessTheSearchFindsGroundInFrontOfIt) {
    box("Wall", {0, 1.5f, 5}, {6, 3, 1});
    addPlayer({0, 0, 0});
    // A press on the wall's face, which stands at 90 degrees to the player's up.
    const engine::Ray atWall(Vector3(0, 1, 0), Vector3(0, 0, 1));
    nav->checkRaycastPosition(atWall);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);

    nav->searchCorrectSurfaceOnHighAngle = true;
    // The wall's front face is at z = 4.5 and is hit at height 1. The search goes back toward the
    // player and down, so the target lands on the floor at z = 4.5 - 0.4 = 4.1.
    nav->checkRaycastPosition(atWall);
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    EXPECT_NEAR(nav->targetToReach->position().y, 0, 0.01f);
    EXPECT_NEAR(nav->targetToReach->position().z, 4.5f - 0.4f, 0.01f);
}

TEST_F(TapToMove, ATapOnThePanelOrAnIgnoredWidgetMovesNothing) {
    objectWith<engine::EventSystem>("EventSystem");
    SceneObject& canvas = object("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    auto widget = [&](const char* name, Vector2 at, SceneObject& parent) -> SceneObject& {
        SceneObject& w = object(name, &parent.transform());
        auto& rect = w.addComponent<engine::RectTransform>();
        // Both anchors at the parent's lower left corner make the position a plain offset in
        // pixels, so a point from screenPointOf can be used as it is, and the size is simply 200
        // by 200.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = {200, 200};
        w.addComponent<engine::Image>();
        return w;
    };
    addPlayer({0, 0, 0});
    // The panel covers the canvas; its button sits under the tap.
    SceneObject& panel = object("Panel", &canvas.transform());
    auto& panelRect = panel.addComponent<engine::RectTransform>();
    panelRect.anchorMin = {0, 0};
    panelRect.anchorMax = {1, 1};
    // With anchors from corner to corner and no extra size, the panel matches the canvas exactly.
    // Its lower left corner is then the canvas's, which keeps the button's position valid as a
    // screen point.
    panelRect.sizeDelta = {0, 0};
    widget("Panel Button", screenPointOf({4, 0, 0}), panel);
    SceneObject& ignored = widget("Ignored", screenPointOf({-4, 0, 0}), canvas);
    // The two are treated differently. A tap on something inside the panel is refused without any
    // flag, while the ignore list takes effect once ignoreClickOnLevelIfUIDetected is set.
    nav->pointAndClickPanel = &panel;
    nav->UIToIgnoreClickList.push_back(&ignored);

    clickAt({4, 0, 0});
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    clickAt({-4, 0, 0});
    EXPECT_NE(nav->targetToReach.get(), nullptr);  // not ignored until asked to
    // The tap before this set a target, which must go, or the last check could not tell a refused
    // tap from an old target.
    nav->removeTarget();
    nav->ignoreClickOnLevelIfUIDetected = true;
    clickAt({-4, 0, 0});
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
}

TEST_F(TapToMove, TheSchemeFreezesAtTimeScaleZeroAndResumesAfter) {
    addPlayer({-5, 0, 0});
    clickAt({5, 0, 0});
    step(30);
    engine::Time::setTimeScale(0);
    const Vector3 frozen = position();
    const Vector3 direction = nav->getCurrentMovementDirection();
    scripted().moveMouse(screenPointOf({-5, 0, 5}));
    // A complete press and release takes place while time stands still, so the tap must be dropped
    // and not kept for later. Had it been kept, the player would turn toward z = 5 after resuming
    // instead of going on in x.
    scripted().pressMouseButton(0);
    step(2);
    scripted().releaseMouseButton(0);
    step(30);
    EXPECT_LT(across(position(), frozen), 0.01f);
    EXPECT_EQ(nav->getCurrentMovementDirection(), direction);
    EXPECT_LT(across(nav->targetToReach->position(), {5, 0, 0}), 0.05f);  // the tap was not seen
    // The scale is shared by the whole process, so it has to return to 1 for the walk to resume
    // and for tests that follow.
    engine::Time::setTimeScale(1);
    step(30);
    EXPECT_GT(position().x, frozen.x + 0.2f);
}

TEST_F(TapToMove, PauseAIStopsTheWalkWithoutLosingTheTargetAndResumesOnGround) {
    addPlayer({-5, 0, 0});
    nav->minDistanceToSurface = 0.5f;
    clickAt({5, 0, 0});
    step(20);
    // The message reaches its receiver by name and carries the new state as a bool, so the string
    // and the argument type both have to match.
    player->sendMessage("pauseAI", true);
    EXPECT_TRUE(nav->navMeshPaused);
    EXPECT_FALSE(agent->enabled());
    // The player may still be slowing down, so a second's worth of frames passes before the
    // resting position is recorded.
    step(60);
    const Vector3 paused = position();
    step(30);
    EXPECT_LT(across(position(), paused), 0.05f);
    EXPECT_NE(nav->targetToReach.get(), nullptr);

    player->sendMessage("pauseAI", false);
    EXPECT_TRUE(agent->enabled());
    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    EXPECT_LT(across(position(), {5, 0, 0}), 0.6f);
}

TEST_F(TapToMove, SwitchingOffClearsTheTargetAndHandsTheAxesBack) {
    addPlayer({-5, 0, 0});
    clickAt({5, 0, 0});
    step(10);
    EXPECT_TRUE(motor->isPlayerNavMeshEnabled());
    EXPECT_TRUE(nav->transformToFollow->sceneObject().activeSelf());
    // All effects are expected when the call returns, with no frame between: target, agent,
    // controller state, marker and line are cleared together, so none can act on a walk that has
    // ended.
    nav->setPlayerNavMeshEnabledState(false);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
    EXPECT_FALSE(nav->followingTarget);
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(motor->isPlayerNavMeshEnabled());
    EXPECT_FALSE(nav->transformToFollow->sceneObject().activeSelf());
    EXPECT_FALSE(nav->lineRenderer->enabled());
    // Off, taps do nothing.
    clickAt({5, 0, 5});
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
}

TEST_F(TapToMove, TheFullSwitchTellsThePauseMenuAndShowsTheCursorTheOtherLeavesThemAlone) {
    addPlayer({0, 0, 0}, false);
    menuPause& pause = objectWith<menuPause>("Pause Menu");
    nav->pauseManager = &pause;
    // Cursor visibility and lock are static, so they are first set to hidden and locked. A switch
    // that shows the cursor is then told apart from one that leaves it alone.
    menuPause::setCursorVisibleState(false);
    menuPause::setCursorLockState(true);

    nav->enablePlayerNavmeshWithoutPointAndClick(true);
    EXPECT_TRUE(nav->isPlayerNavMeshEnabled());
    EXPECT_TRUE(agent->enabled());
    EXPECT_FALSE(pause.usingPointAndClick);
    EXPECT_FALSE(menuPause::isCursorVisible());
    // Switched off again so that the next call is a real change from off to on.
    nav->enablePlayerNavmeshWithoutPointAndClick(false);

    nav->setPlayerNavMeshEnabledState(true);
    EXPECT_TRUE(pause.usingPointAndClick);
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_FALSE(menuPause::isCursorLocked());
    nav->setPlayerNavMeshEnabledState(false);
    EXPECT_FALSE(pause.usingPointAndClick);
    EXPECT_FALSE(menuPause::isCursorVisible());
    EXPECT_TRUE(menuPause::isCursorLocked());

    // With the cursor paused, the full switch still informs the pause menu but leaves the cursor
    // hidden.
    nav->setShowCursorPausedState(true);
    nav->setPlayerNavMeshEnabledState(true);
    EXPECT_TRUE(pause.usingPointAndClick);
    EXPECT_FALSE(menuPause::isCursorVisible());
    // The test leaves the shared cursor state visible and unlocked, so that later tests do not
    // inherit a hidden, locked cursor.
    menuPause::setCursorVisibleState(true);
    menuPause::setCursorLockState(false);
}

TEST_F(TapToMove, AimingDropsTheTarget) {
    addPlayer({-5, 0, 0});
    clickAt({5, 0, 0});
    step(5);
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    // So few frames after the click the player is still far from the goal 10 m away, so a null
    // target here means it was dropped and not reached.
    motor->aimingInThirdPerson = true;
    step(2);
    EXPECT_EQ(nav->targetToReach.get(), nullptr);
}

}  // namespace
