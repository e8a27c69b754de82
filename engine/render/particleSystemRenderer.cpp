/*
 * Walks the live particles of the sibling particle system on each call, so nothing is cached
 * between calls.
 */
#include "engine/render/particleSystemRenderer.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/particleSystem.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
    ParticleSystem* ps = sceneObject().getComponent<ParticleSystem>();
    // Without particles the box collapses to a point at the object's position, not at the world
    // origin.
    if (!ps || ps->particleCount() == 0) return Bounds(transform().position(), Vector3::zero());
    bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& t = transform();
    Bounds b;
    bool first = true;
    float size = 0.0f;
    for (const Particle& p : ps->particles()) {
        Vector3 w = local ? t.transformPoint(p.position) : p.position;
        // Starting from the first particle keeps the default box out of the result.
        if (first)
            b = Bounds(w, Vector3::zero());
        else
            b.encapsulate(w);
        first = false;
        size = std::max(size, p.startSize);
    }
    b.expand(size);
    return b;
}

}  // namespace engine
