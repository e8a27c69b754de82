// A ball-and-socket constraint with limited angles, for joints whose anchors stay together and
// whose rotation is held within limits only (a ragdoll's limbs). Internal to engine/physics.
//
// Angles and limits behave as on the six-axis constraint: the angles are its own (frame B's
// rotation in frame A taken apart as X, then Y, then Z, radians), and a limit brakes the angle's
// approach to at most the error reduction's share of the distance left per step, and pushes
// back at that rate once passed. It is cheaper in the solver: three rows keep the anchors
// together, and an angle gets a row only while that brake may act (close to a limit, or
// heading to it fast), where the six-axis form gives every limited angle two rows at every
// step. A limb moving gently inside its limits costs three rows.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/lanes.h"

namespace engine::detail {

class RagdollSolver;

// The dot products of three pairs, one a lane (the fourth zero), each summed x + y, then + z,
// as btVector3::dot sums them.
inline Lanes dots3(Lanes a0, Lanes b0, Lanes a1, Lanes b1, Lanes a2, Lanes b2) {
    const Lanes zero{0, 0, 0, 0};
    const Lanes p0 = a0 * b0, p1 = a1 * b1, p2 = a2 * b2;
    const Lanes xy01 = mix<0, 4, 1, 5>(p0, p1), z01 = mix<2, 6, 3, 7>(p0, p1);
    const Lanes xy2 = mix<0, 4, 1, 5>(p2, zero), z2 = mix<2, 6, 3, 7>(p2, zero);
    return (mix<0, 1, 4, 5>(xy01, xy2) + mix<2, 3, 6, 7>(xy01, xy2)) + mix<0, 1, 4, 5>(z01, z2);
}

// Rows of m1 m2, each lane summed over k = 0, 1, 2 as btMatrix3x3's product sums.
inline void timesRows(const btMatrix3x3& m1, const btMatrix3x3& m2, Lanes out[3]) {
    Lanes r[3];
    for (int k = 0; k < 3; ++k) __builtin_memcpy(&r[k], m2[k].m_floats, sizeof r[k]);
    for (int i = 0; i < 3; ++i) out[i] = r[0] * m1[i][0] + r[1] * m1[i][1] + r[2] * m1[i][2];
}

class RagdollConstraint : public btTypedConstraint {
  public:
    // The error reduction of firm anchors.
    static constexpr btScalar kFirmErp = 0.9f;

    // Whether `c` is a RagdollConstraint.
    static bool is(const btTypedConstraint& c);

    // `frameInA` and `frameInB` are the joint frame in each body's local (centre of mass) space.
    RagdollConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                      const btTransform& frameInB);
    // Holds `b` to a frame fixed in the world (`worldFrame`); the world is body A.
    RagdollConstraint(btRigidBody& b, const btTransform& frameInB, const btTransform& worldFrame);

    // Limits of the angle about frame axis `axis` (0..2), radians: low == high locks it,
    // low > high frees it.
    void setAngularLimit(int axis, btScalar low, btScalar high);
    // Firm anchors: the anchors' drift is corrected almost at once and without softness (a limb
    // keeps its length under impacts) instead of at the world's error reduction.
    void setFirmAnchors(bool firm) { firm_ = firm; }
    bool firmAnchors() const { return firm_; }

    // How the angles' arctangents are taken: by libm, the six-axis constraint's angles bit for
    // bit, or by a polynomial within 2e-6 rad of them at a fraction of the cost (the solver's).
    enum class Angles { exact, fast };
    // Recomputes the frames and angles from the bodies' current poses.
    void calculateTransforms(Angles angles = Angles::exact);
    btScalar angle(int axis) const { return angles_[axis]; }
    const btTransform& frameInA() const { return frameA_; }
    const btTransform& frameInB() const { return frameB_; }
    btScalar lowLimit(int axis) const { return low_[axis]; }
    btScalar highLimit(int axis) const { return high_[axis]; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    // No per-axis parameters to override: the error reduction comes from the solver.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

  private:
    friend class RagdollSolver;
    enum class Row { none, low, high, locked };

    // Which limit rows this step needs (rows_), from the angles and the bodies' relative
    // angular velocity `w` (A's less B's, the fourth lane zero).
    void selectRows(Lanes w);

    btTransform frameA_, frameB_;
    btScalar low_[3] = {0, 0, 0}, high_[3] = {0, 0, 0};
    bool firm_ = false;
    // The last step's rate and error reduction, to tell which limits the next step needs.
    btScalar stepFps_ = 50, stepErp_ = 0.2f;

    // Worked out in getInfo1 for the getInfo2 that follows in the same step.
    btVector3 anchorA_, anchorB_;  // the frames' origins in the world
    btVector3 rateAxis_[3];        // d(angle)/dt = rateAxis . (wA - wB)
    btScalar angles_[3] = {0, 0, 0};
    Row rows_[3] = {Row::none, Row::none, Row::none};

    // The impulses RagdollSolver ended its last solve of this joint with (the anchors' on A, in
    // world axes; each angle's limit row and its side), and the solver's step they are from.
    btVector3 warmAnchor_{0, 0, 0};
    btScalar warmLimit_[3] = {0, 0, 0};
    Row warmRow_[3] = {Row::none, Row::none, Row::none};
    unsigned warmStep_ = 0;
};

}  // namespace engine::detail
