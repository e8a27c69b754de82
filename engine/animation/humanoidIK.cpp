/*
 * Poses limbs and the gaze by turning transforms in world space. The limb solver works out where
 * the middle joint must go, turns the upper joint to put it there, then turns the middle joint
 * toward the goal and last sets the end's own rotation. The look-at solver goes from body to head
 * to eyes. Both read poses again after each turn, because they count on a turned transform
 * carrying those below it, so the order of the steps matters.
 */
#include "engine/animation/humanoidIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// Multiplying on the left applies delta about world axes, which suits deltas built from world
// directions. Normalizing keeps rounding from building up over repeated turns.
void rotateWorld(Transform& t, const Quaternion& delta) {
    t.setRotation((delta * t.rotation()).normalized());
}

// The part of `v` perpendicular to the unit vector `axis`.
Vector3 perpendicular(const Vector3& v, const Vector3& axis) {
    return v - axis * Vector3::dot(v, axis);
}

}  // namespace

void HumanoidIK::solveTwoBone(Transform& upper, Transform& middle, Transform& end,
                              const Vector3& target, const Quaternion& targetRotation,
                              float positionWeight, float rotationWeight, const Vector3& hint,
                              float hintWeight) {
    positionWeight = Mathf::clamp01(positionWeight);
    rotationWeight = Mathf::clamp01(rotationWeight);
    hintWeight = Mathf::clamp01(hintWeight);
    if (positionWeight > 0.0f) {
        const Vector3 a = upper.position(), b = middle.position(), c = end.position();
        // A partial weight moves the goal, not the joint angles: 0.5 aims the end at the point
        // halfway between where it is and the target.
        const Vector3 goal = Vector3::lerp(c, target, positionWeight);
        const float upperLength = (b - a).magnitude(), lowerLength = (c - b).magnitude();
        Vector3 toGoal = goal - a;
        const float reach = toGoal.magnitude();
        // A segment of no length, or a goal on top of the upper joint, gives no direction to solve
        // with, so the position step is skipped.
        if (upperLength > 1e-6f && lowerLength > 1e-6f && reach > 1e-6f) {
            const Vector3 dir = toGoal / reach;
            // Law of cosines for the angle at the upper joint; targets out of reach (or too
            // close) are clamped to what the limb can do.
            const float d = Mathf::clamp(reach, std::fabs(upperLength - lowerLength) + 1e-5f,
                                         upperLength + lowerLength - 1e-5f);
            // With both segments 1 long and d = 1, cosA is (1 + 1 - 1) / 2 = 0.5, so the upper
            // segment leans 60 degrees off the line to the goal. The small margin in d keeps the
            // divisor above zero when the segments are equally long.
            const float cosA =
                Mathf::clamp((upperLength * upperLength + d * d - lowerLength * lowerLength) /
                                 (2.0f * upperLength * d),
                             -1.0f, 1.0f);
            const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
            // Bend direction: toward the current middle joint, pulled toward the hint.
            Vector3 bend = perpendicular(b - a, dir);
            if (hintWeight > 0.0f) {
                const Vector3 toHint = perpendicular(hint - a, dir);
                if (toHint.sqrMagnitude() > 1e-10f) {
                    const Vector3 current =
                        bend.sqrMagnitude() > 1e-10f ? bend.normalized() : toHint.normalized();
                    bend = Vector3::slerp(current, toHint.normalized(), hintWeight);
                }
            }
            // A straight limb without a usable hint has no bend plane, so one is picked at random
            // angles around the line to the goal only in the sense that any perpendicular will do.
            if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::anyPerpendicular(dir);
            bend = bend.normalized();
            // dir and bend are perpendicular unit vectors, so this point lies exactly upperLength
            // from the upper joint and a pure rotation can reach it.
            const Vector3 middleGoal = a + dir * (upperLength * cosA) + bend * (upperLength * sinA);
            rotateWorld(upper, Quaternion::fromToRotation(b - a, middleGoal - a));
            // Turning the upper joint has moved both points, so b and c no longer hold.
            const Vector3 b2 = middle.position(), c2 = end.position();
            rotateWorld(middle, Quaternion::fromToRotation(c2 - b2, goal - b2));
        }
    }
    // This comes after the position step because turning the joints above also turns the end. It
    // runs with a position weight of 0 too.
    if (rotationWeight > 0.0f)
        end.setRotation(Quaternion::slerp(end.rotation(), targetRotation, rotationWeight));
}

void HumanoidIK::lookAt(const LookAtChain& chain, const Vector3& bodyForward, const Vector3& target,
                        float weight, float bodyWeight, float headWeight, float eyesWeight,
                        float clampWeight) {
    weight = Mathf::clamp01(weight);
    if (weight <= 0.0f || !chain.head) return;
    Transform& head = *chain.head;
    Vector3 desired = target - head.position();
    if (desired.sqrMagnitude() < 1e-10f) return;
    desired = desired.normalized();
    // Limit the direction to the cone the clamp allows around the body's forward.
    const Vector3 forward = bodyForward.normalized();
    // A clamp of 0.75 leaves a cone of 45 degrees around the body's forward, and a clamp of 1
    // leaves only the forward itself.
    const float maxAngle = 180.0f * (1.0f - Mathf::clamp01(clampWeight));
    const float angle = Vector3::angle(forward, desired);
    if (forward.sqrMagnitude() > 0.0f && angle > maxAngle) {
        Vector3 axis = Vector3::cross(forward, desired);
        // Opposite directions have no cross product to turn about, so the up axis stands in.
        if (axis.sqrMagnitude() < 1e-10f) axis = Vector3::up();
        desired = Quaternion::angleAxis(maxAngle, axis) * forward;
    }
    // Evaluated anew at each call, so the head step sees what the body's turn has already
    // achieved.
    auto lookDirection = [&] { return head.rotation() * chain.headForward; };

    // Body bones share the body weight of the turn the head needs now.
    Transform* body[2] = {chain.spine, chain.chest};
    const int bodyCount = (body[0] ? 1 : 0) + (body[1] ? 1 : 0);
    if (bodyCount > 0 && bodyWeight > 0.0f) {
        const Quaternion full = Quaternion::fromToRotation(lookDirection(), desired);
        // With weight 1, body weight 0.5 and both bones present, each takes a quarter of the turn.
        // For 80 degrees that is 20 each, leaving 40 for the head when it sits below both.
        const Quaternion share = Quaternion::slerp(Quaternion::identity(), full,
                                                   weight * Mathf::clamp01(bodyWeight) / bodyCount);
        for (Transform* b : body)
            if (b) rotateWorld(*b, share);
    }
    if (headWeight > 0.0f) {
        const Quaternion turn = Quaternion::fromToRotation(lookDirection(), desired);
        rotateWorld(head, Quaternion::slerp(Quaternion::identity(), turn,
                                            weight * Mathf::clamp01(headWeight)));
    }
    if (eyesWeight > 0.0f) {
        for (Transform* eye : {chain.leftEye, chain.rightEye}) {
            if (!eye) continue;
            // Each eye aims from its own position, read after the body and head have turned.
            Vector3 toTarget = target - eye->position();
            if (toTarget.sqrMagnitude() < 1e-10f) continue;
            const Quaternion turn =
                Quaternion::fromToRotation(eye->rotation() * chain.eyeForward, toTarget);
            rotateWorld(*eye, Quaternion::slerp(Quaternion::identity(), turn,
                                                weight * Mathf::clamp01(eyesWeight)));
        }
    }
}

}  // namespace engine
