// A joint whose six degrees of freedom are each locked, limited or free: linear limits are
// symmetric (linearLimit), angular X has low and high limits, Y and Z symmetric ones (degrees).
#pragma once

#include "engine/physics/characterJoint.h"

namespace engine {

class ConfigurableJoint : public Joint {
  public:
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimit lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit;

    // Rebuilds the joint after the public fields were changed at run time.
    void apply() { changed(); }

    void describe(JointSetup& setup) const override;
};

}  // namespace engine
