// Impacts: acceptance (owner, early contacts of a launched projectile, layers), damage only when
// there is something to deal, pushes, delayed explosions with their countdown, sticking into a
// moving body, and the surface table that picks the effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshRenderer.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/damage/externalDamageProperties.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

// Most tests here skip the flight and hand a collider straight to checkSurface, so each contact
// happens at a chosen moment and on a chosen object.
class Impact : public ProjectileScene {
  protected:
    engine::Collider* colliderOf(health& h) { return h.getComponent<engine::Collider>(); }
};

// Three contacts are offered to one projectile: too early, on its owner, and valid. A refused
// contact must leave it unused, because a used projectile ignores everything after.
TEST_F(Impact, ALaunchedGrenadeIgnoresItsThrowerAndEarlyContacts) {
    health& thrower = wall("Thrower", {0, 1, 0}, {1, 1, 1});
    health& crate = wall("Crate", {0, 1, 3}, {1, 1, 1});
    projectileInfo info = record(10);
    info.launchProjectile = true;
    info.owner = &thrower.sceneObject();
    projectileSystem& p = projectile({0, 1, 2}, Vector3::forward());
    p.setProjectileInfo(info);
    p.initializeProjectile();
    // Within 0.05 s nothing counts; afterwards the owner still does not.
    p.checkSurface(colliderOf(crate));
    EXPECT_EQ(crate.healthAmount, 1000);
    // Four frames are about 0.067 s, just past the 0.05 s in which contacts are ignored.
    step(4);
    p.checkSurface(colliderOf(thrower));
    EXPECT_EQ(thrower.healthAmount, 1000);
    EXPECT_FALSE(p.isProjectileUsed());
    p.checkSurface(colliderOf(crate));
    EXPECT_EQ(crate.healthAmount, 990);
    EXPECT_TRUE(p.isProjectileUsed());
}

// The push is scaled by mass times forceMassMultiplier, so with a multiplier of 1 the body's mass
// cancels out: 2 x 4 / 4 kg gives 2 m/s. A multiplier of 0 means no scaling rather than no push: 2
// / 4 kg gives 0.5 m/s.
TEST_F(Impact, ADefaultRecordHitsWithoutDamageButPushesWithTheMassFactor) {
    struct Case {
        float massMultiplier;
        float expectedSpeed;
    };
    // Impulse of 2 along the flight on a 4 kg body: factor 4 x 1, or 1 when the factor is 0.
    for (Case c : {Case{1, 2}, Case{0, 0.5f}}) {
        health& crate = wall("Crate", {0, 1, 3}, {1, 1, 1});
        auto& body = crate.sceneObject().addComponent<engine::Rigidbody>();
        body.setMass(4);
        body.setUseGravity(false);
        // Zero damage still counts as a hit, so the crate keeps its 1000 health and is pushed all
        // the same.
        projectileInfo info = record(0);
        info.impactForceApplied = 2;
        info.forceMode = engine::ForceMode::Impulse;
        info.forceMassMultiplier = c.massMultiplier;
        projectileSystem& p = projectile({0, 1, 2}, Vector3::forward());
        p.setProjectileInfo(info);
        p.checkSurface(colliderOf(crate));
        // The impulse shows in the velocity only once physics has run.
        step(2);
        EXPECT_EQ(crate.healthAmount, 1000);
        EXPECT_NEAR(body.velocity().z, c.expectedSpeed, 1e-3f) << c.massMultiplier;
        // The next case puts its crate in the same place, so this one has to be out of the way.
        crate.sceneObject().setActive(false);
    }
}

// A counted hit calls the record's remote events on the object hit, in list order, and tells
// its damage properties who shot; the projectile's own events run on its own object.
TEST_F(Impact, ACountedHitCallsTheRecordsRemoteEventsAndNamesTheShooter) {
    health& crate = wall("Crate", {0, 1, 3}, {1, 1, 1});
    health& shooter = wall("Shooter", {0, 1, -5}, {1, 1, 1});
    std::vector<std::string> called;
    // Builds an event table holding Alarm and then Mark on an object. Each listener logs the tag
    // plus the event name, so the log shows both whose table ran and in what order.
    auto events = [&called](engine::SceneObject& o, const std::string& tag) {
        auto& table = o.addComponent<remoteEventSystem>();
        for (const char* name : {"Alarm", "Mark"}) {
            remoteEventSystem::eventInfo entry;
            entry.Name = name;
            // The listener outlives this call, so it holds its own copies of tag and name. It
            // refers only to called, which lives as long as the test.
            entry.eventToActive.addListener(
                [&called, tag, n = std::string(name)] { called.push_back(tag + n); });
            table.eventInfoList.push_back(std::move(entry));
        }
    };
    events(crate.sceneObject(), "crate ");
    auto& external = crate.sceneObject().addComponent<externalDamageProperties>();
    projectileInfo info = record(10);
    info.owner = &shooter.sceneObject();
    info.useRemoteEventOnObjectsFound = true;
    *info.remoteEventNameList = {"Mark", "Alarm", "Unknown"};
    projectileSystem& p = projectile({0, 1, 2}, Vector3::forward());
    // The projectile carries the same event names as the crate, so a call on the wrong object
    // would show up in the log under its tag.
    events(p.sceneObject(), "projectile ");
    step();
    p.setProjectileInfo(info);
    p.checkSurface(colliderOf(crate));
    // The order is that of the record's list, the reverse of the table's, and a name the table
    // does not hold is passed over.
    EXPECT_EQ(called, (std::vector<std::string>{"crate Mark", "crate Alarm"}));
    EXPECT_EQ(external.currentDamageOwner.get(), &shooter.sceneObject());
    called.clear();
    // These two calls look only at the projectile's own table, and the list form keeps the order
    // it is given.
    p.checkRemoteEventsOnProjectile({"Alarm", "Mark"});
    p.checkRemoteEventOnProjectile("Alarm");
    EXPECT_EQ(called, (std::vector<std::string>{"projectile Alarm", "projectile Mark",
                                                "projectile Alarm"}));
    // A hit that does not count (a used projectile) calls nothing.
    called.clear();
    p.checkSurface(colliderOf(crate));
    EXPECT_TRUE(called.empty());
}

// The hit only starts the countdown. Damage, beeps and the removal timer are then sampled at times
// measured from the hit, not from the launch.
TEST_F(Impact, ADelayedExplosionBeepsFasterAndExplodesAfterItsDelay) {
    health& crate = wall("Crate", {0, 0.5f, 3}, {1, 1, 1});
    health& bystander = wall("Bystander", {2, 0.5f, 3}, {1, 1, 1});
    // The record itself deals nothing, so any health lost at the end comes from the explosion.
    projectileInfo info = record(0);
    info.isExplosive = true;
    info.useExplosionDelay = true;
    info.explosionDelay = 3;
    info.explosionRadius = 4;
    info.explosionDamage = 50;
    info.useDisableTimer = true;
    // Long enough that the removal timer cannot fire before the hit at about 1.2 s.
    info.noImpactDisableTimer = 60;
    projectileSystem& p = projectile({0, 0.5f, 2.4f}, Vector3::forward());
    engine::SceneObject& beeper = object("Beep", &p.transform());
    auto& bip = beeper.addComponent<audioClipBip>();
    // Keeps the beeper silent until the hit starts it, so bipsPlayed counts from the impact.
    bip.playBipAtStart = false;
    bip.playRate = 1;
    // Each beep takes 0.3 s off the interval: 1 s becomes 0.7, 0.4 and then 0.1.
    bip.increasePlayRateSpeed = 0.3f;
    p.setProjectileInfo(info);
    p.initializeProjectile();
    // Past the first second, so the first beep (last beep time 0, interval 1 s) comes at once.
    step(70);
    const float hitTime = engine::Time::time();
    p.checkSurface(colliderOf(crate));
    EXPECT_TRUE(p.projectileWaitingToExplodeActive);
    // The hit replaces the 60 s timer with the explosion delay of 3 s plus 0.1 s, so the
    // projectile outlasts its own explosion.
    EXPECT_NEAR(p.noImpactDisableTimer, 3.1f, 1e-4f);
    // Beeps at once, then after 0.7, 0.4 and 0.1 s (each on the first physics step past its
    // time), then every 0.1 s.
    while (engine::Time::time() < hitTime + 1.1f) step(1);
    EXPECT_EQ(bip.bipsPlayed, 2);
    while (engine::Time::time() < hitTime + 1.32f) step(1);
    // Each beep waits for a 0.02 s physics step to pass its time, so an interval of 0.1 s can
    // stretch to 0.12 s and the delays add up. Exact spacing would give a fifth beep at 1.3 s,
    // which here comes after the check.
    EXPECT_EQ(bip.bipsPlayed, 4);
    while (engine::Time::time() < hitTime + 1.75f) step(1);
    // The same drift makes this 8 rather than 9. Changing the physics step or the intervals means
    // working these counts out again.
    EXPECT_EQ(bip.bipsPlayed, 8);
    while (engine::Time::time() < hitTime + 2.95f) step(1);
    EXPECT_EQ(bystander.healthAmount, 1000);
    EXPECT_TRUE(p.sceneObject().activeSelf());
    while (engine::Time::time() < hitTime + 3.05f) step(1);
    EXPECT_TRUE(p.explosionActivated);
    // The bystander stands about 2.1 m from the projectile, inside the radius of 4, and loses the
    // full 50, as does the crate that was hit.
    EXPECT_EQ(bystander.healthAmount, 950);
    EXPECT_EQ(crate.healthAmount, 950);
}

TEST_F(Impact, AProjectileStuckInAMovingBodyFollowsIt) {
    health& board = wall("Board", {0, 1, 5}, {3, 3, 0.2f});
    auto& body = board.sceneObject().addComponent<engine::Rigidbody>();
    // A kinematic board is not moved by the hit or by gravity, so the only motion is the one set
    // below.
    body.setIsKinematic(true);
    projectileInfo info = record(5, 30);
    info.adhereToSurface = true;
    info.scorchRayCastDistance = 2;
    info.useRaycastCheckingOnRigidbody = true;
    projectileSystem& p = fire({0, 1, 0}, Vector3::forward(), info);
    // At 30 m/s the 4.9 m to the board take about 10 frames, so 20 leave time to stick.
    step(20);
    ASSERT_TRUE(p.projectileAttachedToSurface);
    EXPECT_EQ(board.healthAmount, 995);
    const Vector3 before = p.transform().position();
    // The board is 0.2 thick and centred at 5, which puts its near face at 4.9.
    EXPECT_NEAR(before.z, 4.9f, 0.05f);
    board.transform().setPosition({3, 2, 5});
    // The board is moved through its transform, by 3 across and 1 up, and the projectile must show
    // the same offset within two frames.
    step(2);
    const Vector3 moved = p.transform().position() - before;
    EXPECT_NEAR(moved.x, 3, 1e-3f);
    EXPECT_NEAR(moved.y, 1, 1e-3f);
}

// The table has three entries: a scorch only, particles only, and one switched off. The functions
// under test are static and take no manager, so the one made here must be in the scene before they
// are called.
class SurfaceTable : public ProjectileScene {
  protected:
    decalManager* manager = nullptr;
    engine::SceneObject* concreteDecal = nullptr;
    engine::SceneObject* metalSparks = nullptr;

    void SetUp() override {
        manager = &objectWith<decalManager>("Decal Manager");
        concreteDecal = &engine::SceneObject::createTemplate("Concrete Decal");
        metalSparks = &engine::SceneObject::createTemplate("Metal Sparks");
        decalManager::impactInfo concrete;
        concrete.name = "Concrete";
        concrete.scorch = concreteDecal;
        decalManager::impactInfo metal;
        metal.name = "Metal";
        metal.impactParticles = metalSparks;
        decalManager::impactInfo off;
        // This entry still has a scorch to place, so when it yields nothing the cause is the
        // switch and not a missing effect.
        off.decalEnabled = false;
        off.scorch = concreteDecal;
        manager->impactListInfo = {concrete, metal, off};
        step(1);
    }
    // The box is 0.2 thick and centred at z 5, so its near face lies at 4.9. An inactive surface
    // keeps its index, which lets a test show that the flag overrides it.
    engine::SceneObject& surface(const std::string& name, int index, bool active = true) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition({0, 1, 5});
        o.addComponent<engine::BoxCollider>(Vector3(3, 3, 0.2f));
        auto& type = o.addComponent<decalTypeInformation>();
        type.impactDecalIndex = index;
        type.decalSurfaceActive = active;
        return o;
    }
};

// The answer is an index into the table, or -1 for none. An object without surface information and
// a null object both give -1 as well.
TEST_F(SurfaceTable, EachSurfaceNamesItsEntryAndAnInactiveOrMissingOneNone) {
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&surface("Concrete", 0)), 0);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&surface("Metal", 1)), 1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&surface("Covered", 1, false)), -1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(&object("Plain")), -1);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(nullptr), -1);
}

// A false result tells the caller to use its own effect. It covers a switched-off entry (2), an
// index past the three entries (7) and a negative one.
TEST_F(SurfaceTable, AnImpactPlacesTheEntrysEffectOrFallsBackWhenThereIsNoEntry) {
    struct Case {
        int index;
        bool handled;
        const char* placed;
    };
    for (Case c : {Case{0, true, "Concrete Decal"}, Case{1, true, "Metal Sparks"},
                   Case{2, false, nullptr}, Case{7, false, nullptr}, Case{-1, false, nullptr}}) {
        engine::SceneObject& s = surface("Surface", c.index < 0 ? 0 : c.index);
        projectileSystem& p = projectile({0, 1, 4.8f}, Vector3::forward());
        const bool handled = decalManager::setImpactDecal(c.index, &p.transform(), &s, 2,
                                                          LayerMask{kHitLayers}, true, false);
        EXPECT_EQ(handled, c.handled) << c.index;
        // A placed effect is a clone of its template, so it is looked up by the template's name
        // with the clone suffix.
        engine::SceneObject* copy =
            c.placed ? engine::SceneObject::find(std::string(c.placed) + " (Clone)") : nullptr;
        if (c.placed) {
            ASSERT_NE(copy, nullptr) << c.index;
            // On the surface's near face, slightly off it.
            EXPECT_NEAR(copy->transform().position().z, 4.87f, 1e-3f) << c.index;
            // No frame is stepped in this loop, so the copy is destroyed on the spot for the next
            // case to start without it.
            engine::Object::destroyImmediate(copy);
        }
        // All the cases share one position, so the old surface must not stay in front of the next
        // projectile.
        s.setActive(false);
        p.sceneObject().setActive(false);
    }
}

}  // namespace
