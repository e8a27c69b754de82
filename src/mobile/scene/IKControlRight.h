// Holds the right hand of its object's animated body on a target and turns the head toward a
// look target, in each IK pass of the animator while `ikActive` is on; off, it lets go of both.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "src/prelude.h"

namespace engine {
class Animator;
}

class IKControlRight : public engine::Behaviour {
  public:
    Ref<engine::Animator> animator;
    bool ikActive = false;
    Ref<Transform> rightHandObj;
    Ref<Transform> lookObj;

    void start() override;
    void onAnimatorIK(int layerIndex) override;
};
