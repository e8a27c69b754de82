/*
 * Blits the picture through `mainMaterial`, in one call without a pass number or in two numbered
 * passes with a pooled image between them; without a material it draws nothing.
 */
#include "src/camera/effects/customCameraEffect.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderTexture.h"

void customCameraEffect::renderEffect(engine::RenderTexture& source,
                                      engine::RenderTexture& destination, Camera& camera) {
    (void)camera;
    if (!mainMaterial) return;
    if (!useReleaseMethodEnabled) {
        engine::Graphics::blit(source, destination, mainMaterial.get());
        return;
    }
    // The image borrowed for the first pass goes back to the pool at once.
    engine::RenderTexture* between =
        engine::RenderTexture::getTemporary(source.width(), source.height());
    // Past this point the image must reach `releaseTemporary`, so a return added between the
    // passes would keep it out of the pool.
    if (!between) return;
    engine::Graphics::blit(source, *between, mainMaterial.get(), 0);
    engine::Graphics::blit(*between, destination, mainMaterial.get(), 1);
    engine::RenderTexture::releaseTemporary(between);
}
