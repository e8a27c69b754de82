#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/layerMask.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/physicsState.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/terrainCollider.h"
#include "tests/engine/physics/physicsFixture.h"

namespace physics_test {

using QueriesTest = PhysicsFixture;

TEST_F(QueriesTest, RaysHitEachColliderKindAtExactDistancesAndNormals) {
    SceneObject& box = staticBox("box", Vector3(0, 0, 10), Vector3(2, 2, 2));
    SceneObject& sphere = object("sphere");
    sphere.transform().setPosition(Vector3(10, 0, 10));
    sphere.addComponent<SphereCollider>(1.5f);
    SceneObject& capsule = object("capsule");
    capsule.transform().setPosition(Vector3(20, 0, 10));
    capsule.addComponent<CapsuleCollider>(0.5f, 3.0f, 0);  // along X
    SceneObject& mesh = object("mesh");
    mesh.transform().setPosition(Vector3(30, 0, 10));
    mesh.addComponent<MeshCollider>().setMesh(
        {Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, -1, 0)}, {0, 1, 2});
    SceneObject& terrain = object("terrain");
    terrain.transform().setPosition(Vector3(40, -2, 0));
    terrain.addComponent<TerrainCollider>().setHeights(3, 3, 5, 5, std::vector<float>(9, 1.0f));
    struct Case {
        Vector3 origin, direction;
        const SceneObject* hit;
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {Vector3(0, 0, 0), Vector3::forward(), &box, 9, Vector3::back()},
        {Vector3(10, 0, 0), Vector3::forward(), &sphere, 8.5f, Vector3::back()},
        {Vector3(20, 5, 10), Vector3::down(), &capsule, 4.5f, Vector3::up()},
        {Vector3(21.3f, 0, 0), Vector3::forward(), &capsule, 9.6f, Vector3(0.6f, 0, -0.8f)},
        {Vector3(30, 0, 0), Vector3::forward(), &mesh, 10, Vector3::back()},
        {Vector3(45, 10, 5), Vector3::down(), &terrain, 11, Vector3::up()},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.origin, c.direction, hit)) << c.hit->name();
        EXPECT_EQ(&hit.collider->sceneObject(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hit->name();
        EXPECT_EQ(hit.normal, c.normal) << c.hit->name();
        EXPECT_EQ(hit.point, c.origin + c.direction * c.distance) << c.hit->name();
    }
}

// A convex mesh a few centimetres across (a shard) has its faces: a ray meets it at its face,
// not passing through it, and a point beside it is not taken as inside it.
TEST_F(QueriesTest, ASmallConvexMeshIsHitAtItsFaces) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            Vector3(i & 1 ? 0.02f : -0.02f, i & 2 ? 0.02f : -0.02f, i & 4 ? 0.02f : -0.02f));
    SceneObject& shard = object("shard");
    shard.transform().setPosition(Vector3(0, 0, 5));
    auto& hull = shard.addComponent<MeshCollider>();
    hull.setConvex(true);
    hull.setMesh(corners, {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                           2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(0, 0, 0), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.98f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3::back());
    const Vector3 beside = hull.closestPoint(Vector3(0, 0.5f, 5));
    EXPECT_NEAR(beside.y, 0.02f, 0.006f);
}

// A sphere overlaps a sphere or capsule by their surfaces: just apart is no overlap, just
// inside is one, as are a query holding the whole shape and one centred on the capsule's axis.
// Scale and turn of the collider's object count.
TEST_F(QueriesTest, OverlapSphereMeetsSpheresAndCapsulesAtTheirSurfaces) {
    SceneObject& sphere = object("sphere");
    sphere.transform().setPosition(Vector3(10, 0, 10));
    sphere.addComponent<SphereCollider>(1.5f);
    SceneObject& capsule = object("capsule");
    capsule.transform().setPosition(Vector3(20, 0, 10));
    capsule.addComponent<CapsuleCollider>(0.5f, 3.0f, 0);  // along X: axis from x 19 to 21
    SceneObject& turned = object("turned");
    turned.transform().setPosition(Vector3(30, 0, 10));
    turned.transform().setRotation(Quaternion::euler(0, 0, 90));  // its X axis turned to Y
    turned.transform().setLocalScale(Vector3(2, 2, 2));           // radius 1, axis from y -2 to 2
    turned.addComponent<CapsuleCollider>(0.5f, 3.0f, 0);
    struct Case {
        Vector3 centre;
        float radius;
        const SceneObject* found;  // null: nothing
    };
    const Case cases[] = {
        {Vector3(10, 0, 13.02f), 1.5f, nullptr},      // 0.02 apart
        {Vector3(10, 0, 12.98f), 1.5f, &sphere},      // 0.02 inside
        {Vector3(10, 0, 10), 0.1f, &sphere},          // inside, same centre
        {Vector3(10, 0, 10), 4, &sphere},             // holding it whole
        {Vector3(22, 0, 10), 0.48f, nullptr},         // past the end cap
        {Vector3(22, 0, 10), 0.52f, &capsule},        // into the end cap
        {Vector3(20.5f, 0.62f, 10), 0.1f, nullptr},   // beside the side
        {Vector3(20.5f, 0.58f, 10), 0.1f, &capsule},  // into the side
        {Vector3(20.5f, 0, 10), 0.2f, &capsule},      // on the axis
        {Vector3(20, 0, 10), 6, &capsule},            // holding it whole
        {Vector3(31.02f, 1.5f, 10), 0.01f, nullptr},
        {Vector3(30.98f, 1.5f, 10), 0.01f, &turned},
        {Vector3(30, 3.05f, 10), 0.01f, nullptr},
        {Vector3(30, 2.95f, 10), 0.01f, &turned},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::vector<Collider*> found = Physics::overlapSphere(c.centre, c.radius);
        if (!c.found) {
            EXPECT_TRUE(found.empty()) << "case " << i;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << "case " << i;
        EXPECT_EQ(&found[0]->sceneObject(), c.found) << "case " << i;
    }
}

TEST_F(QueriesTest, MeshHitsGiveTriangleAndBarycentricAndSkipBackFaces) {
    SceneObject& mesh = object("mesh");
    mesh.transform().setPosition(Vector3(0, 0, 5));
    mesh.addComponent<MeshCollider>().setMesh(
        {Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, -1, 0), Vector3(5, 5, 0),
         Vector3(5, 6, 0), Vector3(6, 5, 0)},
        {3, 4, 5, 0, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(-0.5f, -0.5f, 0), Vector3::forward(), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_EQ(hit.barycentricCoordinate, Vector3(0.5f, 0.25f, 0.25f));
    EXPECT_FALSE(Physics::raycast(Vector3(-0.5f, -0.5f, 10), Vector3::back(), hit));
}

TEST_F(QueriesTest, RaysStartingInsideAColliderDoNotReportIt) {
    SceneObject& capsule = object("capsule");
    capsule.addComponent<CapsuleCollider>(0.5f, 2.0f);
    staticBox("ground", Vector3(0, -3, 0), Vector3(10, 1, 10));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3(0, 0.5f, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "ground");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_EQ(Physics::raycastAll(Vector3(0, 0.5f, 0), Vector3::down()).size(), 1u);
}

TEST_F(QueriesTest, DegenerateInputReportsNothing) {
    staticBox("box", Vector3(0, 0, 5), Vector3::one());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(Vector3(nan, 0, 0), Vector3::forward(), hit));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3(0, 0, nan), hit));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::zero(), hit));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, nan));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, -1));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, 0));
    EXPECT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, inf));
    EXPECT_TRUE(Physics::overlapSphere(Vector3(nan, 0, 0), 1).empty());
    EXPECT_FALSE(Physics::sphereCast(Vector3::zero(), nan, Vector3::forward(), hit));
    EXPECT_TRUE(Physics::capsuleCastAll(Vector3::zero(), Vector3(0, nan, 0), 1, Vector3::forward())
                    .empty());
}

TEST_F(QueriesTest, TriggersFollowTheInteractionAndTheGlobalSetting) {
    SceneObject& trigger = staticBox("trigger", Vector3(0, 0, 3), Vector3::one());
    trigger.getComponent<BoxCollider>()->setIsTrigger(true);
    staticBox("wall", Vector3(0, 0, 6), Vector3::one());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "trigger");
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, 100, ~0,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->sceneObject().name(), "wall");
    Physics::setQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "wall");
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit, 100, ~0,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->sceneObject().name(), "trigger");
}

TEST_F(QueriesTest, AllHitsAreSortedAndMasksSelectLayers) {
    staticBox("far", Vector3(0, 0, 9), Vector3::one());
    staticBox("near", Vector3(0, 0, 3), Vector3::one());
    SceneObject& hidden = staticBox("hidden", Vector3(0, 0, 6), Vector3::one());
    hidden.setLayer(LayerMask::nameToLayer("Ignore Raycast"));
    const auto hits = Physics::raycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->sceneObject().name(), "near");
    EXPECT_EQ(hits[1].collider->sceneObject().name(), "far");
    EXPECT_EQ(Physics::raycastAll(Vector3::zero(), Vector3::forward(), 100, ~0).size(), 3u);
    EXPECT_EQ(LayerMask::getMask({"Default", "UI", "nope"}), (1 << 0) | (1 << 5));
    EXPECT_EQ(LayerMask::layerToName(4), "Water");
}

TEST_F(QueriesTest, TransformWritesAreSeenByTheNextQuery) {
    SceneObject& box = staticBox("box", Vector3(0, 0, 5), Vector3::one());
    EXPECT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward()));
    box.transform().setPosition(Vector3(10, 0, 5));
    EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward()));
    EXPECT_EQ(box.getComponent<BoxCollider>()->bounds().center, Vector3(10, 0, 5));
}

// Queries sync only what moved since the last one: every way a collider's pose or layer can
// change (its own transform, a parent's, a body's, its object's layer) must still be seen, and
// moves of objects without colliders must not disturb anything.
TEST_F(QueriesTest, QueriesSeeEveryKindOfMoveSinceTheLastQuery) {
    SceneObject& holder = object("holder");
    SceneObject& held = staticBox("held", Vector3(0, 0, 5), Vector3::one());
    held.transform().setParent(&holder.transform(), true);
    SceneObject& kinematic = object("kinematic");
    kinematic.transform().setPosition(Vector3(20, 0, 5));
    kinematic.addComponent<BoxCollider>();
    kinematic.addComponent<Rigidbody>().setIsKinematic(true);
    SceneObject& bone = object("bone");  // no collider: its moves are nobody's work
    auto hitName = [](Vector3 from) {
        RaycastHit hit;
        return Physics::raycast(from, Vector3::forward(), hit, 100, 1)
                   ? hit.collider->sceneObject().name()
                   : std::string("-");
    };
    EXPECT_EQ(hitName(Vector3::zero()), "held");
    EXPECT_EQ(hitName(Vector3(20, 0, 0)), "kinematic");

    holder.transform().setPosition(Vector3(10, 0, 0));  // the parent carries the collider
    bone.transform().setPosition(Vector3(3, 3, 3));
    EXPECT_EQ(hitName(Vector3::zero()), "-");
    EXPECT_EQ(hitName(Vector3(10, 0, 0)), "held");

    kinematic.transform().setPosition(Vector3(30, 0, 5));  // a body's transform written
    EXPECT_EQ(hitName(Vector3(20, 0, 0)), "-");
    EXPECT_EQ(hitName(Vector3(30, 0, 0)), "kinematic");

    held.setLayer(LayerMask::nameToLayer("Water"));  // the mask (Default only) now skips it
    EXPECT_EQ(hitName(Vector3(10, 0, 0)), "-");
    held.setLayer(0);
    EXPECT_EQ(hitName(Vector3(10, 0, 0)), "held");

    // Several moves between two queries: the last pose counts.
    holder.transform().setPosition(Vector3(40, 0, 0));
    holder.transform().setPosition(Vector3(50, 0, 0));
    EXPECT_EQ(hitName(Vector3(40, 0, 0)), "-");
    EXPECT_EQ(hitName(Vector3(50, 0, 0)), "held");

    // A collider destroyed right after it moved leaves nothing behind.
    holder.transform().setPosition(Vector3(60, 0, 0));
    engine::Object::destroyImmediate(&held);
    EXPECT_EQ(hitName(Vector3(60, 0, 0)), "-");
    physicsSteps(1);
    EXPECT_EQ(hitName(Vector3(30, 0, 0)), "kinematic");
}

// A collider on its body's own object, off the body's centre of mass, under a parent scaled
// unevenly: turning the object changes where the collider sits in the body's frame, though no
// scale changed (the parent's scale skews the object's turn).
TEST_F(QueriesTest, AnOffsetColliderOnItsBodysObjectFollowsATurnUnderAnUnevenScale) {
    SceneObject& parent = object("parent");
    parent.transform().setLocalScale(Vector3(2, 1, 1));
    SceneObject& child = object("child");
    child.transform().setParent(&parent.transform(), false);
    child.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f), Vector3(1, 0, 0));
    Rigidbody& body = child.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    body.setCenterOfMass(Vector3::zero());
    auto hitsAt = [](float x, float z) {
        return Physics::raycast(Vector3(x, 5, z), Vector3::down(), 10.0f);
    };
    // The box's centre is the child's point (1, 0, 0): at x 2 unturned, at z -1 turned 90
    // degrees about Y (the turn comes before the parent's scale), not at z -2.
    EXPECT_TRUE(hitsAt(2, 0));
    child.transform().setLocalRotation(Quaternion::euler(0, 90, 0));
    EXPECT_NEAR(child.transform().transformPoint(Vector3(1, 0, 0)).z, -1, 1e-6f);
    EXPECT_FALSE(hitsAt(2, 0));
    EXPECT_TRUE(hitsAt(0, -1));
    EXPECT_FALSE(hitsAt(0, -2));
}

// A query syncs only what it can meet: a move on layers its mask leaves out waits, and the
// next query that can meet it, a change of layer or the step sees it exactly where it went.
// Each case moves a kinematic "limb" (a box on layer 8, maybe a "part" under it) 10 m along x
// and casts with a mask without layer 8 first.
TEST_F(QueriesTest, MovesOnLayersAQueryLeavesOutWaitForTheQueriesAndStepThatMeetThem) {
    constexpr int kLimb = 8;
    constexpr int kGround = ~(1 << kLimb);
    enum class Then {
        QueryAll,
        Step,
        LimbLayer,
        PartLayer,
        MoveAgain,
        Destroy,
        ReplaceBox,
        WholeBody
    };
    struct Case {
        const char* name;
        int partLayer;  // -1: no part; the part sits 3 m along z
        bool limbBody;  // false: a static box
        Then then;
    };
    const Case cases[] = {
        {"a query of its layer meets it", -1, true, Then::QueryAll},
        {"a static box is left alike", -1, false, Then::QueryAll},
        {"the step syncs it", -1, true, Then::Step},
        {"its layer changes while it waits", -1, true, Then::LimbLayer},
        {"a part's layer changes while its body waits", kLimb, true, Then::PartLayer},
        {"moved again while it waits", kLimb, true, Then::MoveAgain},
        {"destroyed while it waits", kLimb, true, Then::Destroy},
        {"a static box replaced while it waits", -1, false, Then::ReplaceBox},
        {"a body's box replaced while it waits", -1, true, Then::ReplaceBox},
        {"a part on a layer asked for syncs its whole body", 0, true, Then::WholeBody},
    };
    float x0 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x0 += 100;
        SceneObject& limb = staticBox("limb", Vector3(x0, 0, 0), Vector3::one());
        limb.setLayer(kLimb);
        Rigidbody* body = nullptr;
        if (c.limbBody) {
            body = &limb.addComponent<Rigidbody>();
            body->setIsKinematic(true);
        }
        SceneObject* part = nullptr;
        if (c.partLayer >= 0) {
            part = &object("part");
            part->transform().setParent(&limb.transform(), false);
            part->transform().setLocalPosition(Vector3(0, 0, 3));
            part->addComponent<BoxCollider>();
            part->setLayer(c.partLayer);
        }
        physicsSteps(1);
        // What a ray down through (x, z) meets with `mask`.
        auto hit = [](float x, float z, int mask) {
            RaycastHit h;
            return Physics::raycast(Vector3(x, 5, z), Vector3::down(), h, 10, mask)
                       ? h.collider->sceneObject().name()
                       : std::string("-");
        };
        // Where the physics world holds the limb (its body's frame, or its own object).
        auto heldX = [&] {
            const btCollisionObject& o =
                body ? static_cast<const btCollisionObject&>(*body->physicsState()->body)
                     : *limb.getComponent<BoxCollider>()->physicsState()->object;
            return o.getWorldTransform().getOrigin().x();
        };
        const float x1 = x0 + 10;
        limb.transform().setPosition(Vector3(x1, 0, 0));
        EXPECT_EQ(hit(x1, 0, kGround), "-");
        if (c.then != Then::WholeBody) {
            EXPECT_EQ(heldX(), x0) << "left unsynced";
        }
        switch (c.then) {
            case Then::QueryAll:
                EXPECT_EQ(hit(x0, 0, ~0), "-");
                EXPECT_EQ(hit(x1, 0, 1 << kLimb), "limb");
                break;
            case Then::Step:
                physicsSteps(1);
                EXPECT_EQ(heldX(), x1);
                EXPECT_EQ(hit(x1, 0, ~0), "limb");
                break;
            case Then::LimbLayer:
                limb.setLayer(0);
                EXPECT_EQ(hit(x0, 0, kGround), "-");
                EXPECT_EQ(hit(x1, 0, kGround), "limb");
                break;
            case Then::PartLayer:
                // The part is met where its body went, though the body's own move was left.
                part->setLayer(0);
                EXPECT_EQ(hit(x0, 3, kGround), "-");
                EXPECT_EQ(hit(x1, 3, kGround), "part");
                EXPECT_EQ(hit(x1, 0, kGround), "-");
                break;
            case Then::MoveAgain:
                limb.transform().setPosition(Vector3(x1 + 10, 0, 0));
                EXPECT_EQ(hit(x1 + 10, 3, kGround), "-");
                limb.transform().setPosition(Vector3(x1 + 20, 0, 0));
                EXPECT_EQ(hit(x1 + 20, 0, kGround), "-");
                EXPECT_EQ(heldX(), x0);
                EXPECT_EQ(hit(x1 + 10, 3, ~0), "-");
                EXPECT_EQ(hit(x1 + 20, 3, ~0), "part");
                EXPECT_EQ(hit(x1 + 20, 0, ~0), "limb");
                break;
            case Then::Destroy:
                Object::destroyImmediate(&limb);
                EXPECT_EQ(hit(x1, 0, ~0), "-");
                EXPECT_EQ(hit(x1, 3, ~0), "-");
                physicsSteps(1);
                EXPECT_EQ(hit(x0, 0, ~0), "-");
                continue;
            case Then::ReplaceBox:
                // The moves after the new box joined are seen, as any others would be.
                Object::destroyImmediate(limb.getComponent<BoxCollider>());
                limb.addComponent<BoxCollider>();
                EXPECT_EQ(hit(x1, 0, ~0), "limb");
                limb.transform().setPosition(Vector3(x1 + 10, 0, 0));
                EXPECT_EQ(hit(x1 + 10, 0, ~0), "limb");
                EXPECT_EQ(hit(x1, 0, ~0), "-");
                break;
            case Then::WholeBody:
                EXPECT_EQ(hit(x1, 3, kGround), "part");
                EXPECT_EQ(hit(x0, 3, kGround), "-");
                EXPECT_EQ(heldX(), x1);
                break;
        }
        physicsSteps(1);
        EXPECT_EQ(heldX(), limb.transform().position().x);
        Object::destroyImmediate(&limb);
    }
}

namespace {

// Six kinematic pushers on layers 8 and 0 in turn, moved every frame through rows of boxes on
// the floor and then cast at with `mask`, before a step. Gives the broadphase's pairs after the
// last step (as indices of the bodies) and every body's position.
struct Stepped {
    std::vector<std::pair<int, int>> pairs;
    std::vector<Vector3> positions;
};
Stepped platformsCastAt(bool cast, int mask = ~0) {
    Engine engine;
    SceneObject& floor = SceneObject::create("floor");
    floor.transform().setPosition(Vector3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>(Vector3(60, 1, 60));
    std::vector<Transform*> platforms;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        SceneObject& p = SceneObject::create("pusher");
        p.setLayer(i % 2 ? 0 : 8);
        p.transform().setPosition(Vector3(float(i) * 3, 0.5f, -2));
        p.addComponent<BoxCollider>(Vector3(1.5f, 1, 0.5f));
        bodies.push_back(&p.addComponent<Rigidbody>());
        bodies.back()->setIsKinematic(true);
        platforms.push_back(&p.transform());
        // A limb without a shape above it, which queries leave for the step whatever the mask.
        SceneObject& limb = SceneObject::create("limb", &p.transform());
        limb.transform().setLocalPosition(Vector3(0, 1, 0));
        limb.addComponent<Rigidbody>().setIsKinematic(true);
        for (int j = 0; j < 4; ++j) {
            SceneObject& box = SceneObject::create("box");
            box.transform().setPosition(Vector3(float(i) * 3, 0.25f, float(j) * 0.8f));
            box.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
            bodies.push_back(&box.addComponent<Rigidbody>());
        }
    }
    PhysicsWorld& world = engine.system<PhysicsWorld>();
    for (int frame = 0; frame < 40; ++frame) {
        for (size_t i = 0; i < platforms.size(); ++i)
            platforms[i]->setPosition(Vector3(float(i) * 3, 0.5f, 0.1f * float(frame) - 2));
        if (cast) Physics::raycast(Vector3(-10, 5, 0), Vector3::down(), 10, mask);
        world.physicsStep(0.02f);
    }
    Stepped out;
    auto indexOf = [&](const btBroadphaseProxy* proxy) {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        for (size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i]->physicsState()->body.get() == o) return int(i);
        return -1;
    };
    const btBroadphasePairArray& pairs =
        world.state().world->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        out.pairs.emplace_back(indexOf(pairs[i].m_pProxy0), indexOf(pairs[i].m_pProxy1));
    for (const Rigidbody* b : bodies) out.positions.push_back(b->transform().position());
    return out;
}

}  // namespace

// A query just before the step changes nothing for it, whatever it leaves for the step (moves
// of what its mask leaves out, limbs without shapes): the broadphase takes every body's bounds
// in the order the step's own sync would have set them, so its pairs come in the same order
// and the bodies end bit for bit where they would.
TEST(QueriesLeaveNothingForTheStep, AStepAfterAQueryIsTheStepWithoutIt) {
    const Stepped none = platformsCastAt(false);
    EXPECT_FALSE(none.pairs.empty());
    for (const int mask : {~0, ~(1 << 8)}) {
        SCOPED_TRACE(mask);
        const Stepped cast = platformsCastAt(true, mask);
        EXPECT_EQ(cast.pairs, none.pairs);
        ASSERT_EQ(cast.positions.size(), none.positions.size());
        for (size_t i = 0; i < none.positions.size(); ++i) {
            EXPECT_EQ(cast.positions[i].x, none.positions[i].x) << i;
            EXPECT_EQ(cast.positions[i].y, none.positions[i].y) << i;
            EXPECT_EQ(cast.positions[i].z, none.positions[i].z) << i;
        }
    }
}

// A query's sync leaves the broadphase's own work to the step: what a trigger moved onto before
// a query meets must be met by the step, and a collider destroyed after such a move leaves
// nothing waiting. The body below rests, so only the trigger's move can find their pair.
TEST_F(QueriesTest, MovesAQuerySyncedReachTheStepsContacts) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed before the step" : "kept");
        std::vector<std::string> log;
        SceneObject& zone = staticBox("zone", Vector3(10, 0, 0), Vector3(2, 2, 2));
        zone.getComponent<BoxCollider>()->setIsTrigger(true);
        zone.addComponent<ContactLog>(&log, "zone");
        Rigidbody& resting = sphereBody("resting", Vector3::zero());
        resting.setIsKinematic(true);
        physicsSteps(2);
        zone.transform().setPosition(Vector3::zero());
        zone.transform().setPosition(Vector3(0.2f, 0, 0));  // twice: the last pose counts
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Vector3(0.2f, 5, 0.8f), Vector3::down(), hit));
        EXPECT_EQ(hit.collider->sceneObject().name(), "zone");
        if (destroy) engine::Object::destroyImmediate(&zone);
        physicsSteps(1);
        EXPECT_EQ(log, destroy ? std::vector<std::string>{}
                               : std::vector<std::string>{"zone:triggerEnter:resting"});
        if (!destroy) engine::Object::destroyImmediate(&zone);
        engine::Object::destroyImmediate(&resting.sceneObject());
    }
}

// Moves are matched to what mirrors each transform: colliders and bodies that come and go on a
// transform, before a move, must leave the match exact (nothing missed, nothing stale).
TEST_F(QueriesTest, MovesAreSeenAfterCollidersAndBodiesComeAndGo) {
    SceneObject& pair = staticBox("pair", Vector3(0, 0, 5), Vector3::one());
    auto& second = pair.addComponent<SphereCollider>(0.5f);
    second.setCenter(Vector3(0, 3, 0));
    SceneObject& toggled = staticBox("toggled", Vector3(20, 0, 5), Vector3::one());
    SceneObject& carried = staticBox("carried", Vector3(40, 0, 5), Vector3::one());
    Rigidbody& body = carried.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    auto hitName = [](Vector3 from) {
        RaycastHit hit;
        return Physics::raycast(from, Vector3::forward(), hit, 100)
                   ? hit.collider->sceneObject().name()
                   : std::string("-");
    };
    ASSERT_EQ(hitName(Vector3(0, 3, 0)), "pair");

    engine::Object::destroyImmediate(&second);
    toggled.getComponent<BoxCollider>()->setEnabled(false);
    toggled.getComponent<BoxCollider>()->setEnabled(true);
    engine::Object::destroyImmediate(&body);
    physicsSteps(1);  // a full sync after the changes; from here on only moves are synced
    pair.transform().setPosition(Vector3(10, 0, 5));
    toggled.transform().setPosition(Vector3(30, 0, 5));
    carried.transform().setPosition(Vector3(50, 0, 5));
    EXPECT_EQ(hitName(Vector3(0, 0, 0)), "-");
    EXPECT_EQ(hitName(Vector3(10, 0, 0)), "pair");
    EXPECT_EQ(hitName(Vector3(10, 3, 0)), "-");  // the removed sphere stays removed
    EXPECT_EQ(hitName(Vector3(20, 0, 0)), "-");
    EXPECT_EQ(hitName(Vector3(30, 0, 0)), "toggled");
    EXPECT_EQ(hitName(Vector3(40, 0, 0)), "-");
    EXPECT_EQ(hitName(Vector3(50, 0, 0)), "carried");  // static now, still following
}

// A transform holding more colliders than its mirror record keeps in place: each must follow
// every move, through removals that bring the count back down, and removed ones stay gone.
TEST_F(QueriesTest, ManyCollidersOnOneTransformAllFollowItsMoves) {
    SceneObject& stack = object("stack");
    stack.transform().setPosition(Vector3(0, 0, 5));
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 4; ++i) {
        spheres.push_back(&stack.addComponent<SphereCollider>(0.5f));
        spheres.back()->setCenter(Vector3(0, 2.0f * i, 0));
    }
    // Which heights (0, 2, 4, 6) a ray along z from x = `x` hits.
    auto heightsHit = [](float x) {
        std::string hits;
        for (int i = 0; i < 4; ++i)
            hits += Physics::raycast(Vector3(x, 2.0f * i, 0), Vector3::forward()) ? '1' : '0';
        return hits;
    };
    ASSERT_EQ(heightsHit(0), "1111");
    stack.transform().setPosition(Vector3(10, 0, 5));
    EXPECT_EQ(heightsHit(0), "0000");
    EXPECT_EQ(heightsHit(10), "1111");

    // Removed in the middle, then at the front: the rest keep their order and follow.
    engine::Object::destroyImmediate(spheres[2]);
    physicsSteps(1);
    stack.transform().setPosition(Vector3(20, 0, 5));
    EXPECT_EQ(heightsHit(10), "0000");
    EXPECT_EQ(heightsHit(20), "1101");
    engine::Object::destroyImmediate(spheres[0]);
    physicsSteps(1);
    stack.transform().setPosition(Vector3(30, 0, 5));
    EXPECT_EQ(heightsHit(20), "0000");
    EXPECT_EQ(heightsHit(30), "0101");
    // Added again past the few kept in place.
    auto& again = stack.addComponent<SphereCollider>(0.5f);
    again.setCenter(Vector3(0, 4, 0));
    auto& more = stack.addComponent<SphereCollider>(0.5f);
    more.setCenter(Vector3::zero());
    physicsSteps(1);
    stack.transform().setPosition(Vector3(40, 0, 5));
    EXPECT_EQ(heightsHit(30), "0000");
    EXPECT_EQ(heightsHit(40), "1111");
}

TEST_F(QueriesTest, SweepsOverlapsAndZeroLengthCasts) {
    staticBox("wall", Vector3(0, 0, 10), Vector3(4, 4, 2));
    SceneObject& around = staticBox("around", Vector3::zero(), Vector3(0.5f, 0.5f, 0.5f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast(Vector3::zero(), 1, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "wall");  // the start overlap is skipped
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3::back());
    const auto all = Physics::sphereCastAll(Vector3::zero(), 1, Vector3::forward());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[0].collider->sceneObject(), &around);
    EXPECT_EQ(all[0].distance, 0.0f);
    const auto still =
        Physics::capsuleCastAll(Vector3(0, -1, 0), Vector3(0, 1, 0), 0.3f, Vector3::forward(), 0);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(&still[0].collider->sceneObject(), &around);
    ASSERT_TRUE(
        Physics::boxCast(Vector3(0, 0, 2), Vector3(0.5f, 0.5f, 0.5f), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_EQ(Physics::overlapSphere(Vector3(0, 0, 8.5f), 0.6f).size(), 1u);
    EXPECT_TRUE(Physics::checkBox(Vector3(0, 0, 10), Vector3::one()));
    EXPECT_FALSE(Physics::checkSphere(Vector3(0, 0, 5), 1));
    EXPECT_EQ(around.getComponent<BoxCollider>()->closestPoint(Vector3(3, 0, 0)),
              Vector3(0.25f, 0, 0));
}

TEST_F(QueriesTest, CompoundBodyReportsChildCollidersAndTheBodyTransform) {
    SceneObject& root = object("root");
    Rigidbody& rb = root.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    SceneObject& child = object("child", &root.transform());
    child.transform().setLocalPosition(Vector3(0, 0, 5));
    BoxCollider& box = child.addComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider.get(), &box);
    EXPECT_EQ(hit.rigidbody.get(), &rb);
    EXPECT_EQ(hit.transform.get(), &root.transform());
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    rb.setVelocity(Vector3(1, 0, 0));
    physicsSteps(10);
    EXPECT_NEAR(child.transform().position().x, 0.2f, 1e-4f);
    ASSERT_TRUE(Physics::raycast(Vector3(0.2f, 0, 0), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

}  // namespace physics_test
