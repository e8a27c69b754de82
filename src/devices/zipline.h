// A zipline a character rides hanging from its hands. Declared here with the IK settings the
// rider's IK hub reads; the ride itself (getting on, sliding, getting off) is not built yet.
#pragma once

#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/behaviour.h"
#include "src/prelude.h"

class zipline : public engine::Behaviour {
  public:
    // A hand or foot goal of the rider, and a knee or elbow hint.
    struct IKGoalsZiplinePositions {
        engine::AvatarIKGoal limb = engine::AvatarIKGoal::LeftHand;
        Ref<Transform> position;
    };
    struct IKHintsZiplinePositions {
        engine::AvatarIKHint limb = engine::AvatarIKHint::LeftElbow;
        Ref<Transform> position;
    };
    // The rider's IK while on the line: limb goals and hints, and where the body hangs.
    struct IKZiplineInfo {
        std::vector<IKGoalsZiplinePositions> IKGoals;
        std::vector<IKHintsZiplinePositions> IKHints;
        Ref<Transform> bodyPosition;
    };

    IKZiplineInfo IKZiplineSettings;
};
