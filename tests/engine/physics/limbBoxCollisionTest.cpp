// A limb's box over a static box's face: the short path gives Bullet's box-box contacts bit for
// bit (points, normals, depths, their order) wherever it takes them, declines near the face's
// edges, and in a world a limb lands and comes to rest on a floor and across a box's edge.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include "engine/physics/characterJoint.h"
#include "engine/physics/limbBoxCollision.h"
#include "tests/engine/physics/physicsFixture.h"

namespace {

using engine::detail::LimbBoxCollision;

// Where the processor has a fused multiply-add, the compiler may fuse products and sums here
// and in Bullet's own build at different places, so the two agree to rounding only.
#ifdef __FP_FAST_FMAF
constexpr bool kMayFuse = true;
#else
constexpr bool kMayFuse = false;
#endif

bool same(btScalar a, btScalar b) {
    if (kMayFuse) return std::fabs(a - b) <= 1e-5f * std::max(btScalar(1), std::fabs(b));
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Recorder : btDiscreteCollisionDetectorInterface::Result {
    struct Point {
        btVector3 normal, point;
        btScalar depth;
    };
    std::vector<Point> points;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& n, const btVector3& p, btScalar depth) override {
        points.push_back({n, p, depth});
    }
};

Recorder bulletContacts(const btBoxShape& a, const btTransform& ta, const btBoxShape& b,
                        const btTransform& tb) {
    btBoxBoxDetector detector(&a, &b);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
    input.m_transformA = ta;
    input.m_transformB = tb;
    Recorder r;
    detector.getClosestPoints(input, r, nullptr);
    return r;
}

::testing::AssertionResult sameContacts(const Recorder& ours, const Recorder& bullet) {
    if (ours.points.size() != bullet.points.size())
        return ::testing::AssertionFailure()
               << ours.points.size() << " points against Bullet's " << bullet.points.size();
    for (std::size_t i = 0; i < ours.points.size(); ++i) {
        const auto& o = ours.points[i];
        const auto& b = bullet.points[i];
        bool ok = same(o.depth, b.depth);
        for (int k = 0; k < 3; ++k)
            ok = ok && same(o.normal[k], b.normal[k]) && same(o.point[k], b.point[k]);
        if (!ok)
            return ::testing::AssertionFailure()
                   << "point " << i << ": (" << o.point.x() << ", " << o.point.y() << ", "
                   << o.point.z() << ") depth " << o.depth << " against (" << b.point.x() << ", "
                   << b.point.y() << ", " << b.point.z() << ") depth " << b.depth;
    }
    return ::testing::AssertionSuccess();
}

btQuaternion randomRotation(std::mt19937& rng) {
    std::normal_distribution<float> n(0, 1);
    btQuaternion q(n(rng), n(rng), n(rng), n(rng));
    return q.normalize();
}

// Limbs of many sizes and poses over a floor (level, or tilted as a ramp), either side of the
// pair: every pose the short path takes gives Bullet's contacts exactly, and it takes most of
// those over the face's middle, touching or apart.
TEST(LimbBoxCollision, GivesBulletsContactsOverAFace) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int taken = 0, touching = 0, poses = 0;
    for (int n = 0; n < 4000; ++n) {
        const btVector3 half(0.04f + 0.26f * unit(rng), 0.04f + 0.26f * unit(rng),
                             0.04f + 0.26f * unit(rng));
        btBoxShape limb(half);
        if (n % 3 == 0) limb.setMargin(std::min({half.x(), half.y(), half.z()}) * 0.5f);
        btBoxShape floor(btVector3(5, 0.5f, 4));
        const btQuaternion tilt =
            n % 4 == 0 ? btQuaternion(btVector3(1, 0, 1).normalized(), 0.5f * (unit(rng) - 0.5f))
                       : btQuaternion::getIdentity();
        const btTransform floorPose(tilt, btVector3(1, -0.5f, 2));
        const float reach = half.length();
        // Centres from well over the face to sunk in it, from the middle out past the edges.
        const btVector3 local(11 * (unit(rng) - 0.5f), 0.5f + reach * (2.2f * unit(rng) - 0.4f),
                              9 * (unit(rng) - 0.5f));
        const btTransform limbPose(randomRotation(rng), floorPose * local);
        for (int fixed = 0; fixed < 2; ++fixed) {
            const btBoxShape& a = fixed == 0 ? floor : limb;
            const btBoxShape& b = fixed == 0 ? limb : floor;
            const btTransform& ta = fixed == 0 ? floorPose : limbPose;
            const btTransform& tb = fixed == 0 ? limbPose : floorPose;
            Recorder ours;
            ++poses;
            if (!LimbBoxCollision::faceContacts(a, ta, b, tb, fixed, ours)) {
                EXPECT_TRUE(ours.points.empty());
                continue;
            }
            ++taken;
            if (!ours.points.empty()) ++touching;
            EXPECT_TRUE(sameContacts(ours, bulletContacts(a, ta, b, tb)))
                << "pose " << n << ", static side " << fixed;
        }
    }
    EXPECT_GT(taken, poses / 2);
    EXPECT_GT(touching, poses / 6);
}

// A limb lying level over the face near its rim, or reaching past it, is left to Bullet's test,
// which clips the limb's face against the floor's edges; so is a level limb that comes first
// in its pair.
TEST(LimbBoxCollision, LeavesTheFacesEdgesToBullet) {
    btBoxShape limb(btVector3(0.3f, 0.06f, 0.06f));
    btBoxShape floor(btVector3(2, 0.5f, 2));
    const btTransform floorPose(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0));
    struct Case {
        btVector3 at;
        float turn;  // about y
        bool taken;
    };
    const Case cases[] = {
        {{0, 0.05f, 0}, 0.3f, true},       // the middle, sunk by 1 cm
        {{1.5f, 0.05f, 0}, 0, true},       // well inside
        {{1.8f, 0.05f, 0}, 0, false},      // its end at the rim
        {{2.1f, 0.05f, 0}, 0, false},      // over the edge
        {{0, 0.05f, 1.95f}, 0.7f, false},  // across the far edge, turned
    };
    for (const Case& c : cases) {
        const btTransform limbPose(btQuaternion(btVector3(0, 1, 0), c.turn), c.at);
        Recorder ours;
        EXPECT_EQ(LimbBoxCollision::faceContacts(floor, floorPose, limb, limbPose, 0, ours),
                  c.taken)
            << c.at.x() << ", " << c.at.z();
        if (c.taken) {
            // Lying flat and sunk: its four bottom corners, pushed up along the floor's normal.
            ASSERT_EQ(ours.points.size(), 4u);
            for (const auto& p : ours.points) {
                EXPECT_FLOAT_EQ(p.normal.y(), -1);
                EXPECT_NEAR(p.depth, -0.01f, 1e-5f);
            }
            EXPECT_TRUE(sameContacts(ours, bulletContacts(floor, floorPose, limb, limbPose)));
        } else {
            EXPECT_TRUE(ours.points.empty());
        }
        // With the limb first, the tie between the two level faces goes to the limb's own
        // face, as in Bullet's order of axes: left to Bullet's test.
        Recorder swapped;
        EXPECT_FALSE(LimbBoxCollision::faceContacts(limb, limbPose, floor, floorPose, 1, swapped));
        EXPECT_TRUE(swapped.points.empty());
    }
}

}  // namespace

namespace physics_test {

// In a world: a limb (a part held by a projecting character joint) falls onto a floor, and onto
// a box's top across its edge, and comes to rest on each, on top, not sunk in.
class LimbBoxContacts : public PhysicsFixture {
  protected:
    // Two 0.4 m parts end to end along their x, the second on a projecting joint to the first.
    std::pair<Rigidbody*, Rigidbody*> limbPair(Vector3 at, Vector3 euler) {
        SceneObject& upper = object("Upper");
        upper.transform().setPosition(at);
        upper.transform().setRotation(Quaternion::euler(euler));
        upper.addComponent<BoxCollider>(Vector3(0.4f, 0.1f, 0.1f));
        auto& upperBody = upper.addComponent<Rigidbody>();
        SceneObject& lower = object("Lower", &upper.transform());
        lower.transform().setLocalPosition({0.4f, 0, 0});
        lower.addComponent<BoxCollider>(Vector3(0.4f, 0.1f, 0.1f));
        auto& lowerBody = lower.addComponent<Rigidbody>();
        auto& joint = lower.addComponent<CharacterJoint>();
        joint.setConnectedBody(&upperBody);
        joint.setAnchor(Vector3(-0.2f, 0, 0));
        joint.enableProjection = true;
        return {&upperBody, &lowerBody};
    }
};

TEST_F(LimbBoxContacts, ALimbRestsOnAFloor) {
    staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // Dropped tilted, it lands and settles with its 0.1 m thickness on the floor.
    auto [upper, lower] = limbPair({0, 1.5f, 0}, {0, 0, 20});
    physicsSteps(150);
    for (Rigidbody* b : {upper, lower}) {
        EXPECT_NEAR(b->transform().position().y, 0.05f, 0.005f) << b->sceneObject().name();
        EXPECT_LT(b->velocity().magnitude(), 0.05f);
    }
}

TEST_F(LimbBoxContacts, ALimbRestsAlongABoxsEdge) {
    staticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // A 0.6 m high box; the limb runs along z over its edge at x = 0.5, overhanging it by 2 cm
    // with its weight on the top.
    staticBox("Step", {0, 0.3f, 0}, {1, 0.6f, 1});
    auto [upper, lower] = limbPair({0.47f, 0.9f, -0.3f}, {0, -90, 0});
    physicsSteps(150);
    for (Rigidbody* b : {upper, lower}) {
        const Vector3 at = b->transform().position();
        EXPECT_NEAR(at.y, 0.65f, 0.005f) << b->sceneObject().name();
        EXPECT_NEAR(at.x, 0.47f, 0.01f) << b->sceneObject().name();
        EXPECT_LT(b->velocity().magnitude(), 0.05f);
    }
}

}  // namespace physics_test
