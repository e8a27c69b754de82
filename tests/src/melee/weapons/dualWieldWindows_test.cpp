// A pair of blades: the second blade's damage windows run beside the first blade's, from their
// own step list, restart with them and stop when the attack is cancelled or the pair dropped.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

class DualWieldWindows : public MeleeScene {
  protected:
    hitCombat* second = nullptr;
    dualWieldMeleeWeaponObjectSystem* pair = nullptr;
    engine::SceneObject* secondBlade = nullptr;

    // A sword whose attack opens the first blade at 0.1-0.3 s and the second at 0.4-0.6 s.
    grabPhysicalObjectMeleeAttackSystem& makePair(float duration = 1.0f) {
        attackInfo a = attack("Regular", 10, duration, 0.1f, 0.3f);
        stepInfo on;
        on.delayToActiveTrigger = 0.4f;
        stepInfo off;
        off.delayToActiveTrigger = 0.6f;
        off.activateDamageTrigger = false;
        a.dualWieldDamageTriggerActiveInfoList = {on, off};
        auto& sword = makeSword({a});
        secondBlade = &object("Second Blade", &sword.transform());
        secondBlade->transform().setLocalPosition({-3, 1.2f, 0.8f});
        secondBlade->addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 0.2f, 1.0f))
            .setIsTrigger(true);
        second = &secondBlade->addComponent<hitCombat>();
        second->mainBoxCollider = secondBlade->getComponent<engine::BoxCollider>();
        // Several hits per window, so that a hit does not close the window at once.
        second->storeDetectedObjectOnList = true;
        pair = &sword.sceneObject().addComponent<dualWieldMeleeWeaponObjectSystem>();
        pair->mainHitCombat = second;
        pair->meleeWeaponObject = &secondBlade->transform();
        sword.mainDualWieldMeleeWeaponObjectSystem = pair;
        return sword;
    }

    // The game times (from `start`) at which each trigger opened or closed, stepping `seconds`.
    std::vector<std::pair<int, float>> watch(hitCombat& first, float start, float seconds) {
        std::vector<std::pair<int, float>> changes;
        bool was[2] = {first.currentlyEnabled, second->currentlyEnabled};
        const float end = now() + seconds;
        while (now() < end) {
            step(1);
            const bool is[2] = {first.currentlyEnabled, second->currentlyEnabled};
            for (int i = 0; i < 2; ++i)
                if (is[i] != was[i]) {
                    was[i] = is[i];
                    changes.emplace_back(is[i] ? i + 1 : -(i + 1), now() - start);
                }
        }
        return changes;
    }
};

// The first blade follows its list and the second its own, each firing in the first frame after
// its time; the pair's trigger is armed for the character and damages what it touches.
TEST_F(DualWieldWindows, TheSecondBladeOpensAndClosesOnItsOwnSteps) {
    makeHero();
    auto& sword = makePair();
    health& dummy = target("Left Dummy", {-3, 0, 1.2f});
    arm(sword);
    EXPECT_TRUE(runner->isDualWieldWeapon);
    EXPECT_EQ(pair->currentGrabbedObjectMeleeAttackSystem.get(), runner);
    const float start = now();
    runner->activateGrabbedObjectMeleeAttack("Regular");
    const auto changes = watch(*sword.mainHitCombat, start, 1.2f);
    const std::vector<int> order = {1, -1, 2, -2};
    const std::vector<float> due = {0.1f, 0.3f, 0.4f, 0.6f};
    ASSERT_EQ(changes.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(changes[i].first, order[i]);
        EXPECT_GT(changes[i].second, due[i]);
        EXPECT_LT(changes[i].second, due[i] + frame + 1e-4f);
    }
    EXPECT_EQ(dummy.healthAmount, 90);
    EXPECT_FALSE(runner->isAttackInProcess());
}

// A restart 0.2 s in closes both triggers and counts every step again from the restart, so
// the attack lasts longer; one 0.03 s in changes nothing.
TEST_F(DualWieldWindows, ARestartCountsBothListsAgainFromItsTime) {
    makeHero();
    auto& sword = makePair(0.5f);
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(2);
    runner->resetActivateDamageTriggerCoroutine();
    step(10);
    const float restart = now();
    runner->resetActivateDamageTriggerCoroutine();
    EXPECT_FALSE(sword.mainHitCombat->currentlyEnabled);
    const auto changes = watch(*sword.mainHitCombat, restart, 1.0f);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[2].first, 2);
    EXPECT_GT(changes[2].second, 0.4f);
    EXPECT_LT(changes[2].second, 0.4f + frame + 1e-4f);
    EXPECT_FALSE(runner->isAttackInProcess());
}

// Cancelling closes the open second trigger and its window does not come back; dropping the
// pair mid-attack switches the second trigger's collider off and leaves it closed.
TEST_F(DualWieldWindows, CancellingOrDroppingStopsTheSecondBlade) {
    makeHero();
    auto& sword = makePair();
    arm(sword);
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(static_cast<int>(0.5f / frame));
    ASSERT_TRUE(second->currentlyEnabled);
    runner->disableCurrentAttackInProcess();
    EXPECT_FALSE(second->currentlyEnabled);
    step(60);
    EXPECT_FALSE(second->currentlyEnabled);

    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(static_cast<int>(0.5f / frame));
    ASSERT_TRUE(second->currentlyEnabled);
    grab->dropObject();
    EXPECT_FALSE(runner->isDualWieldWeapon);
    EXPECT_FALSE(second->currentlyEnabled);
    EXPECT_FALSE(secondBlade->getComponent<engine::BoxCollider>()->enabled());
    step(60);
    EXPECT_FALSE(second->currentlyEnabled);
}

// A step resizes the served blade's box; a later one moves the second trigger in front of the
// character and the end of the attack puts it back where it was. The runner's own switch shows
// and hides the second blade only while a pair is held.
TEST_F(DualWieldWindows, StepsResizeAndMoveTheSecondTriggerAndTheEndPutsItBack) {
    makeHero();
    auto& sword = makePair();
    auto& steps = sword.attackInfoList[0].dualWieldDamageTriggerActiveInfoList;
    steps[0].setNewTriggerScale = true;
    steps[0].setOriginalScale = false;
    steps[0].newTriggerScale = {1, 1, 2};
    steps[1].changeDamageTriggerToLimb = true;
    steps[1].placeTriggerInFrontOfCharacter = true;
    engine::SceneObject& front = object("Front", &hero->transform());
    runner->parentToPlaceTriggerInFrontOfCharacter = &front.transform();
    arm(sword);
    auto* box = secondBlade->getComponent<engine::BoxCollider>();
    engine::Transform* home = secondBlade->transform().parent();
    const engine::Vector3 local = secondBlade->transform().localPosition();
    runner->activateGrabbedObjectMeleeAttack("Regular");
    step(static_cast<int>(0.5f / frame));
    EXPECT_NEAR(box->size().z, 2, 1e-5f);
    EXPECT_NEAR(sword.mainHitCombat->sceneObject().getComponent<engine::BoxCollider>()->size().z, 1,
                1e-5f);
    step(static_cast<int>(0.2f / frame));
    EXPECT_EQ(secondBlade->transform().parent(), &front.transform());
    step(60);
    EXPECT_FALSE(runner->isAttackInProcess());
    EXPECT_EQ(secondBlade->transform().parent(), home);
    EXPECT_NEAR((secondBlade->transform().localPosition() - local).magnitude(), 0, 1e-5f);
    EXPECT_NEAR(box->size().z, 1, 1e-5f);

    runner->enableOrDisableDualWieldMeleeWeaponObject(false);
    EXPECT_FALSE(secondBlade->activeSelf());
    runner->enableOrDisableDualWieldMeleeWeaponObject(true);
    EXPECT_TRUE(secondBlade->activeSelf());
    grab->dropObject();
    runner->enableOrDisableDualWieldMeleeWeaponObject(false);
    EXPECT_TRUE(secondBlade->activeSelf());
}

}  // namespace
