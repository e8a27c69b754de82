// The camera side of holding a weapon: aiming asks the rig for its aim view, shots shake the
// head bob, and the weapons HUD and the weapon's own HUD show the ammunition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/playerCameraRig.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "weaponScene.h"

namespace {

using engine::Vector3;

// Builds the weapon scene, adds a player camera where a test needs one, then drives the weapon
// manager through its inputs and reads the results from the camera, the head bob, the cursors and
// the HUD texts. The weapon manager is the hub: a draw, aim or shot enters there and its effects
// show up in the other objects. Tests about ammunition text or event lists use the plain scene,
// while those about aim states, shakes or reticles use the rig. Scene objects are wired in by
// pointer before the input that should change them.
class AimViewShakeAndHUD : public WeaponScene {
  protected:
    playerCamera* rig = nullptr;
    headBob* bob = nullptr;

    // The plain scene comes first because the camera is added to its hero. The manager gets the
    // rig's own head bob, so a shake started by a shot can be read through bob. The closing 60
    // steps let the scene run before a test acts on it.
    void buildWithRig() {
        build();
        rig = &content::addPlayerCamera(*hero);
        bob = rig->headBobManager.get();
        weapons->playerCameraManager = rig;
        weapons->mainHeadBob = bob;
        step(60);
    }

    engine::Text& text(const std::string& name) {
        return object(name).addComponent<engine::Text>();
    }
};

TEST_F(AimViewShakeAndHUD, AimingTakesTheRigsAimViewAndHolsteringLeavesIt) {
    buildWithRig();
    drawAndWait();
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->currentStateName, "Aim Right");
    EXPECT_TRUE(rig->isPlayerAiming() || rig->aimingInThirdPerson);
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->currentStateName, "Third Person");

    // A weapon's own aim states replace the rig's; holstering while aimed ends the aim view.
    IKWeaponSystem::IKWeaponInfo& info = pistol->thirdPersonWeaponInfo;
    // The two names are crossed on purpose: the right side asks for "Aim Left". The rig's own
    // choice was "Aim Right" a moment ago, so seeing "Aim Left" proves that the weapon's setting
    // was used.
    info.useCustomThirdPersonAimActive = true;
    info.customDefaultThirdPersonAimRightStateName = "Aim Left";
    info.customDefaultThirdPersonAimLeftStateName = "Aim Right";
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->currentStateName, "Aim Left");
    weapons->inputDrawWeapon();
    // Holstering takes several frames, so the loop waits for the movement to end. The cap of 300
    // steps makes a weapon that never settles fail the checks below instead of hanging the run.
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(rig->aimingInThirdPerson);
    EXPECT_EQ(rig->currentStateName, "Third Person");
}

// Only the pistol, the right hand's weapon, gets custom aim states, while the manager's current
// weapon is the rifle. "Aim Left" can therefore only come from the pistol's crossed names, which
// shows that the view is not taken from the current weapon.
TEST_F(AimViewShakeAndHUD, APairAimsWithTheAimViewOfItsRightHand) {
    buildWithRig();
    IKWeaponSystem::IKWeaponInfo& info = pistol->thirdPersonWeaponInfo;
    info.useCustomThirdPersonAimActive = true;
    info.customDefaultThirdPersonAimRightStateName = "Aim Left";
    info.customDefaultThirdPersonAimLeftStateName = "Aim Right";
    weapons->changeDualWeapons("Pistol", "Rifle");
    // A change to a pair involves the manager and both weapons, so all three must be at rest
    // before the aim. The limit is 900 steps, three times that of a single holster.
    for (int i = 0; i < 900 && (weapons->changingWeapon || pistol->moving || rifle->moving); ++i)
        step(1);
    ASSERT_TRUE(weapons->usingDualWeapon);
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);  // the left hand was drawn last
    weapons->setAimWeaponState(true);
    step(30);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_EQ(rig->currentStateName, "Aim Left");
}

// With the same flag on, the third person shake is chosen even when both view switches are off, as
// in the first two rows. With it off, the active view needs its own switch: first person on but
// viewed in third person gives none.
TEST_F(AimViewShakeAndHUD, TheShotShakeFollowsTheViewSwitches) {
    // (same for both views, first person on, third person on, first person or FBA, third person)
    struct Case {
        bool same, first, third, firstView, thirdView;
        const char* expected;
    };
    const Case cases[] = {
        {true, false, false, true, false, "third"}, {true, false, false, false, true, "third"},
        {false, true, true, true, false, "first"},  {false, true, true, false, true, "third"},
        {false, true, false, false, true, "none"},  {false, false, true, true, false, "none"},
        {false, false, false, false, true, "none"},
    };
    build();
    for (const Case& c : cases) {
        pistol->sameValueBothViews = c.same;
        pistol->useShotShakeInFirstPerson = c.first;
        pistol->useShotShakeInThirdPerson = c.third;
        const auto* shake = pistol->shotShakeFor(c.firstView, c.thirdView);
        // The result is told apart by address, so the test checks which settings object is handed
        // out and not its values. A null pointer means no shake for that view.
        const std::string got = !shake                                       ? "none"
                                : shake == &pistol->thirdPersonshotShakeInfo ? "third"
                                                                             : "first";
        EXPECT_EQ(got, c.expected) << c.same << c.first << c.third << c.firstView << c.thirdView;
    }
}

// One shot is fired with the shake allowed and one with it forbidden. The magazine count is
// checked both times, 12 to 11 and then 11 to 10, so a missing shake cannot be explained by a shot
// that never went off.
TEST_F(AimViewShakeAndHUD, EachShotShakesTheHeadBobUnlessTheManagerForbidsIt) {
    buildWithRig();
    pistol->useShotShakeInThirdPerson = true;
    pistol->thirdPersonshotShakeInfo.shotForce = 25;
    pistol->thirdPersonshotShakeInfo.shakeSmooth = 40;
    pistol->thirdPersonshotShakeInfo.shakeDuration = 0.15f;
    pistol->thirdPersonshotShakeInfo.shakeRotation = Vector3(2, 1, 0);
    drawAndAim();
    ASSERT_FALSE(bob->externalShakingActive);
    press();
    release();
    EXPECT_EQ(pistolGun->getProjectilesInMagazine(), 11);
    EXPECT_TRUE(bob->externalShakingActive);
    // The shot's rotation is written into the bob state named by externalForceStateName, so the
    // state is looked up by name and the others are left unchecked.
    for (const headBob::bobStates& state : bob->bobStatesList) {
        if (state.Name == bob->externalForceStateName) {
            EXPECT_EQ(state.eulAmount, Vector3(2, 1, 0));
        }
    }
    // The shake lasts 0.15 seconds and has to end by itself within these steps. That also leaves
    // the flag clear, so the second shot starts from a quiet head bob.
    step(30);
    EXPECT_FALSE(bob->externalShakingActive);

    weapons->useCameraShakeOnShootEnabled = false;
    press();
    release();
    EXPECT_EQ(pistolGun->getProjectilesInMagazine(), 10);
    EXPECT_FALSE(bob->externalShakingActive);
}

TEST_F(AimViewShakeAndHUD, TheWeaponsHUDShowsTheAmmunitionWhileAWeaponIsDrawn) {
    build();
    engine::SceneObject& root = object("Weapons HUD");
    weapons->weaponsHUD = &root;
    weapons->singleWeaponHUD = &object("Single", &root.transform());
    weapons->currentWeaponNameText = &text("Name");
    weapons->currentWeaponAmmoText = &text("Ammo");
    // The root starts hidden so that finding it active after the draw is the draw's doing.
    root.setActive(false);

    drawAndAim();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(weapons->currentWeaponNameText->text, "Pistol");
    EXPECT_EQ(weapons->currentWeaponAmmoText->text, "12/30");
    press();
    release();
    EXPECT_EQ(weapons->currentWeaponAmmoText->text, "11/30");
    pistolGun->setInfiniteAmmoValue(true);
    // The text is a snapshot of the gun, so it is refreshed after the ammunition setting changes.
    // The magazine still counts with infinite ammunition; only the reserve part turns into "Inf".
    weapons->updateAmmo();
    EXPECT_EQ(weapons->currentWeaponAmmoText->text, "11/Inf");

    // The reserve in a text of its own.
    weapons->useRemainAmmoWeaponText = true;
    // With a separate reserve text the main one drops the slash and what follows: "11/Inf" becomes
    // "11" here and "Inf" there.
    weapons->remainAmmoWeaponText = &text("Reserve");
    weapons->updateAmmo();
    EXPECT_EQ(weapons->currentWeaponAmmoText->text, "11");
    EXPECT_EQ(weapons->remainAmmoWeaponText->text, "Inf");

    // The player's option keeps the root hidden; holstering hides it too.
    weapons->enableOrDisableHUD(true);
    EXPECT_TRUE(root.activeSelf());
    weapons->setWeaponsHUDEnabledState(false);
    // Asking for the HUD while the player's option is off must leave the root hidden. The option
    // is switched back on before the holster, so it is not what hides the root at the end.
    weapons->enableOrDisableHUD(true);
    EXPECT_FALSE(root.activeSelf());
    weapons->setWeaponsHUDEnabledState(true);
    weapons->inputDrawWeapon();
    EXPECT_FALSE(root.activeSelf());
    EXPECT_FALSE(weapons->isWeaponsHUDActive());
}

// With a pair in hand each hand's text counts its own weapon's rounds.
TEST_F(AimViewShakeAndHUD, TheDualLayoutCountsEachHandsOwnWeapon) {
    build();
    weapons->currentWeaponNameText = &text("Name");
    weapons->currentWeaponAmmoText = &text("Ammo");
    weapons->currentRightWeaponAmmoText = &text("Right Ammo");
    weapons->currentLeftWeaponAmmoText = &text("Left Ammo");
    // The pair is set up by assigning the manager's fields directly, with no draw or weapon
    // change, so this test covers the texts alone. The current weapon is the right hand's pistol,
    // and a left text that wrongly followed it would read "12/30" instead of "17/90".
    weapons->usingDualWeapon = true;
    weapons->currentRightWeaponSystem = pistolGun;
    weapons->currentLeftWeaponSystem = rifleGun;
    weapons->currentWeaponSystem = pistolGun;
    rifleGun->weaponSettings.clipSize = 17;
    weapons->updateAmmo();
    EXPECT_EQ(weapons->currentRightWeaponAmmoText->text, "12/30");
    EXPECT_EQ(weapons->currentLeftWeaponAmmoText->text, "17/90");
    // This is a second route to the same two texts, so it is held to the same rule: each hand
    // shows what its own gun reports.
    weapons->updateWeaponHUDInfo();
    EXPECT_EQ(weapons->currentRightWeaponAmmoText->text, pistolGun->getCurrentAmmoText());
    EXPECT_EQ(weapons->currentLeftWeaponAmmoText->text, rifleGun->getCurrentAmmoText());
    EXPECT_NE(weapons->currentRightWeaponAmmoText->text, weapons->currentLeftWeaponAmmoText->text);
}

TEST_F(AimViewShakeAndHUD, TheWeaponsHUDHidesAfterItsDelay) {
    build();
    engine::SceneObject& root = object("Weapons HUD");
    weapons->weaponsHUD = &root;
    weapons->disableWeaponsHUDAfterDelayEnabled = true;
    weapons->delayToDisableWeaponsHUD = 1;
    drawAndWait();
    EXPECT_TRUE(root.activeSelf());
    // The delay is 1 second. The root must still show after these 30 steps and be gone after 40
    // more, which catches both a HUD that hides at once and one that never hides.
    step(30);
    EXPECT_TRUE(root.activeSelf());
    step(40);
    EXPECT_FALSE(root.activeSelf());
    // The delay hides the root object but does not count as switching the HUD off, so this state
    // stays true while the root is inactive. Holstering, by contrast, clears both.
    EXPECT_TRUE(weapons->isWeaponsHUDActive());
}

TEST_F(AimViewShakeAndHUD, AWeaponThatAsksForItTurnsTheCameraSlowerWhileAimed) {
    buildWithRig();
    // The rig's speeds are read before the first aim, because the aim overwrites them and its end
    // has to bring back exactly these values.
    const float vertical = rig->thirdPersonVerticalRotationSpeed;
    const float horizontal = rig->thirdPersonHorizontalRotationSpeed;
    pistol->useLowerRotationSpeedAimedThirdPerson = true;
    pistol->verticalRotationSpeedAimedInThirdPerson = 1.5f;
    pistol->horizontalRotationSpeedAimedInThirdPerson = 2;
    drawAndWait();
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->thirdPersonVerticalRotationSpeed, 1.5f);
    EXPECT_EQ(rig->thirdPersonHorizontalRotationSpeed, 2);
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->thirdPersonVerticalRotationSpeed, vertical);
    EXPECT_EQ(rig->thirdPersonHorizontalRotationSpeed, horizontal);
    // A weapon without the switch leaves the camera's speeds alone.
    pistol->useLowerRotationSpeedAimedThirdPerson = false;
    weapons->inputAimWeapon();
    EXPECT_EQ(rig->thirdPersonVerticalRotationSpeed, vertical);
}

TEST_F(AimViewShakeAndHUD, TheWeaponsOwnHUDCountsMagazineAndReserve) {
    // The HUD fields are filled in through the callback that build runs on the weapons. The second
    // parameter, the other weapon, has no name because only the pistol is set up here.
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.useHUD = true;
        p.weaponSettings.HUD = &object("Pistol HUD");
        p.weaponSettings.clipSizeText = &text("Pistol Magazine");
        p.weaponSettings.remainAmmoText = &text("Pistol Reserve");
    });
    weaponInfo& w = pistolGun->weaponSettings;
    w.HUD->setActive(false);
    drawAndAim();
    EXPECT_TRUE(w.HUD->activeSelf());
    press();
    release();
    EXPECT_EQ(w.clipSizeText->text, "11");
    EXPECT_EQ(w.remainAmmoText->text, "30");
    pistolGun->setInfiniteAmmoValue(true);
    pistolGun->updateAmmoInfo();
    EXPECT_EQ(w.remainAmmoText->text, "Inf");
    // In third person the weapon's own HUD follows the aim.
    weapons->inputAimWeapon();
    EXPECT_FALSE(w.HUD->activeSelf());
    weapons->inputAimWeapon();
    EXPECT_TRUE(w.HUD->activeSelf());
    weapons->inputDrawWeapon();
    EXPECT_FALSE(w.HUD->activeSelf());
}

TEST_F(AimViewShakeAndHUD, FirstPersonDrawsAndAimsFireTheFirstPersonLists) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        // The third person actions are switched on as well, so a draw that fired the wrong list
        // would add its entry to calls and fail the comparison at the end.
        w.useStartDrawActionFirstPerson = w.useStopDrawActionFirstPerson = true;
        w.useStartDrawActionThirdPerson = w.useStopDrawActionThirdPerson = true;
        w.useStartAimActionFirstPerson = w.useStopAimActionFirstPerson = true;
    });
    std::vector<std::string> calls;
    weaponInfo& w = pistolGun->weaponSettings;
    w.startDrawActionFirstPerson.addListener([&] { calls.push_back("draw first person"); });
    w.stopDrawActionFirstPerson.addListener([&] { calls.push_back("holster first person"); });
    w.startDrawActionThirdPerson.addListener([&] { calls.push_back("draw third person"); });
    w.stopDrawActionThirdPerson.addListener([&] { calls.push_back("holster third person"); });
    w.startAimActionFirstPerson.addListener([&] { calls.push_back("aim first person"); });
    w.stopAimActionFirstPerson.addListener([&] { calls.push_back("stop aim first person"); });
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;

    drawAndWait();
    EXPECT_TRUE(weapons->carryingWeaponInFirstPerson);
    weapons->inputAimWeapon();
    weapons->inputAimWeapon();
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    // Comparing the whole list checks the order and that each event fires once, with no third
    // person entry in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"draw first person", "aim first person",
                                               "stop aim first person", "holster first person"}));
}

TEST_F(AimViewShakeAndHUD, TheCursorFollowsTheAimAndTheCameraHidesItsReticleMeanwhile) {
    buildWithRig();
    engine::SceneObject& cameraReticle = object("Camera Reticle");
    rig->updateReticleActiveState = true;
    rig->useCameraReticleThirdPerson = true;
    rig->cameraReticleGameObject = &cameraReticle;
    engine::SceneObject& general = object("Weapon Cursor");
    engine::SceneObject& regular = object("Regular Cursor", &general.transform());
    weapons->weaponCursor = &general;
    weapons->weaponCursorRegular = &regular;

    // Carried without aiming the pistol shows no reticle (its setting), so the camera's shows.
    // The general cursor follows the cursor lock, not the draw.
    drawAndWait();
    EXPECT_TRUE(general.activeSelf());
    EXPECT_FALSE(regular.activeSelf());
    EXPECT_TRUE(cameraReticle.activeSelf());
    weapons->inputAimWeapon();
    EXPECT_TRUE(regular.activeSelf());
    EXPECT_FALSE(cameraReticle.activeSelf());
    weapons->inputAimWeapon();
    EXPECT_FALSE(regular.activeSelf());
    EXPECT_TRUE(cameraReticle.activeSelf());

    // A weapon's own reticle replaces the cursor.
    pistolGun->weaponSettings.useCustomReticle = true;
    auto& image = object("Custom Reticle").addComponent<engine::Image>();
    weapons->weaponCustomReticle = &image;
    // With a custom reticle the regular cursor stays off even while aiming, and the camera's
    // reticle still gives way, as it does for the regular cursor.
    weapons->inputAimWeapon();
    EXPECT_TRUE(image.sceneObject().activeSelf());
    EXPECT_FALSE(regular.activeSelf());
    EXPECT_FALSE(cameraReticle.activeSelf());

    // The holster comes straight from the aimed state, with no separate end to the aim. It must
    // therefore clear the custom reticle itself and give the screen back to the camera's.
    weapons->inputDrawWeapon();
    EXPECT_FALSE(regular.activeSelf());
    EXPECT_FALSE(image.sceneObject().activeSelf());
    EXPECT_TRUE(general.activeSelf());
    EXPECT_TRUE(cameraReticle.activeSelf());
}

TEST_F(AimViewShakeAndHUD, OneCustomCameraReticleShowsAtATime) {
    buildWithRig();
    rig->updateReticleActiveState = true;
    for (const char* name : {"Bow", "Sword"}) {
        playerCamera::customReticleInfo info;
        info.Name = name;
        info.customReticleObject = &object(std::string(name) + " Reticle");
        // Both reticles start hidden, so an active one can only have been switched on by name.
        info.customReticleObject->setActive(false);
        rig->customReticleInfoList.push_back(info);
    }
    engine::SceneObject& bow = *rig->customReticleInfoList[0].customReticleObject;
    engine::SceneObject& sword = *rig->customReticleInfoList[1].customReticleObject;
    rig->enableCustomReticle("Bow");
    EXPECT_TRUE(bow.activeSelf());
    EXPECT_TRUE(rig->externalReticleCurrentlyActive);
    // Turning on the second reticle also turns off the first and moves the isCurrentReticle mark,
    // so callers need not disable the old one beforehand.
    rig->enableCustomReticle("Sword");
    EXPECT_FALSE(bow.activeSelf());
    EXPECT_TRUE(sword.activeSelf());
    EXPECT_TRUE(rig->customReticleInfoList[1].isCurrentReticle);
    EXPECT_FALSE(rig->customReticleInfoList[0].isCurrentReticle);
    // An unknown name changes nothing; switching all off hands the screen back to the camera.
    rig->enableCustomReticle("Axe");
    EXPECT_TRUE(sword.activeSelf());
    rig->disableAllCustomReticle();
    EXPECT_FALSE(sword.activeSelf());
    EXPECT_FALSE(rig->externalReticleCurrentlyActive);
    EXPECT_TRUE(rig->cameraReticleCurrentlyActive);
}

}  // namespace

namespace {

TEST_F(AimViewShakeAndHUD, ASightInUseHidesTheFirstPersonAimCursorAndTheCursorIsCentredAgain) {
    buildWithRig();
    engine::SceneObject& general = object("Weapon Cursor");
    engine::SceneObject& regular = object("Regular Cursor", &general.transform());
    engine::SceneObject& aimCursor = object("Aim Cursor", &general.transform());
    weapons->weaponCursor = &general;
    weapons->weaponCursorRegular = &regular;
    weapons->weaponCursorAimingInFirstPerson = &aimCursor;
    auto& rect = object("Cursor Rect").addComponent<engine::RectTransform>();
    // The cursor is pushed off centre first; otherwise the later check for (0, 0) could pass
    // without anything having moved it.
    rect.anchoredPosition = engine::Vector2(40, -12);
    weapons->weaponCursorRectTransform = &rect;
    pistolGun->weaponSettings.useAimReticleFirstPerson = true;
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    // The manager takes its view from the camera each frame.
    rig->firstPersonActive = true;
    drawAndWait();
    weapons->inputAimWeapon();
    step(5);
    ASSERT_TRUE(weapons->aimingInFirstPerson);
    weapons->enableOrDisableWeaponCursor(true);
    EXPECT_TRUE(aimCursor.activeSelf());
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0));

    // The same request to show the cursor is made again with only the sight state changed. Both
    // cursors end up hidden although true is passed, so the sight takes priority over the
    // argument.
    pistolGun->setUsingSightState(true);
    weapons->enableOrDisableWeaponCursor(true);
    EXPECT_FALSE(aimCursor.activeSelf());
    EXPECT_FALSE(regular.activeSelf());
}

}  // namespace
