/*
 * Passes this camera's frames on to the linked `cameraEffectSystem`, which holds the effect and
 * makes the full check of whether it may draw.
 */
#include "src/camera/effects/extraCameraEffectSystem.h"

#include "engine/render/camera.h"
#include "src/camera/effects/cameraEffectSystem.h"

bool extraCameraEffectSystem::wantsImage() const {
    return maincameraEffectSystem && maincameraEffectSystem->drawsCurrentEffect();
}

void extraCameraEffectSystem::onRenderImage(engine::RenderTexture& source,
                                            engine::RenderTexture& destination, Camera& camera) {
    (void)camera;
    cameraEffectSystem* main = maincameraEffectSystem.get();
    if (!main || !main->renderEffectActive) return;
    // The main camera is cached on first use and handed on, so the effect takes its sizes from it.
    if (!mainCamera) mainCamera = Camera::main();
    if (mainCamera && mainCamera->enabled())
        main->extraRenderImage(source, destination, *mainCamera);
}
