// The world's constraint solver: Bullet's sequential impulse solver, except for ball-and-socket
// joints with firm anchors (RagdollConstraint, a ragdoll's limbs), whose rows it sets up and
// solves itself. Internal to engine/physics.
//
// A ball joint's three anchor rows are solved as one block (its 3x3 effective mass inverted once
// per step, so one pass puts the anchors' relative velocity exactly where the error reduction
// wants it, where three rows solved one after the other only approach it), and its limit rows
// as one-sided rows, as Bullet would. The rows are set up straight from the joint's frames,
// without Bullet's general row set-up, and each joint starts a step from the impulses it ended
// the last one with (warm starting), so a limb carrying the same load from step to step needs
// fewer passes to hold it. A joint gets as many passes as it asks (its override, else the
// world's count; fewer once settled where nothing but these joints acts on its bodies), before
// Bullet's rows in each pass. Where a contact touches the bodies these joints link (a ragdoll on
// the floor), the joints and those contacts take fewer passes, the joints solved in turn forward
// and backward, so a push travels the limbs both ways within one step. Contacts and every other
// joint keep Bullet's rows: the solver bodies, the rows of plain contacts (one friction direction,
// no rolling friction, no softness), the passes over the rows and the bodies' write-back are done
// here with Bullet's arithmetic in its order on four-float vectors, so they give Bullet's results
// bit for bit; any other solver mode or contact goes to Bullet's own code.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ragdollConstraint.h"

namespace engine::detail {

class RagdollSolver : public btSequentialImpulseConstraintSolver {
  public:
    void prepareSolve(int numBodies, int numManifolds) override;

  protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info,
                                  btIDebugDraw* debugDrawer) override;
    void solveGroupCacheFriendlySplitImpulseIterations(
        btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
        int numManifolds, btTypedConstraint** constraints, int numConstraints,
        const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& info) override;

    void convertBodies(btCollisionObject** bodies, int numBodies,
                       const btContactSolverInfo& info) override;
    void convertContacts(btPersistentManifold** manifolds, int numManifolds,
                         const btContactSolverInfo& info) override;

  private:
    // The rows of a manifold's contacts, as Bullet sets them up, where no setting of the solver
    // or the contact asks for more than a plain contact (false: nothing done, Bullet's to do).
    bool convertPlainContact(btPersistentManifold& manifold, const btContactSolverInfo& info);
    // A contact's side, as its rows read it: the object's origin, the solver body's velocities
    // with this step's forces (and its turn without them), the body's own velocities, angular
    // factor, inverse mass and the columns of its inverse inertia (zero without a body).
    struct Side {
        Lanes origin, pushed, turned, turnedSolver, linear, angular, angularFactor;
        Lanes invInertia[3];
        btScalar invMass;
        btRigidBody* body;
        void take(const btSolverBody& solver, const btCollisionObject& object);
    };

    // One ball joint's anchors (firm: no softness, the firm error reduction): the offsets of the
    // anchor from each body's centre of mass (stored rotated, y z x and z x y, for the cross
    // products), the turn of each body per unit of impulse (columns of inverse inertia times the
    // cross product with the offset), the inverse of the block's effective mass (symmetric: its
    // columns are its rows), the relative anchor velocity to reach (less the one at the start of
    // the step) and the impulse applied so far (on A; B gets its opposite).
    struct Ball {
        Lanes rAyzx, rAzxy, rByzx, rBzxy;
        Lanes turnA[3], turnB[3];
        Lanes invK[3];
        Lanes target, impulse;
        float invMassA, invMassB;
        // The square of the impulse change under which the anchors count as met (negative:
        // the joint takes all its passes).
        float settled;
        int a, b;       // solver bodies
        int group;      // the root of its bodies' group (see holdPassesWhereTouched)
        int passes;     // this step's: cut short once the joint settles
        bool backward;  // solved backward in odd passes (a joint of a touched ragdoll)
        int firstLimit, limitCount;
        RagdollConstraint* joint;
    };
    // One limit row: the angular axis on A (B has its opposite), the axis through each body's
    // inverse inertia, the rate to reach (less the start's), its lower bound (it has no upper
    // one) and its impulse, and the square of the impulse change under which it counts as
    // settled.
    struct Limit {
        Lanes axis, turnA, turnB;
        float invK, settled, cfm, target, low, impulse;
        int angle;  // which angle of the joint (0..2)
    };

    void setUpBall(RagdollConstraint& joint, const btContactSolverInfo& info);
    // Keeps every pass for the joints of a group of bodies that a contact or another joint
    // touches; where only contacts do, gives its joints and contacts the passes of a touched
    // ragdoll.
    void holdPassesWhereTouched(btPersistentManifold** manifolds, int numManifolds,
                                const btContactSolverInfo& info);
    int root(int body);  // the group of a solver body
    int solverBody(btCollisionObject& body, btScalar timeStep);
    // One pass over `ball`; with `mayStop`, a joint the pass found settled takes no further
    // passes this step.
    template <bool mayStop>
    btScalar solveBall(Ball& ball, int iteration);
    void writeBackBall(const Ball& ball, const btContactSolverInfo& info);
    // One pass over Bullet's rows (the other joints', the contacts' and their friction's), as
    // Bullet's own pass makes it in the world's solver modes; returns its residual.
    // With `capped`, each contact (and its friction) is solved only in the passes its row's
    // m_overrideNumSolverIterations allows.
    template <bool capped>
    btScalar solveBulletRows(int iteration, btTypedConstraint** constraints, int numConstraints,
                             const btContactSolverInfo& info);

    btAlignedObjectArray<Ball> balls_;
    btAlignedObjectArray<Limit> limits_;
    btAlignedObjectArray<RagdollConstraint*> ours_;    // the ball joints solved here, in order
    btAlignedObjectArray<btTypedConstraint*> others_;  // the constraints left to Bullet
    btAlignedObjectArray<int> group_;                  // per solver body: a body of its group
    btAlignedObjectArray<char> touched_;               // per group root: what else acts (bits)
    bool cappedContacts_ = false;  // this solve's contact rows carry their pass counts
    bool backward_ = false;        // some joint is solved backward in odd passes
    unsigned step_ = 0;
};

}  // namespace engine::detail
