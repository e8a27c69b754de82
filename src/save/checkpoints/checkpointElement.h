// One checkpoint: a trigger that makes itself the scene's current checkpoint when the player
// enters it, and saves the game on its first entry (or on every entry, when so set).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

class checkpointSystem;

class checkpointElement : public engine::Behaviour {
  public:
    int checkpointID = 0;
    // Passed to the checkpoint save as its overwrite flag.
    bool overwriteThisCheckpoint = false;
    bool saveFirstTimeCheckpointElementFound = true;
    bool saveInEveryTriggerEnter = false;
    // Save (and respawn) at this transform instead of the player's own place.
    bool useCustomSaveTransform = false;
    Ref<Transform> customSaveTransform;
    // Tags of the colliders that activate the checkpoint.
    std::vector<std::string> tagToSave;
    bool checkpointAlreadyFound = false;
    bool useEventOnCheckpointActivated = false;
    Event<> eventOnCheckpointActivated;
    // Found by a scene search when unset.
    Ref<checkpointSystem> checkpointManager;
    Ref<Collider> mainCollider;

    // The trigger stays off for the first second, so a player who starts the scene inside the
    // checkpoint does not take it at once.
    void start() override;
    void onTriggerEnter(Collider& other) override;
    void setCheckPointManager(checkpointSystem* manager) { checkpointManager = manager; }

  private:
    engine::Task delayTrigger();
    engine::TaskHandle triggerDelay;
};
