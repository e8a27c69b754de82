// The eye adapting to light in a doorway: walking in, the main camera's picture turns a little
// darker and harder with a vignette; walking out, it flashes brighter; then it eases back to the
// camera's own look. One effect runs at a time for every door of the run, so overlapping
// doorways hand the look over from where it is instead of stacking their changes.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/animationCurve.h"
#include "src/prelude.h"

namespace engine {
class PostProcessEffect;
}

class PostEffectsDoorAdaptation_OneShot : public engine::Behaviour {
  public:
    Ref<engine::PostProcessEffect> postEffects;
    bool useSideDetection = true;
    bool forwardPointsInside = true;
    bool invertDirection = false;
    bool enableEnterEffect = true;
    float enterBrightness = 0.85f;
    float enterContrast = 0.92f;
    float enterVignette = 0.35f;
    bool enableExitEffect = true;
    float exitBrightness = 2.18f;
    float exitContrast = 1.05f;
    float exitVignette = 0.12f;
    bool keepEnterEffectPermanent = false;
    bool keepExitEffectPermanent = false;
    float fadeInTime = 0.35f;
    float fadeOutTime = 0.85f;
    engine::AnimationCurve adaptCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    bool useCustomCurve = false;

    Ref<Transform> currentPlayerTransform;
    float waitBetweenFades = 0.1f;

    // Shared by every door for the whole run: the running effect and its door, whether the look
    // is away from the camera's own, and that own look, captured by the first door made.
    static engine::TaskHandle activeGlobalRoutine;
    static PostEffectsDoorAdaptation_OneShot* activeOwner;
    static bool isAwayFromBase;
    static float baseBrightness, baseContrast, baseVignette;
    static bool baseVignetteEnabled, baseValuesCaptured;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDisable() override;
    void onDestroy() override;

    // True when the player at `player` is going in.
    bool CalculateDirection(const Transform& player) const;
    // Snaps the look back to the camera's own, stopping this door's effect if it runs one.
    void RestoreToBase();

  private:
    engine::Task effect(bool goingIn);
    engine::Task FadeToBaseRoutine();
    engine::Task LerpTo(float brightness, float contrast, float vignette, float duration);
    bool effectUsable() const;
    void stopRunningEffect();
};
