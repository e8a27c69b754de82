// The brain-wash projectile: the projectile system hands it the contact by name; a loose object
// only stops and disables the shot, and the shared rules refuse a contact off the target layers.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/messageArgument.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/powers/brainwashAIProjectile.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Both pointers are null until build() has run, so each test calls it first. The projectile never
// flies here: the tests hand it the crate's collider themselves.
class Brainwash : public testing_support::SceneFixture {
  protected:
    brainwashAIProjectile* shot = nullptr;
    engine::SceneObject* crate = nullptr;

    void build() {
        engine::SceneObject& projectile = object("Brainwash Shot");
        shot = &projectile.addComponent<brainwashAIProjectile>();
        shot->mainRigidbody = &projectile.addComponent<engine::Rigidbody>();
        shot->abilityFunctionName = "checkObjectDetected";
        shot->currentProjectileInfo.projectileWithAbility = true;
        // The mask holds layer 0 alone, and a crate that is given no layer of its own passes it.
        shot->currentProjectileInfo.targetToDamageLayer = 1 << 0;
        crate = &object("Crate");
        crate->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        crate->addComponent<engine::Rigidbody>();
        step(1);
    }
    engine::Collider* crateCollider() { return crate->getComponent<engine::Collider>(); }
};

TEST_F(Brainwash, ALooseObjectOnlyStopsTheShot) {
    build();
    // std::any remembers the exact pointer type, which is why crateCollider() returns the base
    // engine::Collider* and not a BoxCollider*.
    shot->sceneObject().sendMessage("checkObjectDetected",
                                    engine::MessageArgument(std::any(crateCollider())));
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_EQ(shot->objectToDamage.get(), crate);
    EXPECT_TRUE(shot->mainRigidbody->isKinematic());
    EXPECT_EQ(crate->tag(), "Untagged");
}

TEST_F(Brainwash, AContactOffTheTargetLayersIsRefused) {
    build();
    // Layer 5 is bit 32, which the mask value 1 does not contain.
    crate->setLayer(5);
    shot->checkObjectDetected(crateCollider());
    EXPECT_FALSE(shot->isProjectileUsed());
    // A null contact must be refused too; the shot is still unused after the first refusal, so the
    // same one serves.
    shot->checkObjectDetected(nullptr);
    EXPECT_FALSE(shot->isProjectileUsed());
}

}  // namespace
