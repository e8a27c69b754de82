/*
 * Collects the decals, filters them by material, distance, visibility and alpha, and draws each
 * survivor as two blended triangles with its own texture. GL state is changed only once a first
 * decal survives, and the loop is followed by the matching resets. init has to succeed before
 * draw.
 */
#include "engine/render/gl/glDecalPass.h"

#include <epoxy/gl.h>

#include <typeinfo>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/gl/glTextureCache.h"
#include "engine/render/materialLook.h"
#include "engine/render/texture2D.h"

namespace engine {

bool GlDecalPass::init(std::string& error) {
    if (!program_.buildBuiltIn("overlay", error)) return false;
    matrix_ = program_.uniform("uMatrix");
    textured_ = program_.uniform("uTextured");
    sampler_ = program_.uniform("uTex");
    stream_.init();
    return true;
}

int GlDecalPass::draw(const Camera& camera, const Matrix4x4& viewProj, GlTextureCache& textures) {
    found_.clear();
    if (Engine* e = Engine::current())
        e->collectComponents(typeid(Decal), &detail::isA<Decal>, false, found_);
    if (found_.empty()) return 0;
    const Vector3 eye = camera.transform().position();
    int drawn = 0;
    bool started = false;
    for (Component* c : found_) {
        auto* decal = static_cast<Decal*>(c);
        if (!decal->enabled() || !decal->material) continue;
        const Transform& t = decal->transform();
        // The distance is taken to the object's origin, not to the nearest edge of the quad, and a
        // decal exactly at drawDistance is still drawn.
        if (Vector3::distance(eye, t.position()) > decal->drawDistance) continue;
        if (!camera.canSee(decal->worldBounds(), decal->sceneObject().layer())) continue;
        const MaterialLook look = MaterialLook::of(decal->material.get());
        Color tint = look.color;
        tint.a *= decal->fadeFactor;
        if (tint.a <= 0) continue;
        if (!started) {
            started = true;
            glUseProgram(program_.id());
            glUniformMatrix4fv(matrix_, 1, GL_FALSE, viewProj.m);
            glUniform1i(sampler_, 0);
            stream_.bind();
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-2.0f, -4.0f);
        }
        // The quad's corners in the decal's plane, uv 0..1 across it before scale and bias.
        const float hx = decal->size.x * 0.5f, hy = decal->size.y * 0.5f;
        const float px = decal->pivot.x, py = decal->pivot.y;
        // Corners run round the quad from the lower left, in step with u and v below. A size of 2
        // x 4 with pivot (0, 1) spans x -1 to 1 and y -1 to 3 before the transform.
        const Vector3 corner[4] = {
            t.transformPoint(Vector3(px - hx, py - hy, 0)),
            t.transformPoint(Vector3(px - hx, py + hy, 0)),
            t.transformPoint(Vector3(px + hx, py + hy, 0)),
            t.transformPoint(Vector3(px + hx, py - hy, 0)),
        };
        // Scales multiply and offsets add: scales 2 and 0.5 with offsets 0.25 and 0.5 make u run
        // from 0.75 to 1.75.
        const float su = decal->uvScale.x * look.mainTextureST.x;
        const float sv = decal->uvScale.y * look.mainTextureST.y;
        const float bu = decal->uvBias.x + look.mainTextureST.z;
        const float bv = decal->uvBias.y + look.mainTextureST.w;
        const float u[4] = {bu, bu, bu + su, bu + su}, v[4] = {bv, bv + sv, bv + sv, bv};
        for (int i : {0, 1, 2, 0, 2, 3}) stream_.vertex(corner[i], u[i], v[i], tint);
        // With no main texture, or one that is not a Texture2D, the cast gives null and the decal
        // shows its plain tint.
        auto* texture = dynamic_cast<Texture2D*>(look.mainTexture);
        glUniform1i(textured_, texture ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture ? textures.get(*texture) : textures.white());
        stream_.draw();
        ++drawn;
    }
    if (started) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        // While the depth mask is off, glClear cannot clear depth either, so it must come back on.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
    return drawn;
}

}  // namespace engine
