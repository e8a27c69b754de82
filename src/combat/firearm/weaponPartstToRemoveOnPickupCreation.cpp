/*
 * Strips the listed parts from a weapon model, logging each name before the destroy because the
 * object must not be read after it.
 */
#include "src/combat/firearm/weaponPartstToRemoveOnPickupCreation.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"

void weaponPartstToRemoveOnPickupCreation::removeWeaponObjects() {
    for (const Ref<SceneObject>& part : objectListToRemove) {
        SceneObject* object = part.get();
        if (!object) continue;
        engine::Debug::log("destroy " + object->name());
        SceneObject::destroyImmediate(object);
    }
    objectListToRemove.clear();
}
