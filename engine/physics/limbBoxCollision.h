// Box-box contacts with a short path for a ragdoll limb over a static box's face. Internal to
// engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>

namespace engine::detail {

// The world's algorithm for box/box pairs. Most of a falling ragdoll's pairs are a limb's box
// over the floor's (or a step's) top face, far from that face's edges. Bullet's box-box test
// finds those contacts after all fifteen separating axes and a general clip of the limb's face
// against the floor's; here the six face axes decide, and where the static box's face wins with
// the limb's footprint well inside it, the limb's face corners are its contacts. The arithmetic
// is Bullet's own, step for step, so the points, normals and depths are the ones its test gives,
// bit for bit. Every other case, and every pair that holds no limb, goes to Bullet's algorithm
// unchanged (held here, with the pair's manifold).
class LimbBoxCollision : public btCollisionAlgorithm {
  public:
    LimbBoxCollision(const btCollisionAlgorithmConstructionInfo& ci,
                     const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& info, btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // The creator to register on a dispatcher for box/box pairs (stateless, shared).
    static btCollisionAlgorithmCreateFunc* createFunc();

    // Contacts of box0 against box1 (Bullet's order: normals on box1, points on box1) where box
    // `fixed` (0 or 1) is the static one and the other lies over one of its faces; false, with
    // nothing reported, where the short path does not apply.
    static bool faceContacts(const btBoxShape& box0, const btTransform& t0, const btBoxShape& box1,
                             const btTransform& t1, int fixed,
                             btDiscreteCollisionDetectorInterface::Result& out);

  private:
    btBoxBoxCollisionAlgorithm stock_;
    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
};

}  // namespace engine::detail
