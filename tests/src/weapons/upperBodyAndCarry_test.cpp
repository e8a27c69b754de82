// The body around a drawn weapon: the extra upper-body yaw a weapon asks for while aiming (and
// its pause and obstacle rules), the character's speed while carrying or aiming, the silent
// weapon change of a view switch, wear on each shot, and a weapon created at run time hanging
// from the character's bone.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/physics/boxCollider.h"
#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/items/durability/durabilityInfo.h"
#include "weaponScene.h"

namespace {

using engine::Vector3;

// Drives the weapons manager through its inputs, steps the scene and reads back what reached the
// pistol, the character controller and the upper-body component. Tests that need a character call
// buildBody, which links a controller and an upper-body component to the manager; the sound,
// durability and run-time weapon tests need neither and call build directly. The aim, draw and
// grip inputs are toggles, so each test keeps track of the state the previous call left. Blended
// values are checked only after enough steps to settle, while flags set inside a call are checked
// straight after it.
class UpperBodyAndCarry : public WeaponScene {
  protected:
    playerController* body = nullptr;
    upperBodyRotationSystem* spine = nullptr;

    // The pistol turns the body 30 degrees while aimed; a character body whose own updates are
    // off carries the upper-body turn.
    void buildBody() {
        build([](playerWeaponSystem& p, playerWeaponSystem&) {
            p.weaponSettings.clipSize = 50;
            p.weaponSettings.remainAmmo = 50;
        });
        engine::SceneObject& b = object("Body");
        body = &b.addComponent<playerController>();
        body->setEnabled(false);
        // Set by hand because the controller is disabled and does not run its own update.
        body->playerOnGround = true;
        spine = &b.addComponent<upperBodyRotationSystem>();
        spine->setEnabled(false);
        weapons->playerControllerManager = body;
        pistol->extraRotation = 30;
        // Has to follow the change of extraRotation: this call works out the manager's
        // targetRotation from the weapon, and the pistol was already current before its yaw was
        // set to 30.
        weapons->getCurrentWeaponRotation(pistol);
    }
    float weaponYaw() const {
        // Euler angles read as 0 to 360, so a turn of -30 comes back as 330; 330 - 360 gives the
        // signed -30 the tests compare with.
        float y = pistol->transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(UpperBodyAndCarry, TheWeaponsExtraYawBlendsInWhileAimingAndOutWhenTheAimEnds) {
    buildBody();
    // The 30 degrees were set on the pistol alone, so the test means nothing if another weapon is
    // current.
    ASSERT_EQ(weapons->currentIKWeapon.get(), pistol);
    drawAndWait();
    weapons->inputAimWeapon();
    // At 60 steps a second this is 1.5 s, long enough for the yaw to blend from 0 to within 0.01
    // of 30.
    step(90);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_NEAR(weapons->extraRotation, 30, 0.01f);
    // The weapon object turns against the body's twist.
    EXPECT_NEAR(weaponYaw(), -30, 0.05f);
    // The component is disabled, so this value does not come from its own update; it has to be
    // handed over from the weapon side.
    EXPECT_NEAR(spine->currentExtraRotation, 30, 0.01f);
    EXPECT_TRUE(spine->IKUpperBodyActive);

    // The same input as before: the second call ends the aim.
    weapons->inputAimWeapon();
    step(90);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_NEAR(weapons->extraRotation, 0, 0.01f);
    EXPECT_NEAR(weaponYaw(), 0, 0.05f);
    EXPECT_NEAR(spine->currentExtraRotation, 0, 0.01f);
}

TEST_F(UpperBodyAndCarry, APausedTurnOrAOneHandGripLeavesTheBodyAlone) {
    buildBody();
    // Paused before the draw, so the yaw never starts to blend; that is why the check below is for
    // exactly 0 and not for a near value.
    weapons->setPauseUpperBodyRotationSystemActiveState(true);
    drawAndWait();
    weapons->inputAimWeapon();
    step(90);
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_EQ(weapons->extraRotation, 0);
    EXPECT_FALSE(spine->IKUpperBodyActive);

    // Taken from a pair (or a one-hand grip) the weapon asks for no extra yaw.
    weapons->usingDualWeapon = true;
    // The flag takes effect when the rotation is worked out again. No step is needed, since
    // targetRotation changes at once and only extraRotation blends.
    weapons->getCurrentWeaponRotation(pistol);
    EXPECT_EQ(weapons->targetRotation, 0);
    weapons->usingDualWeapon = false;
    weapons->getCurrentWeaponRotation(pistol);
    // The pause from the start of the test is still on, yet the target is 30: the pause holds back
    // the applied yaw, not the weapon's request.
    EXPECT_EQ(weapons->targetRotation, 30);
}

TEST_F(UpperBodyAndCarry, TheGripInputTakesTheExtraYawOffForOneHandAndGivesItBackForTwo) {
    buildBody();
    drawAndWait();
    auto aimedYaw = [&] {
        // A grip change may still be moving the pistol; wait for it, at most 120 steps, before
        // aiming.
        for (int i = 0; i < 120 && pistol->moving; ++i) step(1);
        weapons->inputAimWeapon();
        step(90);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a lambda that returns a float.
        EXPECT_TRUE(weapons->aimingInThirdPerson);
        const float yaw = weapons->extraRotation;
        // Toggles the aim off again; otherwise the next call's first input would end the aim
        // instead of starting it.
        weapons->inputAimWeapon();
        step(90);
        return yaw;
    };
    weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
    ASSERT_TRUE(pistol->getUsingWeaponAsOneHandWieldState());
    EXPECT_NEAR(aimedYaw(), 0, 0.01f);
    weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
    ASSERT_FALSE(pistol->getUsingWeaponAsOneHandWieldState());
    EXPECT_NEAR(aimedYaw(), 30, 0.01f);
}

TEST_F(UpperBodyAndCarry, ALoweredWeaponTakesTheExtraYawOffAndRaisedGivesItBack) {
    buildBody();
    drawAndWait();
    weapons->inputAimWeapon();
    step(90);
    ASSERT_NEAR(weapons->extraRotation, 30, 0.01f);
    // Lowers the weapon directly, with no obstacle in the scene. The aim input is left alone, so
    // the change of yaw comes from the lowering.
    pistol->walkOrSurfaceCollision(true);
    step(90);
    EXPECT_NEAR(weapons->extraRotation, 0, 0.01f);
    pistol->walkOrSurfaceCollision(false);
    step(90);
    EXPECT_NEAR(weapons->extraRotation, 30, 0.01f);
}

TEST_F(UpperBodyAndCarry, TheCharacterTakesTheCarryThenTheAimSpeedAndItsOwnWhenHolstered) {
    buildBody();
    // A reference, so the settings below land in the pistol itself; a copy would leave it
    // unchanged.
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    third.useNewCarrySpeed = true;
    third.newCarrySpeed = 0.6f;
    third.useNewAimSpeed = true;
    third.newAimSpeed = 0.3f;
    third.canRunWhileAiming = false;
    // Read before the draw, because carrying overwrites walkSpeed with 0.6.
    const float own = body->walkSpeed;
    drawAndWait();
    EXPECT_FLOAT_EQ(body->walkSpeed, 0.6f);
    EXPECT_TRUE(body->canRunThirdPersonActive);
    weapons->inputAimWeapon();
    step(30);
    EXPECT_FLOAT_EQ(body->walkSpeed, 0.3f);
    EXPECT_FALSE(body->canRunThirdPersonActive);
    weapons->inputAimWeapon();
    step(30);
    EXPECT_FLOAT_EQ(body->walkSpeed, 0.6f);
    EXPECT_TRUE(body->canRunThirdPersonActive);
    weapons->inputDrawWeapon();
    // Stops as soon as the weapon is put away; the limit of 300 steps (5 s) keeps a stuck weapon
    // from hanging the test, and the assertion below then reports it.
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    ASSERT_FALSE(weapons->carryingWeaponInThirdPerson);
    // The speed handed back is limited to 0..1: an own speed of 0.8 returns unchanged, one of 1.5
    // would return as 1.
    EXPECT_FLOAT_EQ(body->walkSpeed, std::clamp(own, 0.0f, 1.0f));
}

TEST_F(UpperBodyAndCarry, AimingStandsTheCharacterUpGatesItsJumpAndStampsTheWeaponsUse) {
    buildBody();
    weapons->canJumpWhileAimingThirdPerson = false;
    weapons->ignoreCrouchWhileWeaponActive = true;
    drawAndWait();
    body->crouching = true;
    step(5);
    weapons->aimCurrentWeapon(true);
    EXPECT_FALSE(body->crouching);  // stood up to aim
    EXPECT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(body->canJumpActive);
    // Equal to the current time because no step has run since the aim call. Aiming alone stamps
    // both times; no shot was fired.
    EXPECT_FLOAT_EQ(weapons->lastTimeWeaponUsed, now());
    EXPECT_FLOAT_EQ(weapons->getLastTimeFired(), now());
    step(30);
    weapons->aimCurrentWeaponInput();  // the toggle ends the aim
    EXPECT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(body->canJumpActive);
    // Under a ceiling too low to stand the crouch stays and the aim does not start.
    body->originalHeight = 1.8f;
    body->originalRadius = 0.4f;
    // All bits set, so the ceiling is found whatever layer it is on.
    body->layer = ~0;
    engine::SceneObject& ceiling = object("Ceiling");
    // The ceiling's centre is 1.2 m above the body's position, well under the standing height of
    // 1.8 m.
    ceiling.transform().setPosition(body->transform().position() + Vector3(0, 1.2f, 0));
    ceiling.addComponent<engine::BoxCollider>(Vector3(4, 0.2f, 4));
    body->crouching = true;
    step(2);
    weapons->aimCurrentWeapon(true);
    EXPECT_TRUE(body->crouching);
    EXPECT_FALSE(weapons->aimingInThirdPerson);
}

TEST_F(UpperBodyAndCarry, AViewChangeMovesTheWeaponWithoutADrawOrPutAwaySound) {
    // 11025 samples at 44100 Hz, a quarter of a second, so the 60 steps after the draw outlast it
    // and the count falls back to 0.
    Ref<engine::AudioClip> clip = engine::AudioClip::create("Draw", 44100 / 4, 1, 44100);
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        p.sceneObject().addComponent<engine::AudioSource>();
        p.weaponSettings.useSoundOnDrawKeepWeapon = true;
        p.weaponSettings.drawWeaponSound = clip;
        p.weaponSettings.keepWeaponSound = clip;
    });
    engine::AudioSource* source = pistolGun->getComponent<engine::AudioSource>();
    ASSERT_EQ(weapons->currentIKWeapon.get(), pistol);
    drawAndWait();
    EXPECT_EQ(source->oneShotCount(), 1);
    step(60);
    ASSERT_EQ(source->oneShotCount(), 0);

    weapons->setCurrentWeaponsParent(true);
    // The weapon is put away and drawn again across several steps; both conditions must clear
    // before the first-person state can be read.
    for (int i = 0; i < 300 && (weapons->changingWeapon || weapons->currentWeaponIsMoving()); ++i)
        step(1);
    ASSERT_TRUE(pistolGun->carryingWeaponInFirstPerson);
    EXPECT_EQ(source->oneShotCount(), 0);
    weapons->setCurrentWeaponsParent(false);
    step(1);
    ASSERT_TRUE(pistolGun->carryingWeaponInThirdPerson);
    EXPECT_EQ(source->oneShotCount(), 0);
    // If this stayed set, the ordinary holster below would be silent too.
    EXPECT_FALSE(pistolGun->pauseDrawKeepWeaponSounds);

    // An ordinary holster is heard again.
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(UpperBodyAndCarry, EachShotWearsAWeaponThatKeepsDurability) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.clipSize = 50;
        p.weaponSettings.remainAmmo = 50;
    });
    // Without durability the weapon answers -1 and ignores wear.
    EXPECT_EQ(pistol->getDurabilityAmount(), -1);
    durabilityInfo& record = pistolGun->sceneObject().addComponent<durabilityInfo>();
    record.setMaxDurabilityAmount(3);
    // Three points at one per shot: the third shot that counts empties the record.
    record.initializeDurabilityValue(3);
    pistolGun->mainDurabilityInfo = &record;
    pistolGun->useObjectDurability = true;
    int emptied = 0;
    weapons->useEventOnDurabilityEmptyOnMeleeWeapon = true;
    // Named for melee weapons, but raised for this firearm as well.
    weapons->eventOnDurabilityEmptyOnMeleeWeapon.addListener([&] { ++emptied; });
    EXPECT_EQ(pistol->getDurabilityAmount(), 3);

    drawAndAim();
    // One press and release for a single shot, then 16 steps (about 0.27 s) so the next press can
    // fire again.
    auto shoot = [&] {
        press();
        release();
        step(16);
    };
    // The manager does not serve durability yet: shots leave it.
    shoot();
    EXPECT_EQ(pistol->getDurabilityAmount(), 3);
    weapons->checkDurabilityOnObjectEnabled = true;
    shoot();
    shoot();
    EXPECT_EQ(pistol->getDurabilityAmount(), 1);
    EXPECT_EQ(emptied, 0);
    // The third counted shot takes 1 to 0 and raises the event once.
    shoot();
    EXPECT_EQ(pistol->getDurabilityAmount(), 0);
    EXPECT_EQ(emptied, 1);
}

TEST_F(UpperBodyAndCarry, AWeaponCreatedAtRunTimeHangsFromTheCharactersBoneAndFiresItsOwnedEvents) {
    build();
    engine::Transform& chestBone = object("Chest Bone", &hero->transform()).transform();
    // Set before the weapon is added, since the new firearm takes this bone as its weaponParent.
    weapons->thirdPersonParent = &chestBone;
    // A template: the rifle's object, inactive, with an owned-event on its firearm.
    engine::SceneObject& templateObject = engine::instantiate(rifle->sceneObject());
    templateObject.setName("Spare Rifle");
    templateObject.setActive(false);
    weapons->useUsableWeaponPrefabInfoList = true;
    // The entry's name is the same as the template object's name.
    weapons->usableWeaponPrefabInfoList.push_back({"Spare Rifle", &templateObject});
    const size_t before = weapons->weaponsList.size();
    weapons->addWeaponToListInRunTime(templateObject, false, true, true);
    ASSERT_EQ(weapons->weaponsList.size(), before + 1);
    IKWeaponSystem* added = weapons->weaponsList.back().get();
    // The new entry is a weapon of its own, not the rifle the template was copied from.
    ASSERT_NE(added, rifle);
    EXPECT_TRUE(added->weaponEnabled);
    playerWeaponSystem* gun = added->weaponSystemManager.get();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->weaponSettings.weaponParent.get(), &chestBone);
    EXPECT_EQ(gun->weaponsManager.get(), weapons);

    int owned = 0, released = 0;
    gun->weaponSettings.useEventOnWeaponActivated = true;
    gun->weaponSettings.eventOnWeaponActivated.addListener([&] { ++owned; });
    gun->weaponSettings.useEventOnWeaponDeactivated = true;
    gun->weaponSettings.eventOnWeaponDeactivated.addListener([&] { ++released; });
    // The weapon arrives enabled, so it is switched off first; each listener then sees one real
    // change. The listeners were added after the weapon, so its arrival is not counted.
    added->setWeaponEnabledState(false);
    added->setWeaponEnabledState(true);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(released, 1);
}

// A bullet-time dive holds the weapon's upper-body turn, recoil, reload and aim movement; its end
// hands them back, and an aimed weapon turns the body again.
TEST_F(UpperBodyAndCarry, ABulletTimeDiveHoldsTheUpperBodyTurnUntilItEnds) {
    buildBody();
    bulletTimeFiringSystem& dive = body->sceneObject().addComponent<bulletTimeFiringSystem>();
    // With its own update off, the dive starts and ends only through the setPlayerState calls
    // below.
    dive.setEnabled(false);
    dive.mainPlayerController = body;
    dive.mainPlayerWeaponsManager = weapons;
    drawAndWait();
    weapons->inputAimWeapon();
    step(90);
    ASSERT_TRUE(weapons->aimingInThirdPerson);

    dive.setPlayerState(true);
    EXPECT_TRUE(weapons->pauseUpperBodyRotationSystemActive);
    EXPECT_TRUE(weapons->pauseRecoilOnWeaponActive);
    EXPECT_TRUE(weapons->pauseWeaponReloadActive);
    EXPECT_TRUE(weapons->pauseWeaponAimMovementActive);
    // The weapon's hands let go for the dive and the body's turn goes with them; while held,
    // an aim change does not bring it back.
    step(90);
    EXPECT_NEAR(weapons->extraRotation, 0, 0.01f);
    weapons->activateOrDeactivateAimMode(true);
    step(90);
    EXPECT_NEAR(weapons->extraRotation, 0, 0.01f);

    dive.setPlayerState(false);
    EXPECT_FALSE(weapons->pauseUpperBodyRotationSystemActive);
    EXPECT_FALSE(weapons->pauseRecoilOnWeaponActive);
    EXPECT_FALSE(weapons->pauseWeaponAimMovementActive);
    step(90);
    // No aim input was pressed after the dive: the weapon is still aimed, so the yaw blends back
    // by itself.
    EXPECT_NEAR(weapons->extraRotation, 30, 0.01f);
}

}  // namespace
