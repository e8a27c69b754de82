// The proving ground's special arms, played by the pilot through the weapon keys and the fire
// button: the flamethrower's flame burns its target while the button is held and spends its
// fuel, and stops when it is let go; the healer's beam heals the hurt friend to full, paid
// from its charge, and, switched over with its key, drains the dummy into the charge again.
#include <string>

#include "content/levels/proving/strip/provingArms.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/particleSystem.h"
#include "src/combat/health/health.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

float healthOf(const char* name) {
    engine::SceneObject* o = engine::SceneObject::find(name);
    health* life = o ? o->getComponent<health>() : nullptr;
    return life ? life->getCurrentHealthAmount() : -1;
}

class ProvingFlamethrower : public ProvingStationFixture {
  protected:
    ProvingFlamethrower() : ProvingStationFixture("flamethrower") {}
};

TEST_F(ProvingFlamethrower, ItsFlameBurnsTheTargetWhileFireIsHeldAndSpendsItsFuel) {
    playStation(content::kFlamethrowerEnd);
    expectInOrder({
        "the target stands at 100 health",
        "press G, draw the Flamethrower",
        "right mouse button, aim",
        "the flamethrower holds 40 fuel",
        "hold the left mouse button: the flame",
        "the flame burns",
        "after 1.5 s of flame the target has",
        "let go of the left mouse button",
        "the flame goes out",
        "back on the strip",
    });
    const float burnt = healthOf("Flame Target");
    EXPECT_LT(burnt, 100);
    EXPECT_GT(burnt, 0);
    // Nothing burns once the flame is out.
    const std::string held = lineWith("a second after the flame the target has");
    EXPECT_NE(held.find("has " + std::to_string(static_cast<int>(burnt)) + " health"),
              std::string::npos)
        << held;
    const std::string fuel = lineWith("after 1.5 s of flame");
    EXPECT_EQ(fuel.find(", 40 fuel left"), std::string::npos) << fuel;
    expectOnStrip(player->transform().position());
}

// The flame shows only while it burns: not from the holster before the station, nor after it.
TEST_F(ProvingFlamethrower, NoFlameShowsWhileTheFlamethrowerIsNotFiring) {
    engine::SceneObject* flame = engine::SceneObject::find("Flame");
    ASSERT_NE(flame, nullptr);
    auto* particles = flame->getComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    step(120);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 0);
    playStation(content::kFlamethrowerEnd);
    ASSERT_GE(lineOf("flamethrower: the flame goes out"), 0);
    step(60);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 0);
}

class ProvingHealer : public ProvingStationFixture {
  protected:
    ProvingHealer() : ProvingStationFixture("healer") {}
};

TEST_F(ProvingHealer, ItHealsTheFriendToFullFromItsChargeAndDrainsTheDummyBackIntoIt) {
    playStation(content::kHealerEnd);
    expectInOrder({
        "the friend has 40, the dummy 100, the healer's charge 100/0",
        "press G, draw the Healer",
        "hold the left mouse button on the friend",
        "the friend is healed: the friend has 100, the dummy 100, the healer's charge 40/0",
        "press K to switch to draining",
        "hold the left mouse button on the dummy",
        "the dummy is drained: the friend has 100, the dummy 50, the healer's charge 40/50",
        "back on the strip",
    });
    EXPECT_FLOAT_EQ(healthOf("Hurt Friend"), 100);
    const float drained = healthOf("Drain Dummy");
    EXPECT_LT(drained, 100);
    EXPECT_GT(drained, 0);
    expectOnStrip(player->transform().position());
}

}  // namespace
