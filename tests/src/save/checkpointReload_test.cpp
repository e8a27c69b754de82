// A player who dies after a checkpoint save, with checkpoints set to reload: the newest
// checkpoint record is loaded, whatever menu saves came after it; without one nothing loads.
#include "src/character/playerComponentsManager.h"
#include "src/save/checkpoints/checkpointElement.h"
#include "src/save/checkpoints/checkpointSystem.h"
#include "tests/src/save/saveScene.h"

namespace {

// Checks which record a death brings back by reading the preferences the load leaves behind: the
// slot number, the loading flag and the station position. SetUp puts the system in its reload mode
// and makes one checkpoint current directly, without an entry, so every save comes from the test
// itself. Each save uses its own slot and x position, which makes the record that was picked
// recognisable.
class CheckpointReload : public SaveScene {
  protected:
    hero h;
    checkpointSystem* checkpoints = nullptr;

    void SetUp() override {
        SaveScene::SetUp();
        h = build(3);
        h.object->addComponent<playerComponentsManager>().mainSaveGameSystem = h.saves;
        checkpoints = &objectWith<checkpointSystem>("Checkpoints");
        checkpoints->deathLoackCheckpointType = checkpointSystem::deathLoadCheckpoint::reloadScene;
        auto& point = objectWith<checkpointElement>("Checkpoint 1");
        checkpoints->checkPointList.push_back(&point.transform());
        checkpoints->checkPoinElementtList.push_back(&point);
        checkpoints->setCurrentCheckpointElement(&point.transform());
    }
    // Saves as the menu does. The position has to be set and recorded before saveGame, since the
    // tests tell records apart by it.
    void menuSave(int slot, Vector3 where) {
        h.object->transform().setPosition(where);
        h.saves->setSaveGameTransformInfo(&h.object->transform(), true);
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
};

TEST_F(CheckpointReload, DeathReloadsTheNewestCheckpointSaveNotALaterMenuSave) {
    menuSave(0, Vector3(1, 0, 0));
    engine::Transform& spot = object("Checkpoint Spot").transform();
    spot.setPosition(Vector3(7, 0, 0));
    // Lies between the menu saves in time: slot 0 holds x = 1, this one slot 1 with x = 7, and
    // slot 2 x = 3. Picking simply the newest record would give slot 2.
    h.saves->saveGameCheckpoint(&spot, 1, 0, false, false, true);
    menuSave(2, Vector3(3, 0, 0));
    h.manager->getCurrentSaveList().clear();  // the list as a fresh scene reads it

    EXPECT_TRUE(checkpoints->checkCheckpointStateOnCharacterGetUp(nullptr, h.object));
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 1) << "the checkpoint's slot";
    EXPECT_EQ(engine::Preferences::getInt("loadingGame", -1), 1);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("saveStationPositionX"), 7);
}

TEST_F(CheckpointReload, WithoutACheckpointSaveOrACheckpointReachedNothingLoads) {
    menuSave(0, Vector3(1, 0, 0));
    // True here means only that the system handles the death, not that a load began; the missing
    // loadingGame key shows that none did.
    EXPECT_TRUE(checkpoints->checkCheckpointStateOnCharacterGetUp(nullptr, h.object))
        << "a checkpoint was reached: the system takes the revival over";
    EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));

    // Now the reverse case: a checkpoint save is requested but no checkpoint is current, so the
    // call returns false and again starts no load.
    checkpoints->currentCheckpointElement = nullptr;
    h.saves->saveGameCheckpoint(nullptr, 1, 0, false, false, true);
    EXPECT_FALSE(checkpoints->checkCheckpointStateOnCharacterGetUp(nullptr, h.object));
    EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));
}

}  // namespace
