// Shared actions: the request's refusals and roles, the wait for both characters' positions, the
// completion and the abort, the button activator's offers, the zone trigger and the zone search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/actions/sharedActionButtonActivator.h"
#include "src/actions/sharedActionContent.h"
#include "src/actions/sharedActionSystem.h"
#include "src/actions/sharedActionSystemRemoteActivator.h"
#include "src/actions/sharedActionZone.h"
#include "src/actions/sharedActionZoneManager.h"
#include "src/actions/sharedActionZoneTrigger.h"
#include "src/ai/friendListManager.h"
#include "src/combat/health/health.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using action_testing::character;

// The player owns the shared action system and the bandit is his partner. Both are driven through
// one content object that holds an action system for each role. Tests change the entry, the
// content or the halves after SetUp and before the request.
class SharedActionsTest : public action_testing::ActionFixture {
  protected:
    character player, bandit;
    // These pointers do not own anything: the components belong to scene objects, and SetUp
    // assigns them again for each test.
    sharedActionSystem* shared = nullptr;
    sharedActionContent* content = nullptr;
    actionSystem* attackerHalf = nullptr;
    actionSystem* victimHalf = nullptr;

    void SetUp() override {
        player = makeCharacter("Player", Vector3(0, 0, 0));
        // The bandit stands 2 m ahead of the player along z. The orientation refusal and the marks
        // in placeHalves rely on this layout.
        bandit = makeCharacter("Bandit", Vector3(0, 0, 2));
        shared = &player.object->addComponent<sharedActionSystem>();
        shared->characterTransform = player.object;
        shared->showDebugPrint = true;
        // Only the player's runner is linked to the shared system. The bandit's gets no such link
        // here, which matters when the two runners are asked whether a shared action is active.
        player.runner->mainSharedActionSystem = shared;
        SceneObject& takedown = object("Takedown");
        content = &takedown.addComponent<sharedActionContent>();
        attackerHalf = &makeAction("Takedown Attacker", 1, 1);
        victimHalf = &makeAction("Takedown Victim", 1, 1);
        attackerHalf->ignorePlayerList = victimHalf->ignorePlayerList = false;
        content->firstCharacterActionSystem = attackerHalf;
        content->secondCharacterActionSystem = victimHalf;
        sharedActionSystemInfo& entry = shared->sharedActionSystemInfoList.emplace_back();
        entry.Name = "Takedown";
        // Gives the owner the first role, so the player plays attackerHalf and the bandit
        // victimHalf.
        entry.setThisCharacterAsFirstCharacter = true;
        entry.sharedActionGameObject = &takedown;
        entry.mainSharedActionContent = content;
        // The partner is set before any request, so tests can call activateSharedActionByName
        // without a detection step.
        shared->setExternalCharacter(bandit.object);
    }

    // Each half first moves its character onto a mark `distance` metres away (the victim at
    // `victimSpeed` m/s, the attacker at 1 m/s).
    void placeHalves(float attackerDistance, float victimDistance, float victimSpeed = 1) {
        // Position matching is switched on in two places: here on the content for each role, and
        // in the mark helper on the first entry of each half.
        content->matchPositionUsedOnAction = true;
        content->adjustMatchPositionOnFirstCharacter = true;
        content->adjustMatchPositionOnSecondCharacter = true;
        const auto mark = [&](actionSystem& half, const Vector3& at) {
            actionSystem::actionInfo& e = half.actionInfoList[0];
            e.usePositionToAdjustPlayer = true;
            e.adjustPlayerPositionSpeed = 1;
            e.positionToAdjustPlayer = &object(half.name() + " Mark").transform();
            e.positionToAdjustPlayer->setPosition(at);
        };
        // Both characters start at x = 0 and each mark keeps its character's z, so the x value is
        // the whole distance to walk. At 1 m/s a mark at 1.5 takes about 1.5 s.
        mark(*attackerHalf, Vector3(attackerDistance, 0, 0));
        mark(*victimHalf, Vector3(victimDistance, 0, 2));
        // Must follow the mark call, which sets the speed of either half to 1 and would overwrite
        // this value.
        victimHalf->actionInfoList[0].adjustPlayerPositionSpeed = victimSpeed;
    }
};

TEST_F(SharedActionsTest, BothHalvesPlayTogetherAndTheOwnerReportsItUntilTheEnd) {
    std::vector<std::string> results;
    shared->useEventsOnSharedActionActivated = true;
    // Bound before the request because the event fires inside the activation call; no frame is
    // stepped before the result is read.
    shared->eventsOnSharedActionActivated.addListener([&] { results.push_back("activated"); });
    shared->activateSharedActionByName("Takedown");
    EXPECT_TRUE(shared->isLastSharedActionFound());
    EXPECT_EQ(results, std::vector<std::string>{"activated"});
    EXPECT_TRUE(shared->sharedActionActive);
    EXPECT_EQ(player.runner->getCurrentActionSystem(), attackerHalf);
    EXPECT_EQ(bandit.runner->getCurrentActionSystem(), victimHalf);
    EXPECT_TRUE(player.runner->actionActive && bandit.runner->actionActive);
    EXPECT_TRUE(player.runner->isSharedActionActive());
    EXPECT_FALSE(bandit.runner->isSharedActionActive()) << "the partner does not report it";

    // A second request on the same owner is refused while the first runs.
    shared->activateSharedActionByName("Takedown");
    // The found flag describes the latest request, not the running action: it turns false here
    // while the first takedown goes on.
    EXPECT_FALSE(shared->isLastSharedActionFound());
    EXPECT_TRUE(log.contains("one of the characters is already using a shared action in process"));

    // Stops as soon as the owner reports the end, with 3 s as the limit. If the limit is reached,
    // the expectations below fail because the halves are still active.
    stepUntil([&] { return !shared->sharedActionActive; }, 3);
    EXPECT_FALSE(player.runner->actionActive || bandit.runner->actionActive);
    EXPECT_TRUE(log.contains("both actions complete"));
    // The content's scene object is switched off once the pair is done; the abort after a death
    // must leave it in the same state.
    EXPECT_FALSE(content->sceneObject().activeSelf());
}

// The result event hangs on a remote entry that carries the name of the request. "Hug" has no such
// entry and only logs, while the refused "Takedown" finds its entry and reports, so the list ends
// with exactly one result.
TEST_F(SharedActionsTest, RefusalsFireTheNotAchievedResult) {
    std::vector<std::string> results;
    remoteSharedActionSystemInfo& remote = shared->remoteSharedActionSystemInfoList.emplace_back();
    remote.Name = "Takedown";
    remote.checkSharedActionSystmeResultEnabled = true;
    remote.eventOnSharedActionNotActivated.addListener([&] { results.push_back("not activated"); });

    shared->activateSharedActionByName("Hug");  // no entry
    EXPECT_TRUE(log.contains("action not found or action disabled or not conditions achieved Hug"));
    // The bandit stands in front of the player; the entry wants him behind, with no fallback.
    shared->sharedActionSystemInfoList[0].checkCharacterOrientation = true;
    shared->sharedActionSystemInfoList[0].actionToPlayInFrontOfCharacter = false;
    shared->activateSharedActionByName("Takedown");
    EXPECT_TRUE(log.contains("extra shared action to play for different angle not found Takedown"));
    EXPECT_EQ(results, std::vector<std::string>{"not activated"});
    EXPECT_FALSE(shared->sharedActionActive);
}

TEST_F(SharedActionsTest, RemoteActivatorAsksTheNearestCompanion) {
    // The bandit's activator looks through his companions: a far one without a shared action
    // system, listed first, and the player, 2 m away, who has one.
    SceneObject& far = object("Far Companion");
    // The bandit is at z = 2, so this companion is 10 m away and the player 2 m. Being listed
    // first, it would win if the search simply took the first friend.
    far.transform().setPosition(Vector3(0, 0, 12));
    auto& friends = bandit.object->addComponent<friendListManager>();
    friends.friendsList = {&far, player.object};
    auto& remote = bandit.object->addComponent<sharedActionSystemRemoteActivator>();
    remote.characterGameObject = bandit.object;
    remote.checkOnFriendListManagerToGetTarget = true;
    remote.mainFriendListManager = &friends;
    // The friend list alone starts no search: an objectives source is switched on, with no
    // objectives component to replace the candidate.
    remote.useFindObjectivesSystemToGetTarget = true;
    player.object->addComponent<health>().setEnabled(false);
    remote.showDebugPrint = true;
    std::vector<bool> outcomes;
    // The two switches enable the two events; the listeners write true or false into one list, so
    // both the kind and the number of reports are checked.
    remote.useEventsItTargetDetected = remote.useEventsItTargetNotDetected = true;
    remote.eventsItTargetDetected.addListener([&] { outcomes.push_back(true); });
    remote.eventsItTargetNotDetected.addListener([&] { outcomes.push_back(false); });

    remote.checkSharedActionSystemByExternalDetection("Takedown");
    EXPECT_TRUE(log.contains("checking if target detected Takedown True"));
    // Detection stores the shared action system it found on the chosen companion, here the
    // player's.
    EXPECT_EQ(remote.mainSharedActionSystem.get(), shared);
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    friends.friendsList.clear();
    // Cleared together with the friend list, so the system found by the first check cannot stand
    // in for a new result.
    remote.mainSharedActionSystem = nullptr;
    remote.checkSharedActionSystemByExternalDetection("Takedown");
    EXPECT_TRUE(log.contains("checking if target detected Takedown False"));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

// The walks take about 1 s and 1.5 s. Without the wait the two animations would start about half a
// second apart, far outside the tolerance of 0.011 s.
TEST_F(SharedActionsTest, PairWaitsForBothPositionsThenStartsTogether) {
    placeHalves(1, 1.5f);
    shared->activateSharedActionByName("Takedown");
    // A value of -1 means "not started yet". If the victim never starts, his time stays at -1 and
    // the comparison with the attacker's start fails.
    float attackerStart = -1, victimStart = -1;
    stepUntil(
        [&] {
            // The test for a negative value keeps the first moment at which the animation is seen
            // playing; later frames do not overwrite it.
            if (attackerStart < 0 && player.runner->playingAnimation)
                attackerStart = engine::Time::time();
            if (victimStart < 0 && bandit.runner->playingAnimation)
                victimStart = engine::Time::time();
            return attackerStart > 0 && victimStart > 0;
        },
        4);
    ASSERT_GT(attackerStart, 0);
    // The attacker arrives after about 1 s and holds until the victim arrives after about 1.5 s.
    EXPECT_NEAR(attackerStart, victimStart, 0.011f);
    EXPECT_NEAR(bandit.object->transform().position().x, 1.5f, 0.02f);
    EXPECT_TRUE(log.contains("both characters actions position adjusted, continue"));
}

// At 0.2 m/s the victim needs 100 s for his 20 m, so he cannot arrive in time and the attacker's
// start can only come from the time limit. After 5 s he has covered about 1 m.
TEST_F(SharedActionsTest, PositionWaitEndsAfterFiveSecondsWhateverTheRunnersReport) {
    placeHalves(1, 20, 0.2f);  // the victim is still far from his mark after 5 s
    const float requested = engine::Time::time();
    shared->activateSharedActionByName("Takedown");
    // stepUntil gives back the game time at which the condition held, so subtracting the time of
    // the request yields the wait. The 7 s limit leaves room beyond the expected 5.
    const float started = stepUntil([&] { return player.runner->playingAnimation; }, 7, 0.02f);
    ASSERT_GT(started, 0);
    EXPECT_NEAR(started - requested, 5, 0.1f);
    EXPECT_TRUE(bandit.runner->isUsePositionToAdjustPlayerActive()) << "still walking";
}

// The shared system sits on the player while the bandit is the one who dies, so the owner has to
// watch the partner's motor as well as its own.
TEST_F(SharedActionsTest, DeathOfEitherCharacterAbortsBoth) {
    shared->activateSharedActionByName("Takedown");
    // Five steps of 0.02 s make 0.1 s, which leaves both halves in full play when the death comes.
    step(5, 0.02f);
    ASSERT_TRUE(player.runner->actionActive && bandit.runner->actionActive);
    // Sets the dead flag directly, without damage or events, so the abort must come from the
    // running action checking the flag in the steps that follow.
    bandit.motor->isDead = true;
    step(2, 0.02f);
    EXPECT_TRUE(log.contains("stop shared action due to accident"));
    EXPECT_FALSE(shared->sharedActionActive);
    EXPECT_FALSE(player.runner->actionActive);
    EXPECT_FALSE(bandit.runner->actionActive);
    EXPECT_FALSE(player.runner->actionFound) << "the halves are withdrawn";
    EXPECT_FALSE(content->sceneObject().activeSelf());
}

// Three parts share one button: the offers made by a zone on enter and exit, a timed offer that
// expires, and the activation with and without a partner.
TEST_F(SharedActionsTest, ButtonOfferAndZoneTriggerStrings) {
    auto& button = player.object->addComponent<sharedActionButtonActivator>();
    button.mainSharedActionSystem = shared;
    // The zone below holds no reference to the button and is handed only the player's object; this
    // registers the button with that character.
    player.runner->mainSharedActionButtonActivator = &button;
    std::vector<std::string> names;
    button.eventToSendNewActionName.addListener([&](std::string n) { names.push_back(n); });

    auto& zone = objectWith<sharedActionZoneTrigger>("Alley");
    zone.useTagList = true;
    zone.tagList = {"Player"};
    zone.enableSharedActionRemoteActivatorOnTriggerEnter = true;
    zone.sharedActionZoneNameOnEnter = "Takedown";
    zone.useSharedActionTimerOnEnter = true;
    zone.sharedActionTimerOnEnter = 5;
    zone.setSharedActionZoneOnExit = true;
    zone.sharedActionZoneNameOnExit = "Shove";
    zone.disableSharedActionRemoteActivatorOnTriggerExit = true;
    // Must be set before the calls below, since the zone filters by a tag list that contains
    // "Player".
    player.object->setTag("Player");

    // The second argument tells entering (true) from leaving (false). The method is called
    // directly, so no collider has to touch the zone.
    zone.checkTriggerInfo(*player.object, true);
    EXPECT_TRUE(button.buttonActive);
    EXPECT_EQ(button.sharedActionName, "Takedown;5") << "stored whole; split only on request";
    zone.checkTriggerInfo(*player.object, false);
    // Leaving replaces the name even though the button is withdrawn. The exit has no timer set, so
    // the name carries no ";" part.
    EXPECT_EQ(button.sharedActionName, "Shove");
    EXPECT_FALSE(button.buttonActive) << "the withdrawal follows the exit offer";
    // The time is written in its short form: 5 gives "5" in the offer above and 2.5 gives "2.5"
    // here, without trailing zeros.
    EXPECT_EQ(sharedActionZoneTrigger::offerString("Shove", true, 2.5f), "Shove;2.5");

    // The combined string makes a timed offer that ends by itself.
    button.setSharedActionNameAndEnableWithDuration("Takedown;0.5");
    EXPECT_EQ(button.sharedActionName, "Takedown");
    EXPECT_TRUE(button.buttonActive);
    // Thirty steps of 0.02 s add up to 0.6 s, just past the 0.5 s of the offer.
    step(30, 0.02f);
    EXPECT_FALSE(button.buttonActive);
    button.setSharedActionNameAndEnableWithDuration("Takedown;soon");
    // The previous offer has already expired, so false means that this call did not switch the
    // button on again.
    EXPECT_FALSE(button.buttonActive) << "a time that is not a number starts no timer";

    // Without a partner the button reports the not-detected outcome and asks nothing.
    bool notDetected = false;
    button.useEventsItTargetNotDetected = true;
    button.eventsItTargetNotDetected.addListener([&] { notDetected = true; });
    // The shared system already knows the bandit from SetUp, yet the request stops here: the
    // button goes by its own partner, which is set a few lines below.
    button.activateSharedActionByName();
    EXPECT_TRUE(notDetected);
    EXPECT_FALSE(shared->sharedActionActive);
    button.setExternalCharacter(bandit.object);
    button.activateSharedActionByName();
    EXPECT_TRUE(shared->sharedActionActive);
}

TEST_F(SharedActionsTest, ZoneSearchTakesTheNearestInRadiusButAnXZBoxWins) {
    auto& manager = objectWith<sharedActionZoneManager>("Zones");
    // Builds a zone with a content object of its own and adds it to the manager's list. The
    // contents share the same two halves, so tests tell zones apart by the content's address.
    const auto makeZone = [&](const std::string& name, const Vector3& at) -> sharedActionZone& {
        auto& zone = objectWith<sharedActionZone>(name);
        zone.transform().setPosition(at);
        // Applies to Box as well, which stands 8 m away and would be out of reach under this
        // radius. It can therefore be chosen only through its XZ limits.
        zone.maxDistanceToUseSharedActionZone = 5;
        SceneObject& zoneContent = object(name + " Content");
        auto& c = zoneContent.addComponent<sharedActionContent>();
        c.firstCharacterActionSystem = attackerHalf;
        c.secondCharacterActionSystem = victimHalf;
        zone.mainSharedActionContent = &c;
        manager.sharedActionZoneList.emplace_back(&zone);
        return zone;
    };
    // The player stands at the origin, so this zone is 1 m away and the next one 2 m. Both lie
    // within the radius of 5.
    sharedActionZone& near = makeZone("Near", Vector3(1, 0, 0));
    makeZone("Nearer Later", Vector3(2, 0, 0));  // farther than the best: skipped
    shared->sharedActionSystemInfoList[0].searchSharedActionZonesOnSceneEnabled = true;
    // The search is called directly instead of through a request by name, so the entry it works on
    // has to be selected by hand.
    shared->currentActionInfo = 0;
    ASSERT_TRUE(shared->checkForSharedActioSystemZone());
    EXPECT_EQ(shared->currentZone.get(), &near);
    EXPECT_EQ(shared->currentSharedActionContent.get(), near.mainSharedActionContent.get());
    EXPECT_EQ(near.initialPosition, near.mainSharedActionContent->transform().position());

    sharedActionZone& box = makeZone("Box", Vector3(8, 0, 0));
    // Box is 8 m off in x and 0 in z, inside 10 by 10. It beats Near although Near is only 1 m
    // away, so a matching box takes priority over distance.
    box.useMaxDistanceXZToUseSharedActionZone = true;
    box.maxDistanceXToUseSharedActionZone = 10;
    box.maxDistanceZToUseSharedActionZone = 10;
    ASSERT_TRUE(shared->checkForSharedActioSystemZone());
    EXPECT_EQ(shared->currentZone.get(), &box);

    // The zone's roles: with the player-first switch the main player is... not this scene's
    // player (none is registered), so the owner takes the second role.
    box.setPlayerAsFirstCharacter = true;
    ASSERT_TRUE(shared->checkForSharedActioSystemZone());
    // The entry still asks for the owner as first character, but the zone's own setting takes
    // precedence and swaps the roles.
    EXPECT_EQ(shared->firstCharacter.get(), bandit.object);
    EXPECT_EQ(shared->secondCharacter.get(), player.object);

    // A chosen zone whose character test fails ends the search: no other zone is tried.
    box.useMinDistanceToActivateActionFirstCharacter = true;
    // Both characters are at least 8 m from Box, so a limit of 0.1 m cannot be met. Near would
    // still be within reach, yet the search returns false.
    box.minDistanceToActivateActionFirstCharacter = 0.1f;
    EXPECT_FALSE(shared->checkForSharedActioSystemZone());
    manager.setSharedActionZonesEnabledState(false);
    EXPECT_FALSE(shared->checkForSharedActioSystemZone());
}

}  // namespace
