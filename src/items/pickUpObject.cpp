#include "src/items/pickUpObject.h"

// The pickup's own handling belongs to the pickups subsystem; these are its neutral forms.
void pickUpObject::getComponents() {}
void pickUpObject::checkTriggerInfoByGameObject(SceneObject* objectToCheck) {}
