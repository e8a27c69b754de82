/*
 * Assembles a round template from two objects: the round with its projectile component, and a
 * child tracer with a trail renderer and a flight component.
 */
#include "content/weapons/tracedRound.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"
#include "src/combat/projectiles/projectileSystem.h"

namespace content {

engine::SceneObject& tracedRound(const std::string& name, const std::string& tracerName,
                                 const TracerLook& look) {
    engine::SceneObject& round = engine::SceneObject::createTemplate(name);
    auto& shot = round.addComponent<projectileSystem>();
    engine::SceneObject& tracer =
        engine::SceneObject::createTemplate(tracerName, &round.transform());
    auto& trail = tracer.addComponent<engine::TrailRenderer>();
    trail.time = look.seconds;
    trail.startWidth = look.startWidth;
    trail.endWidth = look.endWidth;
    trail.startColor = look.startColor;
    trail.endColor = look.endColor;
    auto& flight = tracer.addComponent<fakeProjectileTrailSystem>();
    // The links run one way down the chain: the round points to the flight, which points to the
    // trail. Both targets sit on the child tracer, so the tracer belongs to its round's hierarchy.
    flight.mainTrail = &trail;
    flight.speedMultiplier = look.speed;
    shot.fakeProjectileTrail = &flight;
    return round;
}

}  // namespace content
