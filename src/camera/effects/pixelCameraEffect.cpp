/*
 * Sets up the material and property ids on the first frame that needs them, then writes the block
 * grid and the optional tint every frame before blitting, so changed values show at once.
 */
#include "src/camera/effects/pixelCameraEffect.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

void pixelCameraEffect::renderEffect(engine::RenderTexture& source,
                                     engine::RenderTexture& destination, Camera& camera) {
    if (!mainMaterial) {
        engine::Shader* shader =
            mainShader ? mainShader.get() : engine::Shader::find("Hidden/Camera Pixelate");
        mainMaterial = Material::create(shader);
        if (!mainMaterial) return;
        mainMaterial->setName("Pixel Camera Effect");
    }
    // `blockCountID` stands for all three ids; renaming a property after the first frame therefore
    // has no effect.
    if (blockCountID == -1) {
        blockCountID = engine::Shader::propertyToID(blockCountName);
        blockSizeID = engine::Shader::propertyToID(blockSizeName);
        colorID = engine::Shader::propertyToID(colorName);
    }
    const float a = BlockCount;
    // With 128 blocks across and an aspect of 2, 64 go down, and a block measures 1/128 by 1/64 of
    // the picture.
    const float down = a / camera.aspect();
    mainMaterial->setVector(blockCountID, engine::Vector4(a, down, 0, 0));
    mainMaterial->setVector(blockSizeID, engine::Vector4(1 / a, 1 / down, 0, 0));
    if (useEffectColor) mainMaterial->setColor(colorID, effectColor);
    engine::Graphics::blit(source, destination, mainMaterial.get());
}
