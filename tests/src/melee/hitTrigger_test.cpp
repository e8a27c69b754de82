// The melee damage trigger: who it damages, how often per window, and what it leaves alone.
#include <gtest/gtest.h>

#include "engine/core/messageTable.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "tests/src/melee/meleeScene.h"

namespace {

// Checks hitCombat by handing it colliders through checkTriggerInfo instead of waiting for physics
// contacts, and reads the outcome from each target's health. A window is opened with
// setCurrentState(true) and has to be open for a hit to count. The fixture supplies an owner and a
// fist dealing 10 damage; the tests add targets that start at 100, so one hit leaves 90. The
// overlap test differs in that the trigger looks for its own targets.
class HitTrigger : public MeleeScene {
  protected:
    engine::SceneObject* owner = nullptr;
    hitCombat* trigger = nullptr;

    void SetUp() override {
        owner = &object("Owner");
        // The owner gets a body and health of its own so that a hit on itself could be noticed.
        owner->addComponent<engine::BoxCollider>(engine::Vector3(0.6f, 1.8f, 0.6f));
        owner->addComponent<health>();
        engine::SceneObject& fist = object("Fist");
        fist.transform().setPosition({0, 1, 1});
        auto& box = fist.addComponent<engine::BoxCollider>(engine::Vector3(0.4f, 0.4f, 0.4f));
        box.setIsTrigger(true);
        trigger = &fist.addComponent<hitCombat>();
        trigger->mainBoxCollider = &box;
        trigger->hitDamage = 10;
        trigger->getOwner(owner);
        step(1);
    }
    // Looks the collider up by its base type and dereferences it at once, so the object with the
    // health must have one.
    engine::Collider& colliderOf(health& h) {
        return *h.sceneObject().getComponent<engine::Collider>();
    }
};

TEST_F(HitTrigger, SingleHitModeDamagesOnlyTheFirstTargetOfAWindow) {
    health& first = target("First", {0, 0, 1});
    health& second = target("Second", {0.3f, 0, 1});
    step(1);
    trigger->checkTriggerInfo(&colliderOf(first), true);  // window still closed
    EXPECT_EQ(first.healthAmount, 100);

    trigger->setCurrentState(true);
    trigger->checkTriggerInfo(&colliderOf(first), true);
    // The first hit has already closed the window, so this touch does nothing and the second
    // target keeps its 100.
    trigger->checkTriggerInfo(&colliderOf(second), true);
    EXPECT_EQ(first.healthAmount, 90);
    EXPECT_EQ(second.healthAmount, 100);
    EXPECT_FALSE(trigger->currentlyEnabled);
    // The record of a hit outlives the window that the hit closed.
    EXPECT_TRUE(trigger->getDamageAppliedInLastAttackState());

    trigger->setCurrentState(true);  // a new window hits again
    trigger->checkTriggerInfo(&colliderOf(second), true);
    EXPECT_EQ(second.healthAmount, 90);
}

TEST_F(HitTrigger, MultiHitModeDamagesACharacterOncePerWindowThroughAllItsParts) {
    health& dummy = target("Dummy", {0, 0, 1});
    // The arm is a child of the dummy with a collider and a damage receiver but no health of its
    // own, so it stands for another part of the same character.
    engine::SceneObject& arm = object("Arm", &dummy.transform());
    auto& armCollider = arm.addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 0.2f, 0.2f));
    arm.addComponent<characterDamageReceiver>();
    health& other = target("Other", {0.3f, 0, 1});
    step(1);
    // This flag selects the multi-hit mode: the window stays open after a hit, and characters
    // already hit are remembered.
    trigger->storeDetectedObjectOnList = true;
    trigger->setCurrentState(true);
    trigger->checkTriggerInfo(&colliderOf(dummy), true);
    trigger->checkTriggerInfo(&armCollider, true);
    trigger->checkTriggerInfo(&colliderOf(dummy), true);
    trigger->checkTriggerInfo(&colliderOf(other), true);
    // Three touches on the body and the arm cost 10 in total, not 30.
    EXPECT_EQ(dummy.healthAmount, 90);
    EXPECT_EQ(other.healthAmount, 90);
    EXPECT_TRUE(trigger->currentlyEnabled);

    // The health's own memory of this trigger lasts 0.3 s.
    step(20);
    // Lifts the memory of characters already hit, so the dummy can be hit again without a new
    // window: 90 becomes 80.
    trigger->setIgnoreDetectedObjectsOnListState(true);
    trigger->checkTriggerInfo(&colliderOf(dummy), true);
    EXPECT_EQ(dummy.healthAmount, 80);
}

TEST_F(HitTrigger, FilterSparesTheOwnerTriggersIgnoredTagsAndOtherLayers) {
    health& ownHealth = *owner->getComponent<health>();
    health& ghost = target("Ghost", {0, 0, 1});
    ghost.sceneObject().getComponent<engine::Collider>()->setIsTrigger(true);
    health& enemy = target("Tagged", {0, 0, 1});
    enemy.sceneObject().setTag("enemy");
    health& far = target("Far Layer", {0, 0, 1});
    far.sceneObject().setLayer(9);
    step(1);
    // No tag list is given here, so the trigger's own default tags must cover "enemy".
    trigger->useIgnoreTags = true;
    // Every layer bit is set except bit 9, the layer of the far target.
    trigger->layerMask = ~(1 << 9);
    for (health* h : {&ownHealth, &ghost, &enemy, &far}) {
        // The window is reopened for each candidate, so a wrong hit on one could not close it and
        // hide a wrong hit on the next.
        trigger->setCurrentState(true);
        trigger->checkTriggerInfo(h->sceneObject().getComponent<engine::Collider>(), true);
        EXPECT_EQ(h->healthAmount, h->maxHealthAmount) << h->sceneObject().name();
    }
    trigger->checkTriggerSurfaces = true;
    // Nothing was hit in the loop, so its last window is still open and the ghost can now be
    // damaged without a new one.
    trigger->checkTriggerInfo(&colliderOf(ghost), true);
    EXPECT_EQ(ghost.healthAmount, 90);
}

TEST_F(HitTrigger, ReportsDamageToTheOwnerWithTheTriggerId) {
    struct Listener : engine::Behaviour {
        std::vector<int> ids;
        void setDamageDetectedOnTriggerById(int id) { ids.push_back(id); }
        // The table is built once, from the base class's entries plus this handler. The handler is
        // found by the text of its name, so the string has to match the message sent.
        const engine::MessageTable* messageTable() const override {
            static const engine::MessageTable table =
                engine::MessageTable(Behaviour::messageTable())
                    .add("setDamageDetectedOnTriggerById",
                         &Listener::setDamageDetectedOnTriggerById);
            return &table;
        }
    };
    auto& listener = owner->addComponent<Listener>();
    health& dummy = target("Dummy", {0, 0, 1});
    // The crate has a collider but neither health nor a damage receiver.
    engine::SceneObject& crate = object("Crate");
    auto& crateCollider = crate.addComponent<engine::BoxCollider>(engine::Vector3::one());
    step(1);
    trigger->setTriggerId(2);
    trigger->setCurrentState(true);
    trigger->checkTriggerInfo(&crateCollider, true);  // no receiver: no report, window stays
    EXPECT_TRUE(trigger->currentlyEnabled);
    trigger->checkTriggerInfo(&colliderOf(dummy), true);
    EXPECT_EQ(listener.ids, std::vector<int>{2});
}

TEST_F(HitTrigger, ClearingTheTagListLeavesTheCallersListIntact) {
    auto shared = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"friend"});
    trigger->setCustomTagsToIgnore(shared);
    EXPECT_TRUE(trigger->useIgnoreTags);
    // Null detaches the list and turns the filter off; the shared vector itself must not be
    // emptied, because the caller still holds it.
    trigger->setCustomTagsToIgnore(nullptr);
    EXPECT_FALSE(trigger->useIgnoreTags);
    EXPECT_EQ(*shared, std::vector<std::string>{"friend"});
}

TEST_F(HitTrigger, OverlapQueryCoversOnlyTheTriggersOwnBox) {
    // The box is 0.4 m wide around (0, 1, 1): a body 0.35 m to the side of it is outside.
    health& inside = target("Inside", {0, 0, 1.1f});
    // Narrowed to 0.2 m below, this body spans x from 0.55 to 0.75, while the trigger's box ends
    // at 0.2.
    health& beside = target("Beside", {0.65f, 0, 1});
    inside.sceneObject().getComponent<engine::BoxCollider>()->setSize({0.2f, 1.8f, 0.2f});
    beside.sceneObject().getComponent<engine::BoxCollider>()->setSize({0.2f, 1.8f, 0.2f});
    trigger->storeDetectedObjectOnList = true;
    step(1);
    trigger->setCurrentState(true);
    // The query runs within this call, so damage is checked without another step, and the flag
    // drops back by itself.
    trigger->setUseCastAllDamageDetectionState(true);
    EXPECT_EQ(inside.healthAmount, 90);
    EXPECT_EQ(beside.healthAmount, 100);
    EXPECT_FALSE(trigger->useCastAllDamageDetection);
}

TEST_F(HitTrigger, ExtraDamageMultiplierAndOneShotPushDirection) {
    trigger->setCurrentExtraDamageValue(2);
    EXPECT_EQ(trigger->getLastDamageApplied(), 20);
    // A multiplier of 0 counts as none, giving the plain 10 and not 0.
    trigger->setCurrentExtraDamageValue(0);
    EXPECT_EQ(trigger->getLastDamageApplied(), 10);

    engine::SceneObject& crate = object("Crate");
    crate.transform().setPosition({0, 1, 1});
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    // With a mass of 2 the impulse is 1 x 3 x 2 = 6, and 6 / 2 gives 3 m/s. A mass of 1 could not
    // show whether the mass was counted in.
    body.setMass(2);
    auto& c = crate.addComponent<engine::BoxCollider>(engine::Vector3(0.3f, 0.3f, 0.3f));
    step(1);
    trigger->addForceMultiplier = 3;
    trigger->forceMode = engine::ForceMode::Impulse;
    trigger->setCustomForceDirection({1, 0, 0});
    trigger->setCurrentState(true);
    trigger->checkTriggerInfo(&c, true);
    // The custom direction is used up by one push and reset to zero, so it cannot leak into the
    // next hit.
    EXPECT_EQ(trigger->customForceDirection, engine::Vector3::zero());
    // Two frames last about 0.033 s, enough for at least one 0.02 s physics step to apply the
    // impulse.
    step(2);
    // Impulse of direction x amount x mass: 3 m/s whatever the mass.
    EXPECT_NEAR(body.velocity().x, 3, 1e-3);
}

}  // namespace
