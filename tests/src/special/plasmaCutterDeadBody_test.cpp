// A plasma cutter shot that hits a dead body has the body's own slicer cut it along the shot's
// plane: its sparks show at the hit and the body's cut event fires.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/projectiles/plasmaCutterProjectile.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Kills a character body that carries both a cuttable surface and a slicer, sends one projectile
// at it from the origin, and then checks how often it was cut and where the sparks showed. The
// surface and the slicer refer to each other, and the spark template and the cut event both sit on
// the surface, so the results can be traced to the body's own parts. The body has to be stepped
// once and killed before the shot is set up.
class PlasmaDeadBody : public testing_support::SceneFixture {};

TEST_F(PlasmaDeadBody, TheShotCutsADeadBodyWithItsOwnSlicer) {
    engine::SceneObject& sparks = engine::SceneObject::createTemplate("Sparks");
    engine::SceneObject& body = object("Body");
    body.transform().setPosition({0, 0, 3});
    body.addComponent<engine::BoxCollider>(Vector3(1, 2, 0.4f));
    health& h = body.addComponent<health>();
    h.healthAmount = h.maxHealthAmount = 100;
    h.objectIsCharacter = true;
    auto& surface = body.addComponent<surfaceToSlice>();
    surface.objectIsCharacter = true;
    surface.useParticlesOnSlice = true;
    surface.particlesOnSlicePrefab = &sparks;
    int cuts = 0;
    surface.useEventOnCut = true;
    surface.eventOnCut.addListener([&] { ++cuts; });
    auto& slicer = body.addComponent<simpleSliceSystem>();
    slicer.mainSurfaceToSlice = &surface;
    surface.mainSimpleSliceSystem = &slicer;
    step(1);
    applyDamage::killCharacter(&body);
    // Stops the test here if the body is still alive, since the results below are only meant for a
    // dead one.
    ASSERT_TRUE(applyDamage::checkIfDead(&body));

    engine::SceneObject& o = object("Plasma");
    o.setLayer(2);
    o.addComponent<engine::Rigidbody>().setUseGravity(false);
    o.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
    auto& p = o.addComponent<plasmaCutterProjectile>();
    p.abilityFunctionName = "checkObjectDetected";
    projectileInfo info;
    info.projectileWithAbility = true;
    info.projectileSpeed = 30;
    info.useRaycastCheckingOnRigidbody = true;
    // The projectile sits on layer 2, and this mask has every bit set except bit 2, so its own
    // raycast cannot pick up its own collider.
    info.targetToDamageLayer.value = ~(1 << 2);
    p.checkToResetProjectile();
    p.setProjectileInfo(info);
    p.initializeProjectile();
    step(20);

    EXPECT_EQ(cuts, 1);
    engine::SceneObject* shown = engine::SceneObject::find("Sparks (1)");
    if (!shown) shown = engine::SceneObject::find("Sparks (0)");
    ASSERT_NE(shown, nullptr) << "the slicer's sparks";
    EXPECT_TRUE(shown->activeInHierarchy());
    // The box is 0.4 deep around z = 3, so the face turned to the shot lies at 3 - 0.2 = 2.8.
    EXPECT_NEAR(shown->transform().position().z, 2.8f, 0.3f);
}

}  // namespace
