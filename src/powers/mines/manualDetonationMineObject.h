// A placed hand-detonated mine: its explosion is a scene-bound callback list, and it can tell
// the system that placed it that it is gone.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class manualDetonationMineSystem;

class manualDetonationMineObject : public engine::Behaviour {
  public:
    // The explosion (scene data).
    Event<> eventToActivateMine;
    Ref<manualDetonationMineSystem> mainManualDetonationMineSystem;

    void activateMine() { eventToActivateMine.invoke(); }
    // The owner's system forgets its current mine.
    void removeMine();
    void setManualDetonationMineSystem(manualDetonationMineSystem* newManualDetonationMineSystem) {
        mainManualDetonationMineSystem = newManualDetonationMineSystem;
    }

    const engine::MessageTable* messageTable() const override;
};
