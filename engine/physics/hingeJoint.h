// Turns about `axis` through `anchor`. Optional limits (degrees, -180..180), a motor driving the
// angular speed with a bounded torque, and a spring toward a target angle.
#pragma once

#include "engine/physics/joint.h"

namespace engine {

struct JointLimits {
    float min = 0, max = 0;  // degrees
    float bounciness = 0;
};
struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;
    bool freeSpin = false;
};
struct JointSpring {
    float spring = 0, damper = 0;
    float targetPosition = 0;  // degrees
};

class HingeJoint : public Joint {
  public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on) { useLimits_ = on, changed(); }
    JointLimits limits() const { return limits_; }
    void setLimits(const JointLimits& l) { limits_ = l, changed(); }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on) { useMotor_ = on, changed(); }
    JointMotor motor() const { return motor_; }
    void setMotor(const JointMotor& m) { motor_ = m, changed(); }
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool on) { useSpring_ = on, changed(); }
    JointSpring spring() const { return spring_; }
    void setSpring(const JointSpring& s) { spring_ = s, changed(); }

    // The current angle about the axis (degrees) and angular speed (degrees per second).
    float angle() const;
    float velocity() const;

    void describe(JointSetup& setup) const override;

  private:
    bool useLimits_ = false, useMotor_ = false, useSpring_ = false;
    JointLimits limits_;
    JointMotor motor_;
    JointSpring spring_;
};

}  // namespace engine
