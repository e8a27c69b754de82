#include "engine/physics/articulation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/joint.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/ragdollConstraint.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// The rotation whose joint angles (X, then Y, then Z) are `a`, as the ragdoll constraint reads
// them from frame B's rotation in frame A (Bullet's reading takes the matrix by columns: the
// product below is the transpose of what it reads).
btMatrix3x3 eulerXYZ(const btVector3& a) {
    btMatrix3x3 x, y, z;
    x.setValue(1, 0, 0, 0, btCos(a[0]), -btSin(a[0]), 0, btSin(a[0]), btCos(a[0]));
    y.setValue(btCos(a[1]), 0, btSin(a[1]), 0, 1, 0, -btSin(a[1]), 0, btCos(a[1]));
    z.setValue(btCos(a[2]), -btSin(a[2]), 0, btSin(a[2]), btCos(a[2]), 0, 0, 0, 1);
    return (x * y * z).transpose();
}

bool mayArticulate(const BodyState* b) {
    return b && b->body && b->inWorld && !b->articulation && !b->shapeDirty &&
           !b->rb->isKinematic() && b->rb->constraints() == RigidbodyConstraints::None &&
           b->body->getInvMass() > 0;
}

btScalar massOf(const btRigidBody& b) { return 1 / b.getInvMass(); }

// The linear velocity of every part with the base at rest (the joints' and the base's spins
// only), in world axes.
void spinVelocities(ArticulationState& a, std::vector<btVector3>& out) {
    btMultiBody& mb = *a.body;
    const int n = mb.getNumLinks();
    a.omega.resize(n + 1);
    a.velocity.resize(n + 1);
    mb.compTreeLinkVelocities(&a.omega[0], &a.velocity[0]);
    out.resize(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) out[size_t(i)] = mb.localDirToWorld(i - 1, a.velocity[i]);
}

// Sets the articulation's velocities from its parts' bodies: each joint's rate is the relative
// spin of its two parts, the base spins as its part, and the base's velocity gives the
// articulation the parts' linear momentum.
void project(ArticulationState& a) {
    btMultiBody& mb = *a.body;
    const btRigidBody& root = *a.links[0].part->body;
    mb.setBaseOmega(root.getAngularVelocity());
    mb.setBaseVel(btVector3(0, 0, 0));
    for (size_t i = 1; i < a.links.size(); ++i) {
        const btRigidBody& part = *a.links[i].part->body;
        const btRigidBody& parent = *a.links[size_t(a.links[i].parent)].part->body;
        const btVector3 relative = part.getAngularVelocity() - parent.getAngularVelocity();
        const btVector3 local = quatRotate(part.getWorldTransform().getRotation().inverse(), relative);
        const btScalar rate[3] = {local.x(), local.y(), local.z()};
        mb.setJointVelMultiDof(int(i) - 1, rate);
    }
    std::vector<btVector3> spun;
    spinVelocities(a, spun);
    btVector3 momentum(0, 0, 0);
    btScalar mass = 0;
    for (size_t i = 0; i < a.links.size(); ++i) {
        const btRigidBody& part = *a.links[i].part->body;
        momentum += (part.getLinearVelocity() - spun[i]) * massOf(part);
        mass += massOf(part);
    }
    mb.setBaseVel(momentum / mass);
}

// Gives the articulation the velocity changes the game wrote on its parts since the last step,
// as impulses at the parts' centres of mass (momentum m dv, angular momentum I dw), so a push on
// one limb moves and turns the chain as the push would. Needs the articulation's last solve.
void applyWrites(ArticulationState& a) {
    btMultiBody& mb = *a.body;
    const int dofs = 6 + mb.getNumDofs();
    a.force.assign(size_t(dofs), 0);
    a.jacobian.resize(size_t(dofs));
    a.delta.resize(size_t(dofs));
    bool any = false;
    for (size_t k = 0; k < a.links.size(); ++k) {
        const ArticulationLink& link = a.links[k];
        const btRigidBody& body = *link.part->body;
        const btVector3 dv = body.getLinearVelocity() - link.leftVelocity;
        const btVector3 dw = body.getAngularVelocity() - link.leftSpin;
        if (dv.isZero() && dw.isZero()) continue;
        any = true;
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        const btVector3 inertia = body.getLocalInertia();
        const btVector3 linear = dv * massOf(body);
        const btVector3 angular = basis * (inertia * (basis.transpose() * dw));
        const btVector3 centre = body.getWorldTransform().getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            btVector3 e(0, 0, 0);
            e[axis] = 1;
            const btScalar amounts[2] = {linear[axis], angular[axis]};
            for (int kind = 0; kind < 2; ++kind) {
                if (amounts[kind] == 0) continue;
                mb.fillConstraintJacobianMultiDof(int(k) - 1, centre,
                                                  kind ? e : btVector3(0, 0, 0),
                                                  kind ? btVector3(0, 0, 0) : e, &a.jacobian[0],
                                                  a.scratchR, a.scratchV, a.scratchM);
                for (int d = 0; d < dofs; ++d) a.force[size_t(d)] += a.jacobian[size_t(d)] * amounts[kind];
            }
        }
    }
    if (!any) return;
    mb.calcAccelerationDeltasMultiDof(&a.force[0], &a.delta[0], a.scratchR, a.scratchV);
    mb.applyDeltaVeeMultiDof(&a.delta[0], 1);
}

// The joint angles of link `i` (frame B's rotation in frame A, A the part's joint frame, B the
// parent's) and the dual basis that reads their rates from the joint's rate (the part's spin
// relative to its parent, in the part's frame). False where the rates are not apart (Y at a right
// angle).
bool jointAngles(const btMultiBody& mb, const ArticulationLink& link, int i, btVector3& angles,
                 btVector3 (&dual)[3]) {
    const btMatrix3x3 parentToPart(mb.getParentToLocalRot(i));
    const btMatrix3x3 basisB = parentToPart * link.frameInParent;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(link.frameInPart.transpose() * basisB,
                                                     angles);
    const btVector3 x = basisB.getColumn(0), z = link.frameInPart.getColumn(2);
    btVector3 node = z.cross(x);
    const btScalar nodeLength = node.length();
    if (nodeLength < 1e-4f) return false;
    node /= nodeLength;
    const btScalar det = x.dot(node.cross(z));
    if (det * det < 1e-6f) return false;
    dual[0] = node.cross(z) / det;
    dual[1] = z.cross(x) / det;
    dual[2] = x.cross(node) / det;
    return true;
}

// Sets the rate of angle `k` of link `i` to `target` by an impulse between the part and its
// parent (so the articulation keeps its momentum).
void setAngleRate(ArticulationState& a, int i, const btVector3& dual, btScalar rate,
                  btScalar target) {
    btMultiBody& mb = *a.body;
    const int dofs = 6 + mb.getNumDofs();
    const int at = 6 + mb.getLink(i).m_dofOffset;
    a.force.assign(size_t(dofs), 0);
    a.delta.resize(size_t(dofs));
    for (int c = 0; c < 3; ++c) a.force[size_t(at + c)] = dual[c];
    mb.calcAccelerationDeltasMultiDof(&a.force[0], &a.delta[0], a.scratchR, a.scratchV);
    const btScalar response = dual.dot(
        btVector3(a.delta[size_t(at)], a.delta[size_t(at + 1)], a.delta[size_t(at + 2)]));
    if (response > 0) mb.applyDeltaVeeMultiDof(&a.delta[0], (target - rate) / response);
}

btScalar angleRate(const btMultiBody& mb, int i, const btVector3& dual) {
    const btScalar* q = mb.getJointVelMultiDof(i);
    return dual.dot(btVector3(q[0], q[1], q[2]));
}

constexpr btScalar kLimitErp = 0.2f;

// Before a step: an angle heading to a limit fast enough to pass it in the step is slowed to
// reach it at most, and one past it is brought back, so the solve (contacts among it) sees the
// limit.
void brakeLimits(ArticulationState& a, const ArticulationLink& link, int i, btScalar dt) {
    btMultiBody& mb = *a.body;
    btVector3 angles, dual[3];
    if (!jointAngles(mb, link, i, angles, dual)) return;
    for (int k = 0; k < 3; ++k) {
        if (link.low[k] > link.high[k]) continue;
        const btScalar r = angleRate(mb, i, dual[k]);
        // Inside: reach the limit at most; past it: come back by a fifth of the way per step.
        const btScalar toHigh = link.high[k] - angles[k], toLow = link.low[k] - angles[k];
        const btScalar up = (toHigh >= 0 ? toHigh : toHigh * kLimitErp) / dt;
        const btScalar down = (toLow <= 0 ? toLow : toLow * kLimitErp) / dt;
        if (r > up) setAngleRate(a, i, dual[k], r, up);
        if (r < down) setAngleRate(a, i, dual[k], r, down);
    }
}

// After a step that had no brake (the articulation's first: the brake needs a solve's factors):
// an angle past a limit is set back on it, and its rate away from the range is stopped. (Done at
// every step, it makes limbs that rest on a limit tremble against their contacts.) True when
// anything was changed.
bool holdLimits(ArticulationState& a, const ArticulationLink& link, int i) {
    btMultiBody& mb = *a.body;
    btVector3 angles, dual[3];
    const btMatrix3x3 parentToPart(mb.getParentToLocalRot(i));
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        link.frameInPart.transpose() * parentToPart * link.frameInParent, angles);
    btVector3 held = angles;
    int side[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (link.low[k] > link.high[k]) continue;
        if (angles[k] < link.low[k]) held[k] = link.low[k], side[k] = -1;
        if (angles[k] > link.high[k]) held[k] = link.high[k], side[k] = 1;
    }
    if (!side[0] && !side[1] && !side[2]) return false;
    // The part's frame from the parent's that has the held angles, as the joint's rotation.
    const btMatrix3x3 wanted = link.frameInPart * eulerXYZ(held) * link.frameInParent.transpose();
    btQuaternion q;
    wanted.getRotation(q);
    const btQuaternion zero = mb.getLink(i).m_zeroRotParentToThis;
    const btQuaternion d = (q * zero.inverse()).normalized();
    const btScalar pos[4] = {d.x(), d.y(), d.z(), -d.w()};
    mb.setJointPosMultiDof(i, pos);
    if (!jointAngles(mb, link, i, angles, dual)) return true;
    for (int k = 0; k < 3; ++k) {
        if (!side[k]) continue;
        const btScalar r = angleRate(mb, i, dual[k]);
        if ((side[k] > 0 && r > 0) || (side[k] < 0 && r < 0)) setAngleRate(a, i, dual[k], r, 0);
    }
    return true;
}

}  // namespace

void WorldState::formArticulations() {
    if (!articulatedWorld || !articulationsDirty) return;
    articulationsDirty = false;
    // Each part hangs from one parent: its first articulated joint to a dynamic body.
    std::unordered_map<BodyState*, JointState*> parentJoint;
    std::vector<JointState*> accepted;
    for (auto& jp : joints) {
        JointState& j = *jp;
        if (!j.articulated || !j.constraint || j.broken || j.articulation) continue;
        if (!dynamic_cast<RagdollConstraint*>(j.constraint.get())) continue;
        if (j.bodyA == j.bodyB || !mayArticulate(j.bodyA) || !mayArticulate(j.bodyB)) continue;
        if (parentJoint.emplace(j.bodyA, &j).second) accepted.push_back(&j);
    }
    std::unordered_map<BodyState*, std::vector<JointState*>> children;
    for (JointState* j : accepted) children[j->bodyB].push_back(j);
    std::unordered_set<BodyState*> placed;
    for (JointState* first : accepted) {
        BodyState* root = first->bodyB;
        if (parentJoint.count(root) || placed.count(root)) continue;
        auto a = std::make_unique<ArticulationState>();
        a->links.push_back(ArticulationLink{});
        a->links[0].part = root;
        placed.insert(root);
        for (size_t k = 0; k < a->links.size(); ++k) {
            const auto found = children.find(a->links[k].part);
            if (found == children.end()) continue;
            for (JointState* j : found->second) {
                if (!placed.insert(j->bodyA).second) continue;
                ArticulationLink link;
                link.part = j->bodyA;
                link.joint = j;
                link.parent = int(k);
                auto* c = static_cast<RagdollConstraint*>(j->constraint.get());
                link.frameInPart = c->frameInA().getBasis();
                link.frameInParent = c->frameInB().getBasis();
                for (int axis = 0; axis < 3; ++axis) {
                    link.low[axis] = c->lowLimit(axis);
                    link.high[axis] = c->highLimit(axis);
                }
                a->links.push_back(std::move(link));
            }
        }
        if (a->links.size() < 2) continue;

        const int n = int(a->links.size()) - 1;
        const btRigidBody& base = *root->body;
        a->body = std::make_unique<btMultiBody>(n, massOf(base), base.getLocalInertia(), false, true);
        btMultiBody& mb = *a->body;
        mb.setBaseWorldTransform(base.getWorldTransform());
        for (int i = 1; i <= n; ++i) {
            ArticulationLink& link = a->links[size_t(i)];
            const btRigidBody& part = *link.part->body;
            const btRigidBody& parent = *a->links[size_t(link.parent)].part->body;
            auto* c = static_cast<RagdollConstraint*>(link.joint->constraint.get());
            const btVector3 pivot = part.getWorldTransform() * c->frameInA().getOrigin();
            const btQuaternion partRotation = part.getWorldTransform().getRotation();
            const btQuaternion parentRotation = parent.getWorldTransform().getRotation();
            mb.setupSpherical(i - 1, massOf(part), part.getLocalInertia(), link.parent - 1,
                              partRotation.inverse() * parentRotation,
                              quatRotate(parentRotation.inverse(),
                                         pivot - parent.getWorldTransform().getOrigin()),
                              quatRotate(partRotation.inverse(),
                                         part.getWorldTransform().getOrigin() - pivot),
                              true);
        }
        mb.finalizeMultiDof();
        // The parts' own drag is applied after each step (pullArticulations).
        mb.setLinearDamping(0);
        mb.setAngularDamping(0);
        mb.setHasSelfCollision(false);
        mb.forwardKinematics(a->scratchRotations, a->scratchOrigins);
        for (int i = 0; i <= n; ++i) {
            ArticulationLink& link = a->links[size_t(i)];
            BodyState& b = *link.part;
            btRigidBody& body = *b.body;
            world->removeRigidBody(&body);
            b.inWorld = false;
            b.articulation = a.get();
            link.collider = std::make_unique<btMultiBodyLinkCollider>(&mb, i - 1);
            btMultiBodyLinkCollider& col = *link.collider;
            col.setCollisionShape(body.getCollisionShape());
            col.setWorldTransform(body.getWorldTransform());
            col.setInterpolationWorldTransform(body.getWorldTransform());
            col.setUserPointer(&b);
            col.setUserIndex(kBodyTag);
            col.setFriction(body.getFriction());
            col.setCollisionFlags(col.getCollisionFlags() |
                                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            b.linkObject = &col;
            if (i == 0)
                mb.setBaseCollider(&col);
            else
                mb.getLink(i - 1).m_collider = &col;
            world->addCollisionObject(&col, btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
            if (JointState* j = link.joint) {
                world->removeConstraint(j->constraint.get());
                j->articulation = a.get();
                // Zeroed member by member: GCC 12 for arm64 takes a copied value-initialised
                // record for uninitialised and warns.
                j->feedback.m_appliedForceBodyA.setZero();
                j->feedback.m_appliedTorqueBodyA.setZero();
                j->feedback.m_appliedForceBodyB.setZero();
                j->feedback.m_appliedTorqueBodyB.setZero();
            }
        }
        articulatedWorld->addMultiBody(&mb);
        project(*a);
        for (ArticulationLink& link : a->links) {
            link.leftVelocity = link.part->body->getLinearVelocity();
            link.leftSpin = link.part->body->getAngularVelocity();
            link.leftAsleep = false;
        }
        articulations.push_back(std::move(a));
    }
}

void WorldState::dissolve(ArticulationState& a) {
    // The parts' bodies hold the last step's poses and velocities: they take the world back.
    for (ArticulationLink& link : a.links) {
        BodyState& b = *link.part;
        world->removeCollisionObject(link.collider.get());
        b.articulation = nullptr;
        b.linkObject = nullptr;
        if (b.body) {
            world->addRigidBody(b.body.get());
            b.inWorld = true;
        }
        if (JointState* j = link.joint) {
            j->articulation = nullptr;
            if (j->constraint)
                world->addConstraint(j->constraint.get(), !j->joint->enableCollision());
        }
    }
    articulatedWorld->removeMultiBody(a.body.get());
    const auto found = std::find_if(articulations.begin(), articulations.end(),
                                    [&](const auto& p) { return p.get() == &a; });
    if (found != articulations.end()) articulations.erase(found);
    articulationsDirty = true;
}

void WorldState::dissolveAll() {
    while (!articulations.empty()) dissolve(*articulations.back());
}

void WorldState::pushArticulations(float dt) {
    const btVector3 worldGravity = world->getGravity();
    for (auto& ap : articulations) {
        ArticulationState& a = *ap;
        btMultiBody& mb = *a.body;
        bool changed = false, asked = false, asleep = true;
        for (const ArticulationLink& link : a.links) {
            const btRigidBody& body = *link.part->body;
            changed = changed || body.getLinearVelocity() != link.leftVelocity ||
                      body.getAngularVelocity() != link.leftSpin;
            const bool sleeping = body.getActivationState() == ISLAND_SLEEPING;
            asleep = asleep && sleeping;
            asked = asked || sleeping != link.leftAsleep;
        }
        if (asked && asleep) {
            // Put to sleep by the game: the whole articulation sleeps, at rest.
            mb.goToSleep();
            mb.setBaseVel(btVector3(0, 0, 0));
            mb.setBaseOmega(btVector3(0, 0, 0));
            for (int i = 0; i < mb.getNumLinks(); ++i) {
                const btScalar rest[3] = {0, 0, 0};
                mb.setJointVelMultiDof(i, rest);
            }
            for (ArticulationLink& link : a.links) {
                link.collider->forceActivationState(ISLAND_SLEEPING);
                link.leftAsleep = true;
            }
            continue;
        }
        if (asked && !asleep) {
            mb.wakeUp();
            for (ArticulationLink& link : a.links) {
                link.collider->forceActivationState(ACTIVE_TAG);
                link.collider->setDeactivationTime(0);
                link.part->body->forceActivationState(ACTIVE_TAG);
            }
        }
        if (changed) {
            if (a.solved)
                applyWrites(a);
            else
                project(a);
        }
        a.braked = a.solved;
        // A sleeping articulation is neither solved nor moved, and its parts report no motion:
        // braking it would only set rates nothing reads (a ragdoll lying a little past a limit
        // took an impulse per limb and step while it slept).
        const bool sleeping = a.links[0].collider->getActivationState() == ISLAND_SLEEPING;
        if (a.braked && !sleeping)
            for (size_t i = 1; i < a.links.size(); ++i) brakeLimits(a, a.links[i], int(i) - 1, dt);
        a.solved = true;
        // Gravity is the world's on every link; a part with other gravity (none) makes up the
        // difference. Not while asleep: a sleeping articulation keeps the forces added to it,
        // and a weightless ragdoll woken after resting a while shot up with all of them.
        if (sleeping) continue;
        for (size_t i = 0; i < a.links.size(); ++i) {
            const btRigidBody& body = *a.links[i].part->body;
            if (body.getGravity() == worldGravity) continue;
            const btVector3 f = (body.getGravity() - worldGravity) * massOf(body);
            if (i == 0)
                mb.addBaseForce(f);
            else
                mb.addLinkForce(int(i) - 1, f);
        }
    }
}

void WorldState::pullArticulations(float dt) {
    for (auto& ap : articulations) {
        ArticulationState& a = *ap;
        btMultiBody& mb = *a.body;
        const bool sleeping = a.links[0].collider->getActivationState() == ISLAND_SLEEPING;
        if (!sleeping) {
            bool held = false;
            for (size_t i = 1; i < a.links.size(); ++i)
                if (!a.braked) held = holdLimits(a, a.links[i], int(i) - 1) || held;
            // The parts' drag: 1 / (1 + drag dt) per step, the base's moving and spinning, and
            // each joint's relative spin by its part's angular drag.
            const Rigidbody& root = *a.links[0].part->rb;
            mb.setBaseVel(mb.getBaseVel() / (1 + root.drag() * dt));
            mb.setBaseOmega(mb.getBaseOmega() / (1 + root.angularDrag() * dt));
            for (size_t i = 1; i < a.links.size(); ++i) {
                btScalar* rate = mb.getJointVelMultiDof(int(i) - 1);
                const btScalar k = 1 / (1 + a.links[i].part->rb->angularDrag() * dt);
                for (int d = 0; d < 3; ++d) rate[d] *= k;
            }
            if (held) {
                mb.forwardKinematics(a.scratchRotations, a.scratchOrigins);
                mb.updateCollisionObjectWorldTransforms(a.scratchRotations, a.scratchOrigins);
                for (ArticulationLink& link : a.links) world->updateSingleAabb(link.collider.get());
            }
        }
        a.omega.resize(mb.getNumLinks() + 1);
        a.velocity.resize(mb.getNumLinks() + 1);
        mb.compTreeLinkVelocities(&a.omega[0], &a.velocity[0]);
        for (size_t i = 0; i < a.links.size(); ++i) {
            ArticulationLink& link = a.links[i];
            btRigidBody& body = *link.part->body;
            const btTransform& t = link.collider->getWorldTransform();
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            body.setCenterOfMassTransform(t);
            const btVector3 v = sleeping ? btVector3(0, 0, 0)
                                         : mb.localDirToWorld(int(i) - 1, a.velocity[i]);
            const btVector3 w = sleeping ? btVector3(0, 0, 0)
                                         : mb.localDirToWorld(int(i) - 1, a.omega[i]);
            body.setLinearVelocity(v);
            body.setAngularVelocity(w);
            body.forceActivationState(sleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
            link.leftVelocity = v;
            link.leftSpin = w;
            link.leftAsleep = sleeping;
        }
    }
}

}  // namespace engine::detail
