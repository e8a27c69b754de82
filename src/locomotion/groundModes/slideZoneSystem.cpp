/*
 * Turns a collider entering or leaving the zone into calls on that character's slideSystem, found
 * through its components manager. Colliders with another tag and characters without a slider are
 * dropped. On entry the jump has priority over the adhere switch, and either one replaces the
 * handing over of direction and detection.
 */
#include "src/locomotion/groundModes/slideZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/groundModes/slideSystem.h"

void slideZoneSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!slideZoneActive) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* slider = registry
                       ? dynamic_cast<slideSystem*>(registry->getSlideExternalControllerBehavior())
                       : nullptr;
    if (!slider) return;
    if (isEnter) {
        if (!setEnterStateActive) return;
        if (setResetGravityDirectionOnSlideExitEnabledState)
            slider->setResetGravityDirectionOnSlideExitEnabledState(
                resetGravityDirectionOnSlideExitEnabledState);
        if (justActivateJumpStateOnSlide) {
            slider->setJumpActive(impulseOnJump);
        } else if (justSetAdhereToSurfacesActiveState) {
            slider->setAdhereToSurfacesActiveState(adhereToSurfacesActiveState);
        } else {
            // The direction goes in before detection is switched on, so the slider already has it
            // when the search for ground begins; the exit branch reverses the order.
            slider->setCurrentSlideTransform(slideTransform.get());
            if (!justUpdateSlideTransform) {
                slider->setSlideSpeedMultiplier(slideSpeedMultiplier);
                slider->setCheckIfDetectSlideActiveState(true, true);
            }
        }
    } else if (setExitStateActive) {
        slider->setCheckIfDetectSlideActiveState(false, false);
        slider->setCurrentSlideTransform(nullptr);
    }
}
