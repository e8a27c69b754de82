// Launched objects and the nano blade: a thrown object that hits a wall gives the thrower's
// collisions back a second later and then removes itself, a trigger off its layers is ignored,
// a crate stopped dead by a target hurts it by the speed it hit at, and the blade sticks into a
// loose object it hits.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/health.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "src/powers/powerEffects/nanoBlade.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class Launched : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* thrown = nullptr;
    engine::SceneObject* wall = nullptr;
    engine::Ref<launchedObjects> launched;

    void build() {
        wall = &object("Wall");
        wall->addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
        thrown = &object("Thrown Crate");
        thrown->addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        thrown->addComponent<engine::Rigidbody>();
        launched = &thrown->addComponent<launchedObjects>();
        step(1);
    }
};

TEST_F(Launched, AWallGivesCollisionsBackASecondLaterAndTheComponentGoes) {
    build();
    launched->checkObjectDetected(wall->getComponent<engine::Collider>(), 5, Vector3::zero(),
                                  false);
    EXPECT_FLOAT_EQ(launched->timer, 1);
    step(30);
    EXPECT_TRUE(launched);
    step(40);
    EXPECT_FALSE(launched);
}

TEST_F(Launched, ATriggerOffItsLayersIsIgnored) {
    build();
    engine::SceneObject& zone = object("Zone");
    zone.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
    zone.setLayer(4);
    launched->setOnTriggerInfoCheckState(true, 1 << 3);
    launched->onTriggerEnter(*zone.getComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(launched->timer, 0);
    // A trigger counts only when asked for.
    launched->checkObjectDetected(zone.getComponent<engine::Collider>(), 5, Vector3::zero(), false);
    EXPECT_FLOAT_EQ(launched->timer, 0);
}

TEST_F(Launched, ACrateStoppedByATargetHurtsItByTheSpeedItHitAt) {
    engine::SceneObject& target = object("Target");
    target.transform().setPosition(Vector3(0, 0, 3));
    target.addComponent<engine::BoxCollider>(Vector3(4, 4, 1));
    health& life = target.addComponent<health>();
    life.healthAmount = life.maxHealthAmount = 100;
    engine::SceneObject& crate = object("Thrown Crate");
    crate.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    engine::Ref<launchedObjects> thrownCrate = &crate.addComponent<launchedObjects>();
    step(1);
    body.setVelocity(Vector3(0, 0, 20));
    for (int i = 0; i < 60 && thrownCrate; ++i) step(1);
    ASSERT_FALSE(thrownCrate);
    // The crate has all but stopped against the target: its speed now is not the hit's.
    EXPECT_LT(body.velocity().magnitude(), 5);
    EXPECT_NEAR(life.getCurrentHealthAmount(), 80, 2);
}

TEST_F(Launched, TheBladeSticksIntoALooseObject) {
    build();
    engine::SceneObject& bladeObject = object("Nano Blade");
    auto& blade = bladeObject.addComponent<nanoBlade>();
    blade.mainRigidbody = &bladeObject.addComponent<engine::Rigidbody>();
    blade.currentProjectileInfo.targetToDamageLayer = ~0;
    step(1);
    blade.checkObjectDetected(thrown->getComponent<engine::Collider>());
    EXPECT_TRUE(blade.isProjectileUsed());
    EXPECT_TRUE(blade.mainRigidbody->isKinematic());
    EXPECT_EQ(bladeObject.transform().parent(), &thrown->transform());
    EXPECT_EQ(blade.objectToDamage.get(), thrown);
}

}  // namespace
