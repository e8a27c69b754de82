#include "engine/physics/ragdollConstraint.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// An angle gets its limit row this close to the limit whatever its motion.
constexpr btScalar kLimitSlack = 0.035f;  // 2 degrees
// ... and when it turns at more than this share of the rate the row allows.
constexpr btScalar kBrakeShare = 0.5f;
// The solver takes constraints by this type only for saving and debug drawing; it names no
// Bullet constraint so neither treats this one as another's.
constexpr auto kType = btTypedConstraintType(MAX_CONSTRAINT_TYPE);

}  // namespace

bool RagdollConstraint::is(const btTypedConstraint& c) {
    return c.getConstraintType() == kType;
}

RagdollConstraint::RagdollConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                     const btTransform& frameInB)
    : btTypedConstraint(kType, a, b), frameA_(frameInA), frameB_(frameInB) {}

RagdollConstraint::RagdollConstraint(btRigidBody& b, const btTransform& frameInB,
                                     const btTransform& worldFrame)
    : btTypedConstraint(kType, getFixedBody(), b), frameA_(worldFrame), frameB_(frameInB) {}

void RagdollConstraint::setAngularLimit(int axis, btScalar low, btScalar high) {
    low_[axis] = low;
    high_[axis] = high;
}

void RagdollConstraint::calculateTransforms() {
    worldA_ = m_rbA.getCenterOfMassTransform() * frameA_;
    worldB_ = m_rbB.getCenterOfMassTransform() * frameB_;
    // B's rotation in A's frame, taken apart as the six-axis constraint does.
    btVector3 xyz;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        worldA_.getBasis().transposeTimes(worldB_.getBasis()), xyz);
    // The relative angular velocity is the sum of the three angles' rates about B's X, the
    // line of nodes and A's Z; each angle's rate is read back along the dual of that basis.
    const btVector3 x = worldB_.getBasis().getColumn(0);
    const btVector3 z = worldA_.getBasis().getColumn(2);
    btVector3 node = z.cross(x);
    const btScalar nodeLength = node.length();
    const btScalar det = nodeLength > 1e-4f ? x.dot(node.cross(z)) / nodeLength : 0;
    for (int i = 0; i < 3; ++i) angles_[i] = xyz[i];
    if (det * det < 1e-6f) {
        // Y at a right angle: X and Z line up and their angles are not apart. Y alone is held.
        rateAxis_[0] = rateAxis_[2] = btVector3(0, 0, 0);
        rateAxis_[1] = x.cross(z).length2() > 1e-8f ? x.cross(z).normalized() : btVector3(0, 1, 0);
        return;
    }
    node /= nodeLength;
    rateAxis_[0] = node.cross(z) / det;
    rateAxis_[1] = z.cross(x) / det;
    rateAxis_[2] = x.cross(node) / det;
}

void RagdollConstraint::getInfo1(btConstraintInfo1* info) {
    calculateTransforms();
    info->m_numConstraintRows = 3;
    info->nub = 3;
    const btVector3 w = m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity();
    for (int i = 0; i < 3; ++i) {
        rows_[i] = Row::none;
        if (rateAxis_[i].isZero() || low_[i] > high_[i]) continue;
        if (low_[i] == high_[i]) {
            rows_[i] = Row::locked;
        } else {
            // A limit row brakes the approach to no more than the error reduction's share of
            // the distance left per step; it is needed only when the angle is close, or turns
            // fast enough either way that the solve may send it to the limit faster than that.
            const btScalar rate = rateAxis_[i].dot(w) / (stepFps_ * stepErp_);
            const btScalar toLow = angles_[i] - low_[i], toHigh = high_[i] - angles_[i];
            const btScalar speed = std::fabs(rate);
            const bool low = toLow < kLimitSlack || speed > kBrakeShare * toLow;
            const bool high = toHigh < kLimitSlack || speed > kBrakeShare * toHigh;
            // One side at a time: the one the angle is at or heading to.
            if (low && (!high || toLow < toHigh))
                rows_[i] = Row::low;
            else if (high)
                rows_[i] = Row::high;
        }
        if (rows_[i] != Row::none) ++info->m_numConstraintRows;
    }
}

void RagdollConstraint::getInfo2(btConstraintInfo2* info) {
    stepFps_ = info->fps;
    stepErp_ = info->erp;
    const int skip = info->rowskip;
    // The anchors: one row per world axis, as a ball and socket.
    const btVector3 pivotA = worldA_.getOrigin(), pivotB = worldB_.getOrigin();
    const btVector3 rA = pivotA - m_rbA.getCenterOfMassPosition();
    const btVector3 rB = pivotB - m_rbB.getCenterOfMassPosition();
    const btScalar linearK = info->fps * (firm_ ? kFirmErp : info->erp);
    for (int k = 0; k < 3; ++k) {
        btVector3 axis(0, 0, 0);
        axis[k] = 1;
        const int row = k * skip;
        const btVector3 angularA = rA.cross(axis), angularB = -rB.cross(axis);
        for (int c = 0; c < 3; ++c) {
            info->m_J1linearAxis[row + c] = axis[c];
            info->m_J1angularAxis[row + c] = angularA[c];
            if (info->m_J2linearAxis) info->m_J2linearAxis[row + c] = -axis[c];
            info->m_J2angularAxis[row + c] = angularB[c];
        }
        info->m_constraintError[row] = linearK * (pivotB[k] - pivotA[k]);
        if (firm_) info->cfm[row] = 0;
    }
    // The limits: a one-sided row that slows the approach to the limit to the error reduction's
    // share of the distance left, and pushes the angle back at that rate when it is past.
    int row = 3 * skip;
    const btScalar angularK = info->fps * info->erp;
    for (int i = 0; i < 3; ++i) {
        if (rows_[i] == Row::none) continue;
        const btScalar sign = rows_[i] == Row::high ? -1 : 1;
        const btVector3 axis = rateAxis_[i] * sign;
        for (int c = 0; c < 3; ++c) {
            info->m_J1angularAxis[row + c] = axis[c];
            info->m_J2angularAxis[row + c] = -axis[c];
        }
        // Distance to the limit along the row: positive while inside.
        const btScalar gap = rows_[i] == Row::high ? high_[i] - angles_[i] : angles_[i] - low_[i];
        info->m_constraintError[row] = -angularK * gap;
        if (rows_[i] != Row::locked) {
            info->m_lowerLimit[row] = 0;
            info->m_upperLimit[row] = SIMD_INFINITY;
        }
        row += skip;
    }
}

}  // namespace engine::detail
