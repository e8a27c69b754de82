/*
 * Moves a woken copy's listed parts to the top of the scene, skipping any gone or already
 * parentless.
 */
#include "content/vehicles/vehicleTemplateParts.h"

#include "engine/core/transform.h"

namespace content {

void VehicleTemplateParts::awake() {
    for (const engine::Ref<engine::SceneObject>& part : topLevelParts)
        if (engine::SceneObject* p = part.get(); p && p->transform().parent())
            p->transform().setParent(nullptr, true);
}

}  // namespace content
