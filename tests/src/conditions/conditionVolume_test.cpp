// The shared machinery of conditions: the trigger volume assigns the character and registers
// the condition with the character's condition system, the result lists react, and the missing
// character is reported. A money condition supplies the question.
#include <gtest/gtest.h>

#include <functional>

#include "src/core/events/QRNCurrencyConditionSystem.h"
#include "src/core/managers/playerCharactersManager.h"
#include "tests/src/conditions/conditionScene.h"

namespace {

using Lines = std::vector<std::string>;
// The tests match this text with log.contains, once to prove the warning is absent. If its wording
// drifts from the logged text, that check would pass without testing anything. The adjacent
// literals join into one string, so the spaces at their ends are part of the match.
const char* const missingPlayerWarning =
    "WARNING: no player controller has been assigned to the mission. Make sure to use a trigger "
    "to activate the mission or assign the player manually";

class ConditionVolume : public ConditionScene {};

TEST_F(ConditionVolume, enteringAssignsRegistersAndEvaluatesAndLeavingClears) {
    conditionCharacter hero = character("Hero", 10);
    auto& condition = volume<QRNCurrencyConditionSystem>();
    condition.amountToCheck = 10;

    walkIn(hero);
    EXPECT_EQ(condition.currentPlayer.get(), hero.object);
    EXPECT_TRUE(condition.playerAssignedProperly);
    EXPECT_EQ(hero.conditions->currentQRNConditionInfo.get(), &condition);
    // Money equal to the amount asked is enough; the result comes before the entry list.
    EXPECT_EQ(lines(), (Lines{"complete", "enter"}));

    // The journal is not cleared between entering and leaving, so the expected list below repeats
    // the two entry lines and adds one.
    walkOut(hero);
    EXPECT_EQ(condition.currentPlayer.get(), nullptr);
    EXPECT_FALSE(condition.playerAssignedProperly);
    EXPECT_EQ(lines(), (Lines{"complete", "enter", "exit"}));
    // The system keeps the condition last entered.
    EXPECT_EQ(hero.conditions->currentQRNConditionInfo.get(), &condition);
}

TEST_F(ConditionVolume, anIdleOrPausedVolumeAndOtherLayersAreIgnored) {
    struct Case {
        const char* label;
        // The callback gets both the volume and the character because the layer case changes the
        // character, while the other two change the volume.
        std::function<void(QRNCurrencyConditionSystem&, conditionCharacter&)> configure;
    };
    const std::vector<Case> cases = {
        {"volume off", [](auto& c, auto&) { c.conditionCheckEnabled = false; }},
        {"paused", [](auto& c, auto&) { c.setCheckConditionPausedState(true); }},
        {"layer outside the mask", [](auto&, auto& who) { who.object->setLayer(3); }},
    };
    // Volumes and characters from earlier cases stay in the scene. Moving each case 10 further
    // along x (10, 20, 30) keeps a new character from entering an older volume that would react.
    float x = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        journal.clear();
        x += 10;
        conditionCharacter hero = character(std::string("Hero ") + test.label, 10);
        auto& condition = volume<QRNCurrencyConditionSystem>(test.label, Vector3(x, 0, 0));
        // The settings must be in place before the character walks in, because the entry itself is
        // what is ignored; changing them afterwards would test something else.
        test.configure(condition, hero);
        walkIn(hero, Vector3(x, 0, 0));
        EXPECT_EQ(condition.currentPlayer.get(), nullptr);
        EXPECT_EQ(hero.conditions->currentQRNConditionInfo.get(), nullptr);
        // Not even "enter" is written, so an ignored entry skips the volume's own event list as
        // well as the evaluation.
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(ConditionVolume, aSecondCharacterReplacesTheFirstWhoseExitThenDoesNothing) {
    conditionCharacter hero = character("Hero", 10);
    conditionCharacter guard = character("Guard", 0);
    auto& condition = volume<QRNCurrencyConditionSystem>();
    // The amount lies between the two purses, so each entry leaves its own mark: 10 is at least 5
    // and gives "complete", 0 is less than 5 and gives "not complete".
    condition.amountToCheck = 5;

    walkIn(hero);
    // The first character is still standing in the volume here. The second takes its place in the
    // condition without an "exit" line for the first.
    walkIn(guard);
    EXPECT_EQ(condition.currentPlayer.get(), guard.object);
    EXPECT_EQ(lines(), (Lines{"complete", "enter", "not complete", "enter"}));

    journal.clear();
    // Exits are compared with the stored character. The one leaving is no longer that character,
    // so the field keeps the guard and the exit list stays quiet until the guard leaves.
    walkOut(hero);
    EXPECT_EQ(condition.currentPlayer.get(), guard.object);
    EXPECT_TRUE(lines().empty());
    walkOut(guard);
    EXPECT_EQ(condition.currentPlayer.get(), nullptr);
    EXPECT_EQ(lines(), (Lines{"exit"}));
}

TEST_F(ConditionVolume, whatTheEntryDoesDependsOnTheCharactersConditionSystem) {
    // A disabled system neither registers nor evaluates; the entry list still runs.
    conditionCharacter hero = character("Hero", 10);
    hero.conditions->conditionSystemEnabled = false;
    // The three volumes of this test stand 10 apart, so each character can remain in its own
    // volume without touching the others.
    auto& first = volume<QRNCurrencyConditionSystem>("First", Vector3(10, 0, 0));
    walkIn(hero, Vector3(10, 0, 0));
    EXPECT_EQ(first.currentPlayer.get(), hero.object);
    EXPECT_EQ(hero.conditions->currentQRNConditionInfo.get(), nullptr);
    EXPECT_EQ(lines(), (Lines{"enter"}));

    // Without a condition system only the character is stored.
    journal.clear();
    conditionCharacter bare = character("Bare", 10);
    // Conditions find a character's systems through the registry. Clearing this field is enough to
    // make the system missing, although the component is still on the object.
    bare.registry->mainQRNConditionSystem = nullptr;
    auto& second = volume<QRNCurrencyConditionSystem>("Second", Vector3(20, 0, 0));
    walkIn(bare, Vector3(20, 0, 0));
    EXPECT_EQ(second.currentPlayer.get(), bare.object);
    // This differs from the disabled system above: there the entry list ran, here "enter" is
    // missing too.
    EXPECT_TRUE(lines().empty());

    // With evaluation on entry switched off the condition is registered but not asked.
    journal.clear();
    conditionCharacter quiet = character("Quiet", 10);
    auto& third = volume<QRNCurrencyConditionSystem>("Third", Vector3(30, 0, 0));
    third.checkConditionCompleteOnTriggerEnterEnabled = false;
    walkIn(quiet, Vector3(30, 0, 0));
    EXPECT_EQ(quiet.conditions->currentQRNConditionInfo.get(), &third);
    EXPECT_EQ(lines(), (Lines{"enter"}));
    // The system evaluates its registered condition on request.
    quiet.conditions->checkIfConditionComplete();
    EXPECT_EQ(lines(), (Lines{"enter", "complete"}));
}

TEST_F(ConditionVolume, withoutACharacterTheConditionWarnsAndAnswersFalse) {
    auto& condition = volume<QRNCurrencyConditionSystem>();
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_TRUE(log.contains(missingPlayerWarning));
    // A missing character gives false without running the "not complete" list, so a listener
    // cannot tell this case from no question at all.
    EXPECT_TRUE(lines().empty());

    // A character put in the field directly, not through setCurrentPlayer, is refused
    // silently.
    log.clear();
    conditionCharacter hero = character("Hero", 10);
    // Writing the field skips whatever setCurrentPlayer does beyond storing the object. The money
    // of 10 plays no part, because the refusal comes before any result is reported.
    condition.currentPlayer = hero.object;
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // The log was cleared after the first half, so the warning logged there cannot be mistaken for
    // a new one.
    EXPECT_FALSE(log.contains(missingPlayerWarning));
    EXPECT_TRUE(lines().empty());
}

TEST_F(ConditionVolume, theMainPlayerIsAskedAboutWhenSearchingIsOn) {
    conditionCharacter hero = character("Hero", 10);
    auto& roster = objectWith<playerCharactersManager>("Roster");
    playerCharactersManager::playerInfo entry;
    entry.playerControllerGameObject = hero.object;
    // The list takes a copy of the entry, so the entry must be filled before it is added.
    roster.playerList.push_back(entry);

    auto& condition = volume<QRNCurrencyConditionSystem>();
    condition.searchPlayerOnSceneIfNotAssigned = true;
    condition.amountToCheck = 10;
    // Nobody walks into the volume, so the roster is where the character comes from. That is also
    // why the journal shows a result but no "enter".
    EXPECT_TRUE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_EQ(condition.currentPlayer.get(), hero.object);
    EXPECT_EQ(lines(), (Lines{"complete"}));
}

TEST_F(ConditionVolume, aCharacterDestroyedInsideIsNoLongerAskedAbout) {
    conditionCharacter hero = character("Hero", 10);
    auto& condition = volume<QRNCurrencyConditionSystem>();
    walkIn(hero);
    // A destroyed character sends no trigger exit, so the volume is not told. The step that
    // follows lets the scene move on before the condition is asked again.
    engine::Object::destroy(hero.object);
    step();
    journal.clear();

    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // After the question the condition is in the same state as one that nobody entered: the flag
    // is down and the missing character is reported.
    EXPECT_FALSE(condition.playerAssignedProperly);
    EXPECT_TRUE(log.contains(missingPlayerWarning));
    EXPECT_TRUE(lines().empty());
}

TEST_F(ConditionVolume, theDebugPrintNamesEachResult) {
    conditionCharacter hero = character("Hero", 10);
    auto& condition = volume<QRNCurrencyConditionSystem>();
    condition.showDebugPrint = true;
    condition.setCurrentPlayer(hero.object);
    condition.amountToCheck = 10;
    condition.checkIfConditionComplete();
    // Money is compared with the fraction kept: 10 is less than 10.5. Cutting the amount to a
    // whole number would turn this into 10 against 10 and a second "True".
    condition.amountToCheck = 10.5f;
    condition.checkIfConditionComplete();
    // The whole log is compared, so any additional message during the two evaluations would fail
    // the test.
    EXPECT_EQ(log.messages(), (Lines{"Condition result: True", "Condition result: False"}));
    EXPECT_EQ(lines(), (Lines{"complete", "not complete"}));
}

}  // namespace
