// A ragdoll joint: twist about `axis` between low and high limits, swing about `swingAxis`
// (the frame's Y) and about their cross product (Z) within symmetric limits. Degrees.
#pragma once

#include "engine/physics/joint.h"

namespace engine {

struct SoftJointLimit {
    float limit = 0;  // degrees (metres for linear limits)
    float bounciness = 0;
    float contactDistance = 0;
};

class CharacterJoint : public Joint {
  public:
    CharacterJoint() {
        lowTwistLimit.limit = -20;
        highTwistLimit.limit = 70;
        swing1Limit.limit = 40;
        swing2Limit.limit = 40;
    }
    Vector3 swingAxis() const { return secondaryAxis(); }
    void setSwingAxis(const Vector3& a) { setSecondaryAxis(a); }

    // Applied when the joint is built (at enable, or after a change to the bodies or anchors).
    SoftJointLimit lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit;
    // Projection: the joint holds its anchors together firmly (see JointSetup::firmLinearAxes).
    bool enableProjection = false;
    // Articulated: in a world made with `Physics::setArticulatedRagdolls(true)`, while this
    // joint's body and its connected body are both dynamic, the tree of articulated joints they
    // belong to is solved as one reduced-coordinate body (its limits held exactly, at a fraction
    // of the joint rows' cost). Read when the joint is built. Joints in an articulation do not
    // break and report no force.
    bool articulated = false;

    void describe(JointSetup& setup) const override;
};

}  // namespace engine
