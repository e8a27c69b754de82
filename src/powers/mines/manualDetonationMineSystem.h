// The player's side of the hand-detonated mine: one mine at a time, placed by scene-bound
// callbacks, registered when it lands, and detonated by hand once its arming delay has passed.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class manualDetonationMineObject;

class manualDetonationMineSystem : public engine::Behaviour {
  public:
    // Seconds after placing before the mine can be detonated.
    float minDelayToActivateMine = 0;
    // Places a mine (scene data).
    Event<> eventToPlaceNewMine;

    // Run-time state.
    Ref<SceneObject> currentMine;
    Ref<manualDetonationMineObject> currentManualDetonationMineObject;
    float lastTimeMinePlaced = 0;

    // Only without a current mine: fires `eventToPlaceNewMine`.
    void placeNewMine();
    // Registers the mine just placed and starts its arming delay.
    void setCurrentMine(SceneObject* newMineObject);
    // Detonates the current mine once armed, and forgets it.
    void activateCurrentMine();
    void removeCurrentMine();
    // Whether a mine is registered. A mine whose object is gone (blown up and destroyed)
    // counts as none, so it cannot block the next one.
    bool hasCurrentMine() const { return static_cast<bool>(currentMine); }

    const engine::MessageTable* messageTable() const override;
};
