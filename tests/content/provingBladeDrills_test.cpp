// The proving ground's blade drills, played by the pilot through the blade drills' keys: the
// drill sabre's Mouse 5 strikes with its current extra action (the thrust, then, after Num Lock,
// the sweep), each an attack of its own whose damage the dummy takes, and the HUD's icon follows
// the action picked; sheathed, the icon goes and Mouse 5 does nothing. The stance blade attacks
// with its quick set and, after Num Lock, with its heavy one.
#include <cstdio>
#include <string>

#include "content/levels/proving/deepSouthGround/provingBladeDrills.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBladeDrills : public ProvingStationFixture {
  protected:
    ProvingBladeDrills() : ProvingStationFixture("blade drills") {}
};

TEST_F(ProvingBladeDrills, ExtraActionsAndAttackSetsAreChosenAndUsedThroughTheirKeys) {
    playStation(content::kBladeDrillsEnd);
    expectInOrder({
        "the Drill Sabre is in hand",
        "drawn: the HUD shows the Thrust icon, the dummy's health 100",
        "press Mouse 5: the extra action",
        "after the thrust: the HUD shows the Thrust icon, the dummy's health 80",
        "press Num Lock: the next action",
        "the next action: the HUD shows the Sweep icon, the dummy's health 80",
        "press Mouse 5: the extra action",
        "after the sweep: the HUD shows the Sweep icon, the dummy's health 50",
        "press V, sheathe the Drill Sabre",
        "sheathed: the HUD shows no icon, the dummy's health 50",
        "after Mouse 5 with no blade: the HUD shows no icon, the dummy's health 50",
        "the Stance Blade is in hand",
        "drawn: the set Quick Stance (2 attacks), the dummy's health 100",
        "left mouse button, attack",
        "after the quick cut: the set Quick Stance (2 attacks), the dummy's health 92",
        "press Num Lock: the next set",
        "the next set: the set Heavy Stance (1 attacks), the dummy's health 92",
        "after the heavy cleave: the set Heavy Stance (1 attacks), the dummy's health 62",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class BladeDrillsByTouch : public testing_support::PlayedByHand {
  protected:
    BladeDrillsByTouch() : PlayedByHand(content::kProvingLevel, {"blade drills"}) {}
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

TEST_F(BladeDrillsByTouch, TheSabresButtonsShowWithItInHandAndPickAndStrikeWithItsActions) {
    engine::SceneObject* next = testing_support::touchButton("Next Action Button");
    engine::SceneObject* strike = testing_support::touchButton("Strike Button");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(strike, nullptr);
    EXPECT_FALSE(strike->activeInHierarchy()) << "shown with no blade in hand";
    auto* runner = part<grabbedObjectMeleeAttackSystem>();
    ASSERT_NE(runner, nullptr);
    player->transform().setPosition(engine::Vector3(2.4f, 0, -150));
    step(30);
    press("Use Button");
    step(60);
    ASSERT_TRUE(strike->activeInHierarchy()) << "not shown with the sabre in hand";
    EXPECT_FALSE(testing_support::touchButton("Next Set Button")->activeInHierarchy());
    auto* weapon = runner->currentMeleeWeapon.get();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->currentExtraActionIndex, 0);
    press("Next Action Button");
    step(10);
    EXPECT_EQ(weapon->currentExtraActionIndex, 1) << "the tap picked no other action";
    press("Strike Button");
    step(10);
    EXPECT_TRUE(runner->attackInProcess) << "the tap started no attack";
}

}  // namespace
