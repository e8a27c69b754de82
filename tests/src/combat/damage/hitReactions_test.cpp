// Hit reactions: the side of a hit (left-handed, Y up), the choice among candidates, repeat
// waits, requests by id, damage states, probability, and the perfect-block window.
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "src/actions/playerActionSystem.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "tests/src/combat/combatScene.h"

using Direction = damageHitReactionSystem::hitDamageDirection;
using Lines = std::vector<std::string>;
using engine::Vector3;

namespace {

// Replaces the playing of an action with a record of its name, so a test can compare which
// reactions were chosen and in what order without any animation running.
class recordingActions : public playerActionSystem {
  public:
    // Not owned, and dereferenced unchecked at each action, so it must be set before the first hit
    // arrives; the fixture points it at the scene's journal.
    std::vector<std::string>* played = nullptr;
    void activateCustomAction(const std::string& actionName) override {
        played->push_back(actionName);
    }
};

}  // namespace

class HitReactions : public CombatScene {
  protected:
    // Adds a fresh character whose played actions go to the same journal that note() fills from
    // events, so one list shows actions and events in their true order. The reaction list is left
    // for each test to fill.
    damageHitReactionSystem& reactions() {
        engine::SceneObject& o = object("Character");
        auto& r = o.addComponent<damageHitReactionSystem>();
        r.hitReactionActive = true;
        r.playerControllerTransform = &o.transform();
        auto& actions = o.addComponent<recordingActions>();
        actions.played = &journal.lines;
        r.mainPlayerActionSystem = &actions;
        return r;
    }
    // Builds a candidate that differs from the others only in action name, least damage and side.
    // All share one category, so category decides nothing unless a test changes it.
    static damageHitReactionSystem::hitReactionInfo reaction(
        const std::string& action, float min, Direction d = Direction::anyDirection) {
        damageHitReactionSystem::hitReactionInfo r;
        r.reactionCategory = "Melee";
        r.minAmountToReceiveDamage = min;
        r.damageDirection = d;
        r.playHitAction = true;
        r.hitActionName = action;
        return r;
    }
};

// The rows at 134 and 136 degrees, and at 44 and -46, straddle the borders between sides: front
// reaches to about 45 either way, back starts at about 135. The exact borders are left untested.
// In the chest-height rows the height is over four times the horizontal distance, so an angle that
// took height into account would go wrong there.
TEST_F(HitReactions, SideOfAHitFromASignedAngleTable) {
    struct Case {
        Vector3 hitPoint;
        Direction expected;
    };
    // The character stands at the origin facing +Z; +X is its right.
    const std::vector<Case> cases = {
        {{0, 0, 1}, Direction::front},
        {{0, 0, -1}, Direction::backward},              // 180
        {{1, 0, 0}, Direction::right},                  // +90
        {{-1, 0, 0}, Direction::left},                  // -90
        {{0.98f, 0, -0.17f}, Direction::right},         // about 100
        {{-0.98f, 0, -0.17f}, Direction::left},         // about -100
        {{0.7193f, 0, -0.6947f}, Direction::right},     // 134
        {{0.6947f, 0, -0.7193f}, Direction::backward},  // 136
        {{0.6947f, 0, 0.7193f}, Direction::front},      // 44
        {{-0.7193f, 0, 0.6947f}, Direction::left},      // -46
        {{0.5f, 0, 1}, Direction::front},
        // Blows at chest height from close by: the side they come from, whatever the height.
        {{0, 1.25f, 0.3f}, Direction::front},
        {{0.3f, 1.25f, 0}, Direction::right},
        {{0, 1.25f, -0.3f}, Direction::backward},
        {{0, 2, 0}, Direction::front},  // straight above: no side
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            damageHitReactionSystem::getHitDirection({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, c.hitPoint),
            c.expected)
            << c.hitPoint.x << "," << c.hitPoint.z;
}

TEST_F(HitReactions, GreatestMinimumThatTheDamageReachesWins) {
    damageHitReactionSystem& s = reactions();
    s.hitReactionInfoList = {reaction("light", 10), reaction("heavy", 20)};
    step();
    s.checkDamageReceived(25, {0, 1, 1}, nullptr);
    // Both hits fall at the same clock time, so the last plays are moved into the past; then only
    // the amount can decide. 15 reaches the minimum of 10 but not 20, and 5 reaches neither.
    s.hitReactionInfoList[0].lastTimeHitReaction = s.hitReactionInfoList[1].lastTimeHitReaction =
        -10;
    s.checkDamageReceived(15, {0, 1, 1}, nullptr);
    s.checkDamageReceived(5, {0, 1, 1}, nullptr);
    EXPECT_EQ(journal.lines, (Lines{"heavy", "light"}));
    // With minimums ignored both entries are candidates even for 5, yet the greatest minimum still
    // ranks first, hence "heavy".
    s.ignoreMinAmountToReceiveDamage = true;
    s.hitReactionInfoList[1].lastTimeHitReaction = -10;
    s.checkDamageReceived(5, {0, 1, 1}, nullptr);
    EXPECT_EQ(journal.lines.back(), "heavy");
}

TEST_F(HitReactions, DirectionFiltersCandidates) {
    damageHitReactionSystem& s = reactions();
    s.hitReactionInfoList = {reaction("from left", 0, Direction::left),
                             reaction("from right", 0, Direction::right)};
    step();
    // Straight to the right, at +90 degrees. Both entries have a minimum of 0, so the side alone
    // separates them.
    s.checkDamageReceived(10, {3, 1, 0}, nullptr);
    EXPECT_EQ(journal.lines, Lines{"from right"});
    EXPECT_EQ(s.currenthitDamageDirection, Direction::right);
}

TEST_F(HitReactions, RepeatWaitPlaysOnceButRefreshesTheSystemTime) {
    damageHitReactionSystem& s = reactions();
    s.hitReactionInfoList = {reaction("flinch", 0)};
    s.hitReactionInfoList[0].minWaitTimeToPlayHitReactionAgain = 2;
    // Lets the clock run past the two-second wait, so the first hit cannot be refused as too
    // early.
    step(130);
    s.checkDamageReceived(10, {0, 1, 1}, nullptr);
    step(60);
    s.checkDamageReceived(10, {0, 1, 1}, nullptr);
    EXPECT_EQ(journal.lines, Lines{"flinch"});
    // The refused hit still updates the system's own time, which is separate from the time kept in
    // each entry.
    EXPECT_FLOAT_EQ(s.lastTimeHitReaction, engine::Time::time());
    // Makes 60 + 66 = 126 steps since the play, past the wait. The refused hit in between did not
    // restart it.
    step(66);
    s.checkDamageReceived(10, {0, 1, 1}, nullptr);
    EXPECT_EQ(journal.lines, (Lines{"flinch", "flinch"}));
}

TEST_F(HitReactions, RequestByIdIgnoresCategoryAndSideOnly) {
    damageHitReactionSystem& s = reactions();
    // Wrong on purpose in both respects: it wants a blow from behind while the hit comes from the
    // front, and its category differs. The other entry is listed first and accepts any side, so
    // only the id can lead to this one.
    auto asked = reaction("knockback", 0, Direction::backward);
    asked.reactionCategory = "Explosion";
    asked.damageReactionID = 4;
    auto other = reaction("other", 0);
    other.damageReactionID = 5;
    s.hitReactionInfoList = {other, asked};
    s.hitReactionActive = false;  // requests by id do not need it
    step();
    s.activateDamageReactionByID(10, {0, 1, 1}, nullptr, 4);
    EXPECT_EQ(journal.lines, Lines{"knockback"});
    s.checkDamageReceived(10, {0, 1, 1}, nullptr);  // ordinary hits do
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(HitReactions, DamageStatesFireOneAndTheDefaultForZero) {
    damageHitReactionSystem& s = reactions();
    s.damageStateInfoList.resize(3);
    s.damageStateInfoList[0] = {"Light", true, {0.1f, 20}, false, {}};
    s.damageStateInfoList[1] = {"Heavy", true, {20, 1000}, false, {}};
    s.damageStateInfoList[2] = {"Default", true, {-1, -1}, true, {}};
    // Listeners are attached after the entries are assigned, since assigning an entry replaces its
    // event too.
    for (auto& st : s.damageStateInfoList) note(st.eventOnDamageState, st.Name);
    step();
    // 20 lies in both ranges, and only the earlier entry fires. The 0 that follows is below 0.1,
    // so it falls to the default.
    s.checkDamageStateTemporally(20, false);
    s.checkDamageStateTemporally(0, false);
    s.checkDamageStateTemporally(60, true);  // halved by the shield: still heavy
    // This is the call that proves the halving: 30 unhalved would be heavy, whereas 60 is heavy
    // either way.
    s.checkDamageStateTemporally(30, true);  // 15: light
    EXPECT_EQ(journal.lines, (Lines{"Light", "Default", "Heavy", "Light"}));
}

TEST_F(HitReactions, ProbabilityTimesMultiplier) {
    damageHitReactionSystem& s = reactions();
    s.hitReactionInfoList = {reaction("maybe", 0)};
    s.hitReactionInfoList[0].probabilityToActivateReaction = 50;
    // 50 times 2 gives 100, so all twenty hits must play.
    s.probabilityToActivateReactionMultiplier = 2;
    // Needed because the clock stands still during the loops; otherwise the wait would refuse the
    // repeats.
    s.ignoreMinWaitTimeToPlayHitReactionAgain = true;
    step();
    for (int i = 0; i < 20; ++i) s.checkDamageReceived(10, {0, 1, 1}, nullptr);
    EXPECT_EQ(journal.lines.size(), 20u);
    journal.clear();
    s.hitReactionInfoList[0].probabilityToActivateReaction = 0;
    int expected = 0;
    // Seeds the shared generator like the local copy, so the copy foretells each draw. This holds
    // only while a hit makes exactly one draw of the same range; an extra draw would put the two
    // out of step.
    engine::Random::initState(99);
    engine::RandomGenerator copy(99);
    for (int i = 0; i < 50; ++i) {
        // Zero probability is not quite never: a draw of exactly 0 still activates the reaction.
        if (copy.range(0, 100) == 0) ++expected;
        s.checkDamageReceived(10, {0, 1, 1}, nullptr);
    }
    EXPECT_EQ(static_cast<int>(journal.lines.size()), expected);
}

TEST_F(HitReactions, PerfectBlockInsideTheWindowThenPlainBlock) {
    damageHitReactionSystem& s = reactions();
    auto block = reaction("block", 0);
    block.reactionOnBlock = true;
    block.blockID = 1;
    block.canUsePerfectBlock = true;
    block.hitActionNameOnPerfectBlock = "parry";
    block.maxTimeToPerfectBlock = 0.5f;
    block.ignoreReactionDelayFromPreviousReaction = true;
    s.hitReactionInfoList = {block};
    s.ignoreMinWaitTimeToPlayHitReactionAgain = true;
    // Attached to the entry in the list, because the list holds a copy and listeners on the local
    // block would not be heard.
    note(s.hitReactionInfoList[0].eventOnEnablePerfectBlock, "window open");
    note(s.hitReactionInfoList[0].eventOnDisablePerfectBlock, "window closed");
    step();
    s.currentReactionCategory = "Melee";
    // Starting the block opens the window, so the hit that follows at the same clock time gets the
    // parry instead of the plain block action.
    s.setHitReactionBlockIDValue(1);
    s.checkDamageBlocked(0, 30, {0, 1, 1}, true, nullptr);
    step(36);  // past the window
    s.checkDamageBlocked(0, 30, {0, 1, 1}, true, nullptr);
    s.setHitReactionBlockIDValue(-1);
    // Ending the block closes the window of the reaction picked last, here once more.
    EXPECT_EQ(journal.lines,
              (Lines{"window open", "parry", "window closed", "block", "window closed"}));
}
