// The camera-facing geometry of a camera's view, drawn after the meshes with alpha blending and
// the depth test on (depth writes off): line renderers (each segment a ribbon turned toward the
// camera, width and colour along the line), trails (their recorded points, start to end) and
// particles (billboards of their size and colour times the renderer's material colour). Built
// on the CPU into one streamed vertex buffer per frame.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glVertexStream.h"

namespace engine {

class Camera;

class GlOverlayPass {
  public:
    GlOverlayPass() = default;
    GlOverlayPass(const GlOverlayPass&) = delete;
    GlOverlayPass& operator=(const GlOverlayPass&) = delete;

    bool init(std::string& error);
    // Draws into the bound target; returns the quads drawn.
    int draw(const Camera& camera, const Matrix4x4& viewProj);

  private:
    void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb);
    void ribbon(const std::vector<Vector3>& points, const Vector3& eye, float startWidth,
                float endWidth, Color startColor, Color endColor, const class LineRenderer* line);

    GlProgram program_;
    int matrix_ = -1, textured_ = -1;
    GlVertexStream stream_;
    std::vector<class Component*> found_;
    std::vector<Vector3> points_;
};

}  // namespace engine
