// The tree queries walk holds a leaf for each proxy whose object a query can report (a
// collider's own object, a body with a collider) and none for bodies without one, follows every
// change of a proxy's bounds and of its body's colliders, and lets a query's callback query again.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/physicsState.h"
#include "engine/physics/worldBroadphase.h"

namespace {

using engine::detail::BodyState;
using engine::detail::ColliderState;
using engine::detail::kBodyTag;
using engine::detail::kColliderTag;
using engine::detail::WorldBroadphase;

struct Scene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    WorldBroadphase broadphase;
    ColliderState collider;  // stands for any collider: the tree reads only the tag
    BodyState body;
    btCollisionObject colliderObject, bodyObject;

    Scene() {
        colliderObject.setUserIndex(kColliderTag);
        colliderObject.setUserPointer(&collider);
        bodyObject.setUserIndex(kBodyTag);
        bodyObject.setUserPointer(&body);
    }
    btBroadphaseProxy* add(btCollisionObject& o, const btVector3& at) {
        const btVector3 half(0.5f, 0.5f, 0.5f);
        btBroadphaseProxy* p = broadphase.createProxy(at - half, at + half, BOX_SHAPE_PROXYTYPE, &o,
                                                      1, -1, &dispatcher);
        o.setBroadphaseHandle(p);
        return p;
    }
    void move(btBroadphaseProxy* p, const btVector3& at) {
        const btVector3 half(0.5f, 0.5f, 0.5f);
        broadphase.setAabb(p, at - half, at + half, &dispatcher);
    }
    // The objects whose leaves a box query around `at` meets.
    std::vector<const void*> near(const btVector3& at) {
        struct Found : btBroadphaseAabbCallback {
            std::vector<const void*> objects;
            bool process(const btBroadphaseProxy* p) override {
                objects.push_back(p->m_clientObject);
                return true;
            }
        } found;
        const btVector3 half(1, 1, 1);
        broadphase.queries().aabbTest(at - half, at + half, found);
        std::sort(found.objects.begin(), found.objects.end());
        return found.objects;
    }
};

TEST(QueryTree, HoldsWhatQueriesCanReportAndFollowsBoundsAndColliders) {
    Scene s;
    btBroadphaseProxy* c = s.add(s.colliderObject, btVector3(0, 0, 0));
    btBroadphaseProxy* b = s.add(s.bodyObject, btVector3(0, 0, 0));
    // The body has no collider: it is in the broadphase's tree, not in the queries'.
    EXPECT_EQ(s.broadphase.queries().leafCount(), 1);
    EXPECT_EQ(s.near(btVector3(0, 0, 0)), std::vector<const void*>{&s.colliderObject});

    // Given a collider, the body comes in with its next bounds; losing it, it goes.
    s.body.solids.push_back(&s.collider);
    s.move(b, btVector3(0, 0, 0));
    EXPECT_EQ(s.broadphase.queries().leafCount(), 2);
    EXPECT_EQ(s.near(btVector3(0, 0, 0)).size(), 2u);
    s.body.solids.clear();
    s.move(b, btVector3(0, 0, 0));
    EXPECT_EQ(s.broadphase.queries().leafCount(), 1);

    // Moved a little (within the leaf's margin) and far: found where it is, not where it was.
    s.move(c, btVector3(0.02f, 0, 0));
    EXPECT_EQ(s.near(btVector3(0, 0, 0)).size(), 1u);
    s.move(c, btVector3(40, 0, 0));
    EXPECT_TRUE(s.near(btVector3(0, 0, 0)).empty());
    EXPECT_EQ(s.near(btVector3(40, 0, 0)), std::vector<const void*>{&s.colliderObject});
    // A leaf is grown ahead of a move, but a jump leaves no long leaf ahead of it.
    EXPECT_TRUE(s.near(btVector3(43, 0, 0)).empty());

    // A proxy destroyed and made again gets a leaf of its own (its old slot is not trusted).
    s.broadphase.destroyProxy(c, &s.dispatcher);
    EXPECT_EQ(s.broadphase.queries().leafCount(), 0);
    EXPECT_TRUE(s.near(btVector3(40, 0, 0)).empty());
    c = s.add(s.colliderObject, btVector3(5, 0, 0));
    EXPECT_EQ(s.near(btVector3(5, 0, 0)), std::vector<const void*>{&s.colliderObject});
    s.broadphase.destroyProxy(c, &s.dispatcher);
    s.broadphase.destroyProxy(b, &s.dispatcher);
}

// Bounds set while the broadphase defers them reach the queries' trees at once and its own tree
// and pairs at its next use, once however often they were set; a proxy destroyed while its
// bounds wait takes them with it.
TEST(QueryTree, DeferredBoundsReachTheBroadphaseAtItsNextUse) {
    Scene s;
    s.body.solids.push_back(&s.collider);  // the body answers queries
    btBroadphaseProxy* c = s.add(s.colliderObject, btVector3(0, 0, 0));
    btBroadphaseProxy* b = s.add(s.bodyObject, btVector3(10, 0, 0));
    s.broadphase.calculateOverlappingPairs(&s.dispatcher);
    btOverlappingPairCache& pairs = *s.broadphase.m_paircache;
    ASSERT_EQ(pairs.getNumOverlappingPairs(), 0);

    s.broadphase.deferBounds(true);
    s.move(b, btVector3(3, 0, 0));
    s.move(b, btVector3(0.5f, 0, 0));
    s.broadphase.deferBounds(false);
    EXPECT_EQ(s.near(btVector3(0.5f, 0, 0)).size(), 2u);
    EXPECT_TRUE(s.near(btVector3(10, 0, 0)).empty());
    btVector3 min, max;
    s.broadphase.getAabb(b, min, max);
    EXPECT_EQ(min, btVector3(0, -0.5f, -0.5f));
    EXPECT_EQ(b->m_aabbMin, btVector3(9.5f, -0.5f, -0.5f));
    EXPECT_EQ(pairs.getNumOverlappingPairs(), 0);

    s.broadphase.calculateOverlappingPairs(&s.dispatcher);
    EXPECT_EQ(b->m_aabbMin, btVector3(0, -0.5f, -0.5f));
    EXPECT_EQ(pairs.getNumOverlappingPairs(), 1);
    EXPECT_EQ(s.body.deferredBounds, -1);

    // Asking for the pair cache applies them too; a destroyed proxy's wait ends with it.
    s.broadphase.deferBounds(true);
    s.move(c, btVector3(20, 0, 0));
    s.broadphase.deferBounds(false);
    EXPECT_EQ(c->m_aabbMin, btVector3(-0.5f, -0.5f, -0.5f));
    s.broadphase.getOverlappingPairCache();
    EXPECT_EQ(c->m_aabbMin, btVector3(19.5f, -0.5f, -0.5f));
    s.broadphase.deferBounds(true);
    s.move(b, btVector3(20, 0, 0));
    s.broadphase.destroyProxy(b, &s.dispatcher);
    s.move(c, btVector3(30, 0, 0));
    s.broadphase.deferBounds(false);
    s.broadphase.calculateOverlappingPairs(&s.dispatcher);
    EXPECT_EQ(s.near(btVector3(30, 0, 0)), std::vector<const void*>{&s.colliderObject});
    s.broadphase.destroyProxy(c, &s.dispatcher);
}

TEST(QueryTree, ARayCallbackMayCastAnotherRay) {
    Scene s;
    btBroadphaseProxy* near = s.add(s.colliderObject, btVector3(0, 0, 5));
    btCollisionObject far;
    ColliderState farCollider;
    far.setUserIndex(kColliderTag);
    far.setUserPointer(&farCollider);
    btBroadphaseProxy* farProxy = s.add(far, btVector3(0, 0, 10));
    struct Ray : btBroadphaseRayCallback {
        Ray(const btVector3& dir, float length) {
            for (int i = 0; i < 3; ++i) {
                m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
                m_signs[i] = m_rayDirectionInverse[i] < 0;
            }
            m_lambda_max = length;
        }
    };
    struct Outer : Ray {
        Scene& s;
        std::vector<const void*> met, metInside;
        Outer(Scene& scene) : Ray(btVector3(0, 0, 1), 20), s(scene) {}
        bool process(const btBroadphaseProxy* p) override {
            met.push_back(p->m_clientObject);
            // The same ray again from inside: it must meet both, and leave this walk whole.
            struct Inner : Ray {
                std::vector<const void*>* out;
                Inner() : Ray(btVector3(0, 0, 1), 20) {}
                bool process(const btBroadphaseProxy* q) override {
                    out->push_back(q->m_clientObject);
                    return true;
                }
            } inner;
            inner.out = &metInside;
            s.broadphase.queries().rayTest(btVector3(0, 0, 0), btVector3(0, 0, 20), inner,
                                           btVector3(0, 0, 0), btVector3(0, 0, 0));
            return true;
        }
    } outer(s);
    s.broadphase.queries().rayTest(btVector3(0, 0, 0), btVector3(0, 0, 20), outer,
                                   btVector3(0, 0, 0), btVector3(0, 0, 0));
    EXPECT_EQ(outer.met.size(), 2u);
    EXPECT_EQ(outer.metInside.size(), 4u);
    s.broadphase.destroyProxy(near, &s.dispatcher);
    s.broadphase.destroyProxy(farProxy, &s.dispatcher);
}

}  // namespace
