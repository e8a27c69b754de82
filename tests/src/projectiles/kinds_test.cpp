// Projectile kinds that replace the ordinary impact: dissolving, the laser mine and the spear.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/projectiles/dissolveProjectile.h"
#include "src/combat/projectiles/laserMine.h"
#include "src/combat/projectiles/spearProjectile.h"
#include "src/core/behaviours/lifetime/dissolveObject.h"
#include "tests/src/projectiles/projectileScene.h"

using engine::Vector3;

namespace {

// Readies projectiles of different kinds along one path, so the tests differ only in the component
// and its record. A kind's own settings are written after fireKind returns, which works because
// nothing moves or hits until the next step.
class KindsScene : public ProjectileScene {
  protected:
    // A physical projectile of kind T whose impact goes through the ability message.
    template <typename T>
    T& fireKind(Vector3 position, Vector3 forward, projectileInfo info) {
        engine::SceneObject& o = object("Kind");
        o.setLayer(2);
        o.transform().setPosition(position);
        o.transform().setRotation(engine::Quaternion::lookRotation(forward));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        o.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        object("Kind Mesh", &o.transform());
        T& p = o.addComponent<T>();
        // A hit is passed to the method with this name, and projectileWithAbility in the record
        // turns that route on. This is how each kind gets to replace the ordinary impact.
        p.abilityFunctionName = "checkObjectDetected";
        info.projectileWithAbility = true;
        // At 30 m/s a projectile covers 0.6 m in a 0.02 s physics step and could jump a 0.2 m wall
        // without the guard ray.
        info.useRaycastCheckingOnRigidbody = true;
        // The order matters: the reset clears old state, then the record brings the speed and
        // damage, and only then does the flight start.
        p.checkToResetProjectile();
        p.setProjectileInfo(info);
        p.initializeProjectile();
        return p;
    }
    engine::SceneObject& crate(Vector3 position) {
        engine::SceneObject& o = object("Crate");
        o.transform().setPosition(position);
        o.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        o.addComponent<engine::Rigidbody>().setUseGravity(false);
        return o;
    }
};

// Three shots cover the three outcomes: a fresh target starts dissolving, a target already
// dissolving only costs the projectile, and an ignored layer falls back to plain damage.
TEST_F(KindsScene, DissolveAddsOneDissolveAndIgnoredLayersGetTheOrdinaryImpact) {
    engine::SceneObject& target = crate(Vector3(0, 0, 3));
    auto& first = fireKind<dissolveProjectile>(Vector3::zero(), Vector3(0, 0, 1), record(10, 30));
    // A mask of 1 has only bit 0 set, so it selects layer 0.
    first.layer.value = 1;
    step(20);
    ASSERT_NE(target.getComponent<dissolveObject>(), nullptr);
    EXPECT_TRUE(first.objectToDissolveFound);

    // A second hit on the same object removes the projectile and adds nothing.
    auto& second = fireKind<dissolveProjectile>(Vector3(0, 0, 1), Vector3(0, 0, 1), record(10, 30));
    second.layer.value = 1;
    // The second projectile may be destroyed or merely switched off. The Ref allows for both,
    // where the plain reference could dangle.
    engine::Ref<dissolveProjectile> secondRef = &second;
    step(10);
    EXPECT_EQ(target.getComponentsInChildren<dissolveObject>().size(), 1u);
    EXPECT_TRUE(!secondRef || !secondRef->sceneObject().activeInHierarchy())
        << "the second projectile is removed";

    // An ignored layer: the ordinary impact deals the record's damage.
    health& w = wall("Wall", Vector3(5, 0, 3), Vector3(1, 1, 1));
    auto& third = fireKind<dissolveProjectile>(Vector3(5, 0, 0), Vector3(0, 0, 1), record(10, 30));
    third.layer.value = 1;
    third.useLayerMaskToIgnore = true;
    // The same layer is in both masks, so this also shows that the ignore mask wins over the
    // dissolve mask.
    third.layerMaskToIgnore.value = 1;
    step(20);
    EXPECT_EQ(w.healthAmount, 990);
    EXPECT_EQ(w.sceneObject().getComponent<dissolveObject>(), nullptr);
}

// A mine that has landed stays paused on its surface. With a limit of 3, two contacts leave it so
// and the third releases it, while with infinite energy it stays and the counter does not move
// from 0.
TEST_F(KindsScene, ALaserMineStaysUntilItsContactsAreUsedUp) {
    wall("Floor", Vector3(0, 0, 3), Vector3(4, 4, 0.2f));
    for (bool infinite : {false, true}) {
        projectileInfo info = record(0, 30);
        info.adhereToSurface = true;
        auto& mine = fireKind<laserMine>(Vector3::zero(), Vector3(0, 0, 1), info);
        mine.numberOfContactsToDisable = 3;
        mine.infiniteEnergy = infinite;
        step(20);
        ASSERT_TRUE(mine.isProjectileUsed());
        EXPECT_TRUE(mine.projectilePaused);
        mine.increaseNumberOfContacts();
        mine.increaseNumberOfContacts();
        EXPECT_TRUE(mine.projectilePaused);
        mine.increaseNumberOfContacts();
        EXPECT_EQ(mine.projectilePaused, infinite) << (infinite ? "infinite" : "three contacts");
        EXPECT_EQ(mine.currentNumberOfContacts, infinite ? 0 : 3);
        // Clears the floor for the next mine, and the step lets the removal take effect first.
        engine::Object::destroy(mine.sceneObject());
        step();
    }
}

// The first spear deals its 25 damage, 100 to 75. The second has the same damage, which alone
// would leave 50, so a result of zero or less can only come from the kill.
TEST_F(KindsScene, ASpearDamagesOrKillsAndSticksInWhatItHits) {
    health& w = wall("Target", Vector3(0, 0, 3), Vector3(2, 2, 0.2f), 100);
    auto& spear = fireKind<spearProjectile>(Vector3::zero(), Vector3(0, 0, 1), record(25, 30));
    step(20);
    EXPECT_TRUE(spear.isProjectileUsed());
    EXPECT_EQ(w.healthAmount, 75);

    projectileInfo kill = record(25, 30);
    kill.killInOneShot = true;
    auto& killer = fireKind<spearProjectile>(Vector3(0, 0, 1), Vector3(0, 0, 1), kill);
    killer.useGeneralProbabilityToKillTargets = true;
    killer.generalProbabilityToKillTargets = 100;  // always kills
    step(20);
    // Zero or less is accepted, so the test does not depend on how far below zero a kill takes the
    // health.
    EXPECT_LE(w.healthAmount, 0);
}

}  // namespace
