// The weapons manager: the start-up choice and number keys, drawing and holstering with their
// callbacks, changing weapons, and computer-run requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/input/playerInputManager.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class WeaponsManager : public WeaponScene {};

TEST_F(WeaponsManager, StartsWithTheLowestNumberKeyAndRaisesTheSlotCount) {
    // The keys go in through build() because the start-up choice is already made when it returns:
    // the checks below follow it with no further step.
    build([](playerWeaponSystem& p, playerWeaponSystem& r) {
        p.weaponSettings.numberKey = 3;
        r.weaponSettings.numberKey = 2;
    });
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    // This is the weapon's place in the list, not its number key: the rifle has key 2 but stands
    // second, so its index is 1.
    EXPECT_EQ(weapons->choosedWeapon, 1);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_FALSE(pistol->currentWeapon);
    EXPECT_TRUE(weapons->anyWeaponAvailable);
    // 2 slots authored: raised by one on the first frame.
    EXPECT_EQ(weapons->weaponsSlotsAmount, 3);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
}

TEST_F(WeaponsManager, NextAndPreviousWrapThroughTheNumberKeys) {
    build();
    weapons->weaponsSlotsAmount = 4;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        weapons->setNextOrPreviousWeapon(true);
        seen.push_back(weapons->currentWeaponName);
    }
    weapons->setNextOrPreviousWeapon(false);
    seen.push_back(weapons->currentWeaponName);
    // The walk starts on the pistol. The second step forward runs past the last owned key and
    // wraps back to it, and the step back at the end goes from the rifle to the pistol again.
    EXPECT_EQ(seen, (std::vector<std::string>{"Rifle", "Pistol", "Rifle", "Pistol"}));
    // A single owned weapon has nowhere to go.
    rifle->weaponEnabled = false;
    weapons->setNextOrPreviousWeapon(true);
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    // Keys beyond the slots are never reached; the search gives up with no weapon marked.
    rifle->weaponEnabled = true;
    pistolGun->weaponSettings.numberKey = 7;
    rifleGun->weaponSettings.numberKey = 8;
    weapons->chooseNextWeapon(false, true);
    // The pistol was the current weapon up to this search, so the check shows that a search that
    // finds nothing drops the old mark as well and does not fall back on the weapon it started
    // from.
    EXPECT_FALSE(pistol->currentWeapon);
    EXPECT_FALSE(rifle->currentWeapon);
}

TEST_F(WeaponsManager, OfTwoWeaponsOnOneKeyNextTakesTheLaterAndPreviousTheEarlier) {
    build([](playerWeaponSystem& p, playerWeaponSystem& r) {
        p.weaponSettings.numberKey = 2;
        r.weaponSettings.numberKey = 2;
    });
    // The first frame marks both and keeps the later one (no start weapon on key 1 changes it).
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_EQ(weapons->choosedWeapon, 1);
    // Both weapons answer to key 2, so a key cannot tell them apart. The index and the weapon are
    // checked together: previous goes from 1 to 0, next from 0 back to 1.
    weapons->choosePreviousWeapon(false, false);
    EXPECT_EQ(weapons->choosedWeapon, 0);
    EXPECT_EQ(weapons->currentIKWeapon.get(), pistol);
    weapons->chooseNextWeapon(false, false);
    EXPECT_EQ(weapons->choosedWeapon, 1);
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);
}

TEST_F(WeaponsManager, TheSelectedWeaponsKeyMarksItOnTheFirstPressAndDrawsOnTheSecond) {
    build();
    weapons->setNextOrPreviousWeapon(true);
    ASSERT_EQ(weapons->currentIKWeapon.get(), rifle);
    const int key = rifleGun->weaponSettings.numberKey;
    // A precondition of the two-press rule: if the rifle's key were marked already, the first
    // press below would count as the second.
    ASSERT_NE(weapons->chooseDualWeaponIndex, key);
    weapons->selectWeaponByNumberKey(key);
    // Half a second of frames, so that a draw begun by the first press would have shown itself by
    // the check.
    step(30);
    EXPECT_FALSE(weapons->isUsingWeapons());
    EXPECT_EQ(weapons->chooseDualWeaponIndex, key);
    weapons->selectWeaponByNumberKey(key);
    EXPECT_TRUE(weapons->isUsingWeapons());
    EXPECT_EQ(weapons->currentIKWeapon.get(), rifle);

    // A quick-access slot raises the single-press switch: its first press draws.
    for (int i = 0; i < 300 && rifle->moving; ++i) step(1);
    // Puts the rifle away again. The loops on both sides let each move end before the next order,
    // and their limit of 300 frames keeps a move that never ends from hanging the test.
    weapons->drawOrKeepWeapon(false);
    for (int i = 0; i < 300 && rifle->moving; ++i) step(1);
    // Takes the mark off the rifle's key again. Without this the press below would draw as a
    // second press, and the test would say nothing about the switch.
    weapons->chooseDualWeaponIndex = -1;
    weapons->changeToWeaponWithoutDoubleSelectionActive = true;
    weapons->selectWeaponByNumberKey(key);
    EXPECT_TRUE(weapons->isUsingWeapons());
}

TEST_F(WeaponsManager, DrawAndHolsterMoveTheWeaponAndFireTheirCallbacks) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.useStartDrawAction = p.weaponSettings.useStopDrawAction = true;
        p.weaponSettings.useStartDrawActionThirdPerson = true;
        p.weaponSettings.useStopDrawActionThirdPerson = true;
    });
    // All four listeners write to one list, so the final comparison checks their order and that
    // none fires twice, not just that each was called.
    std::vector<std::string> calls;
    weaponInfo& w = pistolGun->weaponSettings;
    w.startDrawAction.addListener([&] { calls.push_back("draw"); });
    w.startDrawActionThirdPerson.addListener([&] { calls.push_back("draw third person"); });
    w.stopDrawAction.addListener([&] { calls.push_back("holster"); });
    w.stopDrawActionThirdPerson.addListener([&] { calls.push_back("holster third person"); });

    // The same input draws a holstered weapon and holsters a drawn one, which is why it is called
    // again further down.
    weapons->inputDrawWeapon();
    EXPECT_TRUE(pistol->moving);
    EXPECT_TRUE(weapons->isUsingWeapons());
    // The two queries differ while the weapon moves: it is in use from the moment the draw begins,
    // but carried only once the move has ended.
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    engine::Transform& weaponTransform = pistol->transform();
    EXPECT_EQ(weaponTransform.parent(), weapons->weaponsParent.get());
    EXPECT_LT(
        engine::Vector3::distance(weaponTransform.localPosition(),
                                  pistol->thirdPersonWeaponInfo.walkPosition->localPosition()),
        0.011f);

    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(weapons->isUsingWeapons());
    // Holstering also hands the transform back to its holster. Left under the weapons' parent, it
    // would go on following the hands.
    EXPECT_EQ(weaponTransform.parent(), pistol->holsterParent.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"draw", "draw third person", "holster",
                                               "holster third person"}));
}

TEST_F(WeaponsManager, ChangingADrawnWeaponHolstersItThenDrawsTheNext) {
    build();
    drawAndWait();
    weapons->setNextOrPreviousWeapon(true);
    // The change is spread over frames: the call only raises this flag, and the flag stays up
    // while the pistol goes back.
    EXPECT_TRUE(weapons->changingWeapon);
    step(1);
    EXPECT_TRUE(pistol->moving);  // going back to the holster
    for (int i = 0; i < 600 && weapons->changingWeapon; ++i) step(1);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(pistol->transform().parent(), pistol->holsterParent.get());
    // The flag can drop while the rifle is still on its way to the hands, so its own move is
    // waited for before the carried state is checked.
    for (int i = 0; i < 300 && rifle->moving; ++i) step(1);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    EXPECT_TRUE(rifle->carryingWeapon);
    // The key of the drawn weapon is the marked one.
    EXPECT_EQ(weapons->chooseDualWeaponIndex, 2);
}

TEST_F(WeaponsManager, ComputerRunCharactersDrawAimAndFireThroughRequests) {
    build();
    weapons->setUsedByAIState(true);
    health& t = target();
    weapons->drawCurrentWeaponWhenItIsReady(true);
    for (int i = 0; i < 300 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    weapons->aimCurrentWeaponWhenItIsReady(true);
    step(30);
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    // A request is used up when it is served. Were it still standing, the aim would be asked for
    // again.
    EXPECT_FALSE(weapons->aimWeaponRequested);
    weapons->shootWeapon(true);
    weapons->shootWeapon(false);
    // No frame is stepped between the trigger's press and this check, so the shot and its damage
    // both have to land within the two calls.
    EXPECT_EQ(t.healthAmount, 980);
}

TEST_F(WeaponsManager, RecoilKicksTheWeaponAndReturnsItToTheAimPose) {
    build();
    target();
    drawAndAim();
    engine::Transform& weaponTransform = pistol->transform();
    // A copy taken before the shot, so the checks below measure against a fixed point.
    const engine::Vector3 rest = pistol->thirdPersonWeaponInfo.aimPosition->localPosition();
    ASSERT_LT(engine::Vector3::distance(weaponTransform.localPosition(), rest), 0.011f);
    press();
    release();
    EXPECT_TRUE(pistol->isWeaponOnRecoil());
    // Four frames in, the kick is far enough along to measure. Checked right after the shot, the
    // weapon might not have moved yet.
    step(4);
    EXPECT_GT(engine::Vector3::distance(weaponTransform.localPosition(), rest), 0.02f);
    for (int i = 0; i < 120 && pistol->isWeaponOnRecoil(); ++i) step(1);
    EXPECT_FALSE(pistol->isWeaponOnRecoil());
    // Much tighter than the 0.011 allowed before the shot: the return has to end on the pose
    // itself, so that repeated shots do not add up to a drift.
    EXPECT_LT(engine::Vector3::distance(weaponTransform.localPosition(), rest), 1e-4f);
    EXPECT_LT(engine::Quaternion::angle(weaponTransform.localRotation(),
                                        pistol->thirdPersonWeaponInfo.aimPosition->localRotation()),
              0.01f);
}

}  // namespace

namespace {

class WeaponSway : public WeaponScene {};

TEST_F(WeaponSway, TheMeshTrailsTheCameraInputAndReturnsToRest) {
    build();
    auto& router = hero->addComponent<playerInputManager>();
    weapons->playerInput = &router;
    // The camera sways the weapon in first person (in third person only walking bobs it).
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    // First person gets the third-person record's values, so the sway measured below rests on the
    // same numbers in this view.
    pistol->firstPersonSwayInfo = pistol->thirdPersonSwayInfo;
    drawAndWait();
    engine::Transform& mesh = *pistol->weaponSwayTransform;
    router.manualControlActive = true;
    // Full deflection, held for all the frames that follow. The mesh closes in on its offset
    // gradually, so it needs the 180 frames to settle there.
    router.manualMouseHorizontalInput = 1;
    step(180);
    // The mesh trails a look to the right, within the record's maximum.
    EXPECT_NEAR(mesh.localPosition().x, -pistol->currentSwayInfo.swayPositionVertical, 2e-3f);
    // The record's maximum is 0.03 to either side. The mesh sways against the look, so the bound
    // is on the negative side.
    EXPECT_GE(mesh.localPosition().x, -0.03f - 1e-4f);
    router.manualMouseHorizontalInput = 0;
    step(240);
    EXPECT_LT(mesh.localPosition().magnitude(), 1e-3f);
}

}  // namespace
