// The hook's rope drawn as a line of points from the hand to the hook tip: shot, it grows to the
// tip over a short time while a travelling spiral, noise and sag shaped by curves play along it,
// then settles into a straight line.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/animationCurve.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class LineRenderer;
}

class grapplingHookEffect : public engine::Behaviour {
  public:
    float Speed = 3;
    float SpiralSpeed = 4;
    float DistanceSpeed = 2;
    float Gravity = 0.5f;
    int Segments = 100;
    LayerMask layerMask;
    Vector2 Magnitude = Vector2(1, 1);
    float Frequency = 0.5f;
    float HorizontalOffset = 0.25f;
    float Strength = 0.5f;
    float Scale = 0.25f;
    engine::AnimationCurve Curve;
    engine::AnimationCurve MagnitudeOverTime;
    engine::AnimationCurve MagnitudeOverDistance;
    engine::AnimationCurve GravityOverDistance;
    engine::AnimationCurve GravityOverTime;
    bool showGizmo = false;
    Ref<engine::LineRenderer> lineRenderer;
    Ref<engine::Transform> mainCameraTransform;
    Ref<engine::Transform> lineRendererOriginPositionTransform;
    Ref<engine::Transform> lineRendererTargetPositionTransform;
    Ref<engine::Transform> playerControllerTransform;

    // Run-time state.
    bool grapplingHookEffectActive = false;
    bool fixedUpdateActive = false;
    float scaledTimeOffset = 0;
    float spiralTimeOffset = 0;
    float lastGrappleTime = 0;
    Vector3 grapplePoint;
    engine::RaycastHit hit;
    Vector3 currentPosition;

    void update() override;
    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;

    void activateGrapplingHookEffect(Vector3 raycastDirection);
    void activateGrapplingHookEffectForward();
    void DoGrapple(Vector3 point);
    void deactivateGrapplingHookEffect();
    void setFixedUpdateActiveState(bool state) { fixedUpdateActive = state; }
    void changeLineRendererOriginPositionParent(engine::Transform* newParent);
    void setNewlineRendererTargetPositionTransform(engine::Transform* newTarget) {
        lineRendererTargetPositionTransform = newTarget;
    }

    // Coherent noise in 0..1 over the plane, for the rope's shiver.
    static float perlinNoise(float x, float y);

  private:
    void drawRope(float timeStep);
};
