// A state of a layer's state machine, its outgoing transitions and their conditions.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/blendTree.h"

namespace engine {

enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterHash = 0;
};

struct AnimatorStateTransition {
    std::string destinationState;
    int destination = -1;  // state index, resolved by AnimatorController::prepare
    std::vector<AnimatorCondition> conditions;
    // Exit time is a normalized time of the source state. Below 1 on a looping state it is
    // checked in every cycle; otherwise once the state's normalized time reaches it.
    bool hasExitTime = false;
    float exitTime = 0.75f;
    // Seconds when fixed, else a fraction of the source state's length.
    bool hasFixedDuration = true;
    float duration = 0.25f;
    float offset = 0.0f;  // normalized start time in the destination
    // From-any-state transitions only: whether the transition may restart the current state.
    bool canTransitionToSelf = false;

    AnimatorStateTransition& when(AnimatorConditionMode mode, std::string parameter,
                                  float threshold = 0.0f) {
        conditions.push_back({mode, std::move(parameter), threshold, 0});
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float speed = 1.0f;
    // When active, the state's speed is multiplied by this float parameter.
    std::string speedParameter;
    bool speedParameterActive = false;
    Motion motion;
    std::vector<AnimatorStateTransition> transitions;
    // Names of registered StateMachineBehaviour types; each animator makes its own instances.
    std::vector<std::string> behaviours;

    // Filled by AnimatorController::prepare.
    int nameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    int speedParameterHash = 0;
};

}  // namespace engine
