// Attached to an animator state: sends one message with a text when the state is entered and
// another when it is left, to the animator's object.
#pragma once

#include <string>

#include "engine/animation/stateMachineBehaviour.h"

class animatorTriggerEnterExitEvent : public engine::StateMachineBehaviour {
  public:
    bool eventEnabled = true;
    bool eventEnterEnabled = true;
    bool eventExitEnabled = true;
    std::string enterEventMessage;
    std::string enterEventMessageParameter;
    std::string exitEventMessage;
    std::string exitEventMessageParameter;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;
};
