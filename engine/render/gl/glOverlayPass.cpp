/*
 * Rebuilds, for one camera, a list of coloured quads in world space and draws them all in one
 * call. draw gathers lines, trails and particle systems in that order; the first two pass through
 * ribbon, particles go straight to quad, and both end in the vertex stream. found_ and points_ are
 * scratch lists reused by each step, so nothing in them outlives the step that filled it. init
 * must have succeeded before draw. Quads are not sorted by depth: they blend in the order they
 * were added.
 */
#include "engine/render/gl/glOverlayPass.h"

#include <epoxy/gl.h>

#include <span>
#include <typeinfo>

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/materialLook.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/trailRenderer.h"

namespace engine {
namespace {
// The layer picks one bit of the mask: layer 5 tests bit value 32. The & 31 keeps the shift within
// the mask's 32 bits.
bool seenBy(const Camera& camera, const Component& c) {
    return (camera.cullingMask & (1 << (c.sceneObject().layer() & 31))) != 0;
}
}  // namespace

bool GlOverlayPass::init(std::string& error) {
    if (!program_.buildBuiltIn("overlay", error)) return false;
    matrix_ = program_.uniform("uMatrix");
    textured_ = program_.uniform("uTextured");
    stream_.init();
    return true;
}

void GlOverlayPass::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color ca, Color cb) {
    // Two triangles a b c, a c d; a and d carry colour ca, b and c cb.
    const Vector3 p[6] = {a, b, c, a, c, d};
    const Color col[6] = {ca, cb, cb, ca, cb, ca};
    for (int i = 0; i < 6; ++i) stream_.vertex(p[i], 0, 0, col[i]);
}

// Each segment becomes one quad, widened along the direction perpendicular to both the segment and
// the line to the eye. Width and colour follow the point's index, not the distance: with 5 points
// the second segment runs from t = 0.25 to 0.5. A non-null line supplies both itself, and the
// start and end arguments are then ignored.
void GlOverlayPass::ribbon(const std::vector<Vector3>& points, const Vector3& eye, float startWidth,
                           float endWidth, Color startColor, Color endColor,
                           const LineRenderer* line) {
    const size_t n = points.size();
    if (n < 2) return;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
        const Vector3 a = points[i], b = points[i + 1];
        Vector3 side = Vector3::cross(b - a, eye - a);
        // The cross product vanishes for two equal points or a segment seen end-on. There is no
        // direction to widen in then, so the segment is skipped before normalizing.
        if (side.magnitude() < 1e-6f) continue;
        side = side.normalized();
        const float w0 = line ? line->widthAt(t0) : startWidth + (endWidth - startWidth) * t0;
        const float w1 = line ? line->widthAt(t1) : startWidth + (endWidth - startWidth) * t1;
        const Color c0 = line ? line->colorAt(t0) : Color::lerp(startColor, endColor, t0);
        const Color c1 = line ? line->colorAt(t1) : Color::lerp(startColor, endColor, t1);
        quad(a - side * (w0 * 0.5f), b - side * (w1 * 0.5f), b + side * (w1 * 0.5f),
             a + side * (w0 * 0.5f), c0, c1);
    }
}

int GlOverlayPass::draw(const Camera& camera, const Matrix4x4& viewProj) {
    stream_.clear();
    const Vector3 eye = camera.transform().position();
    // The scene's lines, trails and particle systems, through lists kept between frames.
    auto gather = [&](const std::type_info& type, Engine::ClassTest test) {
        // The returned span views found_, so each loop has to finish before the next gather
        // refills it. Without a current engine the span is empty.
        found_.clear();
        if (Engine* e = Engine::current()) e->collectComponents(type, test, false, found_);
        return std::span<Component* const>(found_);
    };
    for (Component* c : gather(typeid(LineRenderer), &detail::isA<LineRenderer>)) {
        auto* line = static_cast<LineRenderer*>(c);
        if (!line->enabled() || !seenBy(camera, *line)) continue;
        std::vector<Vector3>& points = points_;
        // Copied, so that the transform and the closing point below do not touch the line's own
        // positions.
        points.assign(line->getPositions().begin(), line->getPositions().end());
        if (!line->useWorldSpace)
            for (auto& p : points) p = line->transform().transformPoint(p);
        // A closed line repeats its first point, so 4 points become 5 and each side covers a
        // quarter of the width and colour range. Two points are left open, as closing them would
        // draw the same segment twice.
        if (line->loop && points.size() > 2) points.push_back(points.front());
        ribbon(points, eye, 0, 0, Color::white(), Color::white(), line);
    }
    for (Component* c : gather(typeid(TrailRenderer), &detail::isA<TrailRenderer>)) {
        auto* trail = static_cast<TrailRenderer*>(c);
        if (!trail->enabled() || !seenBy(camera, *trail)) continue;
        // Oldest point first: the trail's end is where it started, its start at the object.
        std::vector<Vector3>& points = points_;
        points.clear();
        // The object's present position comes first, at t = 0 with the start width and colour. The
        // recorded points follow from the highest index down to 0, which gets the end width and
        // colour. With none recorded, ribbon gets a single point and draws nothing.
        points.push_back(trail->transform().position());
        for (int i = trail->positionCount() - 1; i >= 0; --i)
            points.push_back(trail->getPosition(i));
        const float w = trail->widthMultiplier;
        ribbon(points, eye, trail->startWidth * w, trail->endWidth * w, trail->startColor,
               trail->endColor, nullptr);
    }
    // All particles share the camera's axes, so their quads lie parallel to the view plane instead
    // of each turning toward the eye.
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (Component* c : gather(typeid(ParticleSystem), &detail::isA<ParticleSystem>)) {
        auto* system = static_cast<ParticleSystem*>(c);
        if (!seenBy(camera, *system)) continue;
        auto* renderer = system->sceneObject().getComponent<ParticleSystemRenderer>();
        // A system without a renderer component is still drawn, with a white tint; only a disabled
        // renderer hides it.
        if (renderer && !renderer->enabled()) continue;
        Color tint = Color::white();
        if (renderer && renderer->sharedMaterial())
            tint = MaterialLook::of(renderer->sharedMaterial()).color;
        const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        for (const Particle& p : system->particles()) {
            const Vector3 at = local ? system->transform().transformPoint(p.position) : p.position;
            const float h = p.startSize * 0.5f;
            const Color c(p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b,
                          p.startColor.a * tint.a);
            quad(at - right * h - up * h, at - right * h + up * h, at + right * h + up * h,
                 at + right * h - up * h, c, c);
        }
    }
    // With nothing to draw the GL state is left untouched.
    if (stream_.empty()) return 0;
    const int quads = int(stream_.vertexCount() / 6);
    glUseProgram(program_.id());
    glUniformMatrix4fv(matrix_, 1, GL_FALSE, viewProj.m);
    glUniform1i(textured_, 0);
    stream_.bind();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, overlapping quads do not hide each other.
    glDepthMask(GL_FALSE);
    stream_.draw();
    // Depth writes come back on because a depth clear obeys this mask too. Culling stays off and
    // blending ends off, so a later pass has to set what it needs.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return quads;
}

}  // namespace engine
