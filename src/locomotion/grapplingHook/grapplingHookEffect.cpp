/*
 * Finds a hook point with a ray from the camera and redraws the rope as a row of points until it
 * is switched off. Activation resets the two running offsets that drive the animation, and
 * drawRope advances them by the time step of whichever update calls it. Each point is a place on
 * the straight line to the target, pushed sideways by curve and noise and then shifted vertically.
 * The target transform is read again on every draw, so the rope follows a moving hook.
 */
#include "src/locomotion/grapplingHook/grapplingHookEffect.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"

namespace {

// The classic gradient noise over a fixed permutation, faded and mapped to 0..1.
int permutation(int i) {
    static const unsigned char table[256] = {
        151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,
        103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,
        0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149,
        56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
        77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,
        245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187,
        208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
        3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
        207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248,
        152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
        19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
        242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
        49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,
        150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
        215, 61,  156, 180};
    // The mask wraps the index into 0..255, so negative cells and sums beyond the end stay inside
    // the table: -1 becomes 255 and 256 becomes 0.
    return table[i & 255];
}
// Eases 0..1 with zero slope at both ends, which lets neighbouring noise cells meet without a
// crease; 0.5 stays 0.5.
float fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
// The two low bits of the hash pick one of four diagonal directions, and the result is the dot
// product of that direction with the offset from the cell corner.
float gradient(int hash, float x, float y) {
    switch (hash & 3) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        default:
            return -x - y;
    }
}

}  // namespace

float grapplingHookEffect::perlinNoise(float x, float y) {
    // Floor, not a plain cast, keeps cells continuous below zero: -0.25 belongs to cell -1 with an
    // offset of 0.75, where a cast would give cell 0.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float xf = x - std::floor(x), yf = y - std::floor(y);
    const float u = fade(xf), v = fade(yf);
    const int aa = permutation(permutation(xi) + yi), ab = permutation(permutation(xi) + yi + 1);
    const int ba = permutation(permutation(xi + 1) + yi),
              bb = permutation(permutation(xi + 1) + yi + 1);
    const float x1 = Mathf::lerp(gradient(aa, xf, yf), gradient(ba, xf - 1, yf), u);
    const float x2 = Mathf::lerp(gradient(ab, xf, yf - 1), gradient(bb, xf - 1, yf - 1), u);
    // At whole-number coordinates the blend is 0 and the result 0.5, which drawRope turns back
    // into no displacement.
    return Mathf::clamp01((Mathf::lerp(x1, x2, v) + 1) * 0.5f);
}

// Built once on the first call and shared by all instances. It starts from the base table, so
// names registered by Behaviour keep working.
const engine::MessageTable* grapplingHookEffect::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateGrapplingHookEffect", &grapplingHookEffect::activateGrapplingHookEffect)
            .add("activateGrapplingHookEffectForward",
                 &grapplingHookEffect::activateGrapplingHookEffectForward)
            .add("deactivateGrapplingHookEffect",
                 &grapplingHookEffect::deactivateGrapplingHookEffect)
            .add("setFixedUpdateActiveState", &grapplingHookEffect::setFixedUpdateActiveState)
            .add("changeLineRendererOriginPositionParent",
                 &grapplingHookEffect::changeLineRendererOriginPositionParent)
            .add("setNewlineRendererTargetPositionTransform",
                 &grapplingHookEffect::setNewlineRendererTargetPositionTransform);
    return &table;
}

// A miss or an absent camera returns before anything changes, so a rope already shown carries on
// as it was.
void grapplingHookEffect::activateGrapplingHookEffect(Vector3 raycastDirection) {
    engine::Transform* view = mainCameraTransform.get();
    if (!view || !engine::Physics::raycast(view->position(), raycastDirection, hit,
                                           engine::Physics::infinity, layerMask))
        return;
    if (engine::LineRenderer* line = lineRenderer.get()) line->setEnabled(true);
    DoGrapple(hit.point);
    grapplingHookEffectActive = true;
}

void grapplingHookEffect::activateGrapplingHookEffectForward() {
    if (engine::Transform* view = mainCameraTransform.get())
        activateGrapplingHookEffect(view->forward());
}

// Zeroing the offsets makes the rope grow again from the hand. The point count is set here because
// drawRope takes its loop length from the line, not from Segments.
void grapplingHookEffect::DoGrapple(Vector3 point) {
    grapplePoint = point;
    scaledTimeOffset = spiralTimeOffset = 0;
    if (engine::LineRenderer* line = lineRenderer.get())
        if (line->positionCount() != Segments) line->setPositionCount(Segments);
    // Only shifts the noise lookup, so shots made at different times shiver differently; a shot at
    // 3.2 seconds starts 32 along the noise.
    lastGrappleTime = engine::Time::time() * 10;
}

// Collapses the points onto the origin after hiding the line, so no old rope shape remains when it
// is enabled again. Without an origin transform the component's own position is used.
void grapplingHookEffect::deactivateGrapplingHookEffect() {
    grapplingHookEffectActive = false;
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->setEnabled(false);
    const Vector3 origin = lineRendererOriginPositionTransform
                               ? lineRendererOriginPositionTransform->position()
                               : transform().position();
    for (int i = 0; i < line->positionCount(); i++) line->setPosition(i, origin);
}

void grapplingHookEffect::changeLineRendererOriginPositionParent(engine::Transform* newParent) {
    if (engine::Transform* origin = lineRendererOriginPositionTransform.get()) {
        origin->setParent(newParent);
        origin->setLocalPosition(Vector3::zero());
    }
}

// This and fixedUpdate test fixedUpdateActive in opposite ways, so only one of them advances the
// offsets at a time.
void grapplingHookEffect::update() {
    if (grapplingHookEffectActive && !fixedUpdateActive) drawRope(engine::Time::deltaTime());
}

void grapplingHookEffect::fixedUpdate() {
    if (grapplingHookEffectActive && fixedUpdateActive) drawRope(engine::Time::fixedDeltaTime());
}

// Losing the target, the origin or the line ends the effect rather than skipping a draw.
void grapplingHookEffect::drawRope(float timeStep) {
    engine::Transform* target = lineRendererTargetPositionTransform.get();
    engine::Transform* origin = lineRendererOriginPositionTransform.get();
    engine::LineRenderer* line = lineRenderer.get();
    if (!target || !origin || !line) {
        deactivateGrapplingHookEffect();
        return;
    }
    grapplePoint = target->position();
    // Must come before up and right are read below: turning the origin at the target makes those
    // axes square to the rope, so the wobble is sideways.
    origin->lookAt(grapplePoint);
    const Vector3 toTarget = grapplePoint - origin->position();
    const float length = toTarget.magnitude();
    const Vector3 direction = length < 1e-5f ? Vector3::zero() : toTarget / length;
    // Read before the offset advances, so the first draw after a shot has no length. With Speed 3
    // and DistanceSpeed 2 the offset reaches 0.5 after a sixth of a second and the rope is fully
    // out.
    const float fraction = Mathf::clamp01(scaledTimeOffset * DistanceSpeed);
    scaledTimeOffset += Speed * timeStep;
    // The spiral stops travelling once the rope has reached its full length.
    if (fraction < 1) spiralTimeOffset += Speed * SpiralSpeed * timeStep;
    const float shown = length * fraction;
    const int count = line->positionCount();
    const Vector3 up = origin->up(), right = origin->right();
    for (int i = 0; i < count; i++) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const Vector3 base = origin->position() + direction * shown * t;
        // Subtracting the growing offset moves the pattern from the hand towards the tip. The
        // sideways sample is taken HorizontalOffset further along; for a wave of period 1, 0.25 is
        // a quarter turn, which makes the two motions a spiral.
        const float phase = shown * t * Frequency - spiralTimeOffset;
        const float upAmount = Curve.evaluate(phase) * Magnitude.y;
        const float sideAmount = Curve.evaluate(phase + HorizontalOffset) * Magnitude.x;
        const float noiseTime = scaledTimeOffset - t * Scale + lastGrappleTime;
        // Recentres the noise from 0..1 to plus or minus Strength: with 0.5, a sample of 0.75
        // gives 0.25.
        const float upNoise = Strength * (perlinNoise(0, noiseTime) - 0.5f) * 2;
        const float sideNoise = Strength * (perlinNoise(noiseTime, 0) - 0.5f) * 2;
        // A product, so either curve reaching zero removes both spiral and noise at that point.
        const float weight =
            MagnitudeOverTime.evaluate(scaledTimeOffset) * MagnitudeOverDistance.evaluate(t);
        currentPosition =
            base + up * (upAmount + upNoise) * weight + right * (sideAmount + sideNoise) * weight;
        // Added along world up and outside the weight, so it does not turn with the rope or fade
        // with the wobble.
        currentPosition += Vector3::up() * GravityOverDistance.evaluate(t) *
                           GravityOverTime.evaluate(scaledTimeOffset) * Gravity;
        line->setPosition(i, currentPosition);
    }
}
