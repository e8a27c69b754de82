// The scene's static colliders as navigation geometry.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshModifier.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/physics/terrainCollider.h"
#include "tests/engine/navigation/navLevel.h"

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vector3;

namespace {

// Each test places colliders, has PhysicsGeometrySource::collect gather them, passes the result to
// useLevel, and only then queries the mesh. NavMesh queries are static calls, so no mesh object is
// passed to them.
class PhysicsGeometry : public nav_test::NavFixture {
  protected:
    // Extra arguments go on to the component's constructor. The returned reference lets a test
    // reach the owning object through sceneObject() and add a Rigidbody or a modifier to it.
    template <typename C, typename... Args>
    C& collider(const char* name, const Vector3& at, Args&&... args) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        return o.addComponent<C>(std::forward<Args>(args)...);
    }
    // The 0.3 search distance is kept below the 1 unit between lift top and ground, so a sample on
    // one cannot be answered by the other.
    bool walkableAt(const Vector3& p) {
        NavMeshHit hit;
        return NavMesh::samplePosition(p, hit, 0.3f, NavMesh::allAreas);
    }
};

TEST_F(PhysicsGeometry, StaticAndKinematicCollidersBecomeGroundAndObstacles) {
    // One unit thick and centred at -0.5, so the top face is ground at y 0.
    collider<engine::BoxCollider>("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    // Kinematic: included. Dynamic, trigger, ignored: left out.
    auto& kinematic = collider<engine::BoxCollider>("Lift", Vector3(-6, 0.5f, 6), Vector3(3, 1, 3));
    kinematic.sceneObject().addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& dynamic = collider<engine::BoxCollider>("Crate", Vector3(6, 1, 6), Vector3(3, 2, 3));
    dynamic.sceneObject().addComponent<engine::Rigidbody>();
    collider<engine::BoxCollider>("Zone", Vector3(6, 1, -6), Vector3(3, 2, 3)).setIsTrigger(true);
    auto& ignored = collider<engine::BoxCollider>("Decor", Vector3(-6, 1, -6), Vector3(3, 2, 3));
    ignored.sceneObject().addComponent<engine::NavMeshModifier>().ignoreFromBuild = true;
    collider<engine::SphereCollider>("Ball", Vector3(0, 0, 0), 1.5f);
    collider<engine::CapsuleCollider>("Pillar", Vector3(0, 1, 6), 0.6f, 2.0f);

    engine::NavMeshGeometry g;
    // The number alone does not say which colliders were taken; the samples below do.
    EXPECT_EQ(engine::PhysicsGeometrySource::collect(g), 4);  // floor, lift, ball, pillar
    useLevel(g);

    EXPECT_TRUE(walkableAt(Vector3(-6, 1, 6)));   // on the lift's top
    EXPECT_TRUE(walkableAt(Vector3(6, 0, 6)));    // under the dynamic crate: ground
    EXPECT_TRUE(walkableAt(Vector3(6, 0, -6)));   // in the trigger: ground
    EXPECT_TRUE(walkableAt(Vector3(-6, 0, -6)));  // the ignored box is not there
    EXPECT_FALSE(walkableAt(Vector3(0, 0, 0)));   // inside the ball
    EXPECT_FALSE(walkableAt(Vector3(0, 0, 6)));   // inside the pillar
    NavMeshHit hit;
    // A true result means the ray was blocked before its end.
    EXPECT_TRUE(NavMesh::raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), hit, -1));
    EXPECT_NEAR(hit.position.x, -2.0f, 0.3f);  // the ball's radius 1.5 plus the agent's 0.5
}

TEST_F(PhysicsGeometry, TerrainIsGround) {
    engine::SceneObject& o = object("Terrain");
    o.transform().setPosition(Vector3(-10, 0, -10));
    std::vector<float> heights(11 * 11);
    // Row by row: column x holds 0.1 * x, from 0 to 1.0.
    for (int z = 0; z < 11; ++z)
        for (int x = 0; x < 11; ++x) heights[z * 11 + x] = 0.1f * x;  // a gentle rise along x
    // Eleven samples 2 apart span 20 units, so the corner at -10 centres the terrain. World x 8 is
    // column (8 + 10) / 2 = 9, height 0.9, the y used for the path's end.
    o.addComponent<engine::TerrainCollider>().setHeights(11, 11, 2.0f, 2.0f, heights);
    engine::NavMeshGeometry g;
    EXPECT_EQ(engine::PhysicsGeometrySource::collect(g), 1);
    useLevel(g);
    EXPECT_TRUE(walkableAt(Vector3(0, 0.5f, 0)));
    engine::NavMeshPath path;
    EXPECT_TRUE(NavMesh::calculatePath(Vector3(-8, 0.1f, 0), Vector3(8, 0.9f, 0), -1, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
}

}  // namespace
