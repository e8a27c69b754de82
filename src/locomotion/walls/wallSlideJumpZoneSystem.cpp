/*
 * Finds the wall slide behaviour of a tagged character through its component registry, hands it
 * this zone's slide settings and switches its watching on at entry, and resets both at exit.
 */
#include "src/locomotion/walls/wallSlideJumpZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/walls/wallSlideJumpSystem.h"

void wallSlideJumpZoneSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!slideZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    // Gives null when the registered behaviour is of another type, and the zone then leaves the
    // character alone.
    auto* slider = registry ? dynamic_cast<wallSlideJumpSystem*>(
                                  registry->getWallSlideJumpExteralControllerBehavior())
                            : nullptr;
    if (!slider) return;
    if (isEnter) {
        slider->setSlideDownSpeedMultiplier(slideDownSpeedMultiplier);
        slider->setForceSlowDownOnSurfaceActiveState(forceSlowDownOnSurfaceActive);
        slider->setCheckIfDetectSlideActiveState(true);
    } else {
        // 1 and false are the neutral values.
        slider->setSlideDownSpeedMultiplier(1);
        slider->setForceSlowDownOnSurfaceActiveState(false);
        slider->setCheckIfDetectSlideActiveState(false);
    }
}
