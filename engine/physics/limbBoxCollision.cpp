#include "engine/physics/limbBoxCollision.h"

#include <cmath>
#include <new>

#include "engine/physics/lanes.h"
#include "engine/physics/physicsState.h"

namespace engine::detail {

namespace {

// 0 or 1: the side of a pair that is a static object while the other is a ragdoll limb; -1 for
// every other pair.
int staticSide(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1) {
    const btCollisionObject* o0 = w0->getCollisionObject();
    const btCollisionObject* o1 = w1->getCollisionObject();
    const auto isLimb = [](const btCollisionObject* o) {
        return o->getUserIndex() == kBodyTag &&
               static_cast<const BodyState*>(o->getUserPointer())->limb;
    };
    if (o1->isStaticObject() && isLimb(o0)) return 1;
    if (o0->isStaticObject() && isLimb(o1)) return 0;
    return -1;
}

struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* block = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(LimbBoxCollision));
        return new (block) LimbBoxCollision(ci, body0, body1);
    }
};

}  // namespace

LimbBoxCollision::LimbBoxCollision(const btCollisionAlgorithmConstructionInfo& ci,
                                   const btCollisionObjectWrapper* body0,
                                   const btCollisionObjectWrapper* body1)
    : btCollisionAlgorithm(ci), stock_(ci.m_manifold, ci, body0, body1), manifold_(ci.m_manifold) {
    // Bullet's algorithm makes its own manifold where the pair brings none (a compound's child
    // pairs share their parent's); the short path writes to the same one.
    if (!manifold_) {
        btPersistentManifold* slot[1];
        btManifoldArray own;
        own.initializeFromBuffer(slot, 0, 1);  // the one it may hold, without a heap block
        stock_.getAllContactManifolds(own);
        if (own.size() > 0) {
            manifold_ = own[0];
            ownManifold_ = true;
        }
    }
}

btCollisionAlgorithmCreateFunc* LimbBoxCollision::createFunc() {
    static CreateFunc func;
    return &func;
}

void LimbBoxCollision::processCollision(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo& info, btManifoldResult* result) {
    const int fixed = manifold_ ? staticSide(body0, body1) : -1;
    if (fixed >= 0) {
        const auto& box0 = *static_cast<const btBoxShape*>(body0->getCollisionShape());
        const auto& box1 = *static_cast<const btBoxShape*>(body1->getCollisionShape());
        result->setPersistentManifold(manifold_);
        if (faceContacts(box0, body0->getWorldTransform(), box1, body1->getWorldTransform(), fixed,
                         *result)) {
            // As Bullet's algorithm: points are kept from step to step, and the manifold's
            // owner drops those that drifted apart.
            if (ownManifold_) result->refreshContactPoints();
            return;
        }
    }
    stock_.processCollision(body0, body1, info, result);
}

btScalar LimbBoxCollision::calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                                 const btDispatcherInfo& info,
                                                 btManifoldResult* result) {
    return stock_.calculateTimeOfImpact(body0, body1, info, result);
}

void LimbBoxCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    stock_.getAllContactManifolds(manifolds);
}

// Bullet's box-box test (btBoxBoxDetector) in the case where the static box's face is the
// reference face and the limb's nearest face lies wholly over it. Names, layouts and the order
// of every operation follow that test, so that the results agree bit for bit: R1 and R2 hold
// the boxes' bases row by row, four to a row, and a box's axis k is the column R + k.
static_assert(sizeof(btMatrix3x3) == 12 * sizeof(btScalar));
bool LimbBoxCollision::faceContacts(const btBoxShape& box0, const btTransform& t0,
                                    const btBoxShape& box1, const btTransform& t1, int fixed,
                                    btDiscreteCollisionDetectorInterface::Result& out) {
    // A basis's rows are four floats apart in btMatrix3x3, as the test's layout has them.
    const btScalar* R1 = &t0.getBasis()[0][0];
    const btScalar* R2 = &t1.getBasis()[0][0];
    // The half extents with the margin, as btBoxShape::getHalfExtentsWithMargin adds it.
    const auto halfExtents = [](const btBoxShape& box, btScalar* out) {
        const btVector3& h = box.getHalfExtentsWithoutMargin();
        const btScalar margin = box.getMarginNV();
        for (int i = 0; i < 3; ++i) out[i] = h[i] + margin;
    };
    btScalar A[3], B[3];
    halfExtents(box0, A);
    halfExtents(box1, B);
    const btScalar* p1 = &t0.getOrigin()[0];
    const btScalar* p2 = &t1.getOrigin()[0];
    const btScalar p[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const auto dot41 = [](const btScalar* a, const btScalar* b) {
        return a[0] * b[0] + a[4] * b[1] + a[8] * b[2];
    };
    const auto dot44 = [](const btScalar* a, const btScalar* b) {
        return a[0] * b[0] + a[4] * b[4] + a[8] * b[8];
    };
    const auto dot14 = [](const btScalar* a, const btScalar* b) {
        return a[0] * b[0] + a[1] * b[4] + a[2] * b[8];
    };
    // The test's dot products with a basis's columns, three at a time: lane c of sum_k row k *
    // v[k] is the column c's dot with v in the test's order (dot41, and dot44 for a column of
    // the other basis).
    Lanes r1[3], r2[3];
    for (int k = 0; k < 3; ++k) {
        __builtin_memcpy(&r1[k], R1 + 4 * k, sizeof r1[k]);
        __builtin_memcpy(&r2[k], R2 + 4 * k, sizeof r2[k]);
    }
    const auto columnsDot = [](const Lanes* rows, const btScalar* v, int stride) {
        return rows[0] * v[0] + rows[1] * v[stride] + rows[2] * v[2 * stride];
    };
    const Lanes d1 = columnsDot(r1, p, 1), d2 = columnsDot(r2, p, 1);  // dot41(R + c, p)

    // The static box's axis along which the limb lies furthest out: the face it lies over, and
    // the axis that most often shows the two apart.
    const Lanes& df = fixed == 0 ? d1 : d2;
    const btScalar* Sf = fixed == 0 ? A : B;
    int up = 0;
    btScalar out0 = std::fabs(df[0]) - Sf[0];
    for (int k = 1; k < 3; ++k) {
        const btScalar o = std::fabs(df[k]) - Sf[k];
        if (o > out0) out0 = o, up = k;
    }

    // Cosines between the axes (Q = |R|), by rows (lane j of row i: box0's axis i against
    // box1's axis j) and by columns, and the six face axes' separations in Bullet's order; the
    // one along `up` first, as a pair apart is told by it alone.
    const auto qRow = [&](int i) { return abs(columnsDot(r2, R1 + i, 4)); };
    const auto qColumn = [&](int j) { return abs(columnsDot(r1, R2 + j, 4)); };
    const Lanes a = {A[0], A[1], A[2], 0}, b = {B[0], B[1], B[2], 0};
    const int upCode = fixed == 0 ? up : up + 3;
    if (fixed == 0) {
        const Lanes q = qRow(up);
        if (std::fabs(d1[up]) - (A[up] + B[0] * q[0] + B[1] * q[1] + B[2] * q[2]) > 0)
            return true;  // apart: no contacts, as Bullet's test finds
    } else {
        const Lanes q = qColumn(up);
        if (std::fabs(d2[up]) - (A[0] * q[0] + A[1] * q[1] + A[2] * q[2] + B[up]) > 0) return true;
    }
    const Lanes rows[3] = {qRow(0), qRow(1), qRow(2)};
    const Lanes columns[3] = {qColumn(0), qColumn(1), qColumn(2)};
    btScalar Q[3][4];
    for (int i = 0; i < 3; ++i) __builtin_memcpy(Q[i], &rows[i], sizeof Q[i]);
    const Lanes s2a = abs(d1) - (a + columns[0] * B[0] + columns[1] * B[1] + columns[2] * B[2]);
    const Lanes s2b = abs(d2) - (rows[0] * A[0] + rows[1] * A[1] + rows[2] * A[2] + b);
    const btScalar d[6] = {d1[0], d1[1], d1[2], d2[0], d2[1], d2[2]};
    const btScalar s2[6] = {s2a[0], s2a[1], s2a[2], s2b[0], s2b[1], s2b[2]};
    btScalar s = -BT_INFINITY;
    int code = -1;
    for (int c = 0; c < 6; ++c) {
        if (s2[c] > 0) return true;
        if (s2[c] > s) s = s2[c], code = c;
    }
    const bool invert = code >= 0 && d[code] < 0;
    if (code != upCode) return false;

    // The limb's centre is outside the static box, over the face, and its whole footprint with
    // room to spare (its extent along the face's normal) lies inside the face: then no edge
    // axis parts the boxes or beats the face's, and the clip keeps the limb's face whole.
    const btScalar* Sl = fixed == 0 ? B : A;
    const auto cosine = [&](int f, int l) { return fixed == 0 ? Q[f][l] : Q[l][f]; };
    const auto reach = [&](int f) {
        return Sl[0] * cosine(f, 0) + Sl[1] * cosine(f, 1) + Sl[2] * cosine(f, 2);
    };
    if (out0 < 0) return false;
    const btScalar depthRoom = 2 * reach(up);
    for (int t = 0; t < 3; ++t)
        if (t != up && std::fabs(df[t]) + reach(t) + depthRoom >= Sf[t]) return false;

    // The reference face's normal, pointing from box0 to box1.
    const btScalar* normalR = code < 3 ? R1 + code : R2 + (code - 3);
    btScalar normal[3] = {normalR[0], normalR[4], normalR[8]};
    if (invert) {
        normal[0] = -normal[0];
        normal[1] = -normal[1];
        normal[2] = -normal[2];
    }
    const bool first = code < 3;  // the reference face is box0's
    const btScalar *Ra = R1, *Rb = R2, *pa = p1, *pb = p2, *Sa = A, *Sb = B;
    if (!first) Ra = R2, Rb = R1, pa = p2, pb = p1, Sa = B, Sb = A;
    btScalar normal2[3], nr[3], anr[3];
    for (int i = 0; i < 3; ++i) normal2[i] = first ? normal[i] : -normal[i];
    for (int i = 0; i < 3; ++i) {
        nr[i] = dot41(Rb + i, normal2);
        anr[i] = std::fabs(nr[i]);
    }
    // The incident face: the limb's face most against the normal.
    int lanr, a1, a2;
    if (anr[1] > anr[0]) {
        if (anr[1] > anr[2]) {
            a1 = 0, lanr = 1, a2 = 2;
        } else {
            a1 = 0, a2 = 1, lanr = 2;
        }
    } else {
        if (anr[0] > anr[2]) {
            lanr = 0, a1 = 1, a2 = 2;
        } else {
            a1 = 0, a2 = 1, lanr = 2;
        }
    }
    btScalar center[3];
    for (int i = 0; i < 3; ++i)
        center[i] = nr[lanr] < 0 ? pb[i] - pa[i] + Sb[lanr] * Rb[i * 4 + lanr]
                                 : pb[i] - pa[i] - Sb[lanr] * Rb[i * 4 + lanr];
    const int codeN = first ? code : code - 3;
    const int code1 = codeN == 0 ? 1 : 0;
    const int code2 = codeN == 2 ? 1 : 2;
    // The incident face's corners in the reference face's coordinates; all inside it.
    const btScalar c1 = dot14(center, Ra + code1);
    const btScalar c2 = dot14(center, Ra + code2);
    btScalar m11 = dot44(Ra + code1, Rb + a1);
    btScalar m12 = dot44(Ra + code1, Rb + a2);
    btScalar m21 = dot44(Ra + code2, Rb + a1);
    btScalar m22 = dot44(Ra + code2, Rb + a2);
    btScalar quad[8];
    {
        const btScalar k1 = m11 * Sb[a1];
        const btScalar k2 = m21 * Sb[a1];
        const btScalar k3 = m12 * Sb[a2];
        const btScalar k4 = m22 * Sb[a2];
        quad[0] = c1 - k1 - k3;
        quad[1] = c2 - k2 - k4;
        quad[2] = c1 - k1 + k3;
        quad[3] = c2 - k2 + k4;
        quad[4] = c1 + k1 + k3;
        quad[5] = c2 + k2 + k4;
        quad[6] = c1 + k1 - k3;
        quad[7] = c2 + k2 - k4;
    }
    const btScalar rect[2] = {Sa[code1], Sa[code2]};
    for (int j = 0; j < 4; ++j)
        for (int d = 0; d < 2; ++d)
            if (!(quad[j * 2 + d] < rect[d]) || !(-quad[j * 2 + d] < rect[d])) return false;

    // Back to world space, with each corner's depth below the face; only those below count.
    const btScalar det1 = 1.f / (m11 * m22 - m12 * m21);
    m11 *= det1;
    m12 *= det1;
    m21 *= det1;
    m22 *= det1;
    const btVector3 normalOnB(-normal[0], -normal[1], -normal[2]);
    for (int j = 0; j < 4; ++j) {
        const btScalar k1 = m22 * (quad[j * 2] - c1) - m12 * (quad[j * 2 + 1] - c2);
        const btScalar k2 = -m21 * (quad[j * 2] - c1) + m11 * (quad[j * 2 + 1] - c2);
        btScalar point[3];
        for (int i = 0; i < 3; ++i)
            point[i] = center[i] + k1 * Rb[i * 4 + a1] + k2 * Rb[i * 4 + a2];
        const btScalar dep =
            Sa[codeN] - (normal2[0] * point[0] + normal2[1] * point[1] + normal2[2] * point[2]);
        if (!(dep >= 0)) continue;
        btVector3 world;
        for (int i = 0; i < 3; ++i)
            world[i] = first ? point[i] + pa[i] : point[i] + pa[i] - normal[i] * dep;
        out.addContactPoint(normalOnB, world, -dep);
    }
    return true;
}

}  // namespace engine::detail
