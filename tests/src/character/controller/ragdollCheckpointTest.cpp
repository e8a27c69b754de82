// The dead player with a camera rig: in first person the camera drops to the floor and comes
// back to the eyes on revival; with checkpoints in the scene the revival respawns the player at
// the last checkpoint it entered, and without one it gets up where it lies.
#include <gtest/gtest.h>

#include "content/player/playerCameraRig.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/save/checkpoints/checkpointElement.h"
#include "src/save/checkpoints/checkpointSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Quaternion;
using engine::Vector3;
using state = ragdollActivator::ragdollState;
using condition = ragdollActivator::healthState;

class RagdollRevival : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    ragdollActivator* ragdoll = nullptr;
    playerController* motor = nullptr;
    playerInputManager* router = nullptr;
    playerCamera* camera = nullptr;
    health* life = nullptr;
    engine::Transform* hips = nullptr;
    int deaths = 0;

    void SetUp() override {
        engine::SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      Quaternion::identity());
        camera = &content::addPlayerCamera(*player);
        ragdoll = player->getComponent<ragdollActivator>();
        motor = player->getComponent<playerController>();
        router = player->getComponent<playerInputManager>();
        ASSERT_TRUE(ragdoll && motor && router);
        life = player->getComponent<health>();
        ASSERT_NE(life, nullptr);
        life->advancedSettings.haveRagdoll = true;
        hips = player->transform().find("Hips");
        ASSERT_NE(hips, nullptr);
        ragdoll->eventOnDeath.addListener([this] { ++deaths; });
        router->manualControlActive = true;
        step(30);
    }

    void kill() {
        life->setDamage(500, Vector3(0, 0, 1), hips->position(), player, player, false, false, true,
                        false, false, false, -1, -1);
    }
    template <typename F>
    bool stepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) step();
        return done();
    }
    checkpointSystem& addCheckpoints(checkpointSystem::deathLoadCheckpoint mode) {
        auto& checkpoints = objectWith<checkpointSystem>("Checkpoints");
        checkpoints.deathLoackCheckpointType = mode;
        checkpoints.layerToRespawn =
            ~((1 << player->layer()) | (1 << content::kTriggerVolumeLayer));
        return checkpoints;
    }
    // A checkpoint trigger standing at `position`, turned `yaw` degrees, registered with the
    // system; entered by colliders tagged "Player".
    checkpointElement& addCheckpoint(checkpointSystem& checkpoints, Vector3 position, float yaw,
                                     int id) {
        engine::SceneObject& point = object("Checkpoint " + std::to_string(id));
        point.setLayer(content::kTriggerVolumeLayer);
        point.transform().setPositionAndRotation(position, Quaternion::euler(0, yaw, 0));
        auto& trigger = point.addComponent<engine::BoxCollider>(Vector3(2, 2, 2));
        trigger.setIsTrigger(true);
        auto& element = point.addComponent<checkpointElement>();
        element.checkpointID = id;
        element.tagToSave = {"Player"};
        element.mainCollider = &trigger;
        element.checkpointManager = &checkpoints;
        checkpoints.checkPointList.push_back(&point.transform());
        checkpoints.checkPoinElementtList.push_back(&element);
        return element;
    }
    void teleport(Vector3 position) {
        player->transform().setPosition(position);
        player->getComponent<engine::Rigidbody>()->setPosition(position);
    }
};

TEST_F(RagdollRevival, AFirstPersonDeathDropsTheCameraToTheFloorAndRevivalPutsItBack) {
    camera->changeCameraToThirdOrFirstView(true);
    step(240);
    ASSERT_TRUE(camera->isFirstPersonActive());
    engine::Transform* view = camera->getCameraTransform();
    engine::Transform* pivot = camera->getPivotCameraTransform();
    ASSERT_EQ(view->parent(), pivot);
    const Vector3 eyes = view->localPosition();
    const Vector3 standing = view->position();
    ASSERT_GT(standing.y, 1.2f);

    // On the ground in first person the body neither goes limp nor plays an animation.
    kill();
    EXPECT_EQ(ragdoll->currentState, state::animated);
    EXPECT_EQ(ragdoll->playerState, condition::dead);
    ASSERT_TRUE(stepUntil([&] { return ragdoll->dropCamera; }, 120)) << "the body never rested";
    EXPECT_EQ(view->parent(), nullptr) << "the camera leaves the rig";
    EXPECT_EQ(ragdoll->originalFirtPersonPivotPosition, eyes);
    step(10);
    EXPECT_GT(view->position().y, 0.3f) << "the drop takes about a third of a second";
    step(15);
    EXPECT_NEAR(view->position().y, 0.3f, 1e-3f) << "0.3 m above the floor";
    EXPECT_NEAR(view->position().x, standing.x, 1e-3f);
    EXPECT_NEAR(view->position().z, standing.z, 1e-3f);
    step(60);
    EXPECT_NEAR(view->position().y, 0.3f, 1e-3f) << "dropped once, and it stays down";

    // Revived without checkpoints, the player gets up in place and the camera returns to the
    // eyes under the pivot, level.
    ragdoll->setcheckToGetUpState();
    EXPECT_FALSE(life->isDead());
    EXPECT_EQ(view->parent(), pivot);
    step(25);
    EXPECT_FALSE(ragdoll->dropCamera);
    EXPECT_LT((view->localPosition() - eyes).magnitude(), 1e-3f);
    EXPECT_GT(Quaternion::dot(view->localRotation(), Quaternion::identity()), 0.99999f);
    EXPECT_EQ(ragdoll->playerState, condition::alive);
    EXPECT_TRUE(ragdoll->canMove);
    EXPECT_FALSE(motor->isPlayerDead());
    EXPECT_TRUE(router->inputCurrentlyActive);

    // A second death drops the camera again.
    kill();
    ASSERT_TRUE(stepUntil([&] { return ragdoll->dropCamera; }, 120));
    EXPECT_EQ(view->parent(), nullptr);
}

// Over a void the dropped camera stays where it is (it does not fly off to some far point), and
// picking it up brings it back under the pivot.
TEST_F(RagdollRevival, ACameraDroppedOverAVoidStaysWhereItIs) {
    camera->changeCameraToThirdOrFirstView(true);
    step(240);
    engine::Transform* view = camera->getCameraTransform();
    ragdoll->originalFirtPersonPivotPosition = view->localPosition();
    camera->death(true, false);  // as the dead player's: the rig leaves its camera alone
    engine::SceneObject::find("Floor")->setActive(false);
    step(1);
    const Vector3 before = view->position();
    ragdoll->dropOrPickCamera(true);
    step(30);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_LT((view->position() - before).magnitude(), 1e-3f);
    ragdoll->dropOrPickCamera(false);
    step(30);
    EXPECT_EQ(view->parent(), camera->getPivotCameraTransform());
    EXPECT_LT((view->localPosition() - ragdoll->originalFirtPersonPivotPosition).magnitude(),
              1e-3f);
}

TEST_F(RagdollRevival, ARevivalRespawnsThePlayerOnTheGroundBelowTheLastCheckpoint) {
    checkpointSystem& checkpoints = addCheckpoints(checkpointSystem::deathLoadCheckpoint::respawn);
    addCheckpoint(checkpoints, Vector3(-6, 0, 0), 0, 1);
    checkpointElement& second = addCheckpoint(checkpoints, Vector3(6, 1.5f, 4), 90, 2);
    step(70);
    teleport({6, 0.02f, 4});
    step(5);
    ASSERT_EQ(checkpoints.currentCheckpointElement.get(), &second);

    teleport({0, 0.02f, -6});
    step(5);
    kill();
    ASSERT_TRUE(ragdoll->isRagdollActive());
    ASSERT_TRUE(stepUntil([&] { return deaths > 0; }, 600));
    // Revived the way the game revives a dead player.
    player->getComponent<playerComponentsManager>()->mainHealth = life;
    applyDamage::resurrectCharacter(player);
    EXPECT_FALSE(life->isDead());
    EXPECT_EQ(ragdoll->playerState, condition::alive);
    EXPECT_EQ(ragdoll->currentState, state::animated) << "a quick get-up, no blend";
    EXPECT_LT((player->transform().position() - Vector3(6, 0, 4)).magnitude(), 1e-3f)
        << "on the floor below the checkpoint, not in the air at its centre";
    EXPECT_GT(Quaternion::dot(player->transform().rotation(), Quaternion::euler(0, 90, 0)),
              0.9999f);
    EXPECT_LT((camera->transform().position() - Vector3(6, 0, 4)).magnitude(), 1e-3f);
    EXPECT_EQ(player->getComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
    for (const auto& body : ragdoll->rigidbodyBodyParts) EXPECT_TRUE(body->isKinematic());

    step(30);
    EXPECT_LT((player->transform().position() - Vector3(6, 0, 4)).magnitude(), 0.05f);
    ASSERT_TRUE(stepUntil([&] { return router->inputCurrentlyActive; }, 200));
    EXPECT_FALSE(motor->isPlayerDead());
}

// While the death mode is respawn the death event does not wait for the body to rest: a player
// killed high above the floor has its event before it lands. With no checkpoint entered yet the
// revival falls back to the fallen timer and the get-up where the body lies.
TEST_F(RagdollRevival, WithoutACheckpointReachedTheRevivalGetsUpWhereTheBodyLies) {
    checkpointSystem& checkpoints = addCheckpoints(checkpointSystem::deathLoadCheckpoint::respawn);
    addCheckpoint(checkpoints, Vector3(6, 0, 4), 0, 1);
    teleport({0, 40, 0});
    step(1);
    kill();
    ASSERT_TRUE(ragdoll->isRagdollActive());
    ASSERT_TRUE(stepUntil([&] { return deaths > 0; }, 200));
    EXPECT_GT(hips->position().y, 3.0f) << "the event fired while the body was still falling";

    ASSERT_TRUE(stepUntil([&] { return hips->position().y < 0.5f; }, 300));
    step(120);
    const Vector3 lying = hips->position();
    ragdoll->setcheckToGetUpState();
    EXPECT_EQ(ragdoll->playerState, condition::fallen) << "the fallen timer stands it up";
    ASSERT_TRUE(stepUntil([&] { return ragdoll->currentState == state::animated; }, 200));
    EXPECT_LT(Vector3::scale(player->transform().position() - lying, Vector3(1, 0, 1)).magnitude(),
              0.3f);
}

// A checkpoint switched off or in the death mode "none" lets the player get up in place, and a
// switched-off system is not consulted at all: the revival takes the usual way.
TEST_F(RagdollRevival, TheDeathModeNoneAndADisabledSystemGetUpInPlace) {
    checkpointSystem& checkpoints = addCheckpoints(checkpointSystem::deathLoadCheckpoint::none);
    checkpointElement& point = addCheckpoint(checkpoints, Vector3(6, 0, 4), 0, 1);
    checkpoints.currentCheckpointElement = &point;
    kill();
    ASSERT_TRUE(stepUntil([&] { return deaths > 0; }, 600));
    ragdoll->setcheckToGetUpState();
    EXPECT_EQ(ragdoll->playerState, condition::alive) << "the checkpoint's get-up, at once";
    EXPECT_EQ(ragdoll->currentState, state::blendToAnim);
    ASSERT_TRUE(stepUntil([&] { return router->inputCurrentlyActive; }, 300));

    checkpoints.setCheckpointSystemEnabledState(false);
    kill();
    ASSERT_TRUE(stepUntil([&] { return deaths > 1; }, 600));
    ragdoll->setcheckToGetUpState();
    EXPECT_EQ(ragdoll->playerState, condition::fallen) << "not consulted: the fallen timer";
}

// Entering checkpoints: nothing within the first second of the scene, only listed tags, and the
// callback list on every accepted entry; switching one checkpoint off switches the others on.
TEST_F(RagdollRevival, CheckpointsTakeThePlayerAfterTheirFirstSecondAndByTag) {
    checkpointSystem& checkpoints = addCheckpoints(checkpointSystem::deathLoadCheckpoint::respawn);
    checkpointElement& first = addCheckpoint(checkpoints, Vector3(6, 0, 4), 0, 1);
    checkpointElement& second = addCheckpoint(checkpoints, Vector3(-6, 0, 4), 0, 2);
    second.tagToSave = {"Enemy"};
    int activations = 0;
    first.useEventOnCheckpointActivated = true;
    first.eventOnCheckpointActivated.addListener([&] { ++activations; });

    teleport({6, 0.02f, 4});
    step(20);
    EXPECT_FALSE(checkpoints.thereIsLastCheckpoint()) << "the trigger is off for a second";
    teleport({-6, 0.02f, 4});
    step(60);
    teleport({-6, 0.02f, -4});
    step(5);
    teleport({-6, 0.02f, 4});
    step(5);
    EXPECT_FALSE(checkpoints.thereIsLastCheckpoint()) << "the player's tag is not listed";

    for (int entry = 1; entry <= 2; ++entry) {
        teleport({6, 0.02f, 4});
        step(5);
        teleport({6, 0.02f, -4});
        step(5);
        EXPECT_EQ(checkpoints.currentCheckpointElement.get(), &first);
        EXPECT_EQ(activations, entry);
    }
    EXPECT_TRUE(first.checkpointAlreadyFound);

    checkpoints.disableCheckPoint(2);
    EXPECT_TRUE(first.sceneObject().activeSelf());
    EXPECT_FALSE(second.sceneObject().activeSelf());
    checkpoints.disableCheckPoint(1);
    EXPECT_FALSE(first.sceneObject().activeSelf());
    EXPECT_TRUE(second.sceneObject().activeSelf());
}
