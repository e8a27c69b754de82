// Keeps the anchors within [minDistance, maxDistance] of each other with a spring: outside the
// range a force spring * excess + damper * (closing speed) pulls (or pushes) the anchors, applied
// to both bodies each step. No Bullet constraint: a plain force, so it can be re-armed freely.
#pragma once

#include "engine/physics/joint.h"

namespace engine {

class SpringJoint : public Joint {
  public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float tolerance = 0.025f;

    bool usesConstraint() const override { return false; }
    void describe(JointSetup&) const override {}
};

}  // namespace engine
