// Weak spots and damage types: multipliers, one-shot kills, critical hits, spot pools, the
// closest-spot search, and resistances, weaknesses and healing types.
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "tests/src/combat/combatScene.h"

using engine::SceneObject;
using engine::Vector3;

// The tests hit a target that has a head and a body spot, or a list of damage types, and compare
// the health left with a sum worked out by hand. The fixture's shot() sends a hit through
// applyDamage::checkHealth with a position, from which the closest spot is chosen; that spot's
// settings then decide the damage. The damage type tests call checkHealth directly, leave the spot
// search off and pass a type number instead. Spots are configured by index, so the order in which
// spotted() adds them matters.
class WeakSpots : public CombatScene {
  protected:
    // A target with a "Head" spot at (0, 1.8, 0) and a "Body" spot at (0, 1, 0).
    health& spotted(float headMultiplier) {
        health& h = target(100);
        // Every call replaces the head and body pointers, so in a test with two targets they
        // belong to the one built last.
        head = &object("HeadBone", &h.transform());
        head->transform().setLocalPosition({0, 1.8f, 0});
        body = &object("BodyBone", &h.transform());
        body->transform().setLocalPosition({0, 1, 0});
        h.advancedSettings.useWeakSpots = true;
        // Head is added first and body second; the tests rely on these indexes, 0 for the head and
        // 1 for the body.
        h.addWeakSpot(&head->transform(), "Head", headMultiplier, false, 10);
        h.addWeakSpot(&body->transform(), "Body", 1, false, 7);
        return h;
    }
    static void shot(health& h, float amount, Vector3 at) {
        // The eighth argument turns on the closest-spot search, and the last one, -1, marks the
        // hit as having no damage type.
        applyDamage::checkHealth(nullptr, &h.sceneObject(), amount, {0, 0, -1}, at, nullptr, true,
                                 true, false, false, true, false, -1, -1);
    }
    SceneObject* head = nullptr;
    SceneObject* body = nullptr;
};

TEST_F(WeakSpots, HeadShotMultiplierIsCappedAtWhatIsLeft) {
    health& h3 = spotted(3);
    health& h2 = spotted(2);
    step();
    // 40 x 3 = 120 exceeds the 100 that is left, so health stops at 0 instead of going negative.
    // With a multiplier of 2 the same shot costs 80 and leaves 20.
    shot(h3, 40, {0, 1.8f, 0.1f});
    shot(h2, 40, {0, 1.8f, 0.1f});
    EXPECT_EQ(h3.healthAmount, 0);
    EXPECT_FLOAT_EQ(h2.healthAmount, 20);
    // A body hit on the same target is not multiplied; without the search nothing is.
    shot(h2, 5, {0, 1, 0.1f});
    EXPECT_FLOAT_EQ(h2.healthAmount, 15);
}

TEST_F(WeakSpots, OneShotKillNeedsMoreThanItsMinimum) {
    health& a = spotted(1);
    health& b = spotted(1);
    for (health* h : {&a, &b}) {
        h->advancedSettings.weakSpots[0].killedWithOneShoot = true;
        h->advancedSettings.weakSpots[0].needMinValueToBeKilled = true;
        h->advancedSettings.weakSpots[0].minValueToBeKilled = 50;
        // 200 health keeps a plain hit of about 50 from killing, so a death can only come from the
        // one-shot rule.
        h->healthAmount = h->maxHealthAmount = 200;
    }
    step();
    // The minimum itself is not enough: 51 kills, while 50 is taken as ordinary damage and leaves
    // 150.
    shot(a, 51, {0, 1.8f, 0});
    shot(b, 50, {0, 1.8f, 0});
    EXPECT_TRUE(a.dead);
    EXPECT_FLOAT_EQ(b.healthAmount, 150);
}

TEST_F(WeakSpots, CriticalOnlyInsideTheWindowAndARollOfOneIsNotCritical) {
    // Find a seed whose first 0..100 roll is exactly 1.
    int seed = 0;
    // The search makes its roll with the same 0 to 101 range, upper end excluded, so the seed it
    // finds gives the hit below a known first roll.
    for (;; ++seed) {
        engine::RandomGenerator g(seed);
        if (g.range(0, 101) == 1) break;
    }
    health& h = spotted(1);
    health::weakSpot& spot = h.advancedSettings.weakSpots[0];
    spot.useCriticalDamageSpot = true;
    // A roll of 1 lies outside this window, so it must not count as critical.
    spot.criticalDamageProbability = {10, 20};
    spot.damageMultiplierOnCritical = 3;
    step();
    // Seeding comes after the step and directly before the shot, so nothing in the step can use up
    // the roll the seed was chosen for.
    engine::Random::initState(seed);
    shot(h, 10, {0, 1.8f, 0});
    EXPECT_FLOAT_EQ(h.currentCriticalDamageProbability, 1);
    EXPECT_FALSE(h.currentDamageIsCritical);
    EXPECT_FLOAT_EQ(h.healthAmount, 90);

    // A window that takes every roll: critical, multiplied.
    spot.criticalDamageProbability = {-1, 101};
    shot(h, 10, {0, 1.8f, 0});
    EXPECT_TRUE(h.currentDamageIsCritical);
    EXPECT_FLOAT_EQ(h.healthAmount, 60);
}

TEST_F(WeakSpots, SpotPoolKillsOnceAndExhaustedSpotsDropOut) {
    health& h = spotted(1);
    health::weakSpot& headSpot = h.advancedSettings.weakSpots[0];
    headSpot.useHealthAmountOnSpot = true;
    headSpot.healhtAmountOnSpot = 30;
    headSpot.ignoreWeakSpotIfHealthEmpty = true;
    int emptied = 0;
    // The event comes before the spot is marked empty.
    bool markedWhenFired = true;
    headSpot.eventOnEmtpyHealthAmountOnSpot.addListener([&] {
        ++emptied;
        markedWhenFired = headSpot.healthAmountOnSpotEmpty;
    });
    // With 1000 health the character survives both shots, and only the spot's own pool runs out.
    h.healthAmount = h.maxHealthAmount = 1000;
    step();
    shot(h, 20, {0, 1.8f, 0});
    EXPECT_FLOAT_EQ(headSpot.healhtAmountOnSpot, 10);
    // Only 10 is left in the pool, so this hit of 20 empties it and the event fires once.
    shot(h, 20, {0, 1.8f, 0});
    EXPECT_TRUE(headSpot.healthAmountOnSpotEmpty);
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(markedWhenFired);
    // The head is out of the search now: the next closest spot is the body.
    EXPECT_EQ(h.getClosesWeakSpotIndex({0, 1.8f, 0}), 1);
    // Resurrection restores the pool.
    h.killCharacter();
    h.resurrect();
    EXPECT_FLOAT_EQ(headSpot.healhtAmountOnSpot, 30);
    EXPECT_FALSE(headSpot.healthAmountOnSpotEmpty);

    health& k = spotted(1);
    k.advancedSettings.weakSpots[0].useHealthAmountOnSpot = true;
    k.advancedSettings.weakSpots[0].healhtAmountOnSpot = 30;
    k.advancedSettings.weakSpots[0].killCharacterOnEmtpyHealthAmountOnSpot = true;
    step();
    shot(k, 20, {0, 1.8f, 0});
    EXPECT_FALSE(k.dead);
    // The second hit brings the pool from 10 to exactly 0, which already counts as empty. The
    // character dies although the two hits add up to 30 of its 100 health.
    shot(k, 10, {0, 1.8f, 0});
    EXPECT_TRUE(k.dead);
}

TEST_F(WeakSpots, DamageTypes) {
    // For a known type the expected loss is 20 x (1 - resistance): 0.25 gives 15 and -0.5 gives
    // 30. A hit without a type costs the full 20, unless the receiver accepts only listed types;
    // then both -1 and the unlisted 9 cost nothing.
    struct Case {
        float resistance;
        bool onlyTypes;
        int typeID;
        float expectedLoss;
    };
    const std::vector<Case> cases = {
        {1, false, 2, 0},                           // full resistance (the default)
        {-0.5f, false, 2, 30},                      // weakness adds 50 %
        {0.25f, false, 2, 15}, {1, false, -1, 20},  // untyped hits are untouched
        {1, true, -1, 0},                           // a receiver that takes only known types
        {1, true, 9, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh target, so losses do not add up from one case to the next.
        health& h = target(100);
        h.useDamageTypeCheck = true;
        h.checkOnlyDamageTypesOnDamageReceived = c.onlyTypes;
        h.damageTypeInfoList.push_back({});
        h.damageTypeInfoList[0].Name = "Fire";
        h.damageTypeInfoList[0].damageTypeID = 2;
        h.damageTypeInfoList[0].damageTypeResistance = c.resistance;
        step();
        applyDamage::checkHealth(nullptr, &h.sceneObject(), 20, {}, {}, nullptr, true, false, false,
                                 false, true, false, -1, c.typeID);
        EXPECT_FLOAT_EQ(100 - h.healthAmount, c.expectedLoss) << "resistance " << c.resistance;
    }
}

TEST_F(WeakSpots, HealingTypeTurnsTheHitIntoHealth) {
    health& h = target(100);
    h.healthAmount = 50;
    h.useDamageTypeCheck = true;
    h.damageTypeInfoList.push_back({});
    health::damageTypeInfo& t = h.damageTypeInfoList[0];
    t.damageTypeID = 4;
    t.damageTypeResistance = 0;
    t.obtainHealthOnDamageType = true;
    t.healthMultiplierOnDamageType = 1;
    // The flag ends the hit once it has healed. Health goes from 50 to 70, and no damage step
    // follows to take the 20 away again.
    t.stopDamageCheckIfHealthObtained = true;
    step();
    // The event is written to the journal, so an empty journal shows that it did not fire.
    note(h.eventOnDamage, "damage");
    applyDamage::checkHealth(nullptr, &h.sceneObject(), 20, {}, {}, nullptr, true, false, false,
                             false, true, false, -1, 4);
    EXPECT_FLOAT_EQ(h.healthAmount, 70);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(WeakSpots, QueriesByNameAndTransform) {
    health& h = spotted(2);
    step();
    EXPECT_TRUE(
        applyDamage::checkIfWeakSpotListContainsTransform(&h.sceneObject(), &head->transform()));
    EXPECT_FALSE(
        applyDamage::checkIfWeakSpotListContainsTransform(&h.sceneObject(), &h.transform()));
    // The point is 0.1 from the head and 0.7 from the body, so with a limit of 0.5 only the head
    // is close enough.
    EXPECT_TRUE(applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
        &h.sceneObject(), {0, 1.7f, 0}, {"Head"}, 0.5f));
    EXPECT_FALSE(applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
        &h.sceneObject(), {0, 1.7f, 0}, {"Body"}, 0.5f));
    // The head is nearer to this point, but only the named spot is considered. The body is 1 unit
    // away and still found, so a distance of 0 means no limit.
    EXPECT_EQ(applyDamage::getClosestWeakSpotPositionToPosition(&h.sceneObject(), {0, 2, 0},
                                                                {"Body"}, true, 0),
              Vector3(0, 1, 0));
    // The nearest spot is 7.2 units away and the limit is 1. A position of -1 on all axes stands
    // for nothing found.
    EXPECT_EQ(applyDamage::getClosestWeakSpotPositionToPosition(&h.sceneObject(), {0, 9, 0}, {},
                                                                false, 1),
              Vector3(-1, -1, -1));
}

TEST_F(WeakSpots, HumanoidBuilderMakesTheSpotsAndBindsTheBodyParts) {
    engine::AnimationLibrary lib =
        engine::AnimationLibrary::loadFolder(PROJECT_SOURCE_DIR "/content/animation");
    health& h = target(100);
    SceneObject& model = lib.createCharacter("Model", "humanoid", "humanoid", "locomotion");
    // The model has to hang under the target before the spots are built, as its bones are what
    // they are bound to.
    model.transform().setParent(&h.transform(), false);
    auto* animator = model.getComponent<engine::Animator>();
    Transform* headBone = animator->getBoneTransform(engine::HumanBodyBones::Head);
    ASSERT_NE(headBone, nullptr);
    auto& headPart = headBone->sceneObject().addComponent<characterDamageReceiver>();
    // This spot must be gone after the rebuild; if it were kept, the count below would be 14.
    h.addWeakSpot(nullptr, "Old", 5, false, 10);

    // True throws the existing spots away and builds the humanoid set; false, used further down,
    // keeps the list and only looks up the bones again.
    h.setHumanoidWeaKSpots(true);
    const std::vector<health::weakSpot>& spots = h.advancedSettings.weakSpots;
    ASSERT_EQ(spots.size(), 13u);
    EXPECT_EQ(spots[0].name, "Head");
    EXPECT_EQ(spots[0].spotTransform.get(), headBone);
    EXPECT_EQ(spots[4].name, "Lower Left Leg");
    EXPECT_FLOAT_EQ(spots[4].damageMultiplier, 0.5f);
    EXPECT_EQ(spots[12].name, "Left Foot");
    // The builder also connects the damage receiver it finds on a bone to this health and gives it
    // a multiplier.
    EXPECT_EQ(headPart.healthManager.get(), &h);
    EXPECT_FLOAT_EQ(headPart.damageMultiplier, 1);

    // Kept spots move onto the model's bones; a bone the model lacks is reported.
    h.advancedSettings.weakSpots[1].weakSpotHumanBodybone = 23;  // a jaw the skeleton lacks
    h.setHumanoidWeaKSpots(false);
    // Exactly one warning: the bones of the other twelve spots were found.
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(
        log.contains("WARNING: not human body bone found on the new model on the bone "
                     "Upper Body, assign it manually or remove that weak spot from the "
                     "health component\n\n"));
}

// A hit on a spot that sends damage to armor wears the piece worn on the spot's category.
TEST_F(WeakSpots, AHitOnAnArmoredSpotWearsThePieceOfItsCategory) {
    health& h = spotted(1);
    auto& armor = h.sceneObject().addComponent<inventoryCharacterCustomizationSystem>();
    // Without an inventory manager, the durability comes from the piece list set on the next line.
    armor.useInventoryManager = false;
    armor.currentPiecesInfoList = {{"Iron Chest", "Chest", 30}};
    health::weakSpot& bodySpot = h.advancedSettings.weakSpots[1];
    bodySpot.sendValueToArmorClothSystemOnDamage = true;
    bodySpot.armorClothCategoryName = "Chest";
    bodySpot.damageMultiplierOnArmorClothPiece = 0.5f;
    h.mainInventoryCharacterCustomizationSystem = &armor;
    step();
    // The spot already asks for armor wear, but the switch on the health is still off, and both
    // are needed.
    shot(h, 10, {0, 1, 0.1f});
    EXPECT_FLOAT_EQ(armor.getDurabilityAmountStateOnObjectByName("Iron Chest"), 30)
        << "switched off on the health";
    h.sendInfoToCharacterCustomizationOnDamageEnabled = true;
    // The piece loses half of the damage, 10 x 0.5 = 5, and goes from 30 to 25.
    shot(h, 10, {0, 1, 0.1f});
    EXPECT_FLOAT_EQ(armor.getDurabilityAmountStateOnObjectByName("Iron Chest"), 25);
}
