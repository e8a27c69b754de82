/*
 * Animates a beam's line and texture from a few shared fields. animateLaser is one frame's step,
 * and laserAnimation is one round of random drift in aniDir and minWidth, which that step reads;
 * the caller has to repeat both to keep the beam alive.
 */
#include "src/devices/laser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void laser::awake() {
    if (!lRenderer) lRenderer = sceneObject().getComponent<engine::LineRenderer>();
    if (!mainRenderer) mainRenderer = sceneObject().getComponent<engine::Renderer>();
}

void laser::disableLaser() {
    setEnabled(false);
    if (engine::LineRenderer* line = lRenderer.get()) line->setEnabled(false);
}

void laser::animateLaser() {
    if (!animateLaserEnabled) return;
    Material* material = mainRenderer ? mainRenderer->material() : nullptr;
    if (material) {
        Vector2 offset = material->mainTextureOffset();
        offset.x += Time::deltaTime() * aniDir * scrollSpeed;
        material->setMainTextureOffset(offset);
    }
    if (engine::LineRenderer* line = lRenderer.get()) {
        // A triangle wave between 0 and 1 with period 2.
        const float phase = std::fmod(Time::time() * pulseSpeed, 2.0f);
        // With pulseSpeed 0.28, time 5 gives phase 1.4 and wave 0.6, so a maxWidth of 0.1 yields a
        // width of 0.06. minWidth is a fraction of maxWidth, not a width: 0.2 keeps the line at
        // 0.02 or more.
        const float wave = phase <= 1 ? phase : 2 - phase;
        const float width = maxWidth * std::max(minWidth, wave);
        line->startWidth = width;
        line->endWidth = width;
    }
    if (material) {
        Vector2 scale = material->mainTextureScale();
        // Scaling with length keeps the pattern's density even: a beam 20 long gets a scale of 2.
        scale.x = laserDistance * 0.1f;
        material->setMainTextureScale(scale);
    }
}

engine::Task laser::laserAnimation() {
    // Nine tenths of the old value is kept, so from 0 the first round gives 0.05 to 0.15 and later
    // rounds drift towards about 1.
    aniDir = aniDir * 0.9f + engine::Random::range(0.5f, 1.5f) * 0.1f;
    co_await engine::nextFrame();
    minWidth = minWidth * 0.8f + engine::Random::range(0.1f, 1.0f) * 0.2f;
    co_await engine::waitForSeconds(engine::Random::value() * 2);
}
