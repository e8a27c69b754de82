// The shortcuts that freeze, release and convert computer-run characters: pause priorities,
// the scene-wide variants, holding attacks back and changing sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "tests/support/sceneFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Every recorder in this document writes to one list it does not own, so an expected sequence
// checks order across navigation, perception, faction and health together. The override replaces
// the base behaviour with a text entry: no real navigation is paused or resumed.
struct recordingNavigation : AINavMesh {
    explicit recordingNavigation(Calls* c) : calls(c) {}
    Calls* calls;
    void pauseAI(bool state) override { calls->push_back(state ? "pause AI" : "resume AI"); }
};

// Entries that begin with the object's name tell characters apart. Those without one, such as
// "clear enemies", show that the call was made and when, but not on whom.
struct recordingObjectives : findObjectivesSystem {
    explicit recordingObjectives(Calls* c) : calls(c) {}
    Calls* calls;
    void forceFovTriggerToDetectAnythingAround() override { calls->push_back("look around"); }
    void clearFullEnemiesList() override { calls->push_back("clear enemies"); }
    void removeCharacterAsTargetOnSameFaction() override {
        calls->push_back("leave targets of own faction");
    }
    void resetAITargets() override { calls->push_back("reset targets"); }
    void setObjectOutOfRange(SceneObject* o) override {
        calls->push_back(sceneObject().name() + " lost " + o->name());
    }
    void setWaitToActivateAttackActiveState(bool state) override {
        calls->push_back(sceneObject().name() + (state ? " holds back" : " attacks"));
    }
    // The argument is left out of the entry, so "wanders" shows that the call came, not which
    // state it carried.
    void setUseRandomWalkEnabledState(bool state) override {
        calls->push_back(sceneObject().name() + " wanders");
    }
    void setOriginalUseRandomWalkEnabledState() override {
        calls->push_back(sceneObject().name() + " own wander");
    }
    // Writes just the x of the pivot, through std::to_string with its six decimals: x = 4 reads
    // "pivot 4.000000". A wrong y or z would not show in the entry.
    void enableOrDisable2_5ModeOnAIWithPivotPositionValues(bool state, Vector3 pivot,
                                                           bool moveInX) override {
        calls->push_back(std::string("2.5D ") + (state ? "on" : "off") + " pivot " +
                         std::to_string(pivot.x) + (moveInX ? " along x" : " along z"));
    }
};

// Entries take factionName as it stands at the moment of the call. Because the change stores the
// new name, "leave Soldiers" followed by "join Rebels" proves that the character left before the
// change and joined after it.
struct recordingFaction : characterFactionManager {
    explicit recordingFaction(Calls* c) : calls(c) {}
    Calls* calls;
    std::string enemyOf;
    void removeCharacterDeadFromFaction() override { calls->push_back("leave " + factionName); }
    void changeCharacterToFaction(const std::string& name) override {
        factionName = name;
        calls->push_back("change to " + name);
    }
    void addCharacterFromFaction() override { calls->push_back("join " + factionName); }
    // The one name held in enemyOf counts as hostile, so a test can pick who is an enemy without
    // any faction data.
    bool isCharacterEnemy(const std::string& name) override { return name == enemyOf; }
};

// Setting a name and showing the colour are separate entries, so a test can see the name call
// being skipped while the colour is still updated.
struct recordingHealth : health {
    explicit recordingHealth(Calls* c) : calls(c) {}
    Calls* calls;
    void setAllyNewNameIngame(const std::string& n) override { calls->push_back("ally name " + n); }
    void setEnemyNewNameIngame(const std::string& n) override {
        calls->push_back("enemy name " + n);
    }
    void updateNameWithAlly() override { calls->push_back("show as ally"); }
    void updateNameWithEnemy() override { calls->push_back("show as enemy"); }
};

// Plain pointers into the scene; nothing is freed through them. objectives stays null for a
// character built with usedByAI false.
struct aiCharacter {
    SceneObject* object = nullptr;
    playerController* controller = nullptr;
    playerComponentsManager* registry = nullptr;
    recordingObjectives* objectives = nullptr;
};

class AIShortcuts : public testing_support::SceneFixture {
  protected:
    // Shared by all recorders of a test. Tests clear it between steps so that each expectation
    // sees the calls of one step alone.
    Calls calls;

    // A character with its registry; computer-run ones also carry navigation and perception.
    aiCharacter character(const std::string& name, bool usedByAI) {
        aiCharacter c;
        c.object = &object(name);
        c.controller = &c.object->addComponent<playerController>();
        c.controller->usedByAI = usedByAI;
        // Kept apart from animSpeedMultiplier, which a pause sets to 0. expectRunning looks for
        // this 1.2 there, which proves that a resume restores the stored speed.
        c.controller->originalAnimationSpeed = 1.2f;
        c.registry = &c.object->addComponent<playerComponentsManager>();
        c.registry->mainPlayerController = c.controller;
        if (usedByAI) {
            c.object->addComponent<recordingNavigation>(&calls);
            c.objectives = &c.object->addComponent<recordingObjectives>(&calls);
            // The registry links are filled in by hand. The faction, health and camera links stay
            // unset here, and tests that need them set them afterwards.
            c.registry->mainFindObjectivesSystem = c.objectives;
        }
        return c;
    }

    // The full picture of a prioritised pause: the priority is stored, and movement, extra
    // rotation and animation are all held.
    static void expectPaused(const playerController& c, int priority) {
        EXPECT_EQ(c.pauseCharacterPriority, priority);
        EXPECT_TRUE(c.overrideAnimationSpeedActive);
        EXPECT_EQ(c.animSpeedMultiplier, 0);
        EXPECT_FALSE(c.canMoveAI);
        EXPECT_TRUE(c.addExtraRotationPaused);
        EXPECT_TRUE(c.ignoreCameraDirectionOnStrafeMovement);
    }
    // For a character no pause has reached. It leaves out animSpeedMultiplier, because character()
    // puts 1.2 in originalAnimationSpeed and nothing has copied it over yet.
    static void expectUntouched(const playerController& c) {
        EXPECT_EQ(c.pauseCharacterPriority, 0);
        EXPECT_FALSE(c.overrideAnimationSpeedActive);
        EXPECT_TRUE(c.canMoveAI);
        EXPECT_FALSE(c.addExtraRotationPaused);
    }
    // For a character that was paused and then released. Exact float comparison works here because
    // the speed is copied back, not calculated.
    static void expectRunning(const playerController& c) {
        EXPECT_EQ(c.pauseCharacterPriority, 0);
        EXPECT_FALSE(c.overrideAnimationSpeedActive);
        EXPECT_EQ(c.animSpeedMultiplier, 1.2f);
        EXPECT_TRUE(c.canMoveAI);
        EXPECT_FALSE(c.addExtraRotationPaused);
        EXPECT_FALSE(c.ignoreCameraDirectionOnStrafeMovement);
    }
};

TEST_F(AIShortcuts, APauseEndsOnlyWithAResumeOfAtLeastItsPriority) {
    aiCharacter guard = character("Guard", true);

    QRN_Utils::pauseOrResumeCharacter(true, guard.controller, 5);
    expectPaused(*guard.controller, 5);
    EXPECT_EQ(calls, (Calls{"pause AI"}));

    // A weaker resume or a weaker pause changes nothing.
    calls.clear();
    // Both calls fall short of the stored 5: a resume at 3 may not end the pause, and a pause at 2
    // may not lower its priority. Navigation is not called again either.
    QRN_Utils::pauseOrResumeCharacter(false, guard.controller, 3);
    QRN_Utils::pauseOrResumeCharacter(true, guard.controller, 2);
    expectPaused(*guard.controller, 5);
    EXPECT_TRUE(calls.empty());

    // An equal priority is enough to resume. It also puts the stored priority back to 0, which is
    // why the later pause at 1 can take hold.
    QRN_Utils::pauseOrResumeCharacter(false, guard.controller, 5);
    expectRunning(*guard.controller);
    // Once navigation runs again, perception is told to look around, in that order.
    EXPECT_EQ(calls, (Calls{"resume AI", "look around"}));

    // A stronger pause overrides a weaker one.
    QRN_Utils::pauseOrResumeCharacter(true, guard.controller, 1);
    QRN_Utils::pauseOrResumeCharacter(true, guard.controller, 4);
    EXPECT_EQ(guard.controller->pauseCharacterPriority, 4);
    // The pause at 4 replaced the one at 1, so a resume at 1 no longer matches and the character
    // stays paused.
    QRN_Utils::pauseOrResumeCharacter(false, guard.controller, 1);
    EXPECT_EQ(guard.controller->pauseCharacterPriority, 4);
    QRN_Utils::pauseOrResumeCharacter(true, nullptr, 9);  // no controller: nothing
}

TEST_F(AIShortcuts, ACharacterWithoutNavigationStillHasItsMotorFrozen) {
    aiCharacter statue = character("Statue", false);
    // Set after building, so the character counts as computer-run yet has neither navigation nor
    // perception. The pause has to cope with both being absent and still set the priority and the
    // motor fields.
    statue.controller->usedByAI = true;
    QRN_Utils::pauseOrResumeCharacter(true, statue.controller, 1);
    expectPaused(*statue.controller, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AIShortcuts, SceneWidePausesChooseTheirCharacters) {
    aiCharacter player = character("Player", false);
    aiCharacter guard = character("Guard", true);
    aiCharacter sniper = character("Sniper", true);
    auto& guardFaction = guard.object->addComponent<recordingFaction>(&calls);
    guardFaction.enemyOf = "Rebels";
    // The sniper gets no faction manager, so the enemy variant has nothing to ask and must pass it
    // over.
    guard.registry->mainCharacterFactionManager = &guardFaction;

    // Only computer-run characters, and none on the exception list.
    QRN_Utils::pauseOrResumeAIOnSceneWithExceptionList(true, 2, {sniper.object});
    expectPaused(*guard.controller, 2);
    expectUntouched(*sniper.controller);
    expectUntouched(*player.controller);

    QRN_Utils::pauseOrResumeAIOnScene(false, 2);
    expectRunning(*guard.controller);

    // Only those whose faction regards the player's faction as an enemy.
    QRN_Utils::pauseOrResumeEnemyAIOnScene(true, "Rebels", 3);
    expectPaused(*guard.controller, 3);
    expectUntouched(*sniper.controller);
    QRN_Utils::pauseOrResumeEnemyAIOnScene(true, "Traders", 4);
    // The pause at 4 would have outranked the 3, so the unchanged 3 shows that the faction test
    // kept the guard out, not the priority rule.
    EXPECT_EQ(guard.controller->pauseCharacterPriority, 3);
}

TEST_F(AIShortcuts, FreezingEveryCharacterLeavesPrioritiesAndNavigationAlone) {
    aiCharacter player = character("Player", false);
    aiCharacter guard = character("Guard", true);
    // Gives the guard a prioritised pause first, so that the scene-wide freeze and release have a
    // priority they could wrongly overwrite.
    QRN_Utils::pauseOrResumeCharacter(true, guard.controller, 5);
    calls.clear();

    QRN_Utils::pauseOrResumeAllCharactersScene(true);
    for (playerController* c : {player.controller, guard.controller}) {
        EXPECT_TRUE(c->overrideAnimationSpeedActive);
        EXPECT_EQ(c->animSpeedMultiplier, 0);
        EXPECT_FALSE(c->canMoveAI);
        EXPECT_TRUE(c->ignoreCameraDirectionOnStrafeMovement);
    }
    EXPECT_EQ(player.controller->pauseCharacterPriority, 0);
    // Extra rotation belongs to the prioritised pause. The scene-wide freeze leaves it alone, so
    // the player's stays false here and the guard's stays true after the release below.
    EXPECT_FALSE(player.controller->addExtraRotationPaused);

    QRN_Utils::pauseOrResumeAllCharactersScene(false);
    EXPECT_EQ(guard.controller->pauseCharacterPriority, 5);
    EXPECT_TRUE(guard.controller->addExtraRotationPaused);
    EXPECT_EQ(player.controller->animSpeedMultiplier, 1.2f);
    EXPECT_TRUE(player.controller->canMoveAI);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AIShortcuts, HoldingAttacksBackSkipsTheIgnoredAndThoseThatNeverWait) {
    character("Player", false);  // not run by the computer: never held back
    character("Guard", true);
    aiCharacter brute = character("Brute", true);
    // Exempts the brute from holding back. The release does not look at this flag, so the brute
    // still appears in the second sequence.
    brute.objectives->ignoreWaitToAttackWithOtherAIAroundEnabled = true;
    aiCharacter boss = character("Boss", true);

    // An empty ignore list changes nothing at all.
    QRN_Utils::pauseOrResumeAttackActiveStateOnAllAIOnScene({}, true, true);
    EXPECT_TRUE(calls.empty());

    QRN_Utils::pauseOrResumeAttackActiveStateOnAllAIOnScene({boss.object}, true, true);
    // Of three computer-run characters the guard alone is left: the boss is on the ignore list and
    // the brute never waits. Each character held back gets two calls, the hold and then the
    // wander.
    EXPECT_EQ(calls, (Calls{"Guard holds back", "Guard wanders"}));

    calls.clear();
    QRN_Utils::pauseOrResumeAttackActiveStateOnAllAIOnScene({boss.object}, false, true);
    EXPECT_EQ(calls,
              (Calls{"Guard attacks", "Guard own wander", "Brute attacks", "Brute own wander"}));
}

TEST_F(AIShortcuts, BrainwashMovesTheCharacterToTheNewSideInOrder) {
    aiCharacter guard = character("Guard", true);
    auto& faction = guard.object->addComponent<recordingFaction>(&calls);
    faction.factionName = "Soldiers";
    guard.registry->mainCharacterFactionManager = &faction;
    auto& guardHealth = guard.object->addComponent<recordingHealth>(&calls);
    guard.registry->mainHealth = &guardHealth;
    auto& events = guard.object->addComponent<remoteEventSystem>();
    remoteEventSystem::eventInfo converted;
    converted.Name = "Converted";
    // Writes to the same list as the recorders, so the event's place in the sequence can be
    // checked: it comes last, after the targets are reset.
    converted.eventToActive.addListener([this] { calls.push_back("event Converted"); });
    events.eventInfoList.push_back(std::move(converted));
    SceneObject& partner = object("Hero");

    // An empty new name keeps the stored one but shows it in the ally colour.
    QRN_Utils::activateBrainWashOnCharacter(guard.object, "Rebels", "friend", true, "", true, true,
                                            true, &partner, true, {"Converted"});
    // Leaving must come first, while the old faction name is still stored. Navigation is paused
    // and resumed directly, without the "look around" that pauseOrResumeCharacter adds, and the
    // old enemies and targets are dropped after that.
    EXPECT_EQ(calls, (Calls{"leave Soldiers", "change to Rebels", "join Rebels", "show as ally",
                            "pause AI", "resume AI", "clear enemies",
                            "leave targets of own faction", "reset targets", "event Converted"}));
    EXPECT_EQ(guard.object->tag(), "friend");
    EXPECT_TRUE(guard.objectives->followPartnerOnTrigger);
    EXPECT_EQ(guard.objectives->partner.get(), &partner);

    calls.clear();
    // The way back with a real name: "enemy name Traitor" now comes before the colour. The event
    // stays silent although its name is still passed, so naming an event is not enough to raise
    // it.
    QRN_Utils::activateBrainWashOnCharacter(guard.object, "Soldiers", "enemy", true, "Traitor",
                                            false, false, false, nullptr, false, {"Converted"});
    EXPECT_EQ(calls, (Calls{"leave Rebels", "change to Soldiers", "join Soldiers",
                            "enemy name Traitor", "show as enemy", "pause AI", "resume AI",
                            "clear enemies", "leave targets of own faction", "reset targets"}));
    EXPECT_FALSE(guard.objectives->followPartnerOnTrigger);
}

TEST_F(AIShortcuts, ACharacterWithoutAFactionManagerCannotBeBrainwashed) {
    aiCharacter guard = character("Guard", true);
    // Starts with a tag other than the requested "friend", so a conversion that changed the tag
    // before finding no faction manager would show.
    guard.object->setTag("enemy");
    QRN_Utils::activateBrainWashOnCharacter(guard.object, "Rebels", "friend", false, "", true, true,
                                            false, nullptr, false, {});
    EXPECT_EQ(guard.object->tag(), "enemy");
    EXPECT_TRUE(calls.empty());
}

TEST_F(AIShortcuts, LostTargetsReachEveryComputerRunCharacterWithARegistry) {
    aiCharacter guard = character("Guard", true);
    // A computer-run character without a registry is not asked.
    SceneObject& sniper = object("Sniper");
    sniper.addComponent<playerController>().usedByAI = true;
    // Has a working recorder on purpose: if characters were found by their perception instead of
    // their registry, "Sniper lost Decoy" would appear.
    sniper.addComponent<recordingObjectives>(&calls);
    character("Player", false);
    SceneObject& decoy = object("Decoy");

    QRN_Utils::removeTargetFromAIEnemyList(nullptr);
    EXPECT_TRUE(calls.empty());
    QRN_Utils::removeTargetFromAIEnemyList(&decoy);
    EXPECT_EQ(calls, (Calls{"Guard lost Decoy"}));

    calls.clear();
    // Takes a transform instead of an object and makes the same three calls, in the same order,
    // that close the perception part of a brainwash.
    QRN_Utils::removeEnemiesFromNewFriendFaction(&guard.object->transform());
    EXPECT_EQ(calls, (Calls{"clear enemies", "leave targets of own faction", "reset targets"}));
}

TEST_F(AIShortcuts, AIFollowsTheMainPlayersTwoAndAHalfDimensionalView) {
    aiCharacter hero = character("Hero", false);
    auto& camera = hero.object->addComponent<playerCamera>();
    hero.registry->mainPlayerCamera = &camera;
    objectWith<playerCharactersManager>("Player Characters Manager");
    aiCharacter guard = character("Guard", true);

    // The camera's 2.5D view is not active yet, so the guard gets no call at all, not even one to
    // switch the mode off.
    QRN_Utils::checkAndSet2_5dModeOnAiIfCurrentViewInSceneActive(guard.objectives);
    EXPECT_TRUE(calls.empty());

    camera.using2_5ViewActive = true;
    camera.originalLockedCameraPivotPosition = Vector3(4, 0, 0);
    camera.moveInXAxisOn2_5d = true;
    QRN_Utils::checkAndSet2_5dModeOnAiIfCurrentViewInSceneActive(guard.objectives);
    // Pivot and axis come from the main player's camera, not from the guard: x = 4 and the x-axis
    // flag give "pivot 4.000000 along x".
    EXPECT_EQ(calls, (Calls{"2.5D on pivot 4.000000 along x"}));
}

}  // namespace
