/*
 * Filters colliders by layer and tag, then adds or removes one point in the hook-target list
 * reached through the collider's playerComponentsManager.
 */
#include "src/locomotion/grapplingHook/grapplingHookTarget.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"

void grapplingHookTarget::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!grapplingHookTargetEnabled) return;
    SceneObject& object = col.sceneObject();
    if (!layermaskToCheck.contains(object.layer())) return;
    if (std::find(tagsToCheck.begin(), tagsToCheck.end(), object.tag()) == tagsToCheck.end())
        return;
    auto* registry = object.getComponent<playerComponentsManager>();
    grapplingHookTargetsSystem* targets =
        registry ? registry->mainGrapplingHookTargetsSystem.get() : nullptr;
    if (!targets) return;
    // Resolved once and kept, so leaving removes the same transform that entering registered, even
    // if the custom target changes in between. An empty custom reference falls back to this
    // object's own transform.
    if (!targetTransform)
        targetTransform = useCustomTransformTarget && customTransformTarget
                              ? customTransformTarget.get()
                              : &transform();
    if (isEnter)
        targets->addNewGrapplingHookTarget(targetTransform.get());
    else
        targets->removeNewGrapplingHookTarget(targetTransform.get());
}
