/*
 * Swaps the shader of a character's materials while the camera is within a set distance and feeds
 * them a smoothed fade value. Renderers are gathered at start, but their materials and shaders are
 * read only at the first swap, so the originals are recorded before any is replaced. Each fixed
 * step then goes in order: measure the distance, choose the target value, swap shaders if the
 * state changed, ease the value and write it to the materials.
 */
#include "src/camera/playerCullingSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/camera/playerCamera.h"

void playerCullingSystem::start() {
    if (rendererParts.empty()) storePlayerRenderer();
    transparentAmountID = engine::Shader::propertyToID(transparentAmountName);
    stippleSizeID = engine::Shader::propertyToID(stippleSizeName);
}

void playerCullingSystem::clearRendererList() {
    rendererParts.clear();
    originalShader.clear();
}

// The first list gives at most one renderer per object, the second also those of its children. An
// object in both lists is stored twice.
void playerCullingSystem::storePlayerRenderer() {
    clearRendererList();
    for (const Ref<SceneObject>& object : playerGameObjectList)
        if (object)
            if (auto* r = object->getComponent<engine::Renderer>()) rendererParts.push_back(r);
    for (const Ref<SceneObject>& object : playerGameObjectWithChildList)
        if (object)
            for (engine::Renderer* r : object->getComponentsInChildren<engine::Renderer>(true))
                rendererParts.push_back(r);
    engine::Debug::log("Total amount of " + std::to_string(rendererParts.size()) + " render found");
}

// Fills materialList and originalShader in step, so index i in one belongs to index i in the
// other; fixedUpdate restores by that index. A renderer whose first material is null or has no
// shader is skipped with all its materials.
void playerCullingSystem::getMaterialList() {
    if (!materialList.empty()) return;
    for (const Ref<engine::Renderer>& renderer : rendererParts) {
        if (!renderer) continue;
        engine::Material* first = renderer->sharedMaterial();
        if (!first || !first->shader()) continue;
        for (const Ref<engine::Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            materialList.push_back(material);
            originalShader.push_back(material->shader());
        }
    }
}

void playerCullingSystem::fixedUpdate() {
    if (!cullingSystemEnabled || !playerTransform || !cameraTransform) return;
    currentDistance = Vector3::distance(playerTransform->position(), cameraTransform->position());
    playerCamera* rig = mainPlayerCamera.get();
    if (!pauseCullingState && currentDistance < minDistanceToApplyShader) {
        cullingActive = true;
        // With a limit of 2 and a distance of 0.5 the target is 0.25. The strict comparison above
        // keeps a limit of 0 from reaching this division.
        cullingAmountToApply = currentDistance / minDistanceToApplyShader;
        if (rig && (rig->isFirstPersonActive() || rig->isFullBodyAwarenessActive() ||
                    !rig->isCameraTypeFree()))
            cullingActive = false;
        else if (rig && rig->isPlayerAiming())
            cullingAmountToApply = 1;
    } else {
        cullingActive = false;
        cullingAmountToApply = 1;
    }
    // Shaders are set only when the state flips, not at every step.
    if (cullingActive != materialsChangedChecked) {
        materialsChangedChecked = cullingActive;
        if (!materialsStored) {
            getMaterialList();
            materialsStored = true;
        }
        for (size_t i = 0; i < materialList.size(); ++i) {
            engine::Material* material = materialList[i].get();
            if (!material) continue;
            if (cullingActive) {
                material->setShader(cullingShader.get());
                if (setStippleSize) material->setFloat(stippleSizeID, stippleSize);
            } else if (i < originalShader.size()) {
                material->setShader(originalShader[i].get());
            }
        }
    }
    // Moves a fraction of the remaining gap per step: at 0.02 s and speed 1, a value of 0 heading
    // for 1 becomes 0.02. The clamp stops a high speed from overshooting.
    const float k = std::clamp(engine::Time::fixedDeltaTime() * slerpCullingSpeed, 0.0f, 1.0f);
    currentCullingValue += (cullingAmountToApply - currentCullingValue) * k;
    // Compares with the last value written, not the last step, so small changes add up until they
    // pass 0.01 and are then sent.
    if (currentCullingValue <= 1 && std::fabs(currentCullingValue - previousCullingValue) > 0.01f) {
        for (const Ref<engine::Material>& material : materialList)
            if (material) material->setFloat(transparentAmountID, currentCullingValue);
        previousCullingValue = currentCullingValue;
    }
}
