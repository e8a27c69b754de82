// The proving ground's dive range, played by the pilot through the weapon keys, the dive key
// and the fire button: with no weapon drawn the key does nothing; with the pistol drawn the dive
// throws him forward with the clock at half speed, his shots in the air hit the plate, and once
// landed he gets up with the clock back at full speed. On a phone the dive's button shows while
// a weapon is drawn and starts the dive as the key does.
#include "content/levels/proving/southGround/provingDive.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingDive : public ProvingStationFixture {
  protected:
    ProvingDive() : ProvingStationFixture("dive") {}
};

TEST_F(ProvingDive, TheDiveSlowsTheClockWhileInTheAirAndTheShotsThereHit) {
    playStation(content::kDiveEnd);
    expectInOrder({
        "before: the plate 100, the clock at 1.0",
        "press F12 with no weapon drawn",
        "no dive, the clock at 1.0",
        "press G, draw the Pistol",
        "press F12, dive",
        "diving: the clock at 0.5",
        "shot 1 in the air: the plate 80, the clock at 0.5",
        "shot 2 in the air: the plate 60, the clock at 0.5",
        "up again 9 m further on: the clock at 1.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class DiveByTouch : public testing_support::PlayedByHand {
  protected:
    DiveByTouch() : PlayedByHand(content::kProvingLevel, {"dive"}) {}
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

TEST_F(DiveByTouch, TheDiveButtonShowsWithAWeaponDrawnAndATapDives) {
    engine::SceneObject* button = testing_support::touchButton("Dive Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with no weapon drawn";
    auto* dive = engine::findObjectOfType<bulletTimeFiringSystem>();
    auto* weapons = part<playerWeaponsManager>();
    ASSERT_NE(dive, nullptr);
    ASSERT_NE(weapons, nullptr);
    press("Draw Button");
    step(90);
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    ASSERT_TRUE(button->activeInHierarchy()) << "not shown with a weapon drawn";
    press("Dive Button");
    EXPECT_TRUE(dive->movementActive) << "the tap started no dive";
    // Landed and up again, the clock runs at full speed.
    for (int i = 0; i < 600 && dive->movementActive; ++i) step(1);
    EXPECT_FALSE(dive->movementActive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
