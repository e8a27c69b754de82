// Attached to an animator state: when the state is entered or left, sends a message to the
// animator's object or calls a plain event of its remoteAnimatorEventTriggerSystem.
#pragma once

#include <string>

#include "engine/animation/stateMachineBehaviour.h"

class animatorTriggerEvent : public engine::StateMachineBehaviour {
  public:
    bool eventEnabled = true;
    bool eventOnEnterEnabled = true;
    bool eventOnExitEnabled = false;
    std::string eventMessage;
    bool useMessageParameter = true;
    std::string eventMessageParameter;
    bool useRemoteAnimatorTriggerEventSystem = false;
    std::string RemoteAnimatorTriggerEventName;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;

  private:
    // Entry and exit do the same thing.
    void checkEvent(engine::Animator& animator) const;
};
