// The ragdoll solver's vector arithmetic gives Bullet's scalar results bit for bit: the row
// solvers it puts in Bullet's place against Bullet's own scalar rows, and a ball joint's angles
// against the six-axis constraint's taking apart of the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/ragdollConstraint.h"
#include "engine/physics/ragdollSolver.h"

namespace {

using engine::detail::RagdollConstraint;
using engine::detail::RagdollSolver;

// Where the processor has a fused multiply-add, the compiler may fuse products and sums in our
// rows and in Bullet's own build at different places, so the two agree to rounding only.
#ifdef __FP_FAST_FMAF
constexpr bool kMayFuse = true;
#else
constexpr bool kMayFuse = false;
#endif

bool same(float a, float b) {
    if (kMayFuse) return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b));
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameVector(const btVector3& a, const btVector3& b) {
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.z(), b.z());
}

btVector3 randomVector(std::mt19937& rng, float range) {
    std::uniform_real_distribution<float> u(-range, range);
    return btVector3(u(rng), u(rng), u(rng));
}

btSolverBody randomBody(std::mt19937& rng, btRigidBody* original, bool unitFactors) {
    btSolverBody b;
    std::memset(static_cast<void*>(&b), 0, sizeof b);
    b.m_deltaLinearVelocity = randomVector(rng, 3);
    b.m_deltaAngularVelocity = randomVector(rng, 3);
    b.m_invMass = btVector3(1, 1, 1) * std::uniform_real_distribution<float>(0.05f, 2)(rng);
    b.m_linearFactor = unitFactors ? btVector3(1, 1, 1) : btVector3(1, 0, 0.5f);
    b.m_angularFactor = unitFactors ? btVector3(1, 1, 1) : btVector3(0, 1, 0.25f);
    b.m_originalBody = original;
    return b;
}

// The solver's row functions, as it sets them for a solve.
struct RowSolvers {
    RagdollSolver solver;
    btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
    std::unique_ptr<btRigidBody> body;

    RowSolvers() {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape, btVector3(1, 1, 1));
        body = std::make_unique<btRigidBody>(info);
        btCollisionObject* bodies[] = {body.get()};
        btContactSolverInfo solverInfo;
        solver.solveGroup(bodies, 1, nullptr, 0, nullptr, 0, solverInfo, nullptr, nullptr);
    }
};

}  // namespace

// Rows inside their bounds, pushed to the lower or the upper one, with softness, against a
// static side (no original body) and on bodies locked on some axes: every impulse, every
// velocity change and the returned residual match Bullet's scalar row bit for bit (to rounding
// where multiply-adds may be fused).
TEST(RagdollSolver, RowSolversGiveBulletsScalarResultsBitForBit) {
    RowSolvers rows;
    btSequentialImpulseConstraintSolver bullet;
    struct Case {
        btSingleConstraintRowSolver ours, theirs;
        const char* name;
    };
    const Case cases[] = {
        {rows.solver.getActiveConstraintRowSolverGeneric(),
         bullet.getScalarConstraintRowSolverGeneric(), "generic"},
        {rows.solver.getActiveConstraintRowSolverLowerLimit(),
         bullet.getScalarConstraintRowSolverLowerLimit(), "lower limit"},
    };
    btRigidBody& original = *rows.body;
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        ASSERT_NE(c.ours, c.theirs) << c.name;  // the solver's own, not Bullet's
        int clampedLow = 0, clampedHigh = 0;
        for (int n = 0; n < 2000; ++n) {
            const bool staticB = n % 5 == 0, unitFactors = n % 3 != 0;
            btSolverBody a = randomBody(rng, &original, unitFactors);
            btSolverBody b = randomBody(rng, staticB ? nullptr : &original, unitFactors);
            btSolverConstraint row;
            std::memset(static_cast<void*>(&row), 0, sizeof row);
            row.m_contactNormal1 = randomVector(rng, 1);
            row.m_contactNormal2 = -row.m_contactNormal1;
            row.m_relpos1CrossNormal = randomVector(rng, 0.5f);
            row.m_relpos2CrossNormal = randomVector(rng, 0.5f);
            row.m_angularComponentA = randomVector(rng, 2);
            row.m_angularComponentB = randomVector(rng, 2);
            row.m_jacDiagABInv = std::uniform_real_distribution<float>(0.1f, 3)(rng);
            row.m_rhs = std::uniform_real_distribution<float>(-4, 4)(rng);
            row.m_cfm = n % 2 ? 0 : 0.01f;
            row.m_appliedImpulse = std::uniform_real_distribution<float>(-1, 1)(rng);
            row.m_lowerLimit = std::uniform_real_distribution<float>(-2, 0)(rng);
            row.m_upperLimit = std::uniform_real_distribution<float>(0, 2)(rng);

            btSolverBody a2 = a, b2 = b;
            btSolverConstraint row2 = row;
            const btScalar ours = c.ours(a, b, row);
            const btScalar theirs = c.theirs(a2, b2, row2);
            SCOPED_TRACE(testing::Message() << c.name << " row " << n);
            EXPECT_TRUE(same(ours, theirs)) << ours << " " << theirs;
            EXPECT_TRUE(same(row.m_appliedImpulse, row2.m_appliedImpulse));
            EXPECT_TRUE(sameVector(a.m_deltaLinearVelocity, a2.m_deltaLinearVelocity));
            EXPECT_TRUE(sameVector(a.m_deltaAngularVelocity, a2.m_deltaAngularVelocity));
            EXPECT_TRUE(sameVector(b.m_deltaLinearVelocity, b2.m_deltaLinearVelocity));
            EXPECT_TRUE(sameVector(b.m_deltaAngularVelocity, b2.m_deltaAngularVelocity));
            clampedLow += row2.m_appliedImpulse == row2.m_lowerLimit;
            clampedHigh += row2.m_appliedImpulse == row2.m_upperLimit;
        }
        // The table reaches both bounds (the lower-limit row has no upper one).
        EXPECT_GT(clampedLow, 100) << c.name;
        if (c.ours == cases[0].ours) {
            EXPECT_GT(clampedHigh, 100);
        }
    }
}

// A ball joint's angles, for frames turned every way (past a half turn, and with the middle
// angle at or near a right angle, where only one of the outer two is defined), are the
// six-axis constraint's for the same frames, bit for bit.
TEST(RagdollSolver, JointAnglesAreTheSixAxisConstraintsBitForBit) {
    btBoxShape shape(btVector3(0.2f, 0.2f, 0.2f));
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape, btVector3(1, 1, 1));
    btRigidBody a(info), b(info);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> turn(-3.3f, 3.3f);
    const btTransform frameA(btQuaternion(0.3f, -0.2f, 0.1f), btVector3(0, -0.25f, 0));
    const btTransform frameB(btQuaternion(-0.1f, 0.4f, 0.2f), btVector3(0, 0.25f, 0.05f));
    RagdollConstraint joint(a, b, frameA, frameB);
    int degenerate = 0;
    const auto check = [&](const RagdollConstraint& j, const btTransform& inA,
                           const btTransform& inB, int n) {
        const btTransform worldA = a.getCenterOfMassTransform() * inA;
        const btTransform worldB = b.getCenterOfMassTransform() * inB;
        btVector3 expected;
        if (!btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
                worldA.getBasis().transposeTimes(worldB.getBasis()), expected))
            ++degenerate;
        for (int i = 0; i < 3; ++i) {
            const btScalar angle = j.angle(i);
            EXPECT_EQ(std::memcmp(&angle, &expected[i], sizeof angle), 0)
                << "pose " << n << " angle " << i << ": " << angle << " vs " << expected[i];
        }
    };
    // Y exactly at a right angle either way: frames the bodies' own, A unturned, B's last row
    // (plus or minus) A's X.
    const btTransform unturned = btTransform::getIdentity();
    RagdollConstraint square(a, b, unturned, unturned);
    for (int n = 0; n < 8; ++n) {
        const float x = -3 + 0.8f * n, c = std::cos(x), s = std::sin(x);
        const btMatrix3x3 basis = n % 2 ? btMatrix3x3(0, c, -s, 0, s, c, 1, 0, 0)
                                        : btMatrix3x3(0, c, -s, 0, -s, -c, -1, 0, 0);
        a.setCenterOfMassTransform(unturned);
        b.setCenterOfMassTransform(btTransform(basis, btVector3(0, 1, 0)));
        square.calculateTransforms();
        check(square, unturned, unturned, n);
    }
    EXPECT_EQ(degenerate, 8);
    for (int n = 0; n < 3000; ++n) {
        const btQuaternion rotationA(turn(rng), turn(rng), turn(rng));
        btQuaternion rotationB(turn(rng), turn(rng), turn(rng));
        if (n % 4 == 0) {
            // B's frame a right angle (or nearly) about A's frame Y, after a turn about X.
            const float y = SIMD_HALF_PI * (n % 8 == 0 ? 1 : -1) + (n % 3) * 1e-4f;
            const btQuaternion relative =
                btQuaternion(btVector3(1, 0, 0), turn(rng)) * btQuaternion(btVector3(0, 1, 0), y);
            rotationB =
                rotationA * frameA.getRotation() * relative * frameB.getRotation().inverse();
        }
        a.setCenterOfMassTransform(btTransform(rotationA, randomVector(rng, 2)));
        b.setCenterOfMassTransform(btTransform(rotationB, randomVector(rng, 2)));
        joint.calculateTransforms();
        check(joint, frameA, frameB, n);
    }
}

// The solver's fast angles stay within 2e-6 rad of the exact ones for frames turned every way,
// with the outer angles' arctangents in every octant and at its edges (a turn of a right angle
// or a half turn about one axis, where an argument is zero or the two are equal).
TEST(RagdollSolver, FastJointAnglesStayCloseToTheExactOnes) {
    btBoxShape shape(btVector3(0.2f, 0.2f, 0.2f));
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape, btVector3(1, 1, 1));
    btRigidBody a(info), b(info);
    const btTransform frameA(btQuaternion(0.3f, -0.2f, 0.1f), btVector3(0, -0.25f, 0));
    const btTransform frameB(btQuaternion(-0.1f, 0.4f, 0.2f), btVector3(0, 0.25f, 0.05f));
    RagdollConstraint joint(a, b, frameA, frameB);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> turn(-3.3f, 3.3f);
    float worst = 0;
    for (int n = 0; n < 4000; ++n) {
        const btQuaternion rotationA(turn(rng), turn(rng), turn(rng));
        btQuaternion relative(turn(rng), turn(rng), turn(rng));
        if (n % 2 == 0) {
            // One axis turned by a multiple of an eighth of a turn, the others by little.
            const float edge = SIMD_HALF_PI * 0.5f * float(n / 2 % 9 - 4);
            const btVector3 axis = n % 3 == 0 ? btVector3(1, 0, 0) : btVector3(0, 0, 1);
            relative =
                btQuaternion(axis, edge) * btQuaternion(btVector3(0, 1, 0), turn(rng) * 0.1f);
        }
        const btQuaternion rotationB =
            rotationA * frameA.getRotation() * relative * frameB.getRotation().inverse();
        a.setCenterOfMassTransform(btTransform(rotationA, randomVector(rng, 2)));
        b.setCenterOfMassTransform(btTransform(rotationB, randomVector(rng, 2)));
        joint.calculateTransforms(RagdollConstraint::Angles::exact);
        const btScalar exact[3] = {joint.angle(0), joint.angle(1), joint.angle(2)};
        joint.calculateTransforms(RagdollConstraint::Angles::fast);
        for (int i = 0; i < 3; ++i) {
            // A half turn either way is the same angle.
            float error = std::fabs(joint.angle(i) - exact[i]);
            error = std::min(error, std::fabs(error - SIMD_2_PI));
            worst = std::max(worst, error);
            EXPECT_LT(error, 2e-6f)
                << "pose " << n << " angle " << i << ": " << joint.angle(i) << " vs " << exact[i];
        }
    }
    EXPECT_GT(worst, 0) << "the fast arctangent is not libm's";
}

namespace {

// A Bullet world of its own solver: a floor, a stack of boxes and spheres dropped on it and on
// each other, some starting deep in the floor (the split impulse's push), one bouncy, one with
// rolling friction, one with anisotropic friction, one locked on some axes, one kinematic
// sweeping through them, and forces and torques on a few.
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    btBoxShape floorShape{btVector3(10, 0.5f, 10)};
    btBoxShape box{btVector3(0.3f, 0.2f, 0.25f)};
    btSphereShape sphere{0.25f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    Scene(std::unique_ptr<btConstraintSolver> s, int solverMode) : solver(std::move(s)) {
        world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(),
                                                          &config);
        world->getSolverInfo().m_solverMode = solverMode;
        add(0, floorShape, btVector3(0, -0.5f, 0)).setRestitution(0.5f);
        for (int i = 0; i < 12; ++i) {
            btCollisionShape& shape = i % 3 == 2 ? static_cast<btCollisionShape&>(sphere) : box;
            const btVector3 at(0.3f * (i % 4) - 0.45f, 0.15f + 0.45f * (i / 4), 0.1f * (i % 3));
            btRigidBody& b = add(1 + 0.25f * i, shape, at, btQuaternion(0.3f * i, 0.2f, 0.1f * i));
            b.setLinearVelocity(btVector3(0.5f - 0.1f * i, -1, 0.2f));
            b.setAngularVelocity(btVector3(0.1f * i, -0.4f, 0.3f));
            b.setFriction(0.3f + 0.05f * i);
        }
        bodies[1]->setRestitution(0.8f);
        bodies[1]->setLinearVelocity(btVector3(0, -4, 0));
        bodies[2]->setRollingFriction(0.1f);
        bodies[4]->setAnisotropicFriction(btVector3(1, 0.5f, 2));
        bodies[5]->setLinearFactor(btVector3(1, 0, 1));
        bodies[5]->setAngularFactor(btVector3(0, 1, 0));
        bodies[6]->setFlags(bodies[6]->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        bodies[7]->setFlags(bodies[7]->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT);
        // Deep in the floor: pushed out by the split impulse.
        bodies[8]->setWorldTransform(btTransform(btQuaternion(0, 0, 0), btVector3(1, 0.05f, 0)));
        btRigidBody& sweep = add(0, box, btVector3(-2, 0.2f, 0));
        sweep.setCollisionFlags(sweep.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        sweep.setActivationState(DISABLE_DEACTIVATION);
    }

    btRigidBody& add(float mass, btCollisionShape& shape, const btVector3& at,
                     const btQuaternion& turn = btQuaternion(0, 0, 0)) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = btTransform(turn, at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world->addRigidBody(bodies.back().get());
        return *bodies.back();
    }

    void step(int n) {
        btRigidBody& sweep = *bodies.back();
        btTransform t = sweep.getWorldTransform();
        t.setOrigin(t.getOrigin() + btVector3(0.05f, 0, 0));
        sweep.setWorldTransform(t);
        for (size_t i = 3; i < 6; ++i) {
            bodies[i]->applyCentralForce(btVector3(2, 0, -1.5f * n));
            bodies[i]->applyTorque(btVector3(0.3f, -0.2f * n, 0.1f));
        }
        world->stepSimulation(1 / 60.f, 0);
    }
};

}  // namespace

// Bodies that are not ragdoll limbs step through the solver exactly as through Bullet's own:
// its conversion of bodies and contacts, its passes over the contact and friction rows and its
// write-back give Bullet's poses and velocities bit for bit (to rounding where multiply-adds may
// be fused), in every solver mode, those it leaves to Bullet included.
TEST(RagdollSolver, BodiesAndContactsStepAsInBulletsSolverBitForBit) {
    const int base = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
    const struct {
        int mode;
        bool splitImpulse;
        const char* name;
    } modes[] = {
        {base, true, "default"},
        {base, false, "no split impulse"},
        {SOLVER_SIMD, true, "no warm start"},
        {base | SOLVER_USE_2_FRICTION_DIRECTIONS, true, "two friction directions"},
        {base | SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION, true, "fixed friction axes"},
        {base | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS, true, "interleaved"},
        {base | SOLVER_RANDMIZE_ORDER, true, "shuffled"},
    };
    // Fused multiply-adds let the two drift apart to rounding; a few steps show that much.
    const int steps = kMayFuse ? 2 : 90;
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        Scene ours(std::make_unique<RagdollSolver>(), m.mode);
        Scene theirs(std::make_unique<btSequentialImpulseConstraintSolver>(), m.mode);
        ours.world->getSolverInfo().m_splitImpulse = m.splitImpulse;
        theirs.world->getSolverInfo().m_splitImpulse = m.splitImpulse;
        int touching = 0;
        for (int n = 0; n < steps; ++n) {
            ours.step(n);
            theirs.step(n);
            touching = std::max(touching, ours.dispatcher.getNumManifolds());
            for (size_t i = 0; i < ours.bodies.size(); ++i) {
                const btRigidBody &a = *ours.bodies[i], &b = *theirs.bodies[i];
                const btTransform &ta = a.getWorldTransform(), &tb = b.getWorldTransform();
                ASSERT_TRUE(sameVector(ta.getOrigin(), tb.getOrigin()) &&
                            sameVector(ta.getBasis()[0], tb.getBasis()[0]) &&
                            sameVector(ta.getBasis()[1], tb.getBasis()[1]) &&
                            sameVector(ta.getBasis()[2], tb.getBasis()[2]) &&
                            sameVector(a.getLinearVelocity(), b.getLinearVelocity()) &&
                            sameVector(a.getAngularVelocity(), b.getAngularVelocity()))
                    << "body " << i << " step " << n;
            }
        }
        EXPECT_GT(touching, 8);  // the bodies did land on the floor and on each other
    }
}
