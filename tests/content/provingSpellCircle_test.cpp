// The proving ground's spell circle, played by the pilot through the spell keys: a cast outside
// the circle does nothing, nor one inside before the fire magic's pickup, walked over, has
// given him the general power that lets the spells be cast; inside it the magic mode is on, the
// fire wave burns the row of posts and not the far one, the previous-spell key wraps round to the
// lance, which burns the far post alone, each cast spending its energy, and the next-spell key
// wraps back to the wave; stepping out ends the mode. The drain key, with the view on a bandit,
// takes his health for the player's energy until a second press stops it, and once started again
// drains him to nothing.
#include <string>

#include "content/levels/proving/spellGround/provingSpells.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "src/powers/spells/magicSpellActionSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSpellCircle : public ProvingStationFixture {
  protected:
    ProvingSpellCircle() : ProvingStationFixture("spell circle") {}

    static float healthOf(const char* name) {
        engine::SceneObject* o = engine::SceneObject::find(name);
        health* life = o ? o->getComponent<health>() : nullptr;
        return life ? life->healthAmount : -1;
    }
};

TEST_F(ProvingSpellCircle, TheWaveBurnsTheRowTheLanceTheFarPostAndTheKeysWrapRound) {
    playStation(content::kSpellCircleEnd);
    expectInOrder({
        "press F3 outside the circle: the player's energy 100",
        "the magic mode is on, the player walks freely",
        "press F3 before the fire magic is learnt: the player's energy 100",
        "the magic mode is off, the player walks freely",
        "the fire magic is learnt: Fire Wave and Fire Lance can be cast",
        "the screen says Fire Magic Activated",
        "the magic mode is on, the player walks freely",
        "press F3: cast Fire Wave, the player's energy 100",
        "a fire wave rolls out",
        "the north post burns: its health 100 -> 70",
        "the middle post burns: its health 100 -> 70",
        "the south post burns: its health 100 -> 70",
        "the fire wave dies down",
        "press F5, previous spell",
        "the spell chosen: Fire Lance",
        "press F3: cast Fire Lance, the player's energy 70",
        "the far post burns: its health 100 -> 55",
        "press F4, next spell",
        "the spell chosen: Fire Wave, the player's energy 55",
        "press F6 at the bandit: the bandit's health 60",
        "the drain begins: the bandit's health 60",
        "press F6 again:",
        "the drain ends:",
        "press F6 at the bandit:",
        "the drain begins:",
        "the drain ends: the bandit's health 0, the player's energy 100",
        "after the drain: the bandit's health 0, the player's energy 100",
        "the magic mode is off, the player walks freely",
        "back on the strip",
    });
    // Stopped by hand, the drain had taken some of his health for as much energy, and took no
    // more until it was started again.
    const auto numberAfter = [](const std::string& line, const std::string& label) {
        const size_t at = line.find(label);
        return at == std::string::npos ? -1.0f : std::stof(line.substr(at + label.size()));
    };
    const std::string begun = lineWith("spell circle: the drain begins: the bandit's health 60");
    const std::string stopped = lineWith("spell circle: the drain ends:");
    const std::string again =
        lineWith("spell circle: press F6 at the bandit: the bandit's health 4");
    const float banditStopped = numberAfter(stopped, "the bandit's health ");
    EXPECT_GT(banditStopped, 0) << stopped;
    EXPECT_LT(banditStopped, 60) << stopped;
    EXPECT_GE(numberAfter(stopped, "energy ") - numberAfter(begun, "energy "), 60 - banditStopped)
        << begun << " / " << stopped;
    EXPECT_EQ(numberAfter(again, "the bandit's health "), banditStopped) << again;
    engine::SceneObject* bandit = engine::SceneObject::find("Drained Bandit");
    ASSERT_NE(bandit, nullptr);
    ASSERT_NE(bandit->getComponent<health>(), nullptr);
    EXPECT_TRUE(bandit->getComponent<health>()->dead);
    // The pickup went as it was taken.
    EXPECT_EQ(engine::SceneObject::find("Fire Magic Pickup"), nullptr);
    // The player drained nobody but the bandit.
    EXPECT_EQ(player->getComponent<health>()->healthAmount,
              player->getComponent<health>()->maxHealthAmount);
    // Each post burnt once, by its own spell only.
    EXPECT_EQ(healthOf("Spell Post North"), 70);
    EXPECT_EQ(healthOf("Spell Post Middle"), 70);
    EXPECT_EQ(healthOf("Spell Post South"), 70);
    EXPECT_EQ(healthOf("Spell Post Far"), 55);
    auto* caster = player->getComponent<magicSpellActionSystem>();
    ASSERT_NE(caster, nullptr);
    EXPECT_FALSE(caster->magicSystemActive);
    EXPECT_FALSE(caster->attackInProcess);
    expectOnStrip(player->transform().position());
}

}  // namespace
