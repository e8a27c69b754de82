// Scenery that moves by itself: the rotating platform's timed quarter turns and its stop and
// restart, the oscillating mover's cosine, and the fading structure's fade out and back in.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "src/devices/platforms/moveObject.h"
#include "src/devices/platforms/rotatingPlatform.h"
#include "src/devices/props/openStructure.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class SceneryMotion : public testing_support::SceneFixture {};

float yaw(const SceneObject& o) {
    return o.transform().eulerAngles().y;
}

TEST_F(SceneryMotion, APlatformMakesAQuarterTurnEveryThreeSecondsEndingOnExactAngles) {
    SceneObject& o = object("Turntable");
    auto& turner = o.addComponent<rotatingPlatform>();
    turner.rotationAxis = Vector3(0, 1, 0);
    turner.rotationAmount = 90;
    turner.rotationSpeed = 2;
    turner.rotationDelay = 1;
    step(61);  // halfway through the first turn
    EXPECT_NEAR(yaw(o), 45, 1.5f);
    step(65);  // turned and waiting
    EXPECT_NEAR(yaw(o), 90, 1e-3f);
    step(180);  // the second turn ran from 3 s to 5 s; it waits until 6 s
    EXPECT_NEAR(yaw(o), 180, 1e-3f);
    step(120);  // a second into the third turn
    EXPECT_GT(yaw(o), 215);
    EXPECT_LT(yaw(o), 245);

    // Stopped mid-turn it stays between; started again it makes a full turn from there.
    turner.setRotationActiveState(false);
    const float between = yaw(o);
    step(200);
    EXPECT_FLOAT_EQ(yaw(o), between);
    turner.setRotationActiveState(true);
    step(125);
    EXPECT_NEAR(yaw(o), between + 90, 1e-3f);
}

TEST_F(SceneryMotion, AZeroDurationTurnSnapsAndWaits) {
    SceneObject& o = object("Snapper");
    auto& turner = o.addComponent<rotatingPlatform>();
    turner.rotationAxis = Vector3(0, 1, 0);
    turner.rotationAmount = 30;
    turner.rotationDelay = 1;
    step();
    EXPECT_NEAR(yaw(o), 30, 1e-3f);
    step(62);
    EXPECT_NEAR(yaw(o), 60, 1e-3f);
}

TEST_F(SceneryMotion, AMoverStartsHalfItsTravelOutAndPassesItsPlaceAQuarterCycleLater) {
    SceneObject& o = object("Bobber");
    o.transform().setPosition(Vector3(0, 5, 0));
    auto& mover = o.addComponent<moveObject>();
    mover.speed = 3.14159265f;  // a two-second cycle
    mover.moveAmount = 2;
    step(1, 0.02f);
    // Within a physics step of time 0: one metre up.
    EXPECT_NEAR(o.transform().position().y, 6, 0.01f);
    while (engine::Time::time() < 0.5f) step(1, 0.02f);
    EXPECT_NEAR(o.transform().position().y, 5, 0.07f);
    mover.disableMovement();
    const float frozen = o.transform().position().y;
    step(20, 0.02f);
    EXPECT_FLOAT_EQ(o.transform().position().y, frozen);
}

TEST_F(SceneryMotion, AStructureFadesOutToNothingAndBackInOpaqueWhite) {
    SceneObject& wall = object("Wall");
    auto& collider = wall.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.2f));
    auto& renderer = wall.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(engine::Material::create(nullptr));
    renderer.material()->setColor(engine::Color(0.5f, 0.2f, 0.1f, 1));
    auto& fader = object("Fader").addComponent<openStructure>();
    fader.objectsToFade = {&wall};
    step();

    fader.changeStructureState();  // the first request fades out
    EXPECT_EQ(fader.option, -1);
    step(60);
    EXPECT_NEAR(renderer.material()->color().a, 0.5f, 0.02f);
    EXPECT_TRUE(collider.enabled());
    step(62);
    EXPECT_FALSE(fader.activate);
    EXPECT_LE(renderer.material()->color().a, 0);
    EXPECT_FALSE(collider.enabled());

    fader.changeStructureState();
    step(125);
    EXPECT_FALSE(fader.activate);
    EXPECT_TRUE(collider.enabled());
    const engine::Color c = renderer.material()->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
}

}  // namespace
