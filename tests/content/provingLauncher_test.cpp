// The proving ground's launcher range, played by the pilot through the weapon keys, the fire
// button and the launcher's own key: each carbine round is paid from the energy stat and the
// power pool's bar follows it; the launcher's grenade bursts on one dummy and hurts both, it
// reloads from its reserve, clicks once that is spent, and does nothing with the carbine put
// away. On a phone the launcher's button shows only while the carbine is drawn, and a tap on it
// fires the launcher as the key does.
#include "content/levels/proving/southGround/provingLauncher.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLauncher : public ProvingStationFixture {
  protected:
    ProvingLauncher() : ProvingStationFixture("launcher") {}
};

TEST_F(ProvingLauncher, RoundsCostEnergyAndTheMountedLauncherFiresOnItsOwnKey) {
    playStation(content::kLauncherEnd);
    expectInOrder({
        "before: energy 100 (the bar 100), the dummies 100 and 100, the launcher 1/1",
        "press G, draw the Energy Carbine",
        "after carbine shot 1: energy 90 (the bar 90), the dummies 85 and 100, the launcher 1/1",
        "after carbine shot 2: energy 80 (the bar 80), the dummies 70 and 100, the launcher 1/1",
        "press F7, the launcher",
        "after grenade 1: the dummies 40 and 70, the launcher 0/1",
        "a moment later: the launcher 1/0",
        "after grenade 2: the dummies 10 and 40, the launcher 0/0",
        "a moment later: the launcher 0/0",
        "with nothing left: the dummies 10 and 40, the launcher 0/0",
        "a grenade handed over: the launcher 1/0",
        "press G, holster the weapon",
        // Put away, the launcher's key fires nothing: its grenade stays in.
        "with the carbine put away: the dummies 10 and 40, the launcher 1/0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class LauncherByTouch : public testing_support::PlayedByHand {
  protected:
    LauncherByTouch() : PlayedByHand(content::kProvingLevel, {"launcher"}) {}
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

TEST_F(LauncherByTouch, TheLauncherButtonShowsWithTheCarbineDrawnAndATapFiresTheLauncher) {
    engine::SceneObject* fire = testing_support::touchButton("Launcher Button");
    ASSERT_NE(fire, nullptr);
    EXPECT_FALSE(fire->activeInHierarchy()) << "shown with no carbine drawn";
    // In the layout's place at the bottom, not over the crosshair at the screen's centre.
    auto* rect = fire->getComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin.y, 0.0f);
    auto* weapons = part<playerWeaponsManager>();
    auto* launcher = engine::findObjectOfType<weaponSystem>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(launcher, nullptr);
    for (int i = 0; i < 10 && weapons->getCurrentWeaponName() != "Energy Carbine"; ++i)
        press("Weapon Button"), step(30);
    ASSERT_EQ(weapons->getCurrentWeaponName(), "Energy Carbine");
    press("Draw Button");
    step(90);
    ASSERT_TRUE(fire->activeInHierarchy()) << "not shown with the carbine drawn";
    press("Aim Button");
    step(30);
    ASSERT_TRUE(weapons->isAimingWeapons());
    EXPECT_EQ(launcher->getCurrentAmmoText(), "1/1");
    press("Launcher Button");
    step(5);
    EXPECT_EQ(launcher->getCurrentAmmoText(), "0/1") << "the tap fired nothing";
    press("Aim Button");
    step(30);
    press("Draw Button");
    step(90);
    EXPECT_FALSE(fire->activeInHierarchy()) << "still shown with the carbine put away";
}

}  // namespace
