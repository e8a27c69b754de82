#include "src/items/powerPickup.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/items/pickUpObject.h"

namespace {

// The powers system sits somewhere in the character's hierarchy and answers the request by
// name; a character without one, or without that power, ignores it.
void sendToHierarchy(SceneObject& object, const std::string& message, const std::string& name) {
    object.sendMessage(message, name);
    for (engine::Transform* child : object.transform().children())
        sendToHierarchy(child->sceneObject(), message, name);
}

}  // namespace

bool powerPickup::checkIfCanBePicked() {
    return canPickCurrentObject = mainPickupObject && characterFinder() != nullptr;
}

void powerPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (SceneObject* character = characterFinder())
        sendToHierarchy(*character, "enableGeneralPower", powerName);
    if (finderIsPlayer) announce(powerName + " Activated");
    mainPickupObject->removePickupFromLevel();
}
