// Decals drawn onto the surfaces they lie on: after the opaque meshes, each enabled `Decal` in
// view is a quad in its own XY plane through the object's origin (the face where its projection
// box starts), `size` wide and high around `pivot`, textured with its material's `_MainTex`
// (uv scaled by `uvScale` and shifted by `uvBias`) and tinted by its `_Color` times
// `fadeFactor`. The quad is pulled toward the camera by a polygon offset so that it wins the
// depth test against the surface it covers without fighting it, and it blends with depth writes
// off. Decals beyond their `drawDistance` or outside the camera's culling mask are skipped.
#pragma once

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glVertexStream.h"

namespace engine {

class Camera;
class Component;
class GlTextureCache;

class GlDecalPass {
  public:
    GlDecalPass() = default;
    GlDecalPass(const GlDecalPass&) = delete;
    GlDecalPass& operator=(const GlDecalPass&) = delete;

    bool init(std::string& error);
    // Draws into the bound target; returns the decals drawn.
    int draw(const Camera& camera, const Matrix4x4& viewProj, GlTextureCache& textures);

  private:
    GlProgram program_;
    int matrix_ = -1, textured_ = -1, sampler_ = -1;
    GlVertexStream stream_;
    std::vector<Component*> found_;
};

}  // namespace engine
