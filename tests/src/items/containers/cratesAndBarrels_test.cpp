// Crates that break into physical pieces and barrels that explode once, then fade and go.
#include "engine/core/objectQueries.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/health/health.h"
#include "src/items/containers/crate.h"
#include "src/items/containers/explosiveBarrel.h"
#include "tests/support/sceneFixture.h"

namespace {

// Builds crates and barrels in an otherwise empty scene and supplies the broken version they turn
// into. Tests set the fields of a component before the first step, then trigger it by a fall, a
// direct call or its own damage event. Times are given in steps, 60 to the second.
class CratesAndBarrels : public testing_support::SceneFixture {
  protected:
    // A broken version with two pieces, one on each side of the centre.
    engine::SceneObject& brokenTemplate(const std::string& name) {
        // The pieces get a renderer but no rigidbody, so the bodies that pieceBodies() finds later
        // were added by the break.
        auto& broken = engine::SceneObject::createTemplate(name);
        for (const float x : {-0.5f, 0.5f}) {
            auto& piece = engine::SceneObject::createTemplate("Piece", &broken.transform());
            piece.transform().setLocalPosition(Vector3(x, 0, 0));
            auto& renderer = piece.addComponent<engine::MeshRenderer>();
            // The material starts with an opaque shader, which makes the switch to the transparent
            // one for the fade visible to a test.
            renderer.setSharedMaterial(
                engine::Material::create(engine::Shader::find("Legacy Shaders/Diffuse")));
        }
        return broken;
    }
    // Leaves out the root's own body, because a crate may carry a Rigidbody itself and would
    // otherwise be counted as a piece.
    std::vector<engine::Rigidbody*> pieceBodies(engine::SceneObject& root) {
        std::vector<engine::Rigidbody*> out;
        for (engine::Rigidbody* body : root.getComponentsInChildren<engine::Rigidbody>(true))
            if (&body->sceneObject() != &root) out.push_back(body);
        return out;
    }
};

// The crate's speed at the impact decides: a fall from 3 m breaks it, a crate set down gently
// on the floor stays whole (the body has already stopped when the collision is reported).
TEST_F(CratesAndBarrels, aCrateThatFallsOntoTheFloorBreaksAndOneSetDownGentlyDoesNot) {
    auto& floor = object("Floor");
    // The floor is 1 m thick, so its centre at -0.5 puts the top face at height 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    std::vector<crate*> crates;
    // With a half height of 0.5 the first crate falls 3 m and lands at about 7 m/s. The second
    // falls 0.02 m and reaches roughly 0.6 m/s, well below the limit of 3.
    for (const float height : {3.5f, 0.52f}) {
        auto& box = object("Crate");
        // The crates stand 6 m apart, so the pieces of the broken one do not land on the other.
        box.transform().setPosition({height > 1 ? -3.0f : 3.0f, height, 0});
        box.addComponent<engine::BoxCollider>();
        box.addComponent<engine::Rigidbody>();
        auto& breakable = box.addComponent<crate>();
        breakable.minVelocityToBreak = 3;
        breakable.brokenCrate = &brokenTemplate("Broken Crate");
        crates.push_back(&breakable);
    }
    step(90);
    EXPECT_TRUE(crates[0]->broken) << "about 7 m/s at the impact";
    EXPECT_FALSE(crates[1]->broken);
}

TEST_F(CratesAndBarrels, aCrateBrokenAtRestThrowsItsPiecesOutwardOnceAndFadesAway) {
    auto& box = object("Crate");
    box.addComponent<engine::BoxCollider>();
    auto& body = box.addComponent<engine::Rigidbody>();
    // Without gravity the crate stays at rest with no floor under it, so no impact can break it
    // before the call below.
    body.setUseGravity(false);
    auto& breakable = box.addComponent<crate>();
    breakable.brokenCrate = &brokenTemplate("Broken Crate");
    // VelocityChange ignores mass, so the speed of the pieces does not depend on what their new
    // bodies weigh.
    breakable.forceMode = engine::ForceMode::VelocityChange;
    step(1);
    breakable.breakCrate();
    // The repeated call must do nothing; a second set of pieces would give four bodies below.
    breakable.breakCrate();
    EXPECT_TRUE(breakable.broken);
    const auto bodies = pieceBodies(box);
    ASSERT_EQ(bodies.size(), 2u) << "one set of pieces";
    // A force shows in the velocity after a physics step. The bodies come in the order of the
    // template, so the piece at x = -0.5 is first and flies towards negative x.
    step(2);
    EXPECT_LT(bodies[0]->velocity().x, 0);
    EXPECT_GT(bodies[1]->velocity().x, 0);
    EXPECT_EQ(breakable.rendererParts.size(), 2u);
    EXPECT_EQ(breakable.rendererParts[0]->shader()->name(), "Legacy Shaders/Transparent/Diffuse");
    // 422 steps are about 7 s, still inside the 8 s of wait and fade; the next 120 reach about 9
    // s, when the whole crate object is gone.
    step(60 * 7);
    EXPECT_NE(engine::findObjectOfType<crate>(), nullptr) << "3 s wait, then a 5 s fade";
    step(60 * 2);
    EXPECT_EQ(engine::findObjectOfType<crate>(), nullptr);
}

TEST_F(CratesAndBarrels, aBarrelExplodesOnceAfterItsDelayAndKillsItsOwnHealth) {
    auto& drum = object("Barrel");
    auto& life = drum.addComponent<health>();
    auto& barrel = drum.addComponent<explosiveBarrel>();
    barrel.explosionDelay = 2;
    // Fading and removal are both off, so the barrel is still there to be inspected 10 s later.
    barrel.fadeBrokenPieces = false;
    barrel.removeBrokenPiecesEnabled = false;
    step(1);
    barrel.waitToExplode();
    // 2 s are 120 steps: after 100 the barrel is still whole, after 125 it has exploded.
    step(100);
    EXPECT_FALSE(barrel.exploded);
    step(25);
    EXPECT_TRUE(barrel.exploded);
    // No owner was set, so the barrel stands in as its own.
    EXPECT_EQ(barrel.barrelOwner.get(), &drum);
    EXPECT_TRUE(life.dead);
    barrel.explodeBarrel();
    step(600);
    EXPECT_NE(engine::findObjectOfType<explosiveBarrel>(), nullptr) << "left in place";
}

// A barrel set off by its own damage receiver (the usual scene wiring) blasts once: the kill of
// its receiver at the end of the explosion calls it again, and its own blast must not find it.
TEST_F(CratesAndBarrels, aBarrelWiredToItsOwnDamageBlastsOnceAndHitsANeighbourOnce) {
    auto& drum = object("Barrel");
    // The collider puts the barrel itself within reach of its own blast.
    drum.addComponent<engine::BoxCollider>();
    auto& drumLife = drum.addComponent<health>();
    auto& barrel = drum.addComponent<explosiveBarrel>();
    barrel.explosionDamage = 30;
    barrel.damageRadius = 5;
    barrel.fadeBrokenPieces = false;
    barrel.removeBrokenPiecesEnabled = false;
    barrel.explosionParticles = &engine::SceneObject::createTemplate("Blast");
    // The listener runs inside the first explodeBarrel() call when the receiver is killed, so the
    // barrel must already count as exploded by then.
    drumLife.eventOnDamage.addListener([&] { barrel.explodeBarrel(); });
    auto& neighbour = object("Neighbour");
    neighbour.transform().setPosition({2, 0, 0});
    neighbour.addComponent<engine::BoxCollider>();
    auto& neighbourLife = neighbour.addComponent<health>();
    step(1);
    // Everything below is checked without a step, so the explosion has to finish within this call.
    barrel.explodeBarrel();
    EXPECT_TRUE(barrel.exploded);
    EXPECT_TRUE(drumLife.dead);
    int blasts = 0;
    for (int c = 0; c < drum.transform().childCount(); ++c)
        blasts += drum.transform().getChild(c)->sceneObject().name() == "Blast (Clone)";
    EXPECT_EQ(blasts, 1);
    // One hit takes 100 to 70; a second blast would leave 40.
    EXPECT_FLOAT_EQ(neighbourLife.healthAmount, 70);
}

TEST_F(CratesAndBarrels, aCrateWiredToItsOwnDamageBreaksIntoOneSetOfPieces) {
    auto& box = object("Crate");
    box.addComponent<engine::BoxCollider>();
    auto& life = box.addComponent<health>();
    auto& breakable = box.addComponent<crate>();
    breakable.brokenCrate = &brokenTemplate("Broken Crate");
    // Breaking the crate kills its receiver, which calls breakCrate() again from within the first
    // call. A second pass would show as four bodies instead of two.
    life.eventOnDamage.addListener([&] { breakable.breakCrate(); });
    step(1);
    breakable.breakCrate();
    EXPECT_TRUE(life.dead);
    EXPECT_EQ(pieceBodies(box).size(), 2u);
}

}  // namespace
