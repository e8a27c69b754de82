// Magic spells, particle hits, the stat drain and laser vision: spells of one type alternate and
// a lone spell waits 0.4 s after its cast, the index wraps both ways, the cost follows the
// general multiplier; particle hits stop at their maximum; a drain moves stats until the target
// is dry; laser vision cuts only once the beam has moved, at its rate.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/powers/drain/drainStatSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/laserVision/laserVisionSystem.h"
#include "src/powers/spells/magicSpellActionSystem.h"
#include "src/powers/spells/particleCollisionDetection.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// One object carries both the energy pool and the caster. A spell that goes off writes its name
// into effects, so the tests read from that list which spells were cast and in what order.
class Spells : public testing_support::SceneFixture {
  protected:
    magicSpellActionSystem* caster = nullptr;
    otherPowers* pool = nullptr;
    std::vector<std::string> effects;

    void SetUp() override {
        auto& wizard = object("Wizard");
        pool = &wizard.addComponent<otherPowers>();
        caster = &wizard.addComponent<magicSpellActionSystem>();
        caster->mainOtherPowers = pool;
        step(1);
        // The pool is filled after the first frame, so nothing the components do at start-up can
        // replace the 100 that the energy checks count from.
        pool->shootsettings.powerAmount = pool->shootsettings.maxPowerAmount = 100;
    }
    // The listener keeps the bare name pointer, not a copy, so name must outlive the fixture's
    // spells. String literals do; the buffer of a temporary string would not.
    void spell(const char* name, const char* type, float cost, float duration) {
        magicSpellActionSystem::magicSpellActionInfo s;
        s.Name = name;
        s.magicTypeName = type;
        s.energyAmountUsed = cost;
        s.attackDuration = duration;
        s.eventOnMagicUsed.addListener([this, name] { effects.push_back(name); });
        // The order of the calls is the order of the list, and so gives each spell its index.
        caster->magicSpellActionInfoList.push_back(std::move(s));
    }
};

TEST_F(Spells, SpellsOfOneTypeAlternateAndALoneSpellWaitsAfterItsCast) {
    spell("Fire Ball", "Fire", 10, 0.1f);
    spell("Ice Shard", "Ice", 10, 0.1f);
    spell("Fire Wave", "Fire", 10, 0.1f);
    caster->useAttackTypes = true;
    caster->useEnergyOnMagic = true;
    // Three casts at 10 * 0.5 take 15 from the 100, which leaves the 85 checked below.
    caster->generalEnergyUseMultiplier = 0.5f;
    caster->enableOrDisableMagicSystem(true);
    // Twelve frames are 0.2 s, longer than the 0.1 s cast, so each request finds the previous cast
    // over. The wait of a lone spell does not hold back a type with two spells.
    for (int i = 0; i < 3; ++i) {
        caster->useMagicSpell("Fire");
        step(12);
    }
    // The choice moves on to the next spell of the type before casting. From index 0, Fire Ball,
    // it skips Ice Shard and starts with Fire Wave.
    EXPECT_EQ(effects, (std::vector<std::string>{"Fire Wave", "Fire Ball", "Fire Wave"}));
    // Ten each at half cost.
    EXPECT_FLOAT_EQ(pool->getCurrentEnergyAmount(), 85);

    // The lone spell of its type: refused within 0.4 s of its last cast completing.
    step(30);
    effects.clear();
    caster->useMagicSpell("Ice");
    // After 0.2 s the 0.1 s cast is over but only about 0.1 s of the 0.4 s wait has passed, so the
    // next request must be refused.
    step(12);
    caster->useMagicSpell("Ice");
    step(2);
    EXPECT_EQ(effects, (std::vector<std::string>{"Ice Shard"}));
    // Half a second more puts the next request about 0.6 s after the cast completed, past the
    // wait.
    step(30);
    caster->useMagicSpell("Ice");
    step(2);
    EXPECT_EQ(effects.size(), 2u);
    // Off, nothing is cast.
    caster->enableOrDisableMagicSystem(false);
    // This outlasts the wait again, so that only the switched-off system can explain the refusal.
    step(30);
    caster->useMagicSpell("Ice");
    step(2);
    EXPECT_EQ(effects.size(), 2u);
}

TEST_F(Spells, TheIndexWrapsBothWaysAndAFreeSpellSpendsNothing) {
    spell("A", "", 0, 0);
    spell("B", "", 0, 0);
    spell("C", "", 0, 0);
    // Going back from index 0 lands on the last spell, 2, and going on from there returns to 0.
    caster->setPreviousAttackIndex();
    EXPECT_EQ(caster->currentAttackIndex, 2);
    caster->setNextAttackIndex();
    EXPECT_EQ(caster->currentAttackIndex, 0);
    caster->useEnergyOnMagic = true;
    caster->enableOrDisableMagicSystem(true);
    caster->useMagicSpell("");
    step(2);
    EXPECT_EQ(effects, (std::vector<std::string>{"A"}));
    // Without a type to search for, the spell at the current index is cast first and the index
    // moves on afterwards, from 0 to 1.
    EXPECT_EQ(caster->currentAttackIndex, 1);
    // Energy use is switched on here, so the full pool comes from the cost of 0 and not from a
    // skipped payment.
    EXPECT_FLOAT_EQ(pool->getCurrentEnergyAmount(), 100);
}

TEST_F(Spells, ParticleHitsStopAtTheirMaximum) {
    auto& detector = objectWith<particleCollisionDetection>("Spell Particles");
    detector.useCollisionMaxAmount = true;
    detector.collisionMaxAmount = 3;
    detector.useEventOnCollisionWithGameObject = true;
    std::vector<Vector3> points;
    int objects = 0;
    detector.eventOnCollision.addListener([&](Vector3 p) { points.push_back(p); });
    detector.eventOnCollisionWithGameObject.addListener([&](engine::SceneObject*) { ++objects; });
    auto& rock = object("Rock");
    // Each call brings two contact records, and only the first may be reported. The x of that
    // record is the call's number, so the accepted calls leave 0, 1 and 2, and the fourth call
    // meets the maximum of 3.
    for (int i = 0; i < 4; ++i)
        detector.onParticleCollision(rock,
                                     {{Vector3(float(i), 0, 0), Vector3::up(), Vector3::zero()},
                                      {Vector3(9, 9, 9), Vector3::up(), Vector3::zero()}});
    // No records: nothing.
    detector.currentCollisionCounter = 0;
    detector.onParticleCollision(rock, {});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2], Vector3(2, 0, 0));
    EXPECT_EQ(objects, 3);
}

class Drain : public testing_support::SceneFixture {
  protected:
    drainStatSystem* drain = nullptr;
    playerStatsSystem* mine = nullptr;
    playerStatsSystem* theirs = nullptr;

    // Gives the owner a stat system with a single stat, so a drain between two owners shows up as
    // one number falling and one rising.
    static playerStatsSystem& stats(engine::SceneObject& owner, const char* name, float value) {
        auto& s = owner.addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo stat;
        stat.Name = name;
        stat.currentValue = value;
        s.statInfoList.push_back(stat);
        return s;
    }
    void SetUp() override {
        auto& player = object("Player");
        mine = &stats(player, "Health", 50);
        auto& eye = object("Eye");
        drain = &player.addComponent<drainStatSystem>();
        // The eye stands at the origin and is not turned, so it looks along +z, where the bandit
        // is placed 8 m away.
        drain->mainCameraTransform = &eye.transform();
        drain->playerTransform = &player.transform();
        drain->mainPlayerStatsSystem = mine;
        drain->drainEnabled = true;
        // All bits set: no layer is left out of the search for a target.
        drain->layerToCheck = ~0;
        drain->activateDrainCoroutineDirectly = true;
        drainStatSystem::statsInfo pair;
        pair.statToIncrease = "Health";
        pair.statToDrainList = {"Health"};
        drain->statsInfoList.push_back(pair);

        auto& bandit = object("Bandit");
        bandit.transform().setPosition(Vector3(0, 0, 8));
        bandit.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        theirs = &stats(bandit, "Health", 12);
        // The bandit's stats are linked through its components manager, which marks it as a
        // character and not just a collider in the way.
        bandit.addComponent<playerComponentsManager>().mainPlayerStatsSystem = theirs;
        step(1);
    }
};

TEST_F(Drain, StatsMoveAtTheRateUntilTheTargetIsDry) {
    int ended = 0, manual = 0;
    drain->envetOnEndDrain.addListener([&] { ++ended; });
    drain->eventToStopDrainManually.addListener([&] { ++manual; });
    drain->checkTargetToDrain();
    ASSERT_TRUE(drain->drainActive);
    // A second request while draining only asks for a manual stop.
    drain->checkTargetToDrain();
    EXPECT_EQ(manual, 1);
    step(20);  // a third of a second: one tick
    // One tick moves 5 points: 12 - 5 = 7 here and 50 + 5 = 55 on the player's side.
    EXPECT_FLOAT_EQ(theirs->getStatValue("Health"), 7);
    EXPECT_FLOAT_EQ(mine->getStatValue("Health"), 55);
    // At 5 a tick the 7 left need two more ticks. The limit of 120 frames, two seconds, ends the
    // loop even if the drain never stops.
    for (int i = 0; i < 120 && drain->drainActive; ++i) step(1);
    EXPECT_FALSE(drain->drainActive);
    // The last tick finds only 2 points for a step of 5, so the check accepts zero as well as a
    // value below it.
    EXPECT_LE(theirs->getStatValue("Health"), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(Drain, NoCharacterAheadStartsNothing) {
    int started = 0;
    drain->eventOnStartDrain.addListener([&] { ++started; });
    // Half a turn leaves the bandit behind the eye, so the look ahead meets nobody.
    drain->mainCameraTransform->setRotation(engine::Quaternion::euler(0, 180, 0));
    drain->checkTargetToDrain();
    EXPECT_FALSE(drain->drainActive);
    EXPECT_EQ(started, 0);
}

class LaserVision : public testing_support::SceneFixture {
  protected:
    laserVisionSystem* vision = nullptr;
    engine::SceneObject* eye = nullptr;
    engine::SceneObject* beam = nullptr;

    void SetUp() override {
        auto& player = object("Player");
        vision = &player.addComponent<laserVisionSystem>();
        eye = &object("Eye");
        beam = &object("Beam");
        beam->setActive(false);
        auto& wall = object("Wall");
        wall.transform().setPosition(Vector3(0, 0, 10));
        // The wall is 1 m thick and centred at z = 10, so its near face, where the beam lands, is
        // at 9.5.
        wall.addComponent<engine::BoxCollider>(Vector3(20, 20, 1));
        vision->laserPositionTransform = &eye->transform();
        // Origin and direction share one transform, so turning the eye alone sweeps the beam.
        vision->laserDirectionTransform = &eye->transform();
        vision->laserGameObject = beam;
        vision->laserRaycastDistance = 50;
        vision->mainLayermask = ~0;
        vision->minLaserMovementToActivateSlice = 1;
        vision->cutParentRefence = &object("Cut Reference").transform();
        step(1);
    }
};

TEST_F(LaserVision, CutsOnlyOnceTheBeamMovedAndNoFasterThanItsRate) {
    vision->laserVisionEnabled = false;
    int enabled = 0;
    vision->eventOnLaserVisionEnabled.addListener([&] { ++enabled; });
    // While the ability is disabled the request must leave no trace: no event and no visible beam.
    vision->setLaserVisionActiveState(true);
    EXPECT_EQ(enabled, 0);
    EXPECT_FALSE(beam->activeSelf());
    vision->laserVisionEnabled = true;
    vision->setLaserVisionActiveState(true);
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(beam->activeSelf());
    // Forty frames are about 0.67 s, longer than the half second between cuts, so only the resting
    // beam can explain why no cut was made.
    step(40);
    // Resting on one spot: no cut.
    EXPECT_EQ(vision->lastTimeSliceActive, 0);
    const Vector3 first = vision->previousLaserPosition;
    EXPECT_NEAR(first.z, 9.5f, 1e-3f);
    // Swept across the wall: cuts, at least half a second apart.
    std::vector<float> cuts;
    for (int i = 0; i < 90; ++i) {
        // The yaw runs from -30 to about 32 degrees in 1.5 s. At 9.5 m that reaches some 6 m to
        // either side, within the wall's 10 m, so the beam keeps hitting it and moves well over
        // the 1 m minimum.
        eye->transform().setRotation(engine::Quaternion::euler(0, -30 + i * 0.7f, 0));
        step(1);
        // A changed time marks a new cut, and zero means none yet. The test for empty must come
        // first, because back() on an empty vector is undefined.
        if (cuts.empty() || vision->lastTimeSliceActive != cuts.back())
            if (vision->lastTimeSliceActive > 0) cuts.push_back(vision->lastTimeSliceActive);
    }
    ASSERT_GE(cuts.size(), 2u);
    for (std::size_t i = 1; i < cuts.size(); ++i) EXPECT_GE(cuts[i] - cuts[i - 1], 0.5f);
}

}  // namespace
