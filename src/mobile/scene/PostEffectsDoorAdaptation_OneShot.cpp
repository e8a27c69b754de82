/*
 * Doors share one running effect and one remembered camera look through static members. When the
 * player enters a trigger, the door works out the walking direction, stops a running effect and,
 * where needed, starts a task that blends the settings from their present values. Tasks clear the
 * shared handle and owner as they end; a kept effect leaves isAwayFromBase set, so a later door
 * can ease the picture back.
 */
#include "src/mobile/scene/PostEffectsDoorAdaptation_OneShot.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/postProcessSettings.h"

engine::TaskHandle PostEffectsDoorAdaptation_OneShot::activeGlobalRoutine;
PostEffectsDoorAdaptation_OneShot* PostEffectsDoorAdaptation_OneShot::activeOwner = nullptr;
bool PostEffectsDoorAdaptation_OneShot::isAwayFromBase = false;
float PostEffectsDoorAdaptation_OneShot::baseBrightness = 0;
float PostEffectsDoorAdaptation_OneShot::baseContrast = 0;
float PostEffectsDoorAdaptation_OneShot::baseVignette = 0;
bool PostEffectsDoorAdaptation_OneShot::baseVignetteEnabled = false;
bool PostEffectsDoorAdaptation_OneShot::baseValuesCaptured = false;

void PostEffectsDoorAdaptation_OneShot::awake() {
    if (!postEffects)
        if (engine::Camera* main = engine::Camera::main())
            postEffects = main->sceneObject().getComponent<engine::PostProcessEffect>();
    if (!effectUsable()) {
        setEnabled(false);
        return;
    }
    // Captured once for all doors: a door waking during an effect would otherwise take the altered
    // picture for the camera's own.
    if (!baseValuesCaptured) {
        const engine::PostProcessSettings& s = postEffects->settings;
        baseBrightness = s.brightness;
        baseContrast = s.contrast;
        baseVignette = s.vignetteFade;
        baseVignetteEnabled = s.vignetteEnabled;
        baseValuesCaptured = true;
    }
}

bool PostEffectsDoorAdaptation_OneShot::effectUsable() const {
    return postEffects && postEffects->enabled();
}

// The sign of the player's offset along the door's forward axis decides. With forwardPointsInside
// set and no inversion, d = -2 means going in, and d = 0 means going out. Without side detection
// every entry is going in, whatever invertDirection says.
bool PostEffectsDoorAdaptation_OneShot::CalculateDirection(const Transform& player) const {
    if (!useSideDetection) return true;
    const float d = Vector3::dot(player.position() - transform().position(), transform().forward());
    const bool fromOutside = forwardPointsInside ? d < 0 : d > 0;
    return invertDirection ? !fromOutside : fromOutside;
}

// Stops the task through the door that started it. The settings stay where the blend left them, so
// the caller must start a new blend or write the base values.
void PostEffectsDoorAdaptation_OneShot::stopRunningEffect() {
    if (activeOwner) activeOwner->stopTask(activeGlobalRoutine);
    activeGlobalRoutine = {};
    activeOwner = nullptr;
}

void PostEffectsDoorAdaptation_OneShot::onTriggerEnter(engine::Collider& other) {
    if (!enabled() || !effectUsable() || !other.sceneObject().compareTag("Player")) return;
    currentPlayerTransform = &other.transform();
    const bool goingIn = CalculateDirection(other.transform());
    const bool effectOn = goingIn ? enableEnterEffect : enableExitEffect;
    if (activeGlobalRoutine.running() && activeOwner) {
        stopRunningEffect();
        // The interrupted effect left the picture part-way, so a door with no effect for this
        // direction still has to ease it back.
        if (!effectOn) {
            activeOwner = this;
            activeGlobalRoutine = startTask(FadeToBaseRoutine());
            return;
        }
    } else if (!effectOn) {
        // Nothing is running, but an effect that was kept may still need undoing.
        if (isAwayFromBase) {
            activeOwner = this;
            activeGlobalRoutine = startTask(FadeToBaseRoutine());
        }
        return;
    }
    activeOwner = this;
    isAwayFromBase = true;
    activeGlobalRoutine = startTask(effect(goingIn));
}

engine::Task PostEffectsDoorAdaptation_OneShot::effect(bool goingIn) {
    // Brightness and contrast are factors on the base, while the vignette is absolute: with the
    // defaults, a base brightness of 1 becomes 0.85 going in and 2.18 going out.
    const float brightness = baseBrightness * (goingIn ? enterBrightness : exitBrightness);
    const float contrast = baseContrast * (goingIn ? enterContrast : exitContrast);
    const float vignette = goingIn ? enterVignette : exitVignette;
    co_await LerpTo(brightness, contrast, vignette, fadeInTime);
    if (goingIn ? keepEnterEffectPermanent : keepExitEffectPermanent) {
        // With the owner cleared, disabling this door later leaves the kept look in place.
        activeGlobalRoutine = {};
        activeOwner = nullptr;
        co_return;
    }
    co_await engine::waitForSeconds(waitBetweenFades);
    co_await LerpTo(baseBrightness, baseContrast, baseVignette, fadeOutTime);
    // LerpTo switches the vignette on, so the camera's own flag can go back only after the fade.
    if (postEffects) postEffects->settings.vignetteEnabled = baseVignetteEnabled;
    isAwayFromBase = false;
    activeGlobalRoutine = {};
    activeOwner = nullptr;
}

engine::Task PostEffectsDoorAdaptation_OneShot::FadeToBaseRoutine() {
    co_await LerpTo(baseBrightness, baseContrast, baseVignette, fadeOutTime);
    if (postEffects) postEffects->settings.vignetteEnabled = baseVignetteEnabled;
    activeGlobalRoutine = {};
    isAwayFromBase = false;
    activeOwner = nullptr;
}

engine::Task PostEffectsDoorAdaptation_OneShot::LerpTo(float brightness, float contrast,
                                                       float vignette, float duration) {
    if (!postEffects) co_return;
    engine::PostProcessSettings& s = postEffects->settings;
    const float b0 = s.brightness, c0 = s.contrast, v0 = s.vignetteFade;
    s.vignetteEnabled = true;
    float t = 0;
    for (;;) {
        // The lower bound avoids a division by zero. A duration of 0.35 with frames of 0.035
        // seconds adds 0.1 a frame.
        t += engine::Time::deltaTime() / std::max(duration, 0.0001f);
        if (t >= 1) break;
        const float x = std::clamp(t, 0.0f, 1.0f);
        // The default weight starts and ends gently: x = 0.25 gives about 0.16, and 0.5 gives 0.5.
        float w = useCustomCurve ? adaptCurve.evaluate(t) : x * x * (3 - 2 * x);
        w = std::clamp(w, 0.0f, 1.0f);
        s.brightness = b0 + w * (brightness - b0);
        s.contrast = c0 + w * (contrast - c0);
        s.vignetteFade = v0 + w * (vignette - v0);
        co_await engine::nextFrame();
        // The effect may go away between frames, and s refers into it, so this test must precede
        // the next write.
        if (!postEffects) co_return;
    }
    s.brightness = brightness;
    s.contrast = contrast;
    s.vignetteFade = vignette;
}

void PostEffectsDoorAdaptation_OneShot::RestoreToBase() {
    if (!postEffects || !baseValuesCaptured) return;
    if (activeOwner == this) stopRunningEffect();
    engine::PostProcessSettings& s = postEffects->settings;
    s.brightness = baseBrightness;
    s.contrast = baseContrast;
    s.vignetteFade = baseVignette;
    s.vignetteEnabled = baseVignetteEnabled;
    isAwayFromBase = false;
}

void PostEffectsDoorAdaptation_OneShot::onDisable() {
    // Only the owner restores, so switching off an idle door does not cut short another door's
    // effect.
    if (activeOwner == this) RestoreToBase();
}

void PostEffectsDoorAdaptation_OneShot::onDestroy() {
    if (activeOwner == this) RestoreToBase();
}
