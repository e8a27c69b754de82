// The test level: a floor with a wall-like obstacle in its middle, a second floor across a 2 m
// gap joined by an off-mesh link, and an island nothing reaches. Built with small tiles so
// paths cross tile edges.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "tests/support/sceneFixture.h"

namespace nav_test {

using engine::Vector3;

// Floor tops at y = 0. Main floor x -10..10, z -5..5; obstacle x -1..1, z -3..3, 2.5 m high;
// far floor x 12..20; island x 30..36.
inline engine::NavMeshGeometry level(bool withLink = true) {
    engine::NavMeshGeometry g;
    g.addBox(Vector3(0, -0.5f, 0), Vector3(20, 1, 10));
    g.addBox(Vector3(0, 1.25f, 0), Vector3(2, 2.5f, 6));
    g.addBox(Vector3(16, -0.5f, 0), Vector3(8, 1, 10));
    g.addBox(Vector3(33, -0.5f, 0), Vector3(6, 1, 6));
    if (withLink) {
        engine::NavMeshLinkData link;
        link.startPosition = Vector3(9.5f, 0, 0);
        link.endPosition = Vector3(12.5f, 0, 0);
        link.area = engine::NavMeshAreas::jump;
        g.addLink(link);
    }
    return g;
}

inline engine::NavMeshBuildSettings settings() {
    engine::NavMeshBuildSettings s;
    s.tileSize = 32;  // 5.33 m tiles
    return s;
}

class NavFixture : public testing_support::SceneFixture {
  protected:
    engine::NavigationSystem& navigation() { return engine.system<engine::NavigationSystem>(); }
    void useLevel(const engine::NavMeshGeometry& g = level()) {
        navigation().setNavMeshData(engine::NavMeshBuilder::build(g, settings()));
    }
};

// Horizontal distance, for points the mesh places a few centimetres above the ground.
inline float across(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace nav_test
