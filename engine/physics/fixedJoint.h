// Holds the two bodies (or the body and the world) in their relative pose.
#pragma once

#include "engine/physics/joint.h"

namespace engine {

class FixedJoint : public Joint {
  public:
    void describe(JointSetup&) const override {}  // every axis locked
};

}  // namespace engine
