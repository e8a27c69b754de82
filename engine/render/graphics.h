// Image copies through materials. `blit` draws `source` over the whole of `destination` through
// the material's image program: every pass in order when `pass` is -1 (the passes chained
// through a temporary image), or only the pass given. Without a material it is a plain copy.
// The built-in image shaders are "Hidden/BlitCopy", "Hidden/Camera Pixelate" ("BlockCount",
// "BlockSize", "_TintColor"), "Hidden/Camera Sprite Cells" (those and "_Color", "_SprTex"),
// "Hidden/Camera Color Grade" ("_Brightness", "_Contrast", "_VignetteFade",
// "_VignetteIntensity") and the two-pass "Hidden/Camera Blur" ("_Size"); a material whose
// shader has no image program copies unchanged (with a warning, once).
// Headless (no display backend) a blit is the nearest-pixel copy of `RenderTexture::copyFrom`.
#pragma once

namespace engine {

class Material;
class RenderTexture;

class Graphics {
  public:
    static void blit(RenderTexture& source, RenderTexture& destination,
                     const Material* material = nullptr, int pass = -1);
};

}  // namespace engine
