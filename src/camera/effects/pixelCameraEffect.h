// A pixelated view: the picture drawn in `BlockCount` blocks across (as many down as the
// camera's aspect gives, so blocks stay square), each one flat, optionally tinted. The material
// is made from `mainShader` (the built-in "Hidden/Camera Pixelate" when none is given) on first
// use and is never saved; the shader's property ids are looked up once.
#pragma once

#include "engine/math/color.h"
#include "src/camera/effects/cameraEffect.h"

namespace engine {
class Shader;
}

class pixelCameraEffect : public cameraEffect {
  public:
    Ref<engine::Shader> mainShader;
    bool useEffectColor = false;
    Color effectColor{1, 1, 1, 1};
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string colorName = "_TintColor";
    float BlockCount = 128;
    Ref<Material> mainMaterial;
    int blockCountID = -1;
    int blockSizeID = -1;
    int colorID = -1;

    void renderEffect(engine::RenderTexture& source, engine::RenderTexture& destination,
                      Camera& camera) override;
};
