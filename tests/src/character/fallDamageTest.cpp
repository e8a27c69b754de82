// Fall damage on landing: the time and speed limits, the damage entry's arguments, and the cap
// at what the character has left.
#include <vector>

#include "src/combat/health/health.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

namespace {

// A receiver that records the damage entry's arguments and reports a fixed health and shield.
class recordingReceiver : public healthManagement {
  public:
    // One recorded hit. Of the flags passed to the damage entry only ignoreShield is kept.
    struct call {
        float amount;
        Vector3 fromDirection;
        Vector3 damagePos;
        engine::SceneObject* attacker;
        engine::SceneObject* projectile;
        bool ignoreShield;
        int reactionID;
        int typeID;
    };
    // Hits do not reduce these values, so the receiver never runs out of health and a second hit
    // would be recorded just like the first.
    float healthLeft = 100;
    float shieldLeft = 0;
    bool shield = false;
    std::vector<call> calls;

    float getCurrentHealthAmount() override { return healthLeft; }
    float getCurrentShieldAmount() override { return shieldLeft; }
    bool isUseShieldActive() override { return shield; }
    // Only records the arguments. The unnamed flags are dropped on purpose of the signature alone,
    // which must match the base class for the override to compile.
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       engine::SceneObject* attacker,
                                       engine::SceneObject* projectile, bool, bool,
                                       bool ignoreShield, bool, bool, bool, int damageReactionID,
                                       int damageTypeID) override {
        calls.push_back({damageAmount, fromDirection, damagePos, attacker, projectile, ignoreShield,
                         damageReactionID, damageTypeID});
    }
};

}  // namespace

// A test calls dropped(), attaches its receiver and settings to the character, and only then calls
// stepUntilLanded(). No frame runs in dropped(), so everything set in between is in force for the
// whole fall.
class FallDamage : public MotorScene {
  protected:
    // A character dropped from `height` onto the floor, with fall damage on after
    // `secondsBeforeDamage` of falling.
    playerController& dropped(float height, float secondsBeforeDamage) {
        addFloor();
        playerController& m = addCharacter({0, height, 0}, false);
        m.maxVelocityChange = 100;
        m.fallDamageEnabled = true;
        m.maxTimeInAirBeforeGettingDamage = secondsBeforeDamage;
        return m;
    }

    // Steps until the character is on the ground (at most `frames`).
    void stepUntilLanded(playerController& m, int frames = 400) {
        step(2);
        // Running out of frames ends the loop silently; the default 400 are about 6.7 s. A test
        // that depends on the landing has to check for it, through playerOnGround or through an
        // effect of the hit.
        for (int i = 0; i < frames && !m.playerOnGround; ++i) step(1);
    }
};

TEST_F(FallDamage, LongFastFallHurtsThroughTheHealth) {
    playerController& m = dropped(30, 1);
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    stepUntilLanded(m);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_GT(m.lastFallDamageAmount, 0);
    // The recorded amount and the health actually lost must agree, starting from 100.
    EXPECT_NEAR(h.healthAmount, 100 - m.lastFallDamageAmount, 1e-4);
    EXPECT_FALSE(h.isDead());
}

TEST_F(FallDamage, TheEntryNamesTheCharacterAndTheFallSettings) {
    playerController& m = dropped(30, 1);
    recordingReceiver& r = character->addComponent<recordingReceiver>();
    m.healthManager = &r;
    m.damageTypeIDOnFallDamage = 4;
    m.ignoreShieldOnFallDamage = true;
    stepUntilLanded(m);
    ASSERT_EQ(r.calls.size(), 1u);
    const recordingReceiver::call& c = r.calls[0];
    EXPECT_EQ(c.attacker, character);
    // A fall has no outside source, so the character is named as both attacker and projectile.
    EXPECT_EQ(c.projectile, character);
    EXPECT_EQ(c.reactionID, -2);
    EXPECT_EQ(c.typeID, 4);
    EXPECT_TRUE(c.ignoreShield);
    EXPECT_GT(c.fromDirection.y, 0.9f) << "the damage comes from below the falling body";
    // Two more seconds on the ground would expose damage that is applied again while the character
    // stands.
    step(120);
    EXPECT_EQ(r.calls.size(), 1u) << "one landing, one hit";
}

TEST_F(FallDamage, DamageIsCappedAtHealthPlusShieldUnlessTheShieldIsIgnored) {
    struct Case {
        bool ignoreShield;
        float expected;
    };
    // With 2 health and 5 shield the cap is 2 + 5 = 7, or 2 when the shield is ignored. The exact
    // match works only because the fall is worth more than 7 before the cap, so a much lower drop
    // would break the test.
    for (Case c : {Case{false, 7}, Case{true, 2}}) {
        playerController& m = dropped(30, 1);
        recordingReceiver& r = character->addComponent<recordingReceiver>();
        r.healthLeft = 2;
        r.shieldLeft = 5;
        r.shield = true;
        m.healthManager = &r;
        m.ignoreShieldOnFallDamage = c.ignoreShield;
        stepUntilLanded(m);
        ASSERT_EQ(r.calls.size(), 1u) << c.ignoreShield;
        EXPECT_FLOAT_EQ(r.calls[0].amount, c.expected) << c.ignoreShield;
        // The next case calls dropped() again, which adds its own floor and character.
        engine::Object::destroy(*character);
        engine::Object::destroy(*floor);
        step(1);
    }
}

// The cap makes the hit exactly the 3 health left, so the result is 0 and the recorded amount is
// 3, not the full value of the fall.
TEST_F(FallDamage, AFatalFallKillsWithoutGoingBelowZero) {
    playerController& m = dropped(30, 1);
    health& h = character->addComponent<health>();
    h.healthAmount = 3;
    m.healthManager = &h;
    stepUntilLanded(m);
    EXPECT_TRUE(h.isDead());
    EXPECT_FLOAT_EQ(h.healthAmount, 0);
    EXPECT_FLOAT_EQ(m.lastFallDamageAmount, 3);
}

TEST_F(FallDamage, NoDamageBeforeTheTimeInTheAirButTheEventStillFires) {
    // The same 30 drop that hurts with a limit of 1 second stays under a limit of 4, so time alone
    // holds the damage back here.
    playerController& m = dropped(30, 4);
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    int events = 0;
    m.callEventOnFallDamage = true;
    m.eventOnFallDamage.addListener([&] { ++events; });
    stepUntilLanded(m);
    EXPECT_FLOAT_EQ(h.healthAmount, 100);
    EXPECT_EQ(events, 1);
}

TEST_F(FallDamage, ASlowLandingDoesNotCount) {
    // A time limit of 0 rules out the time in the air as the reason, which leaves the landing
    // speed of a 1.5 drop as what keeps the fall from counting.
    playerController& m = dropped(1.5f, 0);
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    stepUntilLanded(m);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_FALSE(m.checkFallState);
    EXPECT_FLOAT_EQ(h.healthAmount, 100);
}

TEST_F(FallDamage, PausedChecksAndAMissingReceiverApplyNothing) {
    playerController& m = dropped(30, 1);
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    m.setFallDamageCheckOnHealthPausedState(true);
    stepUntilLanded(m);
    EXPECT_FLOAT_EQ(h.healthAmount, 100);

    // The receiver is removed before the pause is lifted, so in the direct call below only the
    // missing receiver can stop the 50 damage. The recorded amount must stay 0 as well, since
    // nothing was hurt.
    m.healthManager = nullptr;
    m.setFallDamageCheckOnHealthPausedState(false);
    m.applyFallDamage(50);
    EXPECT_FLOAT_EQ(m.lastFallDamageAmount, 0);
}
