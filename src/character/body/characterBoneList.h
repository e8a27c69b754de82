// The humanoid bones a body effect holds or shakes, in a fixed order (head down to the toes);
// bones the rig lacks are left out.
#pragma once

#include <vector>

#include "src/prelude.h"

namespace engine {
class Animator;
}

namespace character_bones {
std::vector<Transform*> humanoidBones(const engine::Animator& animator);
}
