// The game's debug lines over a screen camera's picture: one-pixel lines in their colours,
// without the depth test (they show through what stands in front), after the camera's scene
// and image effects. Nothing is built or bound while debug drawing is off or no line is held.
#pragma once

#include <string>

#include "engine/math/matrix4x4.h"
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glVertexStream.h"

namespace engine {

class Camera;
class DebugLineList;

class GlDebugLinePass {
  public:
    GlDebugLinePass() = default;
    GlDebugLinePass(const GlDebugLinePass&) = delete;
    GlDebugLinePass& operator=(const GlDebugLinePass&) = delete;

    bool init(std::string& error);
    // Draws `lines` as `camera` sees them into the bound target's current viewport; returns
    // the lines drawn (0 when debug drawing is off).
    int draw(const Camera& camera, const DebugLineList& lines);

  private:
    GlProgram program_;
    int matrix_ = -1, textured_ = -1;
    GlVertexStream stream_;
};

}  // namespace engine
