// The scene's checkpoints: the last one the player entered, and what happens when the player
// gets up after dying (reload the last checkpoint save, respawn at the checkpoint, or get up
// where the body lies). One per scene; each checkpoint carries a `checkpointElement`.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class checkpointElement;
class ragdollActivator;

class checkpointSystem : public engine::Behaviour {
  public:
    enum class deathLoadCheckpoint : int { reloadScene = 0, respawn = 1, none = 2 };

    // Checkpoints react to the player, and the death handling is active.
    bool checkpointSystemEnabled = true;
    // Written into checkpoint saves.
    int checkpointSceneID = 0;
    // Surfaces onto which a respawned player is dropped.
    LayerMask layerToRespawn;
    // The checkpoints' transforms, and their elements at the same indices.
    std::vector<Ref<Transform>> checkPointList;
    deathLoadCheckpoint deathLoackCheckpointType = deathLoadCheckpoint::reloadScene;
    std::vector<Ref<checkpointElement>> checkPoinElementtList;
    // The last checkpoint the player entered (none at the start of the scene).
    Ref<checkpointElement> currentCheckpointElement;

    // The element at every index whose transform is `currentCheckpoint` becomes current (the
    // last such index wins).
    void setCurrentCheckpointElement(Transform* currentCheckpoint);
    bool thereIsLastCheckpoint() const { return currentCheckpointElement.get() != nullptr; }
    // The player gets up after dying: false when no checkpoint was reached; otherwise acts by
    // the death mode and answers true (the ragdoll then does nothing more).
    bool checkCheckpointStateOnCharacterGetUp(ragdollActivator* currentRagdollActivator,
                                              SceneObject* character);
    bool isDeathLoadCheckpointRespawnActivee() const {
        return deathLoackCheckpointType == deathLoadCheckpoint::respawn;
    }
    // Puts the player and its camera rig on the ground below the current checkpoint, turned
    // as the checkpoint, standing still.
    void respawnPlayer(SceneObject* currentPlayer);
    // Switches off the checkpoint whose element has that ID, and every other one on.
    void disableCheckPoint(int checkpointID);
    void setCheckpointSystemEnabledState(bool state) { checkpointSystemEnabled = state; }
    bool isCheckpointSystemEnabled() const { return checkpointSystemEnabled; }
};
