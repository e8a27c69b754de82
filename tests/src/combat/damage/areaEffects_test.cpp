// Area effects and damage or heal triggers: what is taken when it enters, the rate ticks while
// it stays, what ends the work (leaving, full health, death), and the resource operations of the
// damage entry point they go through.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamageOnArea.h"
#include "src/combat/damage/applyEffectOnArea.h"
#include "src/combat/damage/applyHealOnArea.h"
#include "src/combat/damage/damageOrHealTrigger.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class AreaEffects : public CombatScene {
  protected:
    // A trigger box of 4 m at x = 0; whatever stands at x = 0 is inside, at x = 20 outside.
    template <class T>
    T& area() {
        SceneObject& o = object("Area");
        auto& box = o.addComponent<engine::BoxCollider>(Vector3(4, 4, 4));
        box.setIsTrigger(true);
        T& a = o.addComponent<T>();
        return a;
    }
    // A character with a health, a collider and a kinematic body, outside the area.
    health& walker(float amount, float max, const char* name = "Walker") {
        health& h = target(max, {20, 0, 0}, name);
        h.healthAmount = amount;
        SceneObject& o = h.sceneObject();
        o.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        auto& body = o.addComponent<engine::Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        return h;
    }
    static void moveTo(health& h, float x) { h.transform().setPosition({x, 0, 0}); }
    // Steps until the game clock reaches `t`.
    void stepUntil(float t) {
        while (engine::Time::time() < t) step();
    }
};

TEST_F(AreaEffects, RateTicksWhileInsideFromTheFirstFrameAfterEntry) {
    auto& a = area<applyEffectOnArea>();
    a.useEffectRate = true;
    a.effectRate = 1;
    a.layerToAffect = 1;
    a.sendObjectsDetectedOnEvent = true;
    int applications = 0;
    a.eventToSendObjectsDetected.addListener([&](SceneObject*) { ++applications; });
    health& h = walker(100, 100);
    step();
    a.setEffectActiveState(true);
    stepUntil(10);
    EXPECT_EQ(applications, 0);
    moveTo(h, 0);
    stepUntil(13.5f);
    // The rate clock started at 0 when switching: the first tick comes at once, then one a second.
    EXPECT_EQ(applications, 4);
    moveTo(h, 20);
    stepUntil(16);
    EXPECT_EQ(applications, 4);
    EXPECT_FALSE(a.objectsInside);
}

TEST_F(AreaEffects, WithoutRateEachEntryIsOneApplication) {
    auto& a = area<applyDamageOnArea>();
    a.effectAmount = 10;
    a.layerToAffect = 1;
    health& h = walker(100, 100);
    step();
    a.setEffectActiveState(true);
    for (int i = 0; i < 2; ++i) {
        moveTo(h, 0);
        step(30);
        moveTo(h, 20);
        step(30);
    }
    EXPECT_EQ(h.healthAmount, 80);
    EXPECT_TRUE(a.detectedObjectList.empty());
}

TEST_F(AreaEffects, ADamageAreaAtOnceKillsAndForgets) {
    auto& a = area<applyDamageOnArea>();
    a.useEffectRate = true;
    a.effectRate = 0.5f;
    a.applyValueAtOnce = true;
    a.layerToAffect = 1;
    health& h = walker(70, 100);
    step();
    a.setEffectActiveState(true);
    moveTo(h, 0);
    // The rate clock starts at 0 when switching on: the first tick comes after half a second.
    step(20);
    EXPECT_EQ(h.healthAmount, 70);
    step(20);
    EXPECT_EQ(h.healthAmount, 0);
    EXPECT_TRUE(h.dead);
    EXPECT_TRUE(a.detectedObjectList.empty());
}

TEST_F(AreaEffects, AHealAreaStopsAtFullHealthAndTakesTheCharacterAgainOnEntry) {
    auto& a = area<applyHealOnArea>();
    a.useEffectRate = true;
    a.effectRate = 1;
    a.effectAmount = 10;
    a.layerToAffect = 1;
    health& h = walker(75, 100);
    step();
    a.setEffectActiveState(true);
    moveTo(h, 0);
    stepUntil(2.5f);
    EXPECT_EQ(h.healthAmount, 95);
    stepUntil(4.5f);
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_TRUE(a.detectedObjectList.empty());
    moveTo(h, 20);
    step(10);
    h.healthAmount = 50;
    moveTo(h, 0);
    stepUntil(5.5f);
    EXPECT_GT(h.healthAmount, 50);
}

TEST_F(AreaEffects, TaggedObjectsAreTakenWhateverTheirLayer) {
    auto& a = area<applyDamageOnArea>();
    a.effectAmount = 5;
    a.layerToAffect = 0;
    a.tagToAffectList = {"enemy"};
    health& h = walker(100, 100);
    h.sceneObject().setTag("enemy");
    step();
    a.setEffectActiveState(true);
    moveTo(h, 0);
    step(3);
    EXPECT_EQ(h.healthAmount, 95);
}

class HealTriggers : public AreaEffects {
  protected:
    damageOrHealTrigger& healer(float rate, float amount) {
        auto& t = area<damageOrHealTrigger>();
        t.useWithPlayer = true;
        t.addAmountEnabled = true;
        t.canHeal = true;
        t.healRate = rate;
        t.healtAmount = amount;
        return t;
    }
    health& player(float amount) {
        health& h = walker(amount, 100, "Player");
        h.sceneObject().setTag("Player");
        return h;
    }
};

TEST_F(HealTriggers, TicksOneRateAfterEntryUntilFull) {
    auto& t = healer(1, 10);
    health& h = player(75);
    step();
    moveTo(h, 0);
    step(2);
    const float entered = engine::Time::time();
    stepUntil(entered + 1.05f);
    EXPECT_EQ(h.healthAmount, 85);
    stepUntil(entered + 3.1f);
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_TRUE(t.objectInside);
    // The tick after that finds the health full and ends the tracking.
    stepUntil(entered + 4.2f);
    EXPECT_FALSE(t.objectInside);
    EXPECT_EQ(t.objectWithHealth.get(), nullptr);
}

TEST_F(HealTriggers, OnlyTheTrackedOccupantLeavingEndsTheTracking) {
    auto& t = healer(1, 10);
    t.useWithCharacters = false;
    health& first = player(50);
    health& second = walker(50, 100, "Second");
    second.sceneObject().setTag("Player");
    step();
    moveTo(first, 0);
    step(2);
    moveTo(second, 0);
    step(2);
    EXPECT_EQ(t.objectWithHealth.get(), &second.sceneObject());
    // The earlier one walks out: the later one is still served.
    moveTo(first, 20);
    step(2);
    EXPECT_TRUE(t.objectInside);
    stepUntil(engine::Time::time() + 1.1f);
    EXPECT_EQ(second.healthAmount, 60);
    moveTo(second, 20);
    step(2);
    EXPECT_FALSE(t.objectInside);
}

TEST_F(HealTriggers, ADrainingTriggerAtOnceKillsOnTheFirstTick) {
    auto& t = area<damageOrHealTrigger>();
    t.useWithPlayer = true;
    t.removeAmountEnabled = true;
    t.canHeal = true;
    t.healRate = 0.5f;
    t.applyValueAtOnce = true;
    health& h = player(60);
    step();
    moveTo(h, 0);
    stepUntil(engine::Time::time() + 0.6f);
    EXPECT_TRUE(h.dead);
    EXPECT_FALSE(t.objectInside);
}

TEST_F(AreaEffects, AHealthPickupTakesOnlyTheRoomAndReservesIt) {
    health& h = walker(80, 100);
    step();
    EXPECT_EQ(applyDamage::getHealthAmountToPick(&h.sceneObject(), 50), 20);
    // Reserved: a second pickup in the same frame finds no room.
    EXPECT_EQ(applyDamage::getHealthAmountToPick(&h.sceneObject(), 50), 0);
    applyDamage::setHeal(20, &h.sceneObject());
    EXPECT_EQ(h.healthAmount, 100);
    EXPECT_EQ(h.auxHealthAmount, 100);
    // Nothing to ask: no receiver.
    SceneObject& rock = object("Rock");
    EXPECT_EQ(applyDamage::getHealthAmountToPick(&rock, 50), 0);
    EXPECT_EQ(applyDamage::getHealthAmountToPick(nullptr, 50), 0);
}

}  // namespace
