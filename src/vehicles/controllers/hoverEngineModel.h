// The engine model the hoverboard and the hovercraft share: hover engines that push up by their
// ray's height, main engines that push along the nose with a thrust curve and brake, the yaw and
// roll torques of steering, and the per-frame look of the engines (turbines and dust).
#pragma once

#include <vector>

#include "engine/math/animationCurve.h"
#include "src/prelude.h"
#include "src/vehicles/controllers/hoverBoardController.h"

class hoverEngineModel {
  public:
    using Engine = hoverBoardController::hoverEngineSettings;

    struct Thrust {
        LayerMask layer;
        float maxSpeed = 30;
        float maxForwardAcceleration = 20, maxReverseAcceleration = 15;
        float maxBrakingDeceleration = 30;
        float autoBrakingDeceleration = 0;
        const engine::AnimationCurve* accelerationCurve = nullptr;
        float maxSurfaceAngle = 110;
        float verticalReduction = 10;
        float forwardDamping = 0;
        float inAirMovementMultiplier = 0;
        // The main engines that push in one physics step, each by this thrust.
        int mainEngines = 1;
    };

    // Yaw toward the steering, or damped without it; roll toward the lean of the turn.
    static Vector3 steeringTorque(const Transform& body, const Rigidbody& rigidbody, float steer,
                                  float steeringTorque, float yawDamping, float rollOnTurns,
                                  float rollOnTurnsTorque);
    // The pull of one hover engine: its power from its ray's height, its force less the damping
    // of its motion along the hover direction. Returns the engine's power.
    static float hoverEngine(Engine& engine, Rigidbody& rigidbody, Vector3 gravityUp,
                             LayerMask layer);
    // The push of one main engine along `forward` as an acceleration.
    static void mainEngineThrust(Engine& engine, Rigidbody& rigidbody, const Transform& body,
                                 float motorInput, float boostInput, Vector3 gravityUp,
                                 const Thrust& thrust);
    // The engine's ray along its own down axis reaches the ground (the hit is kept).
    static bool engineOnGround(Engine& engine, LayerMask layer);
    // The turbine spins by the engine's power and its dust follows the ground under it.
    static void engineVisuals(Engine& engine, float dt);
};
