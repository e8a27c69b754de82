// A machine that hands out copies of an object (or of a list of objects) when used, at its
// spawn point or scattered within a radius of it, up to an optional limit.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vendingMachine : public engine::Behaviour {
  public:
    bool vendingMachineEnabled = true;
    float radiusToSpawn = 0;
    bool useSpawnLimitAmount = false;
    int spawnLimitAmount = 0;
    Ref<SceneObject> objectToSpawn;
    Ref<Transform> spawnPosition;
    bool spawnObjectList = false;
    std::vector<Ref<SceneObject>> objectListToSpawn;
    bool showGizmo = false;

    int currentSpawnAmount = 0;

    void getObject();
    void setVendingMachineEnabledState(bool state) { vendingMachineEnabled = state; }
    // The copy made, or null when nothing was dispensed.
    SceneObject* spawnObject(SceneObject* objectTemplate);

    const engine::MessageTable* messageTable() const override;
};
