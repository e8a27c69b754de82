#include "engine/physics/ragdollConstraint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::detail {

namespace {

// An angle gets its limit row this close to the limit whatever its motion.
constexpr btScalar kLimitSlack = 0.035f;  // 2 degrees
// ... and when it turns at more than this share of the rate the row allows.
constexpr btScalar kBrakeShare = 0.5f;
// The solver takes constraints by this type only for saving and debug drawing; it names no
// Bullet constraint so neither treats this one as another's.
constexpr auto kType = btTypedConstraintType(MAX_CONSTRAINT_TYPE);

// atan2(y, x) from an odd polynomial on [0, 1] (within 2e-6 rad), turned to the octant of
// (x, y); -0 for y gives the negative side, as libm's.
btScalar fastAtan2(btScalar y, btScalar x) {
    const btScalar ax = std::fabs(x), ay = std::fabs(y);
    const btScalar hi = std::max(ax, ay), lo = std::min(ax, ay);
    const btScalar t = hi > 0 ? lo / hi : 0, s = t * t;
    btScalar r =
        t * (0.99997726f +
             s * (-0.33262347f +
                  s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.01172120f)))));
    if (ay > ax) r = SIMD_HALF_PI - r;
    if (x < 0) r = SIMD_PI - r;
    return std::signbit(y) ? -r : r;
}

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

void RagdollConstraint::calculateTransforms(Angles precision) {
    // The frames in the world: each row of a body's basis times its frame's basis, and the
    // frame's origin through the body's pose (each row's dot product with it, plus the body's
    // origin), with the products and sums of btTransform's.
    const btTransform& bodyA = m_rbA.getCenterOfMassTransform();
    const btTransform& bodyB = m_rbB.getCenterOfMassTransform();
    Lanes a[3], b[3];
    timesRows(bodyA.getBasis(), frameA_.getBasis(), a);
    timesRows(bodyB.getBasis(), frameB_.getBasis(), b);
    const auto anchor = [](const btTransform& body, const btVector3& at, btVector3& out) {
        Lanes r[3], o, p;
        for (int i = 0; i < 3; ++i) std::memcpy(&r[i], body.getBasis()[i].m_floats, sizeof r[i]);
        std::memcpy(&o, at.m_floats, sizeof o);
        std::memcpy(&p, body.getOrigin().m_floats, sizeof p);
        const Lanes world = dots3(r[0], o, r[1], o, r[2], o) + p;
        out.setValue(world[0], world[1], world[2]);
    };
    anchor(bodyA, frameA_.getOrigin(), anchorA_);
    anchor(bodyB, frameB_.getOrigin(), anchorB_);

    // B's rotation in A's frame, M = A^T B, taken apart as the six-axis constraint does
    // (btGeneric6DofSpring2Constraint::matrixToEulerXYZ), from the entries it reads: its last
    // row and its first column.
    const Lanes lastRow = b[0] * a[0][2] + b[1] * a[1][2] + b[2] * a[2][2];      // M[2][j]
    const Lanes firstColumn = a[0] * b[0][0] + a[1] * b[1][0] + a[2] * b[2][0];  // M[i][0]
    const btScalar sinY = lastRow[0];
    const auto atan2 = [precision](btScalar y, btScalar x) {
        return precision == Angles::fast ? fastAtan2(y, x) : btAtan2(y, x);
    };
    if (sinY < 1 && sinY > -1) {
        angles_[0] = atan2(-lastRow[1], lastRow[2]);
        angles_[1] = btAsin(sinY);
        angles_[2] = atan2(-firstColumn[1], firstColumn[0]);
    } else {
        // Y at a right angle: only X + Z (or X - Z) is defined; Z is taken as 0.
        const btScalar m01 = a[0][0] * b[0][1] + a[1][0] * b[1][1] + a[2][0] * b[2][1];
        const btScalar m11 = a[0][1] * b[0][1] + a[1][1] * b[1][1] + a[2][1] * b[2][1];
        angles_[0] = sinY >= 1 ? atan2(m01, m11) : -atan2(m01, m11);
        angles_[1] = sinY >= 1 ? SIMD_HALF_PI : -SIMD_HALF_PI;
        angles_[2] = 0;
    }
    // The relative angular velocity is the sum of the three angles' rates about B's X, the
    // line of nodes and A's Z; each angle's rate is read back along the dual of that basis.
    const Lanes x{b[0][0], b[1][0], b[2][0], 0};
    const Lanes z{a[0][2], a[1][2], a[2][2], 0};
    Lanes node = cross(z, x);
    const btScalar nodeLength = btSqrt(dot(node, node));
    const btScalar det = nodeLength > 1e-4f ? dot(x, cross(node, z)) / nodeLength : 0;
    if (det * det < 1e-6f) {
        // Y at a right angle: X and Z line up and their angles are not apart. Y alone is held.
        const btVector3 x3(x[0], x[1], x[2]), z3(z[0], z[1], z[2]);
        rateAxis_[0] = rateAxis_[2] = btVector3(0, 0, 0);
        rateAxis_[1] =
            x3.cross(z3).length2() > 1e-8f ? x3.cross(z3).normalized() : btVector3(0, 1, 0);
        return;
    }
    // Divisions as btVector3's: by the reciprocal.
    node *= 1 / nodeLength;
    const btScalar perDet = 1 / det;
    const Lanes axes[3] = {cross(node, z) * perDet, cross(z, x) * perDet, cross(x, node) * perDet};
    for (int i = 0; i < 3; ++i) std::memcpy(rateAxis_[i].m_floats, &axes[i], sizeof axes[i]);
}

void RagdollConstraint::selectRows(Lanes w) {
    // Each angle's rate over the rate the row allows, the three dot products at once (summed
    // as btVector3::dot sums them).
    const Lanes axis0 = load(rateAxis_[0]), axis1 = load(rateAxis_[1]), axis2 = load(rateAxis_[2]);
    const btScalar allowed = stepFps_ * stepErp_;
    const Lanes rates = dots3(axis0, w, axis1, w, axis2, w) / Lanes{allowed, allowed, allowed, 1};
    for (int i = 0; i < 3; ++i) {
        rows_[i] = Row::none;
        if (rateAxis_[i].isZero() || low_[i] > high_[i]) continue;
        if (low_[i] == high_[i]) {
            rows_[i] = Row::locked;
            continue;
        }
        // A limit row brakes the approach to no more than the error reduction's share of the
        // distance left per step; it is needed only when the angle is close, or turns fast
        // enough either way that the solve may send it to the limit faster than that.
        const btScalar toLow = angles_[i] - low_[i], toHigh = high_[i] - angles_[i];
        const btScalar speed = std::fabs(rates[i]);
        const bool low = toLow < kLimitSlack || speed > kBrakeShare * toLow;
        const bool high = toHigh < kLimitSlack || speed > kBrakeShare * toHigh;
        // One side at a time: the one the angle is at or heading to.
        if (low && (!high || toLow < toHigh))
            rows_[i] = Row::low;
        else if (high)
            rows_[i] = Row::high;
    }
}

void RagdollConstraint::getInfo1(btConstraintInfo1* info) {
    calculateTransforms();
    selectRows(xyz(load(m_rbA.getAngularVelocity()) - load(m_rbB.getAngularVelocity())));
    info->m_numConstraintRows = 3;
    info->nub = 3;
    for (int i = 0; i < 3; ++i)
        if (rows_[i] != Row::none) ++info->m_numConstraintRows;
}

void RagdollConstraint::getInfo2(btConstraintInfo2* info) {
    stepFps_ = info->fps;
    stepErp_ = info->erp;
    const int skip = info->rowskip;
    // The anchors: one row per world axis, as a ball and socket.
    const btVector3 pivotA = anchorA_, pivotB = anchorB_;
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
