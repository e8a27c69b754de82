#include "src/combat/grabPhysicalObjectSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/combat/grabObjects.h"
#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"

namespace {

// The grabbing component of the character whose collider `other` is, if any.
grabObjects* grabberOf(engine::Collider& other) {
    return other.sceneObject().getComponent<grabObjects>();
}

}  // namespace

void grabPhysicalObjectSystem::start() {
    if (objectName.empty()) objectName = sceneObject().name();
    if (!mainGrabPhysicalObjectMeleeAttackSystem)
        mainGrabPhysicalObjectMeleeAttackSystem =
            sceneObject().getComponent<grabPhysicalObjectMeleeAttackSystem>();
    if (mainGrabPhysicalObjectMeleeAttackSystem) isMeleeWeapon = true;
}

void grabPhysicalObjectSystem::onTriggerEnter(engine::Collider& other) {
    if (!grabObjectPhysically || objectGrabbed) return;
    if (!layerForUsers.contains(other.sceneObject().layer())) return;
    if (grabObjects* grabber = grabberOf(other))
        grabber->addPhysicalObjectToGrabFound(&sceneObject());
}

void grabPhysicalObjectSystem::onTriggerExit(engine::Collider& other) {
    if (grabObjects* grabber = grabberOf(other))
        grabber->removePhysicalObjectToGrabFound(&sceneObject());
}
