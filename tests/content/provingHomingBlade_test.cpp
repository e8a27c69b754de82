// The proving ground's homing blade, played by the pilot: the sword thrown with F1 as the sled
// passes the aim finds the sled's mark where the view rests, turns after the running sled and
// sticks in it metres from the aimed point; F1 again calls it back into the hand.
#include "content/levels/proving/southEastGround/provingHomingBlade.h"

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHomingBlade : public ProvingStationFixture {
  protected:
    ProvingHomingBlade() : ProvingStationFixture("homing blade") {}
};

TEST_F(ProvingHomingBlade, TheThrownSwordHomesInOnTheRunningSledAndComesBack) {
    playStation(content::kHomingBladeEnd);
    expectInOrder({
        "before: the sword not in hand",
        "press E at the Homing Sword Rack",
        "the sword in hand",
        "press F1 as the sled passes the aim, throw the sword",
        "the sword in flight, homing in on the sled",
        "the sword stuck in Homing Sled, the sled at x",
        "press F1, call the sword back",
        "the sword in hand",
        "press V, sheathe the sword",
        "the sword not in hand",
        "back on the strip",
    });
    // The sled ran on well off the throw's line before the sword reached it: a sword flying
    // straight would have missed it.
    const std::string struck = lineWith("m from the aim");
    const size_t at = struck.rfind(", ");
    ASSERT_NE(at, std::string::npos) << struck;
    EXPECT_GE(std::stof(struck.substr(at + 2)), 2.0f) << struck;
    expectOnStrip(player->transform().position());
}

class HomingBladeByTouch : public testing_support::PlayedByHand {
  protected:
    HomingBladeByTouch() : PlayedByHand(content::kProvingLevel, {"homing blade"}) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    void press(const std::string& name) {
        testing_support::pressTouchButton(name, 2, [this](int n) { step(n); });
    }
};

TEST_F(HomingBladeByTouch, TheThrowButtonShowsWithTheSwordInHandAndThrowsAndCallsItBack) {
    engine::SceneObject* throwButton = testing_support::touchButton("Blade Throw Button");
    ASSERT_NE(throwButton, nullptr);
    EXPECT_FALSE(throwButton->activeInHierarchy()) << "shown with no sword in hand";
    auto* thrower = part<meleeCombatThrowReturnWeaponSystem>();
    ASSERT_NE(thrower, nullptr);
    // Before the sword's rack, facing it.
    player->transform().setPosition(engine::Vector3(47.4f, 0, -66));
    step(30);
    press("Use Button");
    step(60);
    ASSERT_TRUE(throwButton->activeInHierarchy()) << "not shown with the sword in hand";
    press("Blade Throw Button");
    step(30);
    EXPECT_TRUE(thrower->objectThrown) << "the tap threw nothing";
    ASSERT_TRUE(throwButton->activeInHierarchy()) << "gone while the sword is out";
    // A second tap calls it back, well before its time in the air is over.
    press("Blade Throw Button");
    step(40);
    EXPECT_FALSE(thrower->objectThrown) << "the second tap did not call the sword back";
}

}  // namespace
