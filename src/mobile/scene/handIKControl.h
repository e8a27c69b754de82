// The IK pass shared by the one-hand IK controls: the hand goal on its target and the look-at,
// both at full weight while active; every weight at 0 while not.
#pragma once

#include "engine/animation/humanBodyBones.h"
#include "src/prelude.h"

namespace engine {
class Animator;
}

void applyHandIK(engine::Animator& animator, engine::AvatarIKGoal hand, bool active,
                 const Transform* handTarget, const Transform* lookTarget);
