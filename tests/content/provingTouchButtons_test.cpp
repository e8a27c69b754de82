// The proving ground on a phone, played with the fingers: the healer's mode switch, a blade's
// cutting stance, cut and view key, the sparring ring's throw and jab, the flying turret's
// hand-over, the sphere's switch and the hook's throw, keys only on a keyboard, have touch
// buttons that show only while they can be used (the healer drawn, the blade held, the stance
// taken, the fists up, the turret out, on the sphere's ground or rolling, the hook's target
// marked), and a tap on one does what its key does.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/ai/turrets/flyingTurretSystem.h"
#include "src/combat/melee/slicing/cuttingModeSystem.h"
#include "src/combat/special/healerWeapon.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"
#include "src/locomotion/groundModes/playerSphereModeSystem.h"
#include "tests/content/playedByHand.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

using testing_support::touchButton;

// Each fixture below derives from this one and hands it one station's name, which goes to
// PlayedByHand as a one-element list along with the proving level. The tests then share a pattern:
// look the button up while it is hidden, bring about the state that shows it, tap it, and read the
// result from the game's own component rather than from the button.
class ProvingByTouch : public testing_support::PlayedByHand {
  protected:
    explicit ProvingByTouch(const char* station)
        : PlayedByHand(content::kProvingLevel, {station}) {}
    // The platform is set before the base's SetUp, so that whatever is built there already sees
    // Android. With the two lines swapped, the set-up would run as on the desktop.
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    // Undone in the reverse order: the base is torn down while the platform is still Android, and
    // then Desktop is put back, because the platform is set for the whole program and would carry
    // over into later tests.
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    // A finger on the middle of the named button, then lifted.
    void press(const std::string& name, int frames = 2) {
        // The helper is given the fixture's own step as a callback, so the frames the finger stays
        // down are played in this test's level.
        testing_support::pressTouchButton(name, frames, [this](int n) { step(n); });
    }
};

class HealerByTouch : public ProvingByTouch {
  protected:
    HealerByTouch() : ProvingByTouch("healer") {}
};

TEST_F(HealerByTouch, TheModeButtonShowsWhileTheHealerIsDrawnAndATapSwitchesItsMode) {
    // The lookup hands back the button even while it is hidden, as the inactive check below relies
    // on, so one pointer serves the whole test.
    SceneObject* mode = touchButton("Mode Button");
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->activeInHierarchy()) << "shown with no healer drawn";
    auto* weapons = part<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    // Taps through the weapons until the healer comes up, with 30 frames after each tap for the
    // change. The limit of 8 keeps the test from hanging if the healer never comes, and the
    // assertion after the loop then stops it. The comma joins both calls into the loop's one
    // statement.
    for (int i = 0; i < 8 && weapons->getCurrentWeaponName() != "Healer"; ++i)
        press("Weapon Button", 2), step(30);
    ASSERT_EQ(weapons->getCurrentWeaponName(), "Healer");
    press("Draw Button");
    step(90);
    ASSERT_TRUE(mode->activeInHierarchy()) << "not shown with the healer drawn";
    auto* healer = engine::findObjectOfType<healerWeapon>();
    ASSERT_NE(healer, nullptr);
    // The mode is noted before the tap and compared after it, so the check holds whichever mode
    // the healer starts in.
    const bool healing = healer->healModeActive;
    press("Mode Button");
    EXPECT_NE(healer->healModeActive, healing) << "the tap left the mode as it was";
    // The same button that drew the healer puts it away, so this tap has to come after the mode
    // has been checked.
    press("Draw Button");
    step(90);
    EXPECT_FALSE(mode->activeInHierarchy()) << "still shown with the healer put away";
}

class CuttingByTouch : public ProvingByTouch {
  protected:
    CuttingByTouch() : ProvingByTouch("cutting mode") {}
};

// The buttons depend on one another in steps: holding the blade shows the stance button, and
// taking the stance shows the cut and view buttons. The test climbs these steps and then leaves
// the stance, checking what is hidden as well as what is shown.
TEST_F(CuttingByTouch, TheStanceButtonShowsWithTheBladeHeldAndTheCutButtonInTheStance) {
    SceneObject* stance = touchButton("Stance Button");
    SceneObject* cut = touchButton("Cut Button");
    ASSERT_NE(stance, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(stance->activeInHierarchy()) << "shown with no blade held";
    EXPECT_FALSE(cut->activeInHierarchy());
    // Before the blade's rack, facing it.
    player->transform().setPosition(engine::Vector3(42.4f, 0, -6));
    // Frames are played after the move so that the game can take in the new position before the
    // use button is tapped.
    step(30);
    press("Use Button");
    step(60);
    ASSERT_TRUE(stance->activeInHierarchy()) << "not shown with the blade held";
    EXPECT_FALSE(cut->activeInHierarchy()) << "the cut shown outside the stance";
    auto* mode = engine::findObjectOfType<cuttingModeSystem>();
    ASSERT_NE(mode, nullptr);
    press("Stance Button");
    step(10);
    EXPECT_TRUE(mode->cuttingModeActive) << "the tap took no stance";
    EXPECT_TRUE(cut->activeInHierarchy());
    SceneObject* view = touchButton("Turn View Button");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy()) << "the view key not shown in the stance";
    press("Turn View Button");
    step(2);
    // The two taps are checked for opposite values, first false and then true, so a flag stuck at
    // either value fails one of them.
    EXPECT_FALSE(mode->cutPanelRotationActive) << "the tap left the mouse on the panel";
    press("Turn View Button");
    step(2);
    EXPECT_TRUE(mode->cutPanelRotationActive) << "the second tap left the mouse on the view";
    // The stance button also ends the stance, and the cut and view buttons must go with it.
    press("Stance Button");
    step(10);
    EXPECT_FALSE(mode->cuttingModeActive) << "the second tap left the stance on";
    EXPECT_FALSE(cut->activeInHierarchy());
    EXPECT_FALSE(view->activeInHierarchy());
}

class SparringByTouch : public ProvingByTouch {
  protected:
    SparringByTouch() : ProvingByTouch("sparring ring") {}
};

TEST_F(SparringByTouch, TheThrowAndJabButtonsShowInTheRingAndTheJabStepsThePlayerIn) {
    SceneObject* jab = touchButton("Jab Button");
    SceneObject* toss = touchButton("Throw Button");
    ASSERT_NE(jab, nullptr);
    ASSERT_NE(toss, nullptr);
    EXPECT_FALSE(jab->activeInHierarchy()) << "shown outside the ring";
    EXPECT_FALSE(toss->activeInHierarchy());
    SceneObject* partner = SceneObject::find("Sparring Partner");
    ASSERT_NE(partner, nullptr);
    // Inside the ropes, 3 m south of the partner.
    player->transform().setPosition(engine::Vector3(92, 0, 22.5f));
    step(30);
    // This one is an assertion because the jab button is tapped next, which would prove nothing if
    // it were hidden. The throw button is not tapped, so its check lets the test go on.
    ASSERT_TRUE(jab->activeInHierarchy()) << "not shown with the fists up in the ring";
    EXPECT_TRUE(toss->activeInHierarchy());
    press("Jab Button");
    step(60);
    // Both positions are read after the jab, so the distance is right even if the partner has
    // moved. From 3 m apart, ending below 1 m means that more than 2 m of the gap has closed.
    const float d =
        engine::Vector3::distance(player->transform().position(), partner->transform().position());
    EXPECT_LT(d, 1.0f) << "the jab did not step the player in";
}

class FlyingTurretByTouch : public ProvingByTouch {
  protected:
    FlyingTurretByTouch() : ProvingByTouch("flying turret") {}
};

TEST_F(FlyingTurretByTouch, TheTurretButtonShowsWhileTheTurretIsOutAndATapHandsItOver) {
    SceneObject* button = touchButton("Turret Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with no turret out";
    auto* turret = part<flyingTurretSystem>();
    ASSERT_NE(turret, nullptr);
    // The power's shot brings it out (the power keys are the flying turret station's own test).
    turret->enableOrDisableFlyingTurret();
    step(30);
    ASSERT_TRUE(button->activeInHierarchy()) << "not shown with the turret out";
    // The starting value is kept for both checks: the first tap must change it and the second must
    // bring it back, whichever it was.
    const bool manual = turret->manualControlActive;
    press("Turret Button");
    step(5);
    EXPECT_NE(turret->manualControlActive, manual) << "the tap left the turret where it was";
    press("Turret Button");
    step(5);
    EXPECT_EQ(turret->manualControlActive, manual) << "the second tap did not hand it back";
    // The call that brought the turret out is a toggle, so a second one puts it away, and the
    // button must then hide.
    turret->enableOrDisableFlyingTurret();
    step(30);
    EXPECT_FALSE(button->activeInHierarchy()) << "still shown with the turret put away";
}

class SphereByTouch : public ProvingByTouch {
  protected:
    SphereByTouch() : ProvingByTouch("sphere mode") {}
};

TEST_F(SphereByTouch, TheSphereButtonShowsOnTheSpheresGroundAndATapTurnsThePlayerIntoTheBall) {
    SceneObject* button = touchButton("Sphere Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown off the sphere's ground";
    auto* mode = part<playerSphereModeSystem>();
    ASSERT_NE(mode, nullptr);
    player->transform().setPosition(engine::Vector3(-28, 0, 51));
    step(30);
    ASSERT_TRUE(button->activeInHierarchy()) << "not shown on the sphere's ground";
    press("Sphere Button");
    step(60);
    EXPECT_TRUE(mode->usingSphereMode) << "the tap left the player on foot";
    // The button has to stay up while he is a ball, since the next tap uses it to put him back on
    // foot.
    EXPECT_TRUE(button->activeInHierarchy()) << "hidden while he rolls";
    press("Sphere Button");
    step(60);
    EXPECT_FALSE(mode->usingSphereMode) << "the second tap left him a ball";
}

class HookByTouch : public ProvingByTouch {
  protected:
    HookByTouch() : ProvingByTouch("hook yard") {}
};

TEST_F(HookByTouch, TheHookButtonShowsWhileTheTargetIsMarkedAndATapThrowsTheHook) {
    SceneObject* button = touchButton("Hook Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown with no target marked";
    auto* hook = part<grapplingHookSystem>();
    ASSERT_NE(hook, nullptr);
    // In the target's volume, before the crate's ledge.
    player->transform().setPosition(engine::Vector3(27, 0, 60));
    step(30);
    ASSERT_TRUE(button->activeInHierarchy()) << "not shown with the target marked";
    press("Hook Button");
    // Just 3 frames pass after the tap, so the check sees the start of the throw and not where the
    // hook takes the player.
    step(3);
    EXPECT_TRUE(hook->grapplingHookActive) << "the tap threw no hook";
}

}  // namespace
