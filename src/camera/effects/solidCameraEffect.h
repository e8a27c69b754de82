// A view drawn in square cells from a sprite texture: cells as tall and wide as the texture's
// height, each the picture's colour there times the sprite's frame for its brightness (a strip
// of square frames, darkest first) and `regularColor`, optionally tinted. The material is made
// from `mainShader` (the built-in "Hidden/Camera Sprite Cells" when none is given) on first use
// and never saved; the five property ids are looked up once.
#pragma once

#include "engine/math/color.h"
#include "src/camera/effects/cameraEffect.h"

namespace engine {
class Shader;
}

class solidCameraEffect : public cameraEffect {
  public:
    Ref<engine::Shader> mainShader;
    Color regularColor{1, 1, 1, 1};
    bool useEffectColor = false;
    Color effectColor{1, 1, 1, 1};
    Ref<Texture> mainTexture;
    std::string blockCountName = "BlockCount";
    std::string blockSizeName = "BlockSize";
    std::string tintColorName = "_TintColor";
    std::string sprTexName = "_SprTex";
    std::string colorName = "_Color";
    Ref<Material> mainMaterial;
    int blockCountID = -1;
    int blockSizeID = -1;
    int tintColorID = -1;
    int sprTexID = -1;
    int colorID = -1;

    void renderEffect(engine::RenderTexture& source, engine::RenderTexture& destination,
                      Camera& camera) override;
};
