/*
 * Records the shared materials of each renderer below objectToUse once, then rewrites every slot
 * on each call, with either the one replacement or the recorded set.
 */
#include "src/core/physics/replaceMaterialSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderer.h"

void replaceMaterialSystem::setMaterialState(bool state) {
    if (!replaceMaterialsEnabled) return;

    // The renderers and their own materials are recorded at the first use.
    if (!recorded && objectToUse) {
        recorded = true;
        for (engine::Renderer* renderer :
             objectToUse->getComponentsInChildren<engine::Renderer>()) {
            // Renderers that share an object with a particle system are never recorded, so they
            // keep their look.
            if (renderer->sceneObject().getComponent<engine::ParticleSystem>()) continue;
            renderInfoList.push_back({renderer, renderer->sharedMaterials()});
        }
    }

    for (const renderInfo& info : renderInfoList) {
        currentRenderer = info.mainRenderer;
        if (!currentRenderer) continue;
        // Works on a copy: filling the slots must leave the recorded list intact for the way back.
        std::vector<Ref<Material>> materials = info.materialList;
        if (state)
            for (Ref<Material>& slot : materials) slot = materialToReplace;
        currentRenderer->setSharedMaterials(std::move(materials));
    }
}
