/*
 * Gathers the held debug lines into a vertex stream and draws them with the built-in overlay
 * program, untextured and alpha-blended. The program and stream come from init, which must succeed
 * before draw is called.
 */
#include "engine/render/gl/glDebugLinePass.h"

#include <epoxy/gl.h>

#include "engine/render/camera.h"
#include "engine/render/debugLines.h"

namespace engine {

bool GlDebugLinePass::init(std::string& error) {
    if (!program_.buildBuiltIn("overlay", error)) return false;
    matrix_ = program_.uniform("uMatrix");
    textured_ = program_.uniform("uTextured");
    stream_.init();
    return true;
}

int GlDebugLinePass::draw(const Camera& camera, const DebugLineList& lines) {
    if (!lines.enabled || lines.lines().empty()) return 0;
    stream_.clear();
    // Each line adds its two end points in order, so 3 lines give 6 vertices; the uv stays 0
    // because texturing is off.
    for (const DebugLine& l : lines.lines()) {
        stream_.vertex(l.start, 0, 0, l.color);
        stream_.vertex(l.end, 0, 0, l.color);
    }
    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glUseProgram(program_.id());
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, viewProj.m);
    glUniform1i(textured_, 0);
    stream_.bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    stream_.drawLines();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return int(lines.lines().size());
}

}  // namespace engine
