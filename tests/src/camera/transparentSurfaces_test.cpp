// Surfaces between a camera and its character fade to see-through and back: the capsule test's
// cadence, the blend to the see-through alpha and back with the original shader, players that
// share a wall, device use and switching the check off.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/shader.h"
#include "src/camera/setTransparentSurfaces.h"
#include "src/camera/setTransparentSurfacesSystem.h"
#include "src/character/controller/playerController.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

namespace {

// Checks how walls between a player's view and its target fade out and come back. Each player's
// component looks for walls on this layer and reports them to one shared manager, which keeps a
// record for each wall with the number of players seeing it and the state of its blend. The tests
// move walls or views, step 0.05 s frames, then read the records and the materials. A record
// normally leaves the list once its wall is opaque again, but device use keeps it.
constexpr int wallLayer = 9;

class TransparentSurfaces : public testing_support::SceneFixture {
  protected:
    setTransparentSurfacesSystem* manager = nullptr;

    void SetUp() override { manager = &objectWith<setTransparentSurfacesSystem>("Manager"); }

    // A wall across the z axis at `z`, with `materials` opaque materials.
    engine::SceneObject& wall(float z, int materials = 1, float x = 0) {
        engine::SceneObject& w =
            engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube, "Wall");
        // The layer must match the bit set in each player's mask, or the wall is never found.
        w.setLayer(wallLayer);
        w.transform().setPosition(Vector3(x, 1, z));
        // At x = 0 the scaled cube spans x from -1 to 1, y from 0 to 2, and 0.1 to each side of z,
        // so a view line at height 1 meets its middle.
        w.transform().setLocalScale(Vector3(2, 2, 0.2f));
        w.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto* renderer = w.getComponent<engine::MeshRenderer>();
        std::vector<Ref<engine::Material>> list;
        for (int i = 0; i < materials; ++i) {
            // Each slot gets a material of its own because the blend changes the shared materials
            // themselves: walls using one material would fade together and spoil the alpha checks.
            auto* m = engine::Material::create(engine::Shader::find("Standard"));
            m->setColor(Color(0.5f, 0.5f, 0.5f, 1));
            list.push_back(m);
        }
        renderer->setSharedMaterials(list);
        return w;
    }

    // A player looking from (x, 1, -4) at (x, 1, 0).
    setTransparentSurfaces& player(int id, float x = 0,
                                   playerController** controllerOut = nullptr) {
        // The view line runs along z from -4 to 0, so walls at -2 or -3 stand across it. The
        // fields are filled in before the next step, so the component's first frame already finds
        // its layer, its two points and the request to start checking.
        engine::SceneObject& body = object("Player " + std::to_string(id));
        auto& controller = body.addComponent<playerController>();
        controller.playerID = id;
        if (controllerOut) *controllerOut = &controller;
        auto& origin = object("Origin", &body.transform());
        origin.transform().setPosition(Vector3(x, 1, -4));
        auto& target = object("Target", &body.transform());
        target.transform().setPosition(Vector3(x, 1, 0));
        auto& surfaces = body.addComponent<setTransparentSurfaces>();
        surfaces.layer = LayerMask{1 << wallLayer};
        surfaces.playerControllerManager = &controller;
        surfaces.rayOriginPositionFreeCamera = &origin.transform();
        surfaces.rayTargetPositionFreeCamera = &target.transform();
        surfaces.checkSurfaceActiveAtStart = true;
        return surfaces;
    }

    static float alpha(engine::SceneObject& w, int material = 0) {
        return w.getComponent<engine::MeshRenderer>()
            ->sharedMaterials()[size_t(material)]
            ->color()
            .a;
    }
    static std::string shaderOf(engine::SceneObject& w, int material = 0) {
        return w.getComponent<engine::MeshRenderer>()
            ->sharedMaterials()[size_t(material)]
            ->shader()
            ->name();
    }
};

}  // namespace

TEST_F(TransparentSurfaces, CapsuleTestRunsEveryIntervalAndBlendsToTwentyPercentAndBack) {
    auto& w = wall(-2);
    auto& surfaces = player(1);
    // At 0.05 s a frame the 0.08 s interval lets every second frame test.
    step(1, 0.05f);
    EXPECT_FALSE(manager->listContainsSurface(&w));
    step(1, 0.05f);  // t = 0.10: first test
    ASSERT_TRUE(manager->listContainsSurface(&w));
    EXPECT_TRUE(surfaces.surfaceFound);
    EXPECT_EQ(shaderOf(w), "Legacy Shaders/Transparent/Diffuse");
    EXPECT_FLOAT_EQ(alpha(w), 0.75f);  // the first blend step runs at once: 1 - 0.05 * 5

    w.transform().setPosition(Vector3(10, 1, -2));  // out of the capsule
    step(1, 0.05f);                                 // t = 0.15: no test
    // Between two tests the last result stands, so the wall still counts as seen after it has
    // moved away. The blend does not wait for tests and goes on from 0.75 to 0.5.
    EXPECT_EQ(surfaces.surfacesSeen().size(), 1u);
    EXPECT_FLOAT_EQ(alpha(w), 0.5f);
    step(1, 0.05f);  // t = 0.20: tested, nothing seen, the wall turns back
    EXPECT_TRUE(surfaces.surfacesSeen().empty());
    EXPECT_FALSE(surfaces.surfaceFound);
    EXPECT_TRUE(manager->surfaceInfoList[0].changingToOriginalActive);
    step(10, 0.05f);
    EXPECT_FLOAT_EQ(alpha(w), 1.0f);
    EXPECT_EQ(shaderOf(w), "Standard");
    EXPECT_FALSE(manager->listContainsSurface(&w));
}

TEST_F(TransparentSurfaces, ReachesTheSeeThroughAlphaAndHoldsIt) {
    auto& w = wall(-2);
    player(1);
    // The alpha goes 1, 0.75, 0.5, 0.25 and is then held at 0.2 instead of dropping to 0. The
    // remaining frames repeat the test several times, and the count must stay 1: the same player
    // seeing the wall again is not a new claim.
    step(20, 0.05f);
    EXPECT_FLOAT_EQ(alpha(w), 0.2f);
    EXPECT_EQ(manager->surfaceInfoList[0].numberOfPlayersFound, 1);
    EXPECT_FALSE(manager->surfaceInfoList[0].changingToTransparentActive);
}

TEST_F(TransparentSurfaces, SharedWallTurnsBackOnlyWhenNoPlayerSeesIt) {
    // A wide wall both players look through.
    auto& w = wall(-2);
    // The wall now reaches from x = -3 to 3, across both view lines at x = -1 and x = 1.
    w.transform().setLocalScale(Vector3(6, 2, 0.2f));
    auto& first = player(1, -1);
    auto& second = player(2, 1);
    step(20, 0.05f);
    ASSERT_TRUE(manager->listContainsSurface(&w));
    EXPECT_EQ(manager->surfaceInfoList[0].numberOfPlayersFound, 2);

    // The first player's view moves off the wall: the second still holds it.
    first.rayOriginPositionFreeCamera->setPosition(Vector3(-10, 1, -4));
    // Both ends move, so the line stays parallel to z at x = -10, far beyond the wall's edge at
    // -3.
    first.rayTargetPositionFreeCamera->setPosition(Vector3(-10, 1, 0));
    step(10, 0.05f);
    EXPECT_EQ(manager->surfaceInfoList[0].numberOfPlayersFound, 1);
    EXPECT_FLOAT_EQ(alpha(w), 0.2f);

    // Switching the second player's check off lets it go back.
    second.setCheckSurfaceActiveState(false);
    step(20, 0.05f);
    EXPECT_FALSE(manager->listContainsSurface(&w));
    EXPECT_FLOAT_EQ(alpha(w), 1.0f);
}

TEST_F(TransparentSurfaces, SwitchingOffTurnsBackOnlyWallsNoOtherPlayerHolds) {
    auto& shared = wall(-2);
    shared.transform().setLocalScale(Vector3(6, 2, 0.2f));
    // This wall spans x from -1.5 to -0.5, so it crosses only the first player's line. It stands
    // in front of the shared one, so that player has to find both walls, not just the nearest.
    auto& own = wall(-3, 1, -1);
    own.transform().setLocalScale(Vector3(1, 2, 0.2f));
    auto& first = player(1, -1);
    player(2, 1);
    int stopped = 0;
    first.useEventsOnStopCheckSurface = true;
    first.eventOnStopCheckSurface.addListener([&] { ++stopped; });
    step(20, 0.05f);
    ASSERT_TRUE(manager->listContainsSurface(&own));
    first.setCheckSurfaceActiveState(false);
    // The event is raised inside the call itself, as no frame has been stepped since.
    EXPECT_EQ(stopped, 1);
    step(20, 0.05f);
    EXPECT_FALSE(manager->listContainsSurface(&own));
    EXPECT_TRUE(manager->listContainsSurface(&shared));
    EXPECT_FLOAT_EQ(alpha(own), 1.0f);
    EXPECT_FLOAT_EQ(alpha(shared), 0.2f);

    // On again, the first player claims the walls once more and holds them.
    first.setCheckSurfaceActiveState(true);
    step(20, 0.05f);
    // The index is looked up because the first player's own wall left the list and came back, so
    // the shared wall's position in it should not be assumed.
    EXPECT_EQ(manager->surfaceInfoList[size_t(manager->surfaceIndex(&shared))].numberOfPlayersFound,
              2);
}

TEST_F(TransparentSurfaces, DeviceUseTurnsHeldWallsBackWithoutForgettingThem) {
    auto& w = wall(-2);
    playerController* controller = nullptr;
    player(1, 0, &controller);
    step(20, 0.05f);
    ASSERT_FLOAT_EQ(alpha(w), 0.2f);
    // Device use makes the wall opaque with its own shader, as a release would, but the record
    // stays in the list and is marked temporary. That lets the wall fade again once the flag is
    // cleared.
    controller->usingDevice = true;
    step(20, 0.05f);
    EXPECT_FLOAT_EQ(alpha(w), 1.0f);
    EXPECT_EQ(shaderOf(w), "Standard");
    ASSERT_TRUE(manager->listContainsSurface(&w));
    EXPECT_TRUE(manager->surfaceInfoList[0].changingToOriginalTemporaly);
    controller->usingDevice = false;
    step(20, 0.05f);
    EXPECT_FLOAT_EQ(alpha(w), 0.2f);
    EXPECT_EQ(shaderOf(w), "Legacy Shaders/Transparent/Diffuse");
}

TEST_F(TransparentSurfaces, WallOfSeveralMaterialsLeavesAfterItsLastBlend) {
    auto& w = wall(-2, 2);
    auto& surfaces = player(1);
    step(20, 0.05f);
    ASSERT_EQ(manager->surfaceInfoList[0].materialsAmount, 2);
    // The second material starts back from lower: it ends last.
    w.getComponent<engine::MeshRenderer>()->sharedMaterials()[1]->setColor(Color(1, 1, 1, 0.2f));
    // At 0.25 a frame, 0.9 is full after one step, while 0.2 needs four: 0.45, 0.7, 0.95, 1.
    // Dropping the record when the first material ends would leave the second one half blended.
    w.getComponent<engine::MeshRenderer>()->sharedMaterials()[0]->setColor(Color(1, 1, 1, 0.9f));
    surfaces.setCheckSurfaceActiveState(false);
    step(1, 0.05f);  // material 0 has reached 1, material 1 is still blending
    EXPECT_FLOAT_EQ(alpha(w, 0), 1.0f);
    EXPECT_TRUE(manager->listContainsSurface(&w));
    step(4, 0.05f);
    EXPECT_FALSE(manager->listContainsSurface(&w));
}

TEST_F(TransparentSurfaces, WallHitAgainWhileTurningBackKeepsItsRecord) {
    auto& w = wall(-2);
    player(1);
    step(20, 0.05f);
    w.transform().setPosition(Vector3(10, 1, -2));
    // Two frames always hold one test here. The way back from 0.2 takes four blend steps, so the
    // wall is still turning back when it returns and is hit again two frames later.
    step(2, 0.05f);
    ASSERT_TRUE(manager->surfaceInfoList[0].changingToOriginalActive);
    w.transform().setPosition(Vector3(0, 1, -2));
    step(2, 0.05f);
    ASSERT_TRUE(manager->listContainsSurface(&w));
    EXPECT_FALSE(manager->surfaceInfoList[0].changingToOriginalActive);
    step(20, 0.05f);
    EXPECT_FLOAT_EQ(alpha(w), 0.2f);
    // A single entry shows that the new hit reversed the old record instead of adding a second one
    // for the same wall.
    EXPECT_EQ(manager->surfaceInfoList.size(), 1u);
}

class TransparentSurfacesWithoutManager : public TransparentSurfaces {
  protected:
    // The empty body leaves the scene without a manager and the inherited pointer null, so tests
    // on this fixture must not use it.
    void SetUp() override {}
};

TEST_F(TransparentSurfacesWithoutManager, TheCheckSwitchesItselfOffForGood) {
    auto& w = wall(-2);
    auto& surfaces = player(1);
    // Four frames reach t = 0.20, time enough for two tests. Although the player asks for the
    // check at start, the component drops both flags, and with checkSurfaceEnabled false a later
    // request to switch on is refused.
    step(4, 0.05f);
    EXPECT_FALSE(surfaces.checkSurfaceEnabled);
    EXPECT_FALSE(surfaces.checkSurfaceActive);
    surfaces.setCheckSurfaceActiveState(true);
    EXPECT_FALSE(surfaces.checkSurfaceActive);
    EXPECT_FLOAT_EQ(alpha(w), 1.0f);
}
