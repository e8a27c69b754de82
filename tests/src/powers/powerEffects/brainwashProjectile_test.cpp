// The brain-wash projectile: the projectile system hands it the contact by name; a character hit
// changes sides and takes the new tag, a loose object only stops and disables the shot, and the
// shared rules refuse a contact off the target layers.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/messageArgument.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/powers/powerEffects/brainwashAIProjectile.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// The shot is given no collider, so the contacts come from the tests themselves, either through
// the message or by a direct call.
class Brainwash : public testing_support::SceneFixture {
  protected:
    brainwashAIProjectile* shot = nullptr;
    engine::SceneObject* crate = nullptr;

    // Must run first in each test, since both pointers are null until then. The mask 1 << 0 admits
    // layer 0 only, which is where the crate stays unless a test moves it.
    void build() {
        engine::SceneObject& projectile = object("Brainwash Shot");
        shot = &projectile.addComponent<brainwashAIProjectile>();
        shot->mainRigidbody = &projectile.addComponent<engine::Rigidbody>();
        shot->abilityFunctionName = "checkObjectDetected";
        shot->currentProjectileInfo.projectileWithAbility = true;
        shot->currentProjectileInfo.targetToDamageLayer = 1 << 0;
        crate = &object("Crate");
        crate->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        crate->addComponent<engine::Rigidbody>();
        step(1);
    }
    engine::Collider* crateCollider() { return crate->getComponent<engine::Collider>(); }
};

// The crate has no character registry or faction, so the shot has nothing to convert: it records
// the object, freezes its own body and leaves the crate's tag alone.
TEST_F(Brainwash, ALooseObjectOnlyStopsTheShot) {
    build();
    // std::any is matched by exact type, so the argument has to hold an engine::Collider*. Passing
    // a BoxCollider* would store another type, and a cast to Collider* would then fail.
    shot->sceneObject().sendMessage("checkObjectDetected",
                                    engine::MessageArgument(std::any(crateCollider())));
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_EQ(shot->objectToDamage.get(), crate);
    EXPECT_TRUE(shot->mainRigidbody->isKinematic());
    EXPECT_EQ(crate->tag(), "Untagged");
}

// The new faction name and tag are not set on the shot here, so the test also pins its default
// values for both.
TEST_F(Brainwash, ACharacterHitJoinsTheFriendlySoldiersWithTheFriendTag) {
    build();
    auto& factions = objectWith<factionSystem>("Faction System");
    // The thug's factionIndex of 0 is a position in this list, so Bandits must stay first. The
    // target faction has to be listed as well for the change to find it.
    factions.factionList = {{"Bandits", false, false, false, {}},
                            {"Friend Soldiers", false, false, false, {}}};
    engine::SceneObject& thug = object("Thug");
    thug.setTag("enemy");
    thug.addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f));
    thug.addComponent<engine::Rigidbody>();
    auto& life = thug.addComponent<health>();
    auto& side = thug.addComponent<characterFactionManager>();
    side.factionName = "Bandits";
    side.factionIndex = 0;
    auto& registry = thug.addComponent<playerComponentsManager>();
    // The shot gets from the collider it hit to the faction and health through this registry, so
    // the links must be filled in before the contact.
    registry.mainCharacterFactionManager = &side;
    registry.mainHealth = &life;
    step(1);
    shot->checkObjectDetected(thug.getComponent<engine::Collider>());
    EXPECT_TRUE(shot->isProjectileUsed());
    EXPECT_EQ(side.factionName, "Friend Soldiers");
    EXPECT_EQ(thug.tag(), "friend");
}

// Layer 5 is bit 32, and 32 & 1 is 0, so the contact is refused. The shot stays unused, which lets
// the null collider be tried on the same shot.
TEST_F(Brainwash, AContactOffTheTargetLayersIsRefused) {
    build();
    crate->setLayer(5);
    shot->checkObjectDetected(crateCollider());
    EXPECT_FALSE(shot->isProjectileUsed());
    shot->checkObjectDetected(nullptr);
    EXPECT_FALSE(shot->isProjectileUsed());
}

}  // namespace
