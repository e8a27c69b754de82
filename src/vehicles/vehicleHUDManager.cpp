#include "src/vehicles/vehicleHUDManager.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

void vehicleHUDManager::destroyVehicleAtOnce() {
    // The whole vehicle hierarchy goes at once, from its root.
    engine::Object::destroy(&transform().root().sceneObject());
}

// The driver is known once the vehicles subsystem is built; until then none.
SceneObject* vehicleHUDManager::getCurrentDriver() {
    return nullptr;
}
