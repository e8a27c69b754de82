// Shot effects of a firearm: shells pushed out oldest first past the cap and cleared 3 s after
// the last shot, the muzzle light's single frame, the sound pool growing while every source is
// busy, and the shot noise that a silenced weapon does not make.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/combat/damage/noiseSignalListener.h"
#include "src/combat/projectiles/weaponShellSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector3;

class ShotEffects : public WeaponScene {
  protected:
    // One semi-automatic shot, then the fire rate's wait.
    void shoot() {
        press();
        release();
        step(16);
    }
};

TEST_F(ShotEffects, ShellsPastTheCapPushOutTheOldestAndAllGoThreeSecondsAfterTheLastShot) {
    engine::SceneObject& shell = engine::SceneObject::createTemplate("Shell");
    shell.addComponent<engine::Rigidbody>();
    shell.addComponent<engine::BoxCollider>(Vector3(0.01f, 0.01f, 0.03f));
    shell.addComponent<weaponShellSystem>();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.shell = &shell;
        for (int i = 0; i < 3; ++i)
            p.weaponSettings.shellPosition.emplace_back(
                &object("Port " + std::to_string(i), &p.transform()).transform());
        p.weaponSettings.infiniteAmmo = true;
        p.weaponSettings.clipSize = 100;
    });
    target();
    drawAndAim();
    for (int i = 0; i < 5; ++i) shoot();
    ASSERT_EQ(pistolGun->shells.size(), 15u);
    engine::SceneObject* fourth = pistolGun->shells[3].get();
    shoot();
    // The three oldest went back to the pool (and came out again as the newest).
    ASSERT_EQ(pistolGun->shells.size(), 15u);
    EXPECT_EQ(pistolGun->shells.front().get(), fourth);
    for (const Ref<engine::SceneObject>& s : pistolGun->shells) EXPECT_TRUE(s->activeSelf());

    // The wait counts from the last shot, not from each shell's ejection.
    step(2 * 60);
    shoot();
    step(int(2.5f * 60));
    EXPECT_EQ(pistolGun->shells.size(), 15u);
    engine::SceneObject* kept = pistolGun->shells.back().get();
    step(60);
    EXPECT_TRUE(pistolGun->shells.empty());
    EXPECT_FALSE(pistolGun->shellsActive);
    EXPECT_FALSE(kept->activeSelf());
}

TEST_F(ShotEffects, AMuzzleLightWithoutDurationShinesForExactlyOneFrame) {
    engine::Light* light = nullptr;
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        light = &object("Flash", &p.transform()).addComponent<engine::Light>();
        light->setEnabled(false);
        p.weaponSettings.useMuzzleFlash = true;
        p.weaponSettings.muzzleFlahsLight = light;
        p.weaponSettings.muzzleFlahsDuration = 0;
    });
    target();
    drawAndAim();
    press();
    release();
    int framesLit = light->enabled() ? 1 : 0;
    for (int i = 0; i < 10; ++i) {
        step(1);
        framesLit += light->enabled() ? 1 : 0;
    }
    EXPECT_EQ(framesLit, 1);
}

TEST_F(ShotEffects, TheSoundPoolGrowsWhileEverySourceIsBusyAndPlaysTheShotAtWeaponSpeed) {
    Ref<AudioClip> bang = engine::AudioClip::create("Bang", 44100 * 2, 1, 44100);
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.useSoundsPool = true;
        p.weaponSettings.maxSoundsPoolAmount = 0;
        p.weaponSettings.shootSoundEffect = bang;
        p.weaponSettings.shootAudioElement.clip = bang;
        p.weaponSpeed = 1.5f;
    });
    target();
    drawAndAim();
    shoot();
    shoot();
    // Two-second shots 0.27 s apart: the first is still playing when the second needs a source.
    ASSERT_EQ(pistolGun->weaponEffectsSourceList.size(), 2u);
    EXPECT_EQ(pistolGun->weaponSettings.maxSoundsPoolAmount, 2);
    for (const Ref<AudioSource>& source : pistolGun->weaponEffectsSourceList) {
        EXPECT_EQ(source->clip(), bang.get());
        EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
        EXPECT_TRUE(source->isPlaying());
    }
    // Once both are done a source is reused.
    step(3 * 60);
    shoot();
    EXPECT_EQ(pistolGun->weaponEffectsSourceList.size(), 2u);
}

TEST_F(ShotEffects, AShotIsHeardAndShowsItsRingUnlessTheWeaponIsSilenced) {
    noiseSignalListener::heard().clear();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useNoise = w.useNoiseDetection = true;
        w.noiseRadius = 15;
        w.noiseDetectionLayer = LayerMask{~0};
        w.noiseDecibels = 80;
        w.noiseID = 3;
        w.noiseExpandSpeed = 2;
    });
    // The scene's noise rings.
    auto& rings = objectWith<noiseMeshSystem>("Noise Mesh Manager");
    rings.noiseMeshPrefab = &object("Ring");
    step(1);
    engine::SceneObject& guard = object("Guard");
    guard.transform().setPosition({8, 1, 0});
    guard.addComponent<engine::BoxCollider>(Vector3(0.5f, 1.8f, 0.5f));
    guard.addComponent<findObjectivesSystem>();
    target();
    drawAndAim();
    shoot();
    ASSERT_EQ(noiseSignalListener::heard().size(), 1u);
    const noiseSignalListener::heardNoise& n = noiseSignalListener::heard()[0];
    EXPECT_EQ(n.hearer.get(), &guard);
    EXPECT_EQ(n.noisePosition, hero->transform().position());
    EXPECT_EQ(n.noiseDecibels, 80);
    EXPECT_EQ(n.noiseID, 3);
    // The shot's ring rises 1 m above the shooter's feet.
    ASSERT_EQ(rings.noiseMeshesParent->childCount(), 1);
    EXPECT_EQ(rings.noiseMeshesParent->getChild(0)->position(),
              hero->transform().position() + Vector3::up());
    pistolGun->silencerActive = true;
    shoot();
    EXPECT_EQ(pistolGun->getLastAmountOfFiredProjectiles(), 2);
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
    EXPECT_EQ(rings.noiseMeshesParent->childCount(), 1);
    // Without noise detection the ring still shows.
    pistolGun->silencerActive = false;
    pistolGun->weaponSettings.useNoiseDetection = false;
    shoot();
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
    EXPECT_EQ(rings.noiseMeshesParent->childCount(), 2);
}

}  // namespace
