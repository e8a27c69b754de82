/*
 * A named bone gets a rotation offset on top of its animated pose until currentDuration runs out.
 * The part list must be filled before activatShakeAnimationXSeconds can find a name in it; that
 * call resets the offset and the start time, and lateUpdate does the rest from there.
 */
#include "src/character/body/shakeCharacterBodyPartSystem.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/character/body/characterBoneList.h"

void shakeCharacterBodyPartSystem::start() {
    if (!shakeAnimationActive || !storeTransformListOnStart || transformListStored) return;
    if (characterBodyPartInfoList.empty())
        storeCharacterBones();
    else
        transformListStored = true;
}

void shakeCharacterBodyPartSystem::storeCharacterBones() {
    characterBodyPartInfoList.clear();
    if (engine::Animator* a = animator.get())
        for (Transform* bone : character_bones::humanoidBones(*a))
            characterBodyPartInfoList.push_back({bone->sceneObject().name(), bone});
    transformListStored = true;
}

void shakeCharacterBodyPartSystem::activatShakeAnimationXSeconds(const std::string& bodyPartName) {
    if (!shakeAnimationEnabled) return;
    // The first exact match wins. An unknown name changes nothing, so a shake already running goes
    // on.
    for (const characterBodyPartInfo& part : characterBodyPartInfoList)
        if (part.Name == bodyPartName) {
            currentCharacterBodyPartInfo = part;
            currentBodyPartName = part.Name;
            shakeAnimationActive = true;
            currentRotation = engine::Quaternion::identity();
            currentRotationEuler = Vector3::zero();
            lastTimeShakeActive = engine::Time::time();
            return;
        }
}

void shakeCharacterBodyPartSystem::lateUpdate() {
    if (!shakeAnimationActive) return;
    const float t = engine::Time::time();
    if (t > lastTimeShakeActive + currentDuration) {
        shakeAnimationActive = false;
        return;
    }
    // If the wait is as long as the duration or longer, this branch is not reached and the shake
    // ends without easing.
    if (t > lastTimeShakeActive + waitTimeToResetShake) {
        // Clamped so that a long frame cannot overshoot rest. At 0.02 s and a speed of 5 the
        // offset loses a tenth per frame.
        const float f =
            engine::Mathf::clamp(engine::Time::deltaTime() * resetShakeSpeed, 0.0f, 1.0f);
        currentRotationEuler = Vector3::lerp(currentRotationEuler, Vector3::zero(), f);
    } else {
        // Driven by the running game time and not by the time since the start, so the first offset
        // can already be large.
        currentRotationEuler = Vector3(shakeRotationAmount.x * std::sin(shakeRotationSpeed.x * t),
                                       shakeRotationAmount.y * std::sin(shakeRotationSpeed.y * t),
                                       shakeRotationAmount.z * std::cos(shakeRotationSpeed.z * t));
    }
    currentRotation = engine::Quaternion::euler(currentRotationEuler);
    // Multiplied from the left, the offset turns the bone about world axes. It relies on the
    // animation posing the bone anew each frame; otherwise the offsets would add up.
    if (Transform* bone = currentCharacterBodyPartInfo.bodyPartTransform.get())
        bone->setRotation(currentRotation * bone->rotation());
}
