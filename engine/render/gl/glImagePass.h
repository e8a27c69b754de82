// The full-screen image passes behind `Graphics::blit` and camera effects: one program whose
// mode follows the material's shader ("Hidden/BlitCopy" and no material copy; "Hidden/Camera
// Pixelate", "Hidden/Camera Sprite Cells", "Hidden/Camera Color Grade" and the two passes of
// "Hidden/Camera Blur"), reading the shader's properties from the material. The caller binds
// the destination and sets its viewport; the pass draws one triangle over it with blending,
// depth and culling off.
#pragma once

#include <string>

#include "engine/render/gl/glProgram.h"

namespace engine {

class GlTextureCache;
class Material;

class GlImagePass {
  public:
    GlImagePass() = default;
    GlImagePass(const GlImagePass&) = delete;
    GlImagePass& operator=(const GlImagePass&) = delete;
    ~GlImagePass();
    bool init(std::string& error);

    // Passes of the material's image program (1 for a copy).
    static int passCount(const Material* material);
    // Whether the material's shader has an image program (null material: a copy, so true).
    static bool known(const Material* material);
    // Draws `sourceTexture` through pass `pass` (0-based, clamped to the program's passes).
    void draw(unsigned sourceTexture, const Material* material, int pass, GlTextureCache& textures);

  private:
    GlProgram program_;
    unsigned vao_ = 0;
    int mode_ = -1, blockCount_ = -1, blockSize_ = -1, tint_ = -1, color_ = -1, grade_ = -1,
        size_ = -1, frames_ = -1;
};

}  // namespace engine
