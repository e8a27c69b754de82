/*
 * Turns ray casts against the ground into forces on a rigid body and into the look of the engines.
 * The functions keep no state beyond the Engine record passed in: the ray casts fill its hit, and
 * hoverEngine stores the power that engineVisuals later reads for turbine and dust. The physics
 * calls therefore have to come before the visuals that show them. steeringTorque applies nothing
 * and hands its torque to the caller, while the two engine functions push the body themselves.
 */
#include "src/vehicles/controllers/hoverEngineModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particleSystem.h"

using engine::Mathf;

Vector3 hoverEngineModel::steeringTorque(const Transform& body, const Rigidbody& rigidbody,
                                         float steer, float steeringTorque, float yawDamping,
                                         float rollOnTurns, float rollOnTurnsTorque) {
    if (Mathf::approximately(steer, 0)) {
        const float yaw = -Vector3::dot(rigidbody.angularVelocity(), body.up()) * yawDamping;
        return Vector3(0, yaw, 0);
    }
    const float yaw = steer * steeringTorque;
    // The height of the unit right vector is the sine of the lean. The clamp keeps rounding just
    // past 1 from making asin return NaN. With steering 0.5, rollOnTurns 10 and a lean of 2
    // degrees, the target is -5, the difference -7, and a torque factor of 20 gives -140.
    const float rho = std::asin(Mathf::clamp(body.right().y, -1.0f, 1.0f)) * Mathf::rad2Deg;
    const float target = -rollOnTurns * steer;
    // Leaned past the turn's lean either way: no more roll torque.
    const float roll = std::fabs(rho) > std::fabs(rollOnTurns * steer)
                           ? 0
                           : Mathf::deltaAngle(rho, target) * rollOnTurnsTorque;
    return Vector3(0, yaw, roll);
}

float hoverEngineModel::hoverEngine(Engine& engine, Rigidbody& rigidbody, Vector3 gravityUp,
                                    LayerMask layer) {
    // Cleared first so that an engine whose ray misses, or which has no transform or height, does
    // not keep the power of an earlier step.
    engine.maxEnginePower = 0;
    const Transform* at = engine.engineTransform.get();
    if (!at || !(engine.maxHeight > 0)) return 0;
    const Vector3 up = at->up();
    // The hover direction leans toward the gravity up, by no more than the engine's angle.
    const Vector3 d =
        gravityUp.sqrMagnitude() > 0
            ? Vector3::rotateTowards(up, gravityUp, engine.maxEngineAngle * Mathf::deg2Rad, 0)
            : up;
    const Vector3 origin = at->position();
    if (!engine::Physics::raycast(origin, -d, engine.hit, engine.maxHeight, layer)) return 0;
    // Power is 1 at the engine and falls to 0 at maxHeight: height 2, distance 0.5 and exponent 2
    // give 0.75 squared, about 0.56.
    const float power =
        std::pow((engine.maxHeight - engine.hit.distance) / engine.maxHeight, engine.Exponent);
    engine.maxEnginePower = power;
    const float s = Vector3::dot(rigidbody.getPointVelocity(origin), d);
    // Damping grows with the square of the speed but keeps its sign: at damping 150, sinking at 2
    // adds 600 and rising at 2 takes 600 away. The force acts at the engine's position, so an
    // engine off the centre of mass also turns the body.
    const float force = power * engine.engineForce - std::fabs(s) * s * engine.damping;
    rigidbody.addForceAtPosition(d * force, origin);
    return power;
}

void hoverEngineModel::mainEngineThrust(Engine& engine, Rigidbody& rigidbody, const Transform& body,
                                        float motorInput, float boostInput, Vector3 gravityUp,
                                        const Thrust& thrust) {
    const Transform* at = engine.engineTransform.get();
    const Vector3 origin = at ? at->position() : body.position();
    const Vector3 forward = body.forward();
    const bool grounded =
        engine::Physics::raycast(origin, -body.up(), engine.hit, engine.maxHeight, thrust.layer);
    const float A = Vector3::dot(rigidbody.velocity(), forward);
    const float m = motorInput;
    float B = m;
    bool autobrake = false;
    if (Mathf::approximately(m, 0) && thrust.autoBrakingDeceleration > 0) {
        autobrake = true;
        B = -(A >= 0 ? 1.0f : -1.0f) * thrust.autoBrakingDeceleration /
            thrust.maxBrakingDeceleration;
    }
    // At or above maxSpeed, input against the motion still passes, so the vehicle can brake but
    // gets no further push.
    if (!(A * m < 0 || std::fabs(A) < thrust.maxSpeed)) return;
    // Speed is measured in the direction of the input, so the curve is read below 0 while braking:
    // moving at 15 of 30 with reverse input gives -0.5.
    const float x = (m >= 0 ? A : -A) / thrust.maxSpeed;
    const float C = thrust.accelerationCurve ? thrust.accelerationCurve->evaluate(x) : 0;
    const float D = A * m < 0
                        ? thrust.maxBrakingDeceleration
                        : (B > 0 ? thrust.maxForwardAcceleration : thrust.maxReverseAcceleration);
    float push = B * C * D;
    const float scale = boostInput * (grounded ? 1 : thrust.inAirMovementMultiplier);
    const float dt = engine::Time::fixedDeltaTime();
    if (autobrake && scale > 0 && dt > 0) {
        // The automatic brake stops the board and no more: pushed past a standstill it would
        // set it going the other way, where the next step pushes back, unevenly (reverse and
        // forward push differently), so that a board nobody rides creeps away.
        const float stop =
            std::fabs(A) / (dt * static_cast<float>(std::max(1, thrust.mainEngines)) * scale);
        // The limit is shared among the main engines: at speed 0.6, a step of 0.02, two engines
        // and scale 1 it is 15 each, which together take off exactly 0.6.
        push = Mathf::clamp(push, -stop, stop);
    }
    float E = push + A * thrust.forwardDamping + A * rigidbody.drag();
    // Weakens a push up a slope steeper than the limit. With limit 45, reduction 10 and a climb of
    // 54 degrees the divisor is 9 / 45 * 10 + 1 = 3. A limit of 90 or more, such as the default
    // 110, skips this and with it a division by zero at 90.
    if (thrust.maxSurfaceAngle < 90 && !autobrake) {
        const float F = Vector3::dot(forward, gravityUp);
        if (B * F > 0) {
            const float alpha = std::asin(Mathf::clamp(std::fabs(F), 0.0f, 1.0f)) * Mathf::rad2Deg;
            if (alpha > thrust.maxSurfaceAngle)
                E /= (alpha - thrust.maxSurfaceAngle) / (90 - thrust.maxSurfaceAngle) *
                         thrust.verticalReduction +
                     1;
        }
    }
    rigidbody.addForce(forward * (E * boostInput * (grounded ? 1 : thrust.inAirMovementMultiplier)),
                       engine::ForceMode::Acceleration);
}

bool hoverEngineModel::engineOnGround(Engine& engine, LayerMask layer) {
    const Transform* at = engine.engineTransform.get();
    if (!at) return false;
    // Casts along the engine's own down axis, without hoverEngine's lean toward the gravity up, so
    // on a tilted engine the two can disagree.
    return engine::Physics::raycast(at->position(), -at->up(), engine.hit, engine.maxHeight, layer);
}

void hoverEngineModel::engineVisuals(Engine& engine, float dt) {
    const float power = Mathf::clamp01(engine.maxEnginePower);
    // The factor 6 turns revolutions per minute into degrees per second: 150 RPM over 0.02 seconds
    // is 18 degrees.
    if (engine.hasTurbine)
        if (Transform* turbine = engine.turbine.get())
            turbine->rotate(
                Vector3(0, (engine.minRPM + power * (engine.maxRPM - engine.minRPM)) * dt * 6, 0));
    if (engine.hasParticles)
        if (engine::ParticleSystem* dust = engine.ParticleSystem.get()) {
            dust->emission.rateOverTime = engine.maxEmission * engine.maxEnginePower;
            const Vector3 ground = engine.hit.point + engine.hit.normal * engine.dustHeight;
            dust->transform().setPosition(ground);
            dust->transform().lookAt(engine.hit.point + engine.hit.normal * 10);
        }
}
