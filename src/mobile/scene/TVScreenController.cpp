/*
 * Enabling shows the first picture and, if there is something to alternate, starts a task that
 * steps through the list until disabling stops it. Both paths change the picture through show,
 * which checks the index and the texture.
 */
#include "src/mobile/scene/TVScreenController.h"

#include "engine/core/sceneObject.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

// Looked up on first use rather than at start-up: the shader registry is not ready before main.
int TVScreenController::MainTexProp = -1;

void TVScreenController::awake() {
    if (MainTexProp < 0) MainTexProp = engine::Shader::propertyToID("_MainTex");
    screenRenderer = sceneObject().getComponent<engine::Renderer>();
    propertyBlock = engine::MaterialPropertyBlock();
}

void TVScreenController::onEnable() {
    if (!screenRenderer || screenTextures.empty()) return;
    currentTextureIndex = 0;
    show(currentTextureIndex);
    if (screenTextures.size() >= 2 && timeBetweenTextures > 0) {
        // Stopping the earlier task first keeps two slide shows from running side by side.
        stopTask(swapRoutine);
        swapRoutine = startTask(slideShow());
    }
}

void TVScreenController::onDisable() {
    stopTask(swapRoutine);
}

engine::Task TVScreenController::slideShow() {
    for (;;) {
        co_await engine::waitForSeconds(timeBetweenTextures);
        // Checked again after each wait, because the list or the renderer may have changed
        // meanwhile.
        if (!screenRenderer || screenTextures.size() < 2) co_return;
        // Wraps at the end: three textures give 0, 1, 2, 0.
        currentTextureIndex = (currentTextureIndex + 1) % static_cast<int>(screenTextures.size());
        show(currentTextureIndex);
    }
}

void TVScreenController::show(int index) {
    engine::Renderer* renderer = screenRenderer.get();
    if (!renderer || index < 0 || index >= static_cast<int>(screenTextures.size())) return;
    engine::Texture* texture = screenTextures[static_cast<size_t>(index)].get();
    // An empty slot leaves the previous picture up for its turn.
    if (!texture) return;
    // Reading the block first keeps other properties already set on the renderer.
    renderer->getPropertyBlock(propertyBlock);
    propertyBlock.setTexture(MainTexProp, texture);
    renderer->setPropertyBlock(propertyBlock);
}
