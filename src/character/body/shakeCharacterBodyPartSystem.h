// Shakes one bone for a while on top of the animation: a sine offset about each axis, easing back
// to rest after a wait, applied after the animation has posed the bone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

namespace engine {
class Animator;
}

class shakeCharacterBodyPartSystem : public engine::Behaviour {
  public:
    struct characterBodyPartInfo {
        std::string Name;
        Ref<Transform> bodyPartTransform;
    };

    bool shakeAnimationEnabled = true;
    // Radians per second per axis.
    Vector3 shakeRotationSpeed;
    // Degrees per axis.
    Vector3 shakeRotationAmount;
    float waitTimeToResetShake = 0;
    float resetShakeSpeed = 0;
    bool storeTransformListOnStart = false;
    std::vector<characterBodyPartInfo> characterBodyPartInfoList;
    bool showDebugPrint = false;
    bool transformListStored = false;
    bool shakeAnimationActive = false;
    float currentDuration = 0;
    std::string currentBodyPartName;
    Ref<engine::Animator> animator;
    float lastTimeShakeActive = 0;
    characterBodyPartInfo currentCharacterBodyPartInfo;
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    Vector3 currentRotationEuler;

    void start() override;
    void lateUpdate() override;

    void activatShakeAnimationXSeconds(const std::string& bodyPartName);
    void activatShakeAnimationXSecondsFromEditor() {
        activatShakeAnimationXSeconds(currentBodyPartName);
    }
    void setShakePartDuration(float newDuration) { currentDuration = newDuration; }
    void storeCharacterBones();
    void updateComponent() {}
};
