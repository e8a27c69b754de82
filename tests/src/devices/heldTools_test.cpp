// The tools carried on fire weapons: the flamethrower and the flashlight spending the magazine
// as energy, the vacuum gun catching what the aim touches, the healer's ammunition accounting,
// object attraction, and the dragged crate's quarter turns.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/special/attrackObjectsSystem.h"
#include "src/combat/special/dragObjectSystem.h"
#include "src/combat/special/flamethrowerWeapon.h"
#include "src/combat/special/flashlight.h"
#include "src/combat/special/healerWeapon.h"
#include "src/combat/special/vacuumGun.h"
#include "tests/support/sceneFixture.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Builds the parts the tools share: a weapon whose clipSize serves as the energy store, a
// transform to aim along, and crates to act on. Tests set the tool's fields and then step frames,
// 60 to the second.
class HeldToolsScene : public testing_support::SceneFixture {
  protected:
    // A carried weapon whose magazine holds `clip` of `magazine`.
    playerWeaponSystem& weapon(int clip, int magazine = 10) {
        auto& w = object("Weapon").addComponent<playerWeaponSystem>();
        w.weaponSettings.clipSize = clip;
        w.weaponSettings.ammoPerClip = magazine;
        // Marks the weapon as in the hands. Aiming is a separate flag, which the flashlight test
        // sets on its own.
        w.carryingWeaponInThirdPerson = true;
        return w;
    }
    // An aim at `from` looking along `direction`.
    engine::Transform& aim(Vector3 from, Vector3 direction) {
        SceneObject& view = object("Aim");
        view.transform().setPosition(from);
        // The direction need not have length 1; one test passes (1, 0, 1) for a diagonal aim.
        view.transform().setRotation(Quaternion::lookRotation(direction));
        return view.transform();
    }
    SceneObject& crate(const std::string& name, Vector3 at, bool gravity = false) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        // Gravity is off unless asked for, so a crate left alone keeps its velocity and a change
        // in it comes from the tool under test.
        o.addComponent<engine::Rigidbody>().setUseGravity(gravity);
        return o;
    }
};

TEST_F(HeldToolsScene, AFlamethrowerRunsDryGoesOutAndLightsAgainOnlyAfterTheReload) {
    playerWeaponSystem& gun = weapon(2);
    auto& flame = object("Flame").addComponent<flamethrowerWeapon>();
    flame.weaponManager = &gun;
    // More than the magazine of 2 holds, to show that the last use takes what is left and stops at
    // 0 instead of going to -1.
    flame.amountEnergyUsed = 3;
    flame.useEnergyRate = 0.1f;
    step();
    flame.enableWeapon();
    EXPECT_TRUE(flame.weaponEnabled);
    step(10);
    EXPECT_EQ(gun.weaponSettings.clipSize, 0) << "3 taken from a magazine of 2 empties it";
    EXPECT_FALSE(flame.weaponEnabled);
    EXPECT_TRUE(flame.reloading);

    flame.enableWeapon();
    EXPECT_FALSE(flame.weaponEnabled) << "refused while the reload flag is set";

    // The test fills the magazine directly and does not run a reload. The tool clears its own flag
    // once it finds ammunition again, but it stays out until enableWeapon is called.
    gun.weaponSettings.clipSize = 10;  // the reload ends
    step(2);
    EXPECT_FALSE(flame.reloading);
    flame.enableWeapon();
    EXPECT_TRUE(flame.weaponEnabled);
    // Four frames are about 0.07 s, less than the interval of 0.1 s, so a single use of 3 fits in:
    // 10 - 3 = 7.
    step(4);
    EXPECT_EQ(gun.weaponSettings.clipSize, 7) << "one use per interval";
    flame.disableWeapon();
    EXPECT_FALSE(flame.weaponEnabled);
}

TEST_F(HeldToolsScene, AFlamethrowerSwitchedOnWhileTheWeaponReloadsGoesOutOnItsFirstUse) {
    playerWeaponSystem& gun = weapon(5);
    // Set on the weapon, not on the flamethrower. Switching on checks the tool's own flag and
    // succeeds; the weapon's reload is noticed at the first use, which puts the flame out and sets
    // the tool's flag.
    gun.reloading = true;
    auto& flame = object("Flame").addComponent<flamethrowerWeapon>();
    flame.weaponManager = &gun;
    flame.amountEnergyUsed = 1;
    step(10);
    flame.enableWeapon();
    EXPECT_TRUE(flame.weaponEnabled);
    step(2);
    EXPECT_FALSE(flame.weaponEnabled);
    EXPECT_TRUE(flame.reloading);
    EXPECT_EQ(gun.weaponSettings.clipSize, 5) << "nothing is taken while reloading";
}

TEST_F(HeldToolsScene, AFlashlightDrainsItsWeaponAndComesBackOnByItselfAfterTheReload) {
    playerWeaponSystem& gun = weapon(2);
    SceneObject& lamp = object("Lamp");
    // The intensity present at the start is the one that setOriginalIntensity has to bring back
    // after the high setting of 5.
    lamp.addComponent<engine::Light>().intensity = 2;
    auto& torch = object("Flashlight").addComponent<flashlight>();
    torch.weaponManager = &gun;
    torch.mainLight = &lamp;
    torch.useEnergyRate = 0.1f;
    torch.amountEnergyUsed = 1;
    torch.useHighIntentity = true;
    torch.highIntensityAmount = 5;
    torch.mainCameraTransform = &aim(Vector3::zero(), Vector3(1, 0, 0));
    step();
    torch.changeFlashLightState();
    EXPECT_TRUE(torch.isActivated);
    EXPECT_TRUE(lamp.activeSelf());
    torch.setHighIntensity();
    EXPECT_EQ(lamp.getComponent<engine::Light>()->intensity, 5);
    torch.setOriginalIntensity();
    EXPECT_EQ(lamp.getComponent<engine::Light>()->intensity, 2);

    // Half a second, while a magazine of 2 lasts for two uses 0.1 s apart.
    step(30);
    EXPECT_EQ(gun.weaponSettings.clipSize, 0);
    EXPECT_FALSE(torch.isActivated);
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(torch.reloading);
    torch.setFlashlightState(true);
    EXPECT_FALSE(torch.isActivated) << "no battery";

    // Unlike the flamethrower, the flashlight needs no new call: one frame with ammunition in the
    // magazine turns it on again.
    gun.weaponSettings.clipSize = 10;
    step();
    EXPECT_TRUE(torch.isActivated) << "back on after the reload";
    EXPECT_FALSE(torch.reloading);
}

TEST_F(HeldToolsScene, AFlashlightTurnsToTheAimOnlyWhileAimedAndBackToRestOtherwise) {
    playerWeaponSystem& gun = weapon(10);
    SceneObject& lamp = object("Lamp");
    lamp.addComponent<engine::Light>();
    auto& torch = object("Flashlight").addComponent<flashlight>();
    torch.weaponManager = &gun;
    torch.mainLight = &lamp;
    torch.infiniteEnergy = true;
    torch.lightRotationSpeed = 1000;  // a full turn each frame
    torch.mainCameraTransform = &aim(Vector3::zero(), Vector3(1, 0, 0));
    step();
    torch.setFlashlightState(true);
    step(2);
    // Both vectors have length 1, so a dot product of 1 means the same direction. The tolerance of
    // 1e-4 allows an angle of about 0.8 degrees.
    EXPECT_NEAR(Vector3::dot(lamp.transform().forward(), Vector3(0, 0, 1)), 1, 1e-4f)
        << "carried but not aimed: the rest rotation";
    gun.aimingInThirdPerson = true;
    step(2);
    EXPECT_NEAR(Vector3::dot(lamp.transform().forward(), Vector3(1, 0, 0)), 1, 1e-4f);
    EXPECT_EQ(gun.weaponSettings.clipSize, 10) << "infinite energy";

    // Not used through a weapon: it never runs dry and never turns.
    auto& plain = object("Hand Lamp").addComponent<flashlight>();
    plain.usedThroughWeaponSystem = false;
    // With no interval and 5 units a use, a lamp that drew energy would go out quickly. It has no
    // weapon to draw from and has to stay lit for all 20 frames.
    plain.useEnergyRate = 0;
    plain.amountEnergyUsed = 5;
    step();
    plain.setFlashlightState(true);
    step(20);
    EXPECT_TRUE(plain.isActivated);
}

TEST_F(HeldToolsScene, TheVacuumDestroysWhatItCatchesOrLetsItGoAfterOnePull) {
    SceneObject& first = crate("Can", Vector3(0, 0, 5));
    // A Ref turns false when its object is destroyed. The plain reference `first` cannot tell and
    // must not be used after the vacuum has run.
    engine::Ref<SceneObject> can = &first;
    auto& gun = object("Vacuum").addComponent<vacuumGun>();
    gun.mainCameraTransform = &aim(Vector3::zero(), Vector3(0, 0, 1));
    gun.layerToDetect.value = ~0;
    gun.maxDistanceGrab = 20;
    step();
    gun.enableVacuum();
    step(2);
    EXPECT_FALSE(can) << "destroyed in the step it was caught";

    SceneObject& second = crate("Bottle", Vector3(0, 0, 6));
    const int layer = second.layer();
    gun.disableVacuum();
    // The first half ran on the default, which destroys what is caught. With this off and storing
    // not switched on either, the vacuum pulls the object once and lets it go.
    gun.destroyAllObjectsOnReachPosition = false;
    gun.enableVacuum();
    step(2);
    // Checked before `second` is used again, since its members may not be touched if the vacuum
    // destroyed it after all.
    ASSERT_TRUE(engine::Ref<SceneObject>(&second));
    EXPECT_TRUE(gun.rigidbodyList.empty()) << "let go after one pull";
    EXPECT_EQ(second.layer(), layer) << "its layer comes back";
    // The bottle lies at z = 6 and the aim at the origin, so a pull toward the aim gives a
    // negative z velocity.
    EXPECT_LT(second.getComponent<engine::Rigidbody>()->velocity().z, 0) << "pulled toward the aim";
}

TEST_F(HeldToolsScene, AnIgnoredTagStopsTheVacuumsStepAndSwitchingOffFreesTheCaught) {
    SceneObject& held = crate("Held", Vector3(0, 0, 8));
    auto& gun = object("Vacuum").addComponent<vacuumGun>();
    engine::Transform& view = aim(Vector3::zero(), Vector3(0, 0, 1));
    gun.mainCameraTransform = &view;
    gun.layerToDetect.value = ~0;
    gun.maxDistanceGrab = 20;
    gun.storeObjectsOnInventory = true;
    // The object starts 8 m away, far beyond the storing distance of 0.1 m, so it is still held
    // after one frame and the test has something in the list to work with.
    gun.minDistanceToStoreObjects = 0.1f;
    gun.ignoreObjectsTag = true;
    gun.tagsToIgnore = {"enemy"};
    step();
    gun.enableVacuum();
    step();
    ASSERT_EQ(gun.rigidbodyList.size(), 1u);
    EXPECT_EQ(held.layer(), engine::LayerMask::nameToLayer("Ignore Raycast"));

    // The aim moves onto an ignored object: nothing is pulled in that step.
    SceneObject& ignored = crate("Guard", Vector3(3, 0, 3));
    ignored.setTag("enemy");
    // Stops the crate first. With gravity off, a pull in the next step would show as a velocity
    // other than zero.
    held.getComponent<engine::Rigidbody>()->setVelocity(Vector3::zero());
    // The guard stands at (3, 0, 3), on the diagonal the aim now turns to. It is still reported as
    // the object found, but its tag ends the step before the held crate is pulled.
    view.setRotation(Quaternion::lookRotation(Vector3(1, 0, 1)));
    step();
    EXPECT_EQ(gun.currentObjectToGrabFound.get(), &ignored);
    EXPECT_EQ(held.getComponent<engine::Rigidbody>()->velocity(), Vector3::zero());

    // Letting go has to empty both lists, which describe the same objects, and give the crate its
    // own layer 0 back in place of the one it had while held.
    gun.disableVacuum();
    EXPECT_TRUE(gun.rigidbodyList.empty());
    EXPECT_TRUE(gun.rigidbodyInfoList.empty());
    EXPECT_EQ(held.layer(), 0);
}

// Places a patient 5 m ahead of the aim with a healer tied to a full magazine. Each test picks a
// mode, holds the button for a few frames and compares the patient's health with the ammunition.
class HealerScene : public HeldToolsScene {
  protected:
    health* target = nullptr;
    healerWeapon* healer = nullptr;
    playerWeaponSystem* gun = nullptr;

    void SetUp() override {
        SceneObject& patient = object("Patient");
        patient.transform().setPosition(Vector3(0, 0, 5));
        patient.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        target = &patient.addComponent<health>();
        // Half of the maximum leaves room both ways, so neither healing nor damage runs into a
        // limit that would hide the exact amount.
        target->healthAmount = 50;
        target->maxHealthAmount = 100;
        gun = &weapon(10);
        healer = &object("Healer").addComponent<healerWeapon>();
        healer->weaponManager = gun;
        healer->mainCameraTransform = &aim(Vector3::zero(), Vector3(0, 0, 1));
        healer->layer.value = ~0;
        healer->useWithCharacters = true;
        step();
    }
};

TEST_F(HealerScene, HealingPaysTheNearestWholeAmmunitionHalvesToEven) {
    struct Case {
        float amount;
        // 2.5 lies halfway and goes to the even 2, 3.5 goes to the even 4, and 1.2 goes to the
        // nearest, 1. Rounding halves up would give 3 for the first case.
        int paid;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        gun->weaponSettings.clipSize = 10;
        target->healthAmount = 50;
        healer->setCanHealState(true);
        healer->canGatherHealth = true;
        healer->healtAmount = c.amount;
        healer->healRate = 0.05f;
        healer->downButtonAction();
        // The interval of 0.05 s is three frames, and five frames are too few for a second heal.
        step(5);  // found, then one full interval: one heal
        healer->upButtonAction();
        // The patient gets the full fraction while the magazine pays whole units: healing 2.5
        // gives 52.5 health and leaves 8 of 10.
        EXPECT_NEAR(target->healthAmount, 50 + c.amount, 1e-4f);
        EXPECT_EQ(gun->weaponSettings.clipSize, 10 - c.paid);
    }
}

TEST_F(HealerScene, DrainingWithGatheringStillDamagesOnAnEmptyMagazineAndRefillsTheWeapon) {
    gun->weaponSettings.clipSize = 0;
    // Read before the drain because the weapon's default reserve is not fixed by this test; only
    // the gain of 4 matters.
    const int reserve = gun->weaponSettings.remainAmmo;
    healer->setHealModeActiveState(false);
    healer->setCanDamageState(true);
    healer->canGatherHealth = true;
    healer->damageAmount = 4;
    healer->damageRate = 0.05f;
    healer->downButtonAction();
    step(5);
    EXPECT_NEAR(target->healthAmount, 46, 1e-4f);
    EXPECT_EQ(gun->weaponSettings.remainAmmo, reserve + 4);
    // Without gathering an empty magazine loses the target at once.
    healer->canGatherHealth = false;
    // The button is still held, and five more frames would be enough for another hit. The health
    // stays at 46 because, with gathering off, the empty magazine now ends the damage.
    step(5);
    EXPECT_NEAR(target->healthAmount, 46, 1e-4f);
}

TEST_F(HealerScene, EachResourceSwitchTurnsTheOtherThreeOff) {
    healer->setCanHealState(true);
    healer->setCanDamageState(true);
    healer->setCanRefillEnergyState(true);
    // Last of four switches turned on in a row with none turned off between them, so the three
    // false values below come from the switches themselves.
    healer->setCanRefillFuelState(true);
    EXPECT_TRUE(healer->canRefillFuel);
    EXPECT_FALSE(healer->canHeal || healer->canDamage || healer->canRefillEnergy);
    healer->setCanRefillFuelState(false);
    EXPECT_FALSE(healer->canRefillFuel);
}

TEST_F(HeldToolsScene, AttractionGathersTaggedBodiesAndIgnoresAReleaseWithinHalfASecond) {
    SceneObject& point = object("Attraction Point");
    point.transform().setPosition(Vector3(0, 2, 0));
    // About 3.35 m from the point and so within the radius of 10. The plain can is just as near
    // but has no tag, and the far one has the tag but lies 30 m away; each fails one condition.
    SceneObject& near = crate("Near Can", Vector3(3, 0.5f, 0), true);
    near.setTag("box");
    SceneObject& untagged = crate("Plain Can", Vector3(-3, 0.5f, 0), true);
    SceneObject& far = crate("Far Can", Vector3(30, 0.5f, 0), true);
    far.setTag("box");
    auto& attraction = object("Attraction").addComponent<attrackObjectsSystem>();
    attraction.attractionEnabled = true;
    attraction.attractionApplyForce = false;  // velocity toward a metre ahead of the point
    attraction.attractionRadius = 10;
    attraction.layerToSearch.value = ~0;
    attraction.layerToDamage.value = ~0;
    attraction.tagToLocate = {"box"};
    attraction.attractionPosition = &point.transform();
    attraction.mainCameraTransform = &aim(Vector3(0, 2, -5), Vector3(0, 0, 1));
    step();
    attraction.inputGrabObjects();
    step(6);  // the gathering waits 0.05 s
    ASSERT_EQ(attraction.grabbedObjectList.size(), 1u);
    EXPECT_EQ(attraction.grabbedObjectList[0].objectToMove.get(), &near);
    // A held object loses its tag until it is dropped, so code that looks for "box" does not find
    // it meanwhile. The tag has to be remembered for the drop.
    EXPECT_EQ(near.tag(), "Untagged");
    EXPECT_EQ(untagged.tag(), "Untagged") << "was never tagged";
    EXPECT_EQ(far.tag(), "box");

    attraction.inputReleaseToLaunchObject();
    EXPECT_TRUE(attraction.carryingObjects) << "too soon after the gathering";
    // A second is enough both to pass the half second in which a release is ignored and to let the
    // can reach its place. The point is at (0, 2, 0) and the aim looks along +z, which puts that
    // place at (0, 2, 1).
    step(60);
    EXPECT_LT(Vector3::distance(near.transform().position(), Vector3(0, 2, 1)), 0.1f)
        << "floats a metre ahead of the point";

    // A short hold (charge at most 300) only drops the objects, with their tag back.
    attraction.inputHoldToLaunchObject();
    // No frame passes between hold and release, so the charge has no time to grow and the release
    // drops the can instead of launching it.
    attraction.inputReleaseToLaunchObject();
    EXPECT_FALSE(attraction.carryingObjects);
    EXPECT_TRUE(attraction.grabbedObjectList.empty());
    EXPECT_EQ(near.tag(), "box");
    EXPECT_EQ(near.layer(), 0);
}

TEST_F(HeldToolsScene, ADraggedCrateSquaresToTheNearestQuarterTurnAndGlidesWithinItsTime) {
    struct Case {
        Vector3 crateForward;
        float extraAngle;
    } cases[] = {{Vector3(0, 0, 1), 0}, {Vector3(0, 0, -1), 180}, {Vector3(1, 0, 0), 90}};
    // Each case builds its own walker, crate and spot, since a drag moves the crate and would
    // spoil the start of the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraAngle);
        SceneObject& walker = object("Walker");
        SceneObject& box = crate("Heavy Crate", Vector3(0, 0.5f, 2));
        box.transform().setRotation(Quaternion::lookRotation(c.crateForward));
        SceneObject& spot = object("Drag Spot");
        auto& drag = box.addComponent<dragObjectSystem>();
        drag.distanceToPlayer = 1.5f;
        drag.mainRigidbody = box.getComponent<engine::Rigidbody>();
        drag.playerDragPosition = &spot.transform();
        // Must come before grabObject, which works out the quarter turn from how the crate faces
        // relative to the walker. The walker keeps its default facing along +z, so a crate facing
        // -z gives 180.
        drag.setCurrentPlayer(&walker);
        drag.grabObject();
        EXPECT_TRUE(drag.adjustingObjectPosition);
        EXPECT_FLOAT_EQ(drag.extraAngle, c.extraAngle);
        // 2 m at 5 m/s: 0.4 s of glide, ended at the latest 1 s later.
        step(90);
        EXPECT_FALSE(drag.adjustingObjectPosition);
        // Puts the walker on the spot where the crate started. Even so, the measured distance must
        // not fall below 1 m.
        walker.transform().setPosition(Vector3(0, 0, 2));
        step(3);
        EXPECT_GE(drag.playerDistance, 1.0f);
        drag.dropObject();
        engine::Object::destroy(walker);
        engine::Object::destroy(box);
        engine::Object::destroy(spot);
        // The references die with their objects. This frame lets the destruction finish before the
        // next case puts a new crate in the same place.
        step();
    }
}

}  // namespace
