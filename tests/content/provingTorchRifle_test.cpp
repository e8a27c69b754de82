// The proving ground's torch rifle, played by the pilot through the firearm's secondary keys:
// put away, Num Lock does nothing; aimed, it switches the light under the barrel on, which then
// spends the magazine; Mouse 5 pressed turns it to its high beam and, held, shows the HUD's
// battery gauge; let go, the beam and the gauge go back; Num Lock again switches it off, and
// the magazine stops running down.
#include <string>

#include "content/levels/proving/deepSouthGround/provingTorchRifle.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/special/flashlight.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTorchRifle : public ProvingStationFixture {
  protected:
    ProvingTorchRifle() : ProvingStationFixture("torch rifle") {}
};

TEST_F(ProvingTorchRifle, TheSecondaryKeysWorkTheLightUnderTheBarrelWhileTheRifleIsAimed) {
    playStation(content::kTorchRifleEnd);
    expectInOrder({
        "before: the light off, its intensity 3, the battery gauge hidden, the magazine 30",
        "press Num Lock, the rifle put away",
        "with the rifle put away: the light off, its intensity 3, the battery gauge hidden, "
        "the magazine 30",
        "right mouse button, aim",
        "press Num Lock: the light on",
        "switched on: the light on, its intensity 3, the battery gauge hidden",
        "hold Mouse 5: the high beam",
        "held: the light on, its intensity 8, the battery gauge shows",
        "let go of Mouse 5",
        "let go: the light on, its intensity 3, the battery gauge hidden",
        "press Num Lock: the light off",
        "switched off: the light off",
        "back on the strip",
    });
    // The light spends the magazine while it is on, and only then.
    const auto magazine = [this](const std::string& line) {
        const std::string text = lineWith("torch rifle: " + line + ": ");
        const size_t at = text.rfind("the magazine ");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 13));
    };
    EXPECT_EQ(magazine("with the rifle put away"), 30);
    EXPECT_LT(magazine("held a second longer"), magazine("switched on"));
    EXPECT_EQ(magazine("a second later"), magazine("switched off"));
    expectOnStrip(player->transform().position());
}

class TorchRifleByTouch : public testing_support::PlayedByHand {
  protected:
    TorchRifleByTouch() : PlayedByHand(content::kProvingLevel, {"torch rifle"}) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    void press(const std::string& name, int frames = 2) {
        testing_support::pressTouchButton(name, frames, [this](int n) { step(n); });
    }
};

// The light's buttons show while the rifle is drawn; aimed, the light button switches the light
// on and the beam button, held, turns it to the high beam until it is let go.
TEST_F(TorchRifleByTouch, TheLightAndBeamButtonsWorkTheRiflesLight) {
    engine::SceneObject* light = testing_support::touchButton("Light Button");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->activeInHierarchy()) << "shown with no rifle drawn";
    auto* weapons = part<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    for (int i = 0; i < 10 && weapons->currentWeaponName != "Torch Rifle"; ++i) {
        press("Weapon Button");
        step(30);
    }
    ASSERT_EQ(weapons->currentWeaponName, "Torch Rifle");
    press("Draw Button");
    step(90);
    ASSERT_TRUE(light->activeInHierarchy()) << "not shown with the rifle drawn";
    press("Aim Button");
    step(30);
    ASSERT_TRUE(weapons->isAimingWeapons());
    auto* torch = player->getComponentInChildren<flashlight>();
    ASSERT_NE(torch, nullptr);
    EXPECT_FALSE(torch->isActivated);
    press("Light Button");
    step(10);
    EXPECT_TRUE(torch->isActivated) << "the tap did not switch the light on";
    engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
    const auto corners = testing_support::touchButton("Beam Button")
                             ->getComponent<engine::RectTransform>()
                             ->worldCorners();
    const engine::Vector2 at((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    hands.touchDown(0, at);
    step(20);
    EXPECT_TRUE(torch->highIntensityActivated) << "held, the beam is not high";
    hands.touchUp(0, at);
    step(5);
    EXPECT_FALSE(torch->highIntensityActivated) << "let go, the beam stays high";
}

}  // namespace
