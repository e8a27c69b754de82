// Destroyable and breakable objects: once only, the debris and pieces with bodies, the fade
// timing and the removal, collisions below the break speed, and repairing.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/destroyableObject.h"
#include "src/combat/damage/simpleBreakObject.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Each test assembles a small object from parts, sets the public fields of a destroyableObject or
// simpleBreakObject, and runs one frame before triggering it. The trigger is usually a direct call
// made twice or once, and in the last test also a fall onto a ground box. From then on the tests
// only advance the game clock and look at colliders, bodies, alpha and event counts at moments
// chosen just before and just after a change is due. Objects that are expected to vanish are
// watched through a Ref, which turns false once its object is gone.
class Breakables : public CombatScene {
  protected:
    // A mesh part with an opaque material of its own.
    engine::MeshRenderer& part(const char* name, engine::Transform* parent) {
        SceneObject& o = object(name, parent);
        auto& mesh = o.addComponent<engine::MeshRenderer>();
        // Every part gets its own material, so fading one part cannot change the alpha read from
        // another, and the fade starts from a known alpha of 1.
        engine::Material* m = engine::Material::create(engine::Shader::find("Standard"));
        m->setColor(engine::Color(1, 1, 1, 1));
        mesh.setSharedMaterial(m);
        return mesh;
    }
    void stepSeconds(float s) {
        // The end is relative to the clock at the call, so consecutive waits add up. The loop
        // stops on the first frame at or past it, so each wait can overrun by up to one frame.
        const float end = engine::Time::time() + s;
        while (engine::Time::time() < end) step();
    }
};

TEST_F(Breakables, DestroyedMeshesBecomeFadingDebrisThenTheObjectGoes) {
    SceneObject& barrel = object("Barrel");
    barrel.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    SceneObject& shell = object("Shell", &barrel.transform());
    part("Lid", &shell.transform());
    part("Body", &shell.transform());
    engine::MeshRenderer& hidden = part("Hidden", &shell.transform());
    hidden.setEnabled(false);
    auto& d = barrel.addComponent<destroyableObject>();
    d.timeToFadePieces = 2;
    int destroyedEvents = 0;
    d.useEventOnObjectDestroyed = true;
    d.eventOnObjectDestroyed.addListener([&] { ++destroyedEvents; });
    // Taken before the destruction because `barrel` and `d` dangle once the object is removed;
    // after that only this handle may be asked.
    Ref<SceneObject> alive(&barrel);
    step();
    d.destroyObject();
    d.destroyObject();
    EXPECT_EQ(destroyedEvents, 1);
    // Enabled meshes only become debris: a body, a collider, the "Ignore Raycast" layer.
    SceneObject* lid =
        shell.transform().find("Lid") ? &shell.transform().find("Lid")->sceneObject() : nullptr;
    // Stops the test before `lid` is dereferenced. Finding it under the shell also shows that
    // debris keeps its parent at this point.
    ASSERT_NE(lid, nullptr);
    EXPECT_NE(lid->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(lid->getComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(lid->layer(), LayerMask::nameToLayer("Ignore Raycast"));
    EXPECT_EQ(hidden.sceneObject().getComponent<engine::Rigidbody>(), nullptr);
    // Lid and Body, without Hidden. The alpha checks below index this list, so it must not be
    // empty.
    EXPECT_EQ(d.rendererParts.size(), 2u);
    // The intact shape's collider (no mesh on its object) is off.
    EXPECT_FALSE(barrel.getComponent<engine::BoxCollider>()->enabled());
    // The fade wait is 2 s, so at 1.9 s nothing has faded. The next wait ends about 4.4 s after
    // the destruction, with the fade under way and the barrel still there; the last one ends at
    // about 7.4 s, when it must be gone.
    stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(d.rendererParts[0]->color().a, 1);
    stepSeconds(2.5f);
    EXPECT_LT(d.rendererParts[0]->color().a, 0.6f);
    EXPECT_TRUE(alive);
    stepSeconds(3);
    EXPECT_FALSE(alive);
}

TEST_F(Breakables, ABreakShowsThePiecesWithBodiesOnlyOnceUntilRepaired) {
    SceneObject& crate = object("Crate");
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    crate.addComponent<engine::MeshRenderer>();
    SceneObject& pieces = object("Pieces", &crate.transform());
    part("Plank A", &pieces.transform());
    part("Plank B", &pieces.transform());
    // Switched off before the first frame, so that finding the pieces active later can only be the
    // work of the break.
    pieces.setActive(false);
    auto& b = crate.addComponent<simpleBreakObject>();
    b.breakInPieces = true;
    b.brokenObjectPiecesParent = &pieces;
    b.disableMainObject = true;
    b.disableMainObjectMesh = true;
    int broken = 0;
    b.useEventOnObjectBroken = true;
    b.eventOnObjectBroken.addListener([&] { ++broken; });
    step();
    b.activateBreakObject();
    b.activateBreakObject();
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(pieces.activeSelf());
    // An empty list would let the loop below pass without checking a single piece.
    ASSERT_EQ(b.getPieces().size(), 2u);
    for (const Ref<SceneObject>& p : b.getPieces())
        EXPECT_NE(p->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(crate.getComponent<engine::BoxCollider>()->enabled());
    // Repairing has to do two things: give the collider back and allow another break. The second
    // is proved by the count reaching 2, since a repeated call without a repair left it at 1.
    b.fixBrokenObject();
    EXPECT_TRUE(crate.getComponent<engine::BoxCollider>()->enabled());
    b.activateBreakObject();
    EXPECT_EQ(broken, 2);
}

TEST_F(Breakables, FadedPiecesAreRemovedAfterTheWaitAndTheFade) {
    SceneObject& crate = object("Crate");
    SceneObject& pieces = object("Pieces", &crate.transform());
    part("Plank", &pieces.transform());
    auto& b = crate.addComponent<simpleBreakObject>();
    b.breakInPieces = true;
    b.brokenObjectPiecesParent = &pieces;
    b.fadePiecesEnabled = true;
    b.destroyFadedPieces = true;
    step();
    b.activateBreakObject();
    // The handle is copied out now, because the piece is meant to be destroyed while the test
    // still asks about it.
    Ref<SceneObject> plank = b.getPieces().at(0);
    // Defaults: three seconds of wait, then five of fade.
    stepSeconds(7.5f);
    // Wait and fade end at 3 + 5 = 8 s: the plank must exist at 7.5 s and be gone at 8.5 s.
    EXPECT_TRUE(plank);
    stepSeconds(1);
    EXPECT_FALSE(plank);
    EXPECT_FALSE(b.fadeInProcess);
}

TEST_F(Breakables, WithoutFadeTheObjectIsStillRemovedWhenAsked) {
    SceneObject& crate = object("Crate");
    auto& b = crate.addComponent<simpleBreakObject>();
    // Neither pieces nor a fade are set up, yet the default wait of three seconds still applies:
    // the crate is there at 2.9 s and gone at 3.2 s.
    b.destroyObjectAfterFade = true;
    Ref<SceneObject> alive(&crate);
    step();
    b.activateBreakObject();
    stepSeconds(2.9f);
    EXPECT_TRUE(alive);
    stepSeconds(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(Breakables, CollisionsBreakOnlyAboveTheSpeedAndWhileNotPaused) {
    SceneObject& ground = object("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    SceneObject& crate = object("Crate");
    crate.transform().setPosition({0, 3, 0});
    crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    crate.addComponent<engine::Rigidbody>();
    auto& b = crate.addComponent<simpleBreakObject>();
    // The crate's underside falls 3 m, from y = 2.5 to the ground's top at -0.5, landing at
    // roughly 7.7 m/s under standard gravity. That is far below 50 but well above the 0.5 used for
    // the second drop, so there only the pause can prevent the break.
    b.minVelocityToBreak = 50;
    step(90);
    EXPECT_FALSE(b.broken);
    b.minVelocityToBreak = 0.5f;
    b.setCanBreakStatePaused(true);
    crate.transform().setPosition({0, 3, 0});
    step(90);
    EXPECT_FALSE(b.broken);
    // The pause is still on: it holds back collisions, not a direct call.
    b.activateBreakObject();
    EXPECT_TRUE(b.broken);
}

}  // namespace
