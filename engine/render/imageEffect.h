// A full-screen pass over a camera's picture. A component on the camera's object that also
// derives from `ImageEffect` receives, each time the display backend draws that camera, the
// picture as drawn (the scene and its camera-space canvases) and an image of the same size to
// draw the result into, normally with `Graphics::blit`. The enabled effects of one camera run in
// the order of the components on its object, each one's result the next one's source, and the
// last result is what the camera's viewport shows. An effect that draws nothing into its
// destination passes the picture on unchanged. Screen-space canvases are drawn after every
// camera, so they stay untouched by these passes.
#pragma once

namespace engine {

class Camera;
class RenderTexture;

class ImageEffect {
  public:
    virtual ~ImageEffect() = default;
    // Whether the effect would draw anything this frame; false skips the pass at no cost.
    virtual bool wantsImage() const { return true; }
    virtual void onRenderImage(RenderTexture& source, RenderTexture& destination,
                               Camera& camera) = 0;
};

}  // namespace engine
