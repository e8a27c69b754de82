/*
 * Swaps the shaders of an object's materials for an outline or a see-through look and puts the
 * first ones back afterwards. The first outline or transparency request that needs the renderers
 * collects them once, along with their shaders, and later requests work on that stored list. The
 * outline is shared: requesters are kept in a list, and it goes off only when a release finds that
 * list empty. Transparency is a plain on/off state laid over the outline, so ending it brings back
 * either the outline or the stored shaders.
 */
#include "src/combat/grab/outlineObjectSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/character/controller/playerController.h"

namespace {
const char* boolText(bool state) {
    return state ? "True" : "False";
}
}  // namespace

SceneObject* outlineObjectSystem::getMeshParent() {
    if (!meshParent) meshParent = &sceneObject();
    return meshParent.get();
}

bool outlineObjectSystem::checkChildsObjectsToIgnore(Transform* objectToCheck) const {
    for (const Ref<Transform>& t : meshesToIgnore)
        if (t.get() == objectToCheck) return true;
    for (const Ref<Transform>& t : objectsToIgnoreChildren)
        if (t.get() == objectToCheck) return true;
    return false;
}

void outlineObjectSystem::storeRenderElements() {
    SceneObject* parent = getMeshParent();
    // Expanded once into every descendant of the ignored roots, inactive ones included, because
    // the filter below compares single transforms and does not walk up the hierarchy.
    if (useMeshesToIgnore && !meshesToIgnoreConfigured) {
        meshesToIgnoreConfigured = true;
        for (const Ref<Transform>& root : meshesToIgnore) {
            if (!root) continue;
            for (Transform* t : root->sceneObject().getComponentsInChildren<Transform>(true))
                objectsToIgnoreChildren.emplace_back(t);
        }
    }
    // Collecting happens once. A second pass while an outline is on would record the outline
    // shader as the original one.
    if (renderElementsStored || !parent) return;
    renderElementsStored = true;
    for (engine::Renderer* renderer : parent->getComponentsInChildren<engine::Renderer>(true)) {
        Transform* where = &renderer->transform();
        // A renderer skipped by any of these filters adds nothing to the three lists, so entry r
        // of `rendererParts` and entry r of `originalShaderCount` stay a pair.
        if (useCustomMeshList &&
            std::none_of(customMeshList.begin(), customMeshList.end(),
                         [where](const Ref<Transform>& t) { return t.get() == where; }))
            continue;
        if (ignoreParticles && renderer->sceneObject().getComponent<engine::ParticleSystem>())
            continue;
        if (ignoreLineRenderer && renderer->sceneObject().getComponent<engine::LineRenderer>())
            continue;
        engine::Material* first = renderer->sharedMaterial();
        if (!first || !first->shader()) continue;
        if (useMeshesToIgnore && checkChildsObjectsToIgnore(where)) continue;
        rendererParts.emplace_back(renderer);
        // An empty material slot still stores a null entry, which keeps the later shaders at their
        // right index. Renderers with 2, 1 and 3 materials give the counts 2, 1, 3 and six stored
        // shaders.
        for (const Ref<engine::Material>& material : renderer->materials())
            originalShader.emplace_back(material ? material->shader() : nullptr);
        originalShaderCount.push_back(renderer->materials().size());
    }
}

void outlineObjectSystem::applyShader(engine::Shader* shader, bool withOutlineValues, float width,
                                      Color color) {
    for (const Ref<engine::Renderer>& renderer : rendererParts) {
        // A renderer may have been destroyed since it was collected; its entry stays in the list
        // and is passed over.
        if (!renderer) continue;
        for (const Ref<engine::Material>& material : renderer->materials()) {
            if (!material) continue;
            material->setShader(shader);
            if (withOutlineValues) {
                material->setFloat(shaderOutlineWidthID, width);
                material->setColor(shaderOutlineColorID, color);
            }
        }
    }
}

void outlineObjectSystem::restoreOriginalShaders() {
    // The stored shaders run renderer by renderer, material by material; a renderer destroyed
    // since still owns its share of the list.
    size_t first = 0;
    for (size_t r = 0; r < rendererParts.size() && r < originalShaderCount.size(); ++r) {
        const size_t owned = originalShaderCount[r];
        if (engine::Renderer* renderer = rendererParts[r].get()) {
            size_t index = first;
            for (const Ref<engine::Material>& material : renderer->materials()) {
                // Stops at the end of this renderer's share, so one that has gained materials
                // since does not take the shaders of the next renderer.
                if (index >= first + owned || index >= originalShader.size()) break;
                if (material) material->setShader(originalShader[index].get());
                ++index;
            }
        }
        // Advances for a destroyed renderer too. With counts 2, 1 and 3 the shares start at 0, 2
        // and 3, and the third still starts at 3 when the second renderer is gone.
        first += owned;
    }
}

void outlineObjectSystem::setOutlineState(bool state, engine::Shader* shaderToApply,
                                          float shaderOutlineWidth, Color shaderOutlineColor,
                                          playerController* newPlayerToCheck) {
    if (!state) {
        // A requester lets go; the outline stays while others still point at the object.
        if (newPlayerToCheck)
            std::erase_if(playerControllerList, [newPlayerToCheck](const Ref<playerController>& p) {
                // Dead entries go as well, so a character destroyed while pointing at the object
                // cannot hold the outline on.
                return !p || p.get() == newPlayerToCheck;
            });
        if (!outlineActive) return;
        // With outlining disabled only the flag is tracked, and no shader is touched.
        if (!useOutlineEnabled) {
            outlineActive = false;
            return;
        }
        // This also holds back a release without a requester, such as the one from
        // `disableCustomOutlineState`, while some character is still listed.
        if (!playerControllerList.empty()) return;
        outlineActive = false;
        if (showDebugPrint)
            engine::Debug::log(std::string("setting outline active state ") + boolText(false));
        restoreOriginalShaders();
        return;
    }
    // A second requester joins the list of an outline already on.
    if (newPlayerToCheck &&
        std::none_of(playerControllerList.begin(), playerControllerList.end(),
                     [newPlayerToCheck](const Ref<playerController>& p) {
                         return p.get() == newPlayerToCheck;
                     }) &&
        useOutlineEnabled)
        playerControllerList.emplace_back(newPlayerToCheck);
    // The first request decides shader, width and colour. A later one has only joined the list
    // above, and its values are not used.
    if (outlineActive) return;
    outlineActive = true;
    if (!useOutlineEnabled) return;
    if (showDebugPrint)
        engine::Debug::log(std::string("setting outline active state ") + boolText(true));
    if (useCustomShader) shaderToApply = customShader.get();
    // Must come before `applyShader`, which overwrites the very shaders that are recorded here.
    storeRenderElements();
    // -1 marks a property name not looked up yet; the ID is then kept for later outlines.
    if (shaderOutlineWidthID == -1)
        shaderOutlineWidthID = engine::Shader::propertyToID(shaderOutlineWidthName);
    if (shaderOutlineColorID == -1)
        shaderOutlineColorID = engine::Shader::propertyToID(shaderOutlineColorName);
    const float width = useCustomOutlineValues ? customOutlineWidth : shaderOutlineWidth;
    const Color color = useCustomOutlineValues ? customOutlineColor : shaderOutlineColor;
    applyShader(shaderToApply, true, width, color);
    // The shader is kept after the custom choice, but width and colour are kept as passed in,
    // because `setTransparencyState` makes the custom choice for those again when it puts the
    // outline back.
    currentOutlineShader = shaderToApply;
    currentOutlineWidht = shaderOutlineWidth;
    currentOutlieColor = shaderOutlineColor;
}

void outlineObjectSystem::enableCustomOutlineState() {
    setOutlineState(true, customShader.get(), customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::disableCustomOutlineState() {
    setOutlineState(false, customShader.get(), customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::enableCustomOutlineStateTemporaly() {
    if (!sceneObject().activeInHierarchy()) return;
    // Restarts the wait instead of stacking a second one. With a duration of 2, a call 1.5 seconds
    // after the first ends the outline at 3.5 seconds, not at 2.
    stopUpdateTemporalStateCoroutine();
    temporalStateCoroutine = startTask(temporalState());
}

void outlineObjectSystem::stopUpdateTemporalStateCoroutine() {
    stopTask(temporalStateCoroutine);
}

engine::Task outlineObjectSystem::temporalState() {
    // On a restart the flag is still set from the stopped task, so the outline is not requested
    // again.
    if (!outlineTemporaryActive) enableCustomOutlineState();
    outlineTemporaryActive = true;
    // Real time: the outline ends even while the game is paused.
    co_await engine::waitForSecondsRealtime(customActiveDuration);
    disableCustomOutlineState();
    outlineTemporaryActive = false;
}

void outlineObjectSystem::setTransparencyState(bool state, engine::Shader* shaderToApply,
                                               float alphaTransparency) {
    if (state == transparencyActive) return;
    transparencyActive = state;
    if (!useTransparencyActive) return;
    if (showDebugPrint)
        engine::Debug::log(std::string("setting transparency active state ") + boolText(state));
    if (state) {
        storeRenderElements();
        const float alpha =
            useCustomTransparencyValues ? customAlphaTransparency : alphaTransparency;
        for (const Ref<engine::Renderer>& renderer : rendererParts) {
            if (!renderer) continue;
            for (const Ref<engine::Material>& material : renderer->materials()) {
                if (!material) continue;
                // Read before the shader changes and written back after it, so red, green and blue
                // carry over and only the alpha is replaced.
                Color color = material->color();
                material->setShader(shaderToApply);
                color.a = alpha;
                material->setColor(color);
            }
        }
        return;
    }
    // The outline may have been requested before or during the see-through look. If it is on, it
    // takes the materials back with the values stored for it.
    if (outlineActive) {
        const float width = useCustomOutlineValues ? customOutlineWidth : currentOutlineWidht;
        const Color color = useCustomOutlineValues ? customOutlineColor : currentOutlieColor;
        applyShader(currentOutlineShader.get(), true, width, color);
    } else {
        restoreOriginalShaders();
    }
}

void outlineObjectSystem::disableOutlineAndRemoveUsers() {
    // The order matters: a filled list would make `setOutlineState` return before restoring the
    // shaders, and so would `useOutlineEnabled` if it were cleared first.
    playerControllerList.clear();
    setOutlineState(false, nullptr, 0, Color::white(), nullptr);
    useOutlineEnabled = false;
    outlineActive = false;
    useTransparencyActive = false;
    transparencyActive = false;
}
