// The black hole: it stops a second after its ability starts, holds still, draws in a tagged
// body around it, throws it out at the release and is gone at the end; a second black hole
// releases and removes the first.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/powers/powerEffects/blackHoleProjectile.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Frame counts stand for seconds at about 60 frames each. The tests start the ability by calling
// it directly, so no launch or contact is needed.
class BlackHole : public testing_support::SceneFixture {
  protected:
    // Sets up a hole that the caller must still activate. The trigger collider lets bodies pass
    // through it, and the mask ~0 accepts all layers, which leaves the tag list as the filter.
    // Acceleration mode makes the pull independent of the crate's mass.
    blackHoleProjectile& addHole(const char* name, Vector3 at) {
        engine::SceneObject& hole = object(name);
        hole.transform().setPosition(at);
        hole.addComponent<engine::SphereCollider>(0.2f).setIsTrigger(true);
        auto& projectile = hole.addComponent<blackHoleProjectile>();
        projectile.mainRigidbody = &hole.addComponent<engine::Rigidbody>();
        projectile.mainRigidbody->setUseGravity(false);
        projectile.tagToLocate = {"Crate"};
        projectile.currentProjectileInfo.targetToDamageLayer = ~0;
        projectile.timeToCloseBlackHole = 3;
        projectile.blackHoleDuration = 5;
        projectile.blackHoleAttractionForce = 20;
        projectile.minDistanceToStopAttraction = 1;
        projectile.currentProjectileInfo.forceMode = engine::ForceMode::Acceleration;
        return projectile;
    }
};

// Runs one hole through its whole life on a running frame count: still closed at 50, open by 70,
// pulling until 130, releasing by 280 and gone by 430.
TEST_F(BlackHole, OpensDrawsInReleasesAndIsGone) {
    blackHoleProjectile& hole = addHole("Black Hole", {0, 10, 0});
    engine::SceneObject& crate = object("Crate");
    crate.setTag("Crate");
    crate.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    auto& crateBody = crate.addComponent<engine::Rigidbody>();
    crateBody.setUseGravity(false);
    crate.transform().setPosition({6, 10, 0});
    step(1);
    // The Ref turns false once the object is destroyed, while the plain reference hole would
    // dangle. Nothing after the last step may touch hole.
    engine::Ref<engine::SceneObject> kept = &hole.sceneObject();
    hole.activateProjectileAbility();
    hole.mainRigidbody->setUseGravity(false);  // held in place for the test
    EXPECT_FLOAT_EQ(hole.sceneObject().getComponent<engine::SphereCollider>()->radius(), 1);
    step(50);
    EXPECT_FALSE(hole.blackHoleActivated);
    step(20);
    ASSERT_TRUE(hole.blackHoleActivated);
    EXPECT_TRUE(hole.mainRigidbody->isKinematic());
    step(60);
    ASSERT_EQ(hole.elementsToAbsorve.size(), 1u);
    EXPECT_LT(crate.transform().position().x, 5.5f);
    step(150);
    EXPECT_TRUE(hole.blackHoleCloseActivated);
    // The crate was built with gravity off, so finding it on shows that the release switched it
    // on.
    EXPECT_TRUE(crateBody.useGravity());
    step(150);
    EXPECT_FALSE(kept);
}

// The holes stand 20 m apart and the first is only two frames into its life, so neither contact
// nor its own timer can explain its removal.
TEST_F(BlackHole, ASecondBlackHoleRemovesTheFirst) {
    blackHoleProjectile& first = addHole("First", {0, 10, 0});
    blackHoleProjectile& second = addHole("Second", {20, 10, 0});
    step(1);
    engine::Ref<engine::SceneObject> kept = &first.sceneObject();
    first.activateProjectileAbility();
    step(2);
    second.activateProjectileAbility();
    step(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(second.abilityActivated);
}

}  // namespace
