// Conditions on the character's weapons: fire weapons and melee weapons with their polling
// modes, and the weapon-camera questions of the simple fire-weapon condition.
#include <gtest/gtest.h>

#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/core/events/QRNFireWeaponsConditionSystem.h"
#include "src/core/events/QRNMeleeConditionSystem.h"
#include "src/core/events/simpleFireWeaponsConditionSystem.h"
#include "tests/src/conditions/conditionScene.h"

namespace {

using Lines = std::vector<std::string>;

// Counts the fixed updates that really ran, so a test can compare polling with them without
// assuming how many a call to step produces.
struct stepCounter : engine::Behaviour {
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

class WeaponConditions : public ConditionScene {
  protected:
    // Builds a volume that polls whether a weapon is drawn. With reportChangesOnly true, a result
    // is reported when it differs from the one before, in both directions. With false, each poll
    // that answers true is reported and false ones pass in silence.
    QRNFireWeaponsConditionSystem& pollingWeaponVolume(bool reportChangesOnly) {
        auto& condition = volume<QRNFireWeaponsConditionSystem>();
        condition.checkIfCarryinWeapon = true;
        condition.checkConditionOnCoroutine = true;
        condition.checkBothConditionsOnCoroutineUpdate = reportChangesOnly;
        return condition;
    }
    // Writes the flag the condition reads and goes around the manager's own way of drawing, so the
    // answer changes at an exact moment between two steps.
    static void draw(conditionCharacter& c, bool drawn) { c.weapons->carryingWeapon = drawn; }
};

TEST_F(WeaponConditions, pollingReportsOnlyDrawingAndHolsteringWhenAskedTo) {
    conditionCharacter hero = character("Hero");
    auto& condition = pollingWeaponVolume(true);

    // The character enters with the weapon holstered. The first answer is reported although
    // nothing came before it, which puts "not complete" ahead of "enter".
    walkIn(hero);
    EXPECT_TRUE(condition.coroutineUpdateInProcess);
    step(5);
    // The first polling step runs inside the entry, before the entry list.
    EXPECT_EQ(lines(), (Lines{"not complete", "enter"}));
    draw(hero, true);
    step(5);
    draw(hero, false);
    step(5);
    // Each group of 5 steps adds one line at most: polls that repeat the last answer stay silent.
    EXPECT_EQ(lines(), (Lines{"not complete", "enter", "complete", "not complete"}));
}

TEST_F(WeaponConditions, pollingWithoutChangeReportsEveryTrueStepAndNoFalseOne) {
    auto& counter = objectWith<stepCounter>("Counter");
    conditionCharacter hero = character("Hero");
    auto& condition = pollingWeaponVolume(false);
    walkIn(hero);
    step(3);
    // The weapon is holstered during the entry and the steps after it. The polls answer false all
    // that time and leave no line, in contrast to the mode that reports changes.
    EXPECT_EQ(lines(), (Lines{"enter"}));

    draw(hero, true);
    // The count is taken after the weapon is drawn and before the next step, so it covers exactly
    // the polls that can answer true.
    const int stepsBefore = counter.steps;
    step(6);
    const int stepsTaken = counter.steps - stepsBefore;
    // Without this check the comparison below could pass as 0 equal to 0.
    ASSERT_GT(stepsTaken, 0);
    // One line is the "enter" from before; each of the others stands for one poll that answered
    // true.
    EXPECT_EQ(static_cast<int>(lines().size()) - 1, stepsTaken);
    EXPECT_TRUE(condition.coroutineUpdateInProcess);
}

TEST_F(WeaponConditions, pollingStopsAtTheConfiguredResult) {
    conditionCharacter hero = character("Hero");
    // The weapon is drawn before the entry so that the first poll is already true.
    draw(hero, true);
    auto& condition = pollingWeaponVolume(false);
    condition.stopCoroutineOnConditionComplete = true;
    // Entering stops at once: the first step, run inside the entry, already reports true.
    walkIn(hero);
    step(5);
    // In this mode every true poll would add a line, so a single "complete" after 5 more steps
    // shows that polling has ended.
    EXPECT_EQ(lines(), (Lines{"complete", "enter"}));
    EXPECT_FALSE(condition.coroutineUpdateInProcess);

    // A later step that reports false stops polling at that step.
    journal.clear();
    conditionCharacter guard = character("Guard");
    // The first character still stands in the volume at the origin, so the second pair is placed
    // 10 away.
    auto& second = volume<QRNFireWeaponsConditionSystem>("Second", Vector3(10, 0, 0));
    second.checkIfCarryinWeapon = true;
    second.checkConditionOnCoroutine = true;
    second.checkBothConditionsOnCoroutineUpdate = true;
    second.stopCoroutineOnConditionNotComplete = true;
    draw(guard, true);
    walkIn(guard, Vector3(10, 0, 0));
    // The entry reported true, but this volume stops on a false result, so polling goes on.
    EXPECT_TRUE(second.coroutineUpdateInProcess);
    draw(guard, false);
    step(3);
    // Drawing again is the proof that polling stopped. If it were still running, this change would
    // add a second "complete" to the list below.
    draw(guard, true);
    step(3);
    EXPECT_EQ(lines(), (Lines{"complete", "enter", "not complete"}));
    EXPECT_FALSE(second.coroutineUpdateInProcess);
}

TEST_F(WeaponConditions, leavingEndsPollingAndForgetsTheCharactersWeapons) {
    conditionCharacter hero = character("Hero");
    auto& condition = pollingWeaponVolume(true);
    walkIn(hero);
    EXPECT_TRUE(condition.mainPlayerWeaponsManagerLocated);
    walkOut(hero);
    EXPECT_FALSE(condition.coroutineUpdateInProcess);
    EXPECT_FALSE(condition.mainPlayerWeaponsManagerLocated);
    // The condition keeps the manager of the character it found. Leaving has to drop both the
    // reference and the located flag, or the next character could be judged by the weapons of the
    // last one.
    EXPECT_EQ(condition.mainPlayerWeaponsManager.get(), nullptr);
    // The entry ended in a false result; once the character has left, this flag must be down, so
    // that nothing of that result is carried into the next visit.
    EXPECT_FALSE(condition.currentConditionNotCompleteChecked);
    // The weapon is drawn outside the volume. Polling that had survived the exit would write
    // "complete" here.
    draw(hero, true);
    step(5);
    EXPECT_EQ(lines(), (Lines{"not complete", "enter", "exit"}));
}

TEST_F(WeaponConditions, aCharacterThatVanishesInsideCountsAsHavingLeft) {
    // Destroying or deactivating a character reports no trigger exit; polling notices.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        journal.clear();
        conditionCharacter hero = character(destroy ? "Doomed" : "Hidden");
        // The weapon stays drawn until the character vanishes. A "not complete" line would
        // therefore mean the disappearance was taken for a holstered weapon.
        draw(hero, true);
        // The second round uses another position, because the volume of the first is still in the
        // scene and still switched on.
        auto& condition = volume<QRNFireWeaponsConditionSystem>(destroy ? "A" : "B",
                                                                Vector3(destroy ? 10 : 20, 0, 0));
        condition.checkIfCarryinWeapon = true;
        condition.checkConditionOnCoroutine = true;
        condition.checkBothConditionsOnCoroutineUpdate = true;
        walkIn(hero, Vector3(destroy ? 10 : 20, 0, 0));
        if (destroy)
            engine::Object::destroy(hero.object);
        else
            hero.object->setActive(false);
        step(3);
        // Three steps pass, but the exit list runs once: the poll that notices the loss clears the
        // character and ends the polling.
        EXPECT_EQ(lines(), (Lines{"complete", "enter", "exit"}));
        EXPECT_EQ(condition.currentPlayer.get(), nullptr);
        EXPECT_FALSE(condition.playerAssignedProperly);
        EXPECT_FALSE(condition.coroutineUpdateInProcess);
        EXPECT_FALSE(condition.mainPlayerWeaponsManagerLocated);
    }
}

TEST_F(WeaponConditions, aReplacingCharacterIsAskedAboutItsOwnWeapons) {
    conditionCharacter hero = character("Hero");
    conditionCharacter guard = character("Guard");
    // The first character has a drawn weapon and stays in the volume, the second enters holstered.
    // If the condition kept the first manager, the second entry would not report "not complete".
    draw(hero, true);
    auto& condition = pollingWeaponVolume(true);
    walkIn(hero);
    walkIn(guard);
    step(2);
    EXPECT_EQ(condition.mainPlayerWeaponsManager.get(), guard.weapons);
    EXPECT_EQ(lines(), (Lines{"complete", "enter", "not complete", "enter"}));
}

TEST_F(WeaponConditions, fireWeaponQuestions) {
    struct Case {
        const char* label;
        bool checkCarrying;
        bool checkName;
        bool carrying;
        std::string current;
        std::string wanted;
        bool expected;
    };
    // With no question switched on the answer is true. The name is compared as well as the drawn
    // state, so a holstered "Rifle" fails even though it matches. Two empty names are equal but
    // still fail, so a weapon without a name cannot satisfy a condition whose wanted name was left
    // blank.
    const Case cases[] = {
        {"nothing asked", false, false, false, "", "", true},
        {"carrying asked, holstered", true, false, false, "Rifle", "", false},
        {"carrying asked, drawn", true, false, true, "", "", true},
        {"by name, same", true, true, true, "Rifle", "Rifle", true},
        {"by name, other", true, true, true, "Pistol", "Rifle", false},
        {"by name, empty name never matches", true, true, true, "", "", false},
        {"by name, holstered", true, true, false, "Rifle", "Rifle", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        conditionCharacter hero = character(std::string("Hero ") + test.label);
        draw(hero, test.carrying);
        hero.weapons->currentWeaponName = test.current;
        auto& condition = volume<QRNFireWeaponsConditionSystem>(test.label, Vector3(100, 0, 0));
        condition.checkIfCarryinWeapon = test.checkCarrying;
        condition.checkIfCarryingWeaponByName = test.checkName;
        condition.weaponCarriedName = test.wanted;
        condition.setCurrentPlayer(hero.object);
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), test.expected);
    }
    // No weapons manager: false whatever is asked.
    conditionCharacter bare = character("Bare");
    bare.registry->mainPlayerWeaponsManager = nullptr;
    auto& condition = volume<QRNFireWeaponsConditionSystem>("Bare volume", Vector3(100, 0, 0));
    condition.setCurrentPlayer(bare.object);
    // No question is switched on, which would be true for a character with a manager, as in the
    // first case above. The missing manager alone makes it false.
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
}

TEST_F(WeaponConditions, meleeQuestions) {
    struct Case {
        const char* label;
        bool checkName;
        bool checkOnHand;
        bool checkSecondary;
        std::string weapon;
        bool carrying;
        bool secondary;
        bool expected;
    };
    // The questions are joined by "and": in the last case the name and the hand are right, but the
    // inactive secondary ability makes the whole false. What is not asked has no influence, so the
    // empty name in the "on hand" case does no harm.
    const Case cases[] = {
        {"nothing asked", false, false, false, "", false, false, true},
        {"name matches", true, false, false, "Sword", false, false, true},
        {"name differs", true, false, false, "Axe", false, false, false},
        {"on hand", false, true, false, "", true, false, true},
        {"not on hand", false, true, false, "Sword", false, false, false},
        {"secondary active", false, false, true, "Sword", true, true, true},
        {"all asked, one fails", true, true, true, "Sword", true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        conditionCharacter hero = character(std::string("Hero ") + test.label);
        // The name and the secondary ability are answered by the scripted melee system, while
        // carryingObject is a field it inherits and the test sets directly.
        hero.melee->weaponName = test.weapon;
        hero.melee->carryingObject = test.carrying;
        hero.melee->secondaryAbilityActive = test.secondary;
        auto& condition = volume<QRNMeleeConditionSystem>(test.label, Vector3(100, 0, 0));
        // In this condition the flag switches on the comparison of names, not a check for a weapon
        // in the hand: "name matches" passes with nothing carried. The hand is covered by
        // checkIfWeaponOnHand below.
        condition.checkIfCarryinWeapon = test.checkName;
        condition.weaponCarriedName = "Sword";
        condition.checkIfWeaponOnHand = test.checkOnHand;
        condition.checkIfWeaponSecondaryAbilityActive = test.checkSecondary;
        condition.setCurrentPlayer(hero.object);
        EXPECT_EQ(condition.checkIfConditionCompleteAndReturnResult(), test.expected);
    }
}

TEST_F(WeaponConditions, meleePollingReportsChangesAndLeavingForgetsTheSystem) {
    conditionCharacter hero = character("Hero");
    auto& condition = volume<QRNMeleeConditionSystem>();
    condition.checkIfWeaponOnHand = true;
    condition.checkConditionOnCoroutine = true;
    condition.checkBothConditionsOnCoroutineUpdate = true;
    // The character enters with empty hands, which gives the first "not complete". Picking up and
    // putting down then add one line each, however many of the 4 steps poll the same answer.
    walkIn(hero);
    hero.melee->carryingObject = true;
    step(4);
    hero.melee->carryingObject = false;
    step(4);
    walkOut(hero);
    EXPECT_EQ(lines(), (Lines{"not complete", "enter", "complete", "not complete", "exit"}));
    EXPECT_FALSE(condition.coroutineUpdateInProcess);
    // As with fire weapons, leaving drops the melee system found for the character, so the next
    // one to enter is looked up again.
    EXPECT_FALSE(condition.mainGrabbedObjectMeleeAttackSystemLocated);
}

TEST_F(WeaponConditions, simpleFireWeaponQuestionsInBothModes) {
    SceneObject& rifle = object("Rifle");
    auto& weapon = rifle.addComponent<IKWeaponSystem>();
    auto& manager = rifle.addComponent<playerWeaponsManager>();
    // The condition reaches the camera state through the weapon: first person is read from the
    // weapon's manager, while aiming, awareness and the current-weapon flag lie on the weapon
    // itself. Without this link the first and third person questions would have no source.
    weapon.weaponsManager = &manager;
    auto& condition = rifle.addComponent<simpleFireWeaponsConditionSystem>();
    condition.conditionCheckEnabled = true;
    condition.mainIKWeaponSystem = &weapon;
    // This condition sits on the weapon and has no trigger volume, so the scene helper that
    // attaches the listeners is not used and they are added here.
    condition.eventOnConditionComplete.addListener([this] { journal.add("complete"); });
    condition.eventOnConditionNotComplete.addListener([this] { journal.add("not complete"); });

    struct Case {
        const char* label;
        bool any;
        // The five questions come first, the four states after them. There is one state fewer
        // because third person has no field of its own: it is first person being false.
        bool aimingAsked, thirdAsked, firstAsked, fbaAsked, currentAsked;
        bool aiming, firstPerson, fba, current;
        bool expected;
    };
    // In "any" mode nothing asked gives false even with every state true, while in "all" mode
    // nothing asked gives true. The current-weapon question is not one more alternative in "any"
    // mode but a requirement on top: aiming is true in "any, true but not current", and the answer
    // is still false. "any, first or third" is true in either view, since one of the two holds.
    const Case cases[] = {
        {"any, nothing asked", true, false, false, false, false, false, true, true, true, true,
         false},
        {"all, nothing asked", false, false, false, false, false, false, false, false, false, false,
         true},
        {"any, aiming", true, true, false, false, false, false, true, false, false, false, true},
        {"any, third person while first", true, false, true, false, false, false, false, true,
         false, false, false},
        {"any, first or third", true, false, true, true, false, false, false, true, false, false,
         true},
        {"any, awareness", true, false, false, false, true, false, false, false, true, false, true},
        {"any, true but not current", true, true, false, false, false, true, true, false, false,
         false, false},
        {"all, aiming in first person", false, true, false, true, false, false, true, true, false,
         false, true},
        {"all, aiming in third person", false, true, false, true, false, false, true, false, false,
         false, false},
        {"all, third person", false, false, true, false, false, false, false, false, false, false,
         true},
        {"all, awareness off", false, false, false, false, true, false, false, false, false, false,
         false},
        {"all, current", false, false, false, false, false, true, false, false, false, true, true},
    };
    // The cases share one condition and one weapon, so each run writes every question and every
    // state. A field left out would keep its value from the case before.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        condition.conditionResultCompleteIfAnyConditionTrue = test.any;
        condition.checkIfAimingWeapon = test.aimingAsked;
        condition.checkIfThirdPersonActive = test.thirdAsked;
        condition.checkIfFirstPersonActive = test.firstAsked;
        condition.checkIfFullBodyAwarenessActive = test.fbaAsked;
        condition.checkIfCurrentWeapon = test.currentAsked;
        weapon.aiming = test.aiming;
        manager.firstPersonActive = test.firstPerson;
        weapon.fullBodyAwarenessActive = test.fba;
        weapon.currentWeapon = test.current;
        EXPECT_EQ(condition.checkConditionResult(), test.expected);
    }

    // The result lists react only while the check is enabled.
    journal.clear();
    condition.showDebugPrint = true;
    // The settings of the last case are still in place, where the weapon is asked to be current
    // and is, so this evaluation is true.
    condition.checkIfConditionComplete();
    condition.conditionCheckEnabled = false;
    condition.checkIfConditionComplete();
    EXPECT_EQ(lines(), (Lines{"complete"}));
    // The second evaluation, with the check switched off, adds neither a journal line nor a debug
    // message, so one of each remains.
    EXPECT_EQ(log.messages(), (Lines{"Condition result: True"}));
}

}  // namespace
