// Where the weapon hangs when drawn and when holstered, the weapon's own sound source, and who
// shows the per-weapon HUD around a draw.
#include <gtest/gtest.h>

#include "engine/audio/audioSource.h"
#include "src/core/audio/AudioElement.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class WeaponParents : public WeaponScene {};

TEST_F(WeaponParents, AFirearmThatMovesTakesItsSetUpParentWhenDrawnAndItsBoneWhenHolstered) {
    engine::Transform* bone = nullptr;
    build([&](playerWeaponSystem& gun, playerWeaponSystem&) {
        bone = &object("Back Bone", &hero->transform()).transform();
        gun.weaponSettings.weaponParent = bone;
        // The firearm's object is the one the held weapon moves.
        pistol->weaponTransform = &gun.transform();
    });
    engine::Transform& firearm = pistolGun->transform();
    ASSERT_EQ(pistolGun->getWeaponParent(), &pistol->transform());
    EXPECT_EQ(pistol->getDrawnParent(), &pistol->transform());
    EXPECT_EQ(pistol->getHolsterParent(), bone);

    drawAndWait();
    ASSERT_TRUE(pistol->carryingWeapon);
    EXPECT_EQ(firearm.parent(), &pistol->transform());
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    ASSERT_FALSE(pistol->carryingWeapon);
    EXPECT_EQ(firearm.parent(), bone);
}

TEST_F(WeaponParents, AFirearmRidingOnTheMovingWeaponLeavesTheParentsToTheHeldWeapon) {
    build();
    // The firearm's set-up parent is the moving weapon itself: it cannot hold that weapon.
    ASSERT_EQ(pistolGun->getWeaponParent(), &pistol->weaponTransformRef());
    EXPECT_EQ(pistol->getDrawnParent(), pistol->drawnParent.get());
    EXPECT_EQ(pistol->getHolsterParent(), pistol->holsterParent.get());
    drawAndWait();
    EXPECT_EQ(pistol->weaponTransformRef().parent(), pistol->drawnParent.get());
}

class FirearmSounds : public WeaponScene {};

TEST_F(FirearmSounds, TheWeaponsOwnSourceIsLookedUpUntilOneIsFound) {
    build();
    ASSERT_EQ(pistolGun->getComponent<engine::AudioSource>(), nullptr);
    Trelvik::Audio::AudioElement cock;
    // No source of its own yet: the sound still plays once, through nothing of the weapon's.
    pistolGun->playSound(cock);
    EXPECT_FALSE(pistolGun->weaponEffectsSourceAssigned);
    EXPECT_EQ(cock.audioSource.get(), nullptr);

    auto& own = pistolGun->sceneObject().addComponent<engine::AudioSource>();
    pistolGun->playSound(cock);
    EXPECT_TRUE(pistolGun->weaponEffectsSourceAssigned);
    EXPECT_EQ(cock.audioSource.get(), &own);

    // Muted: nothing is played or looked up.
    Trelvik::Audio::AudioElement reload;
    pistolGun->pauseOrResumePlaySoundOnWeapon(true);
    pistolGun->playSound(reload);
    EXPECT_EQ(reload.audioSource.get(), nullptr);
}

class PerWeaponHUD : public WeaponScene {};

TEST_F(PerWeaponHUD, AThirdPersonDrawLeavesItHiddenUntilTheAimAndAFirstPersonDrawShowsIt) {
    engine::SceneObject* panel = nullptr;
    build([&](playerWeaponSystem& gun, playerWeaponSystem&) {
        panel = &object("Pistol HUD");
        gun.weaponSettings.HUD = panel;
        gun.weaponSettings.useHUD = true;
    });
    EXPECT_FALSE(panel->activeSelf());
    drawAndWait();
    EXPECT_FALSE(panel->activeSelf()) << "a carry change alone does not show it";
    weapons->inputAimWeapon();
    step(30);
    EXPECT_TRUE(panel->activeSelf());
    weapons->inputAimWeapon();
    step(30);
    EXPECT_FALSE(panel->activeSelf());
    // Holstered, then drawn in first person: the first-person path shows it with the carry.
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    weapons->isThirdPersonView = false;
    weapons->drawOrKeepWeapon(true);
    EXPECT_TRUE(panel->activeSelf());
    weapons->drawOrKeepWeapon(false);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
