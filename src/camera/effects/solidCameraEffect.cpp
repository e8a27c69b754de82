/*
 * Derives a cell grid from the camera's pixel size and the sprite's height, and blits the picture
 * through a material that combines both. Material and ids are made once, while grid, colours and
 * sprite are written each frame, so a resized view or a swapped sprite is picked up by the next
 * one.
 */
#include "src/camera/effects/solidCameraEffect.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

void solidCameraEffect::renderEffect(engine::RenderTexture& source,
                                     engine::RenderTexture& destination, Camera& camera) {
    // Without the sprite there is no cell size: nothing is drawn, the picture passes unchanged.
    if (!mainTexture || mainTexture->height() < 1) return;
    if (!mainMaterial) {
        engine::Shader* shader =
            mainShader ? mainShader.get() : engine::Shader::find("Hidden/Camera Sprite Cells");
        mainMaterial = Material::create(shader);
        if (!mainMaterial) return;
        mainMaterial->setName("Solid Camera Effect");
    }
    // The first id is the marker for all five, which are looked up together and keep the names
    // they had then.
    if (blockCountID == -1) {
        blockCountID = engine::Shader::propertyToID(blockCountName);
        blockSizeID = engine::Shader::propertyToID(blockSizeName);
        tintColorID = engine::Shader::propertyToID(tintColorName);
        sprTexID = engine::Shader::propertyToID(sprTexName);
        colorID = engine::Shader::propertyToID(colorName);
    }
    const float w = float(camera.pixelWidth()), h = float(camera.pixelHeight());
    const float t = float(mainTexture->height());
    // For a 1920 by 1080 view and a sprite 8 pixels high this gives 240 by 135 cells, each 1/240
    // by 1/135 of the picture. The counts may be fractional, for example when the height is no
    // multiple of the sprite's.
    mainMaterial->setVector(blockCountID, engine::Vector4(w / t, h / t, 0, 0));
    mainMaterial->setVector(blockSizeID, engine::Vector4(t / w, t / h, 0, 0));
    mainMaterial->setColor(colorID, regularColor);
    mainMaterial->setTexture(sprTexID, mainTexture.get());
    if (useEffectColor) mainMaterial->setColor(tintColorID, effectColor);
    engine::Graphics::blit(source, destination, mainMaterial.get());
}
