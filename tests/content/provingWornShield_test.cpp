// The proving ground's worn shield, played by the pilot through the shield's keys: strapped on,
// the HUD reads its durability; raised, it takes most of each blow of the sparring arm and wears
// by a third a blow; the third blow wears it through, and it comes off the arm, its reading gone
// from the HUD, and the next blow lands whole. On a phone the shield's buttons show at the
// sparring arm and strap it on and raise it as the keys do.
#include "content/levels/proving/southGround/provingWornShield.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWornShield : public ProvingStationFixture {
  protected:
    ProvingWornShield() : ProvingStationFixture("worn shield") {}
};

TEST_F(ProvingWornShield, BlowsOnTheRaisedShieldWearItUntilItBreaksAndComesOff) {
    playStation(content::kWornShieldEnd);
    expectInOrder({
        "before: health 100, the shield off, the HUD shows no shield",
        "press F8, strap on the shield",
        "strapped on: health 100, the shield on his arm, the HUD reads Shield 30",
        "hold F11, raise the shield",
        "after blow 1: health 96, the shield on his arm, the HUD reads Shield 20",
        "after blow 2: health 92, the shield on his arm, the HUD reads Shield 10",
        "after blow 3: health 88, the shield off, the HUD shows no shield",
        // Without the shield the whole blow lands.
        "after blow 4: health 68, the shield off, the HUD shows no shield",
        "let go of F11",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class WornShieldByTouch : public testing_support::PlayedByHand {
  protected:
    WornShieldByTouch() : PlayedByHand(content::kProvingLevel, {"worn shield"}) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
};

TEST_F(WornShieldByTouch, TheShieldButtonsShowAtTheSparringArmAndStrapOnAndRaiseIt) {
    engine::SceneObject* shield = testing_support::touchButton("Shield Button");
    engine::SceneObject* guard = testing_support::touchButton("Guard Button");
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(shield->activeInHierarchy()) << "shown far from the sparring arm";
    auto* runner = part<grabbedObjectMeleeAttackSystem>();
    ASSERT_NE(runner, nullptr);
    // Out of the arm's reach, but near it.
    player->transform().setPosition(engine::Vector3(26, 0, -53));
    step(10);
    ASSERT_TRUE(shield->activeInHierarchy()) << "not shown at the sparring arm";
    EXPECT_FALSE(guard->activeInHierarchy()) << "the guard shown with no shield on";
    testing_support::pressTouchButton("Shield Button", 2, [this](int n) { step(n); });
    step(60);
    ASSERT_TRUE(runner->carryingShield) << "the tap did not strap the shield on";
    ASSERT_TRUE(guard->activeInHierarchy());
    bool raised = false;
    testing_support::pressTouchButton("Guard Button", 20, [&](int n) {
        step(n);
        if (n > 2) raised = runner->blockActive;
    });
    EXPECT_TRUE(raised) << "the held guard button did not raise the shield";
    step(10);
    EXPECT_FALSE(runner->blockActive) << "the shield stays raised once the finger is lifted";
}

}  // namespace
