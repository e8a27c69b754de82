/*
 * Passes the scene object of a non-null, solid collider to a virtual hook whose body here is
 * empty.
 */
#include "src/character/setGravity.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

void setGravity::checkTriggerType(Collider* col, bool isEnter) {
    if (!col || col->isTrigger()) return;
    checkObjectOnGravitySystem(&col->sceneObject(), isEnter);
}

void setGravity::checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter) {}
