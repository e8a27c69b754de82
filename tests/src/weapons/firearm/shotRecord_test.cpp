// The shot record a firearm hands its projectiles: the weapon's settings as they stand, the
// manager's layers and tags, the optional blocks only with their switches, and what the guarded
// physical bullet then does in flight.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/objectQueries.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Screen markers as the weapons ask for them: added and removed, in order.
class RecordedMarkers : public playerScreenObjectivesSystem {
  public:
    // Each call leaves one line, "add <target> <icon>" or "remove <target>", so comparing the
    // whole list checks the calls, their order and that no others came.
    std::vector<std::string> log;
    // A marker goes on the target's aim point; the log names the target that owns it.
    static std::string owner(engine::SceneObject* obj) {
        // A null object is logged as "none" rather than dereferenced, so a bad call shows up as a
        // mismatch in the log instead of a crash.
        if (!obj) return "none";
        // Only one level is climbed: the aim point's direct parent gives the name, and an object
        // without a parent gives its own.
        engine::Transform* up = obj->transform().parent();
        return up ? up->sceneObject().name() : obj->name();
    }
    // The named flags must be no map icon, shown off screen, no distance, no custom colour and
    // building index -1. Any other value adds " (wrong settings)" to the entry, which breaks the
    // log comparison in the homing test. The unnamed parameters are not checked.
    void addElementToPlayerList(engine::SceneObject* obj, bool addMapIcon, bool, float,
                                bool showOffScreen, bool, bool showDistanceInfo, bool,
                                const std::string& iconName, bool customColour, engine::Color, bool,
                                int buildingIndex, float, bool) override {
        log.push_back(
            "add " + owner(obj) + " " + iconName +
            (addMapIcon || !showOffScreen || showDistanceInfo || customColour || buildingIndex != -1
                 ? " (wrong settings)"
                 : ""));
    }
    void removeElementFromListByPlayer(engine::SceneObject* obj) override {
        log.push_back("remove " + owner(obj));
    }
};

class ShotRecord : public WeaponScene {
  protected:
    // A slow physical dart that can home on a target.
    engine::SceneObject& dartTemplate() {
        // Tests hand the address of this template to weaponProjectile. With gravity off, its path
        // bends only through homing or through a gravity component added to the shot.
        engine::SceneObject& dart = engine::SceneObject::createTemplate("Dart");
        dart.setLayer(2);
        dart.addComponent<engine::Rigidbody>().setUseGravity(false);
        dart.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        engine::SceneObject::createTemplate("Dart Mesh", &dart.transform());
        dart.addComponent<projectileSystem>();
        return dart;
    }
    // Puts a tagged target with 100 health anywhere in the scene; the tag is what a weapon's
    // tagToLocate list is matched against.
    health& enemy(const std::string& name, engine::Vector3 at) {
        health& h = target(at.z, 100, {0.6f, 1.8f, 0.6f}, name);
        h.sceneObject().setTag("enemy");
        // target() was given only the depth, so the full position has to be set afterwards to
        // bring in the sideways offset and the height.
        h.transform().setPosition(at);
        return h;
    }
    // Turns the aim in place. The rotation is worked out from the aim's position at the time of
    // the call, so it must be called again if the aim or the point moves.
    void lookAt(engine::Vector3 point) {
        aim->setRotation(engine::Quaternion::lookRotation(point - aim->position()));
    }
};

TEST_F(ShotRecord, TheRecordCarriesTheWeaponsSettingsAndItsSwitchedBlocksOnly) {
    build([](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useRaycastCheckingOnRigidbody = true;
        w.customRaycastCheckingRate = 0.05f;
        w.customRaycastCheckingDistance = 0.4f;
        w.useRaycastShootDelay = true;
        w.raycastShootDelay = 0.3f;
        w.getDelayWithDistance = true;
        w.delayWithDistanceSpeed = 12;
        w.maxDelayWithDistance = 2;
        w.isSeeker = true;
        w.waitTimeToSearchTarget = 0.7f;
        w.isExplosive = true;
        w.explosionRadius = 4;
        w.explosionDamage = 55;
        // The two owner-damage switches get opposite values, false here and true for
        // allowDamageForProjectileOwner, so a record that mixed them up would fail.
        w.canDamageProjectileOwner = false;
        w.launchProjectile = true;
        w.adhereToSurface = true;
        w.forceMode = engine::ForceMode::Impulse;
        w.impactForceToVehiclesMultiplier = 3;
        // This value must not reach the record: the check below expects 1, not 9.
        w.forceMassMultiplier = 9;
        w.allowDamageForProjectileOwner = true;
        w.projectileCanBeDeflected = false;
        // Switched on: copied.
        w.damageTargetOverTime = true;
        w.damageOverTimeAmount = 6;
        w.damageOverTimeRate = 0.5f;
        w.sedateCharacters = true;
        w.sedateDuration = 8;
        // Switched off: its values stay out of the record.
        w.breakThroughObjects = false;
        // Non-zero on purpose. The record must still read 0 impacts and 0 push force, which shows
        // that the switch decides and not the value.
        w.numberOfImpacts = 5;
        w.pushCharacter = false;
        w.pushCharacterForce = 300;
        // The remote event settings sit on the weapon itself, not in its weaponSettings, yet they
        // end up in the same record.
        p.useRemoteEventOnObjectsFound = true;
        p.remoteEventNameList = {"Mark Hit"};
    });
    // The manager's values must be in place before setProjectileInfo(), because the record is
    // filled once and then kept. The mask 1 << 4 selects layer 4 alone.
    weapons->targetForScorchLayer = 1 << 4;
    weapons->useCustomIgnoreTags = true;
    weapons->customTagsToIgnoreList = {"Friend"};

    pistolGun->setProjectileInfo();
    // A reference to the weapon's own record, not a copy: the refill at the end of the test
    // changes what it shows.
    const projectileInfo& r = pistolGun->newProjectileInfo;
    EXPECT_TRUE(r.useRaycastCheckingOnRigidbody);
    EXPECT_FLOAT_EQ(r.customRaycastCheckingRate, 0.05f);
    EXPECT_FLOAT_EQ(r.customRaycastCheckingDistance, 0.4f);
    EXPECT_TRUE(r.useRaycastShootDelay);
    EXPECT_FLOAT_EQ(r.raycastShootDelay, 0.3f);
    EXPECT_TRUE(r.getDelayWithDistance);
    EXPECT_FLOAT_EQ(r.delayWithDistanceSpeed, 12);
    EXPECT_FLOAT_EQ(r.maxDelayWithDistance, 2);
    EXPECT_TRUE(r.isSeeker);
    EXPECT_FLOAT_EQ(r.waitTimeToSearchTarget, 0.7f);
    EXPECT_TRUE(r.isExplosive);
    EXPECT_FLOAT_EQ(r.explosionRadius, 4);
    EXPECT_FLOAT_EQ(r.explosionDamage, 55);
    EXPECT_FALSE(r.canDamageProjectileOwner);
    EXPECT_TRUE(r.launchProjectile);
    EXPECT_TRUE(r.adhereToSurface);
    EXPECT_EQ(r.forceMode, engine::ForceMode::Impulse);
    EXPECT_FLOAT_EQ(r.impactForceToVehiclesMultiplier, 3);
    EXPECT_FLOAT_EQ(r.forceMassMultiplier, 1);  // the projectile's own
    EXPECT_TRUE(r.allowDamageForProjectileOwner);
    EXPECT_FALSE(r.projectileCanBeDeflected);
    EXPECT_TRUE(r.damageTargetOverTime);
    EXPECT_FLOAT_EQ(r.damageOverTimeAmount, 6);
    EXPECT_FLOAT_EQ(r.damageOverTimeRate, 0.5f);
    EXPECT_TRUE(r.sedateCharacters);
    EXPECT_FLOAT_EQ(r.sedateDuration, 8);
    EXPECT_FALSE(r.breakThroughObjects);
    EXPECT_EQ(r.numberOfImpacts, 0);
    EXPECT_FALSE(r.pushCharacter);
    EXPECT_FLOAT_EQ(r.pushCharacterForce, 0);
    EXPECT_TRUE(r.useRemoteEventOnObjectsFound);
    // ASSERT stops the test if the list is empty, because front() on an empty vector is undefined.
    ASSERT_EQ(r.remoteEventNameList->size(), 1u);
    EXPECT_EQ(r.remoteEventNameList->front(), "Mark Hit");
    EXPECT_EQ(r.targetForScorchLayer.value, 1 << 4);
    EXPECT_TRUE(r.useCustomIgnoreTags);
    ASSERT_EQ(r.customTagsToIgnoreList->size(), 1u);
    EXPECT_EQ(r.customTagsToIgnoreList->front(), "Friend");

    // Filled once: a later settings change reaches the record only after it is marked stale.
    pistolGun->weaponSettings.raycastShootDelay = 1;
    pistolGun->setProjectileInfo();
    EXPECT_FLOAT_EQ(pistolGun->newProjectileInfo.raycastShootDelay, 0.3f);
    // False clears the mark that the record is filled, so the next setProjectileInfo() copies the
    // settings again and the delay goes from 0.3 to 1.
    pistolGun->setProjectileInfoAssignedValue(false);
    pistolGun->setProjectileInfo();
    EXPECT_FLOAT_EQ(pistolGun->newProjectileInfo.raycastShootDelay, 1);
}

TEST_F(ShotRecord, AGuardedBulletFliesWithoutItsBodyAndHitsWhatTheWeaponAimsAt) {
    // A physical bullet, fast enough to pass a thin target between two physics steps.
    engine::SceneObject& bullet = engine::SceneObject::createTemplate("Guarded Bullet");
    bullet.setLayer(2);
    bullet.addComponent<engine::Rigidbody>().setUseGravity(false);
    bullet.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
    engine::SceneObject::createTemplate("Guarded Bullet Mesh", &bullet.transform());
    bullet.addComponent<projectileSystem>();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useRayCastShoot = false;
        // At 400 m/s the bullet covers about 6.7 m in a 1/60 s frame, while the target is 0.05 m
        // thick. Collision of the moving body alone could skip it, so the raycast check has to
        // find the hit.
        w.projectileSpeed = 400;
        w.useRaycastCheckingOnRigidbody = true;
        p.weaponProjectile = &bullet;
    });
    health& thin = target(30, 1000, {2, 2, 0.05f});
    drawAndAim();
    press();
    release();
    projectileSystem* shot = nullptr;
    // The state filter picks out the fired bullet, as the search may also return projectiles that
    // are not in flight.
    for (projectileSystem* p : engine::findObjectsOfType<projectileSystem>())
        if (p->isProjectileUsed() || p->isFlyingWithoutBody()) shot = p;
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isFlyingWithoutBody());
    // Checked before time moves on: an instant ray hit would already have taken health here.
    EXPECT_EQ(thin.healthAmount, 1000);  // still on its way
    // 30 m at 400 m/s takes 0.075 s, about 4.5 frames, so 12 frames leave ample room for the hit.
    step(12);
    EXPECT_EQ(thin.healthAmount, 1000 - 20);
    EXPECT_FALSE(shot->isFlyingWithoutBody());
}

TEST_F(ShotRecord, ALaunchedProjectileArcsOntoTheAimedPoint) {
    engine::SceneObject& grenade = engine::SceneObject::createTemplate("Grenade");
    grenade.setLayer(2);
    // Gravity is not switched off here as it is for the dart and the bullet, since this shot is
    // meant to arc.
    grenade.addComponent<engine::Rigidbody>();
    grenade.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
    engine::SceneObject::createTemplate("Grenade Mesh", &grenade.transform());
    grenade.addComponent<projectileSystem>();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useRayCastShoot = false;
        w.launchProjectile = true;
        w.useParableSpeed = true;
        p.weaponProjectile = &grenade;
    });
    health& box = target(20);
    drawAndAim();
    press();
    release();
    projectileSystem* shot = nullptr;
    // The template is left out by address, so what remains is the launched copy.
    for (projectileSystem* p : engine::findObjectsOfType<projectileSystem>())
        if (&p->sceneObject() != &grenade) shot = p;
    ASSERT_NE(shot, nullptr);
    // About a second of flight for 20 m: halfway it rides well above the straight line.
    step(30);
    EXPECT_EQ(box.healthAmount, 1000);
    // Half a second into a flight of about one second, a level arc under earth-like gravity stands
    // g/8, some 1.2 m, above its ends. The 0.8 m margin accepts that and rejects a straight shot
    // at height 1.5.
    EXPECT_GT(shot->transform().position().y, 1.5f + 0.8f);
    EXPECT_GT(shot->transform().position().z, 7);
    // Brings the total to 75 frames, 1.25 s, past the expected landing.
    step(45);
    EXPECT_EQ(box.healthAmount, 1000 - 20);
}

TEST_F(ShotRecord, ASeekerShotHomesOnATaggedEnemyOffItsAim) {
    engine::SceneObject& dart = dartTemplate();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useRayCastShoot = false;
        w.projectileSpeed = 25;
        w.isSeeker = true;
        w.targetOnScreenForSeeker = false;
        w.tagToLocate = {"enemy"};
        p.weaponProjectile = &dart;
    });
    // About 18 degrees to the side of the aim, so a dart that flew straight would miss it.
    health& tagged = enemy("Enemy", {4, 1.5f, 12});
    // Stands straight ahead, 1 s away at 25 m/s. In the 2 s simulated below, a dart that failed to
    // home would hit this one instead, and both checks would fail.
    health& other = target(25, 100, {1, 1, 1}, "Untagged");
    drawAndAim();
    press();
    release();
    step(120);
    EXPECT_EQ(tagged.healthAmount, 100 - 20);
    EXPECT_EQ(other.healthAmount, 100);
}

TEST_F(ShotRecord, AHomingWeaponLocksOneTargetPerMuzzleWhileHeldAndFiresOnRelease) {
    engine::SceneObject& dart = dartTemplate();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        weaponInfo& w = p.weaponSettings;
        w.useRayCastShoot = false;
        w.projectileSpeed = 25;
        w.isHommingProjectile = true;
        w.tagToLocate = {"enemy"};
        engine::Transform& second = object("Second Muzzle", &p.transform()).transform();
        second.setLocalPosition({0.05f, 0, 0.2f});
        // Added to the muzzle the weapon already has, this makes two, which is the limit on locks
        // tested below.
        w.projectilePosition.push_back(&second);
        p.weaponProjectile = &dart;
    });
    health& a = enemy("A", {-3, 1.5f, 15});
    health& b = enemy("B", {0, 1.5f, 15});
    health& c = enemy("C", {3, 1.5f, 15});
    auto& markers = object("Markers").addComponent<RecordedMarkers>();
    // The recorder must be in place before the first lock, or its "add" entry would be lost.
    weapons->playerScreenObjectivesManager = &markers;
    // More than 60 degrees above the horizon, well away from all three enemies.
    const engine::Vector3 sky{0, 30, 15};
    lookAt(sky);
    drawAndAim();
    const int loaded = pistolGun->getWeaponClipSize();

    // Nothing in view: the release fires nothing.
    press();
    step(5);
    release();
    EXPECT_EQ(pistolGun->getWeaponClipSize(), loaded);
    EXPECT_FALSE(pistolGun->aimingHommingProjectile);

    // Sweeping three targets with two muzzles locks the first two.
    press();
    EXPECT_EQ(pistolGun->getWeaponClipSize(), loaded);  // the press only starts the lock
    // The sweep order decides the locks: A and B take the two muzzles, and C, aimed at last, finds
    // none free.
    for (health* h : {&a, &b, &c}) {
        lookAt(h->transform().position());
        step(3);
    }
    ASSERT_EQ(pistolGun->locatedEnemies.size(), 2u);
    // Looking away before the release shows that the darts go to the stored locks and not to
    // whatever is under the aim.
    lookAt(sky);
    step(1);
    release();
    // One round for each lock, and the locks are cleared so that the next press starts afresh.
    EXPECT_EQ(pistolGun->getWeaponClipSize(), loaded - 2);
    EXPECT_TRUE(pistolGun->locatedEnemies.empty());
    // Each lock showed a marker, and the shot took them away in the order of the locks.
    EXPECT_EQ(markers.log,
              (std::vector<std::string>{"add A Homing Located Enemy", "add B Homing Located Enemy",
                                        "remove A", "remove B"}));
    step(120);
    EXPECT_EQ(a.healthAmount, 100 - 20);
    EXPECT_EQ(b.healthAmount, 100 - 20);
    EXPECT_EQ(c.healthAmount, 100);
}

TEST_F(ShotRecord, OnACustomGravitySurfaceShotsFallTowardItUnlessTheWeaponSaysNot) {
    engine::SceneObject& dart = dartTemplate();
    build([&](playerWeaponSystem& p, playerWeaponSystem&) {
        p.weaponSettings.useRayCastShoot = false;
        p.weaponSettings.projectileSpeed = 25;
        p.weaponProjectile = &dart;
        // Without the pool a later dart is not a reused one that might still carry a gravity
        // component from an earlier shot.
        p.projectilesPoolEnabled = false;
    });
    auto& motor = hero->addComponent<playerController>();
    weapons->playerControllerManager = &motor;
    drawAndAim();
    // Looks at projectiles whose name starts with "Dart"; rfind with position 0 matches only at
    // the beginning. Each match overwrites the result, null included, so the answer is that of the
    // last dart listed, not of any dart that has the component.
    auto lastDartGravity = [&]() -> artificialObjectGravity* {
        artificialObjectGravity* found = nullptr;
        for (projectileSystem* shot : engine::findObjectsOfType<projectileSystem>())
            if (shot->sceneObject().name().rfind("Dart", 0) == 0)
                found = shot->sceneObject().getComponent<artificialObjectGravity>();
        return found;
    };
    // On regular gravity the dart keeps the world's gravity.
    press();
    release();
    EXPECT_EQ(lastDartGravity(), nullptr);

    // Walking on a wall (up along -X) the dart is pulled toward it, along +X.
    motor.currentNormal = engine::Vector3(-1, 0, 0);
    step(20);
    press();
    release();
    artificialObjectGravity* fall = lastDartGravity();
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->normalAssigned);
    EXPECT_EQ(fall->normal, engine::Vector3(1, 0, 0));

    // A weapon that does not follow the character's gravity leaves its darts alone.
    pistolGun->weaponSettings.checkGravitySystemOnProjectile = false;
    step(20);
    press();
    release();
    EXPECT_EQ(lastDartGravity(), nullptr);
}

}  // namespace
