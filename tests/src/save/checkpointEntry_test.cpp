// Entering checkpoints: nothing in the scene's first second, which entries save (the first by default, every later one when so set),
// which are ignored (a tag not listed, a disabled system), the callback on every accepted entry,
// switching one checkpoint off, and the respawn onto the ground below the current checkpoint.
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/save/checkpoints/checkpointElement.h"
#include "src/save/checkpoints/checkpointSystem.h"
#include "tests/src/save/saveScene.h"

namespace {

// Drives three checkpoints through one shared scene and judges them by the saves written to disk,
// the current checkpoint and a callback count. SetUp wires a player and a checkpoint system
// together, then registers each checkpoint with that system. Most tests hand the player's collider
// straight to onTriggerEnter, so no physics step is needed; the first test lets the physics raise
// the entry instead. Index and ID differ by one: points[0] has ID 1 and stands at x = 10,
// points[2] has ID 3 and stands at x = 30.
class CheckpointEntry : public SaveScene {
  protected:
    hero h;
    checkpointSystem* checkpoints = nullptr;
    std::vector<checkpointElement*> points;
    engine::Collider* body = nullptr;
    int callbacks = 0;

    void SetUp() override {
        SaveScene::SetUp();
        h = build(3);
        h.object->addComponent<playerComponentsManager>().mainSaveGameSystem = h.saves;
        h.object->setTag("Player");
        // Kept so that tests can pass it to onTriggerEnter as the collider that came in.
        body = &h.object->addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        checkpoints = &objectWith<checkpointSystem>("Checkpoints");
        for (int i = 1; i <= 3; ++i) {
            auto& point = objectWith<checkpointElement>("Checkpoint " + std::to_string(i));
            point.checkpointID = i;
            point.tagToSave = {"Player"};
            point.transform().setPosition(Vector3(10.0f * i, 3, 0));
            point.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
            point.useEventOnCheckpointActivated = true;
            point.eventOnCheckpointActivated.addListener([this] { ++callbacks; });
            // The two lists run in parallel: a checkpoint's transform and its element are pushed
            // together and so share an index.
            checkpoints->checkPointList.push_back(&point.transform());
            checkpoints->checkPoinElementtList.push_back(&point);
            points.push_back(&point);
        }
    }
    // Counts the entries of the master list on disk. Before the first save that file need not
    // exist, which counts as 0.
    size_t saves() { return engine::Files::exists(masterList()) ? readMaster().size() : 0; }
};

TEST_F(CheckpointEntry, APlayerStartingInsideACheckpointEntersItOnlyAfterTheFirstSecond) {
    auto& trigger = points[0]->sceneObject().addComponent<engine::BoxCollider>(Vector3(4, 4, 4));
    trigger.setIsTrigger(true);
    points[0]->mainCollider = &trigger;
    // Kinematic, so gravity does not pull the player out of the trigger during the steps that
    // follow.
    h.object->addComponent<engine::Rigidbody>().setIsKinematic(true);
    h.object->transform().setPosition(points[0]->transform().position());
    step(54);  // 0.9 s standing inside
    EXPECT_EQ(saves(), 0u);
    EXPECT_FALSE(checkpoints->thereIsLastCheckpoint());
    // 54 + 12 = 66 steps, or 1.1 s at 60 steps a second: just past the limit, with the player
    // never having left the trigger.
    step(12);
    EXPECT_EQ(saves(), 1u);
    EXPECT_EQ(checkpoints->currentCheckpointElement.get(), points[0]);
}

TEST_F(CheckpointEntry, TheFirstEntrySavesLaterOnesOnlyMakeItCurrent) {
    points[0]->onTriggerEnter(*body);
    EXPECT_EQ(saves(), 1u);
    EXPECT_EQ(checkpoints->currentCheckpointElement.get(), points[0]);
    points[1]->onTriggerEnter(*body);
    points[0]->onTriggerEnter(*body);
    EXPECT_EQ(saves(), 2u);  // checkpoint 2's first entry; checkpoint 1 again saves nothing
    EXPECT_EQ(checkpoints->currentCheckpointElement.get(), points[0]);
    EXPECT_EQ(callbacks, 3);

    // Saving on every entry after the first, and on the first only when that is set too.
    points[2]->saveInEveryTriggerEnter = true;
    // With the first save off, the first entry leaves the count at 2 and the second raises it to
    // 3.
    points[2]->saveFirstTimeCheckpointElementFound = false;
    points[2]->onTriggerEnter(*body);
    EXPECT_EQ(saves(), 2u);
    points[2]->onTriggerEnter(*body);
    EXPECT_EQ(saves(), 3u);
}

TEST_F(CheckpointEntry, AnUnlistedTagOrADisabledSystemIsIgnored) {
    h.object->setTag("Untagged");
    points[0]->onTriggerEnter(*body);
    // The tag is put back so that the disabled system alone can account for the next entry being
    // ignored.
    h.object->setTag("Player");
    checkpoints->setCheckpointSystemEnabledState(false);
    points[1]->onTriggerEnter(*body);
    EXPECT_EQ(saves(), 0u);
    EXPECT_FALSE(checkpoints->thereIsLastCheckpoint());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CheckpointEntry, RespawnPutsThePlayerOnTheGroundBelowTheCurrentCheckpoint) {
    checkpoints->respawnPlayer(h.object);  // none reached yet
    EXPECT_TRUE(log.contains("WARNING, NO CHECKPOINT STORED"));
    SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(100, 1, 100));
    // The box is 1 high and centred at -0.5, so its top is at y = 0; it reaches from x = -50 to
    // 50, under the checkpoint at (20, 3, 0).
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    checkpoints->layerToRespawn = engine::LayerMask(~0);
    step();
    checkpoints->setCurrentCheckpointElement(&points[1]->transform());
    // Away from the checkpoint on both x and z, so only the respawn can bring the player to (20,
    // 0, 0).
    h.object->transform().setPosition(Vector3(-4, 0, 7));
    checkpoints->respawnPlayer(h.object);
    EXPECT_LT((h.object->transform().position() - Vector3(20, 0, 0)).magnitude(), 1e-3f);
    // The yaw is the one SetUp gave the checkpoint; the player is never turned here.
    EXPECT_NEAR(h.object->transform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(CheckpointEntry, SwitchingOneCheckpointOffSwitchesTheOthersOn) {
    // Switched off beforehand, so finding it active afterwards proves it was turned on and not
    // just left alone. The argument 3 is an ID, hence points[2].
    points[0]->sceneObject().setActive(false);
    checkpoints->disableCheckPoint(3);
    EXPECT_TRUE(points[0]->sceneObject().activeSelf());
    EXPECT_TRUE(points[1]->sceneObject().activeSelf());
    EXPECT_FALSE(points[2]->sceneObject().activeSelf());
}

}  // namespace
