// What a shot leaves behind: the tracer's flight and end, the impact sound object's lifetime,
// and the removal of projectiles stuck in a body, newest first.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/core/time.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"
#include "src/combat/projectiles/projectileImpactSystem.h"
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

// Each tracer gets its own trail renderer with a one second tail, wired in through mainTrail
// before any launch. Time is counted in steps, 60 to the second, so each frame count in these
// tests is a duration.
class Effects : public ProjectileScene {
  protected:
    fakeProjectileTrailSystem& tracer() {
        engine::SceneObject& o = object("Tracer");
        auto& trail = o.addComponent<engine::TrailRenderer>();
        trail.time = 1;
        auto& t = o.addComponent<fakeProjectileTrailSystem>();
        t.mainTrail = &trail;
        return t;
    }
};

// speedMultiplier acts as the flight time in seconds: 0.5 gives 30 frames for 10 m and for 80 m
// alike, and 0 arrives on the first frame.
TEST_F(Effects, TheTracerTakesItsFlightTimeWhateverTheDistance) {
    struct Case {
        float flight;
        float distance;
        int framesToArrive;
    };
    for (Case c : {Case{0.5f, 10, 30}, Case{0.5f, 80, 30}, Case{0, 50, 1}}) {
        fakeProjectileTrailSystem& t = tracer();
        t.speedMultiplier = c.flight;
        t.instantiateFakeProjectileTrail({0, 0, c.distance});
        step(c.framesToArrive - 1);
        // One frame early a 10 m flight stands at about 9.67 m, clear of the 0.1 m margin. An
        // instant flight has no earlier frame to look at.
        if (c.framesToArrive > 1) {
            EXPECT_LT(t.transform().position().z, c.distance - 0.1f);
        }
        step(1);
        EXPECT_NEAR(t.transform().position().z, c.distance, 1e-3f) << c.flight << " " << c.distance;
        t.sceneObject().setActive(false);
    }
}

TEST_F(Effects, APooledTracerEndsSwitchedOffAndClearedAndStartsCleanAgain) {
    fakeProjectileTrailSystem& t = tracer();
    // With this set the tracer switches its object off at the end instead of destroying it, so t
    // can still be read and launched again below.
    t.changeDestroyForSetActiveFunction(true);
    t.instantiateFakeProjectileTrail({0, 0, 20});
    step(3);
    t.stopTrailMovement();
    // The trail's time (1 s) shrinks four times as fast: gone in a quarter second.
    step(16);
    EXPECT_FALSE(t.sceneObject().activeSelf());
    EXPECT_FALSE(t.trailActive);
    EXPECT_EQ(t.mainTrail->positionCount(), 0);
    // The fade shrinks this value, so it has to be back at its full second or the next flight
    // would start with no tail.
    EXPECT_EQ(t.mainTrail->time, 1);
    t.transform().setPosition({5, 0, 0});
    t.instantiateFakeProjectileTrail({5, 0, 10});
    EXPECT_TRUE(t.sceneObject().activeSelf());
    EXPECT_TRUE(t.movementActive);
    EXPECT_EQ(t.originalPosition, Vector3(5, 0, 0));
}

TEST_F(Effects, ATracerNobodyStopsEndsAfterItsTimeLimit) {
    fakeProjectileTrailSystem& t = tracer();
    // A flight of 100 s cannot arrive during the test, which leaves the time limit as the only
    // end.
    t.speedMultiplier = 100;
    t.setDestroyTrailAfterTimeState(true);
    t.instantiateFakeProjectileTrail({0, 0, 1000});
    // The Ref turns false once the object is destroyed, whereas the plain reference t must not be
    // touched after that.
    engine::Ref<engine::SceneObject> held = &t.sceneObject();
    // The limit works out at 5 s, or 300 frames: 299 are still inside it and 301 are past it.
    step(299);
    EXPECT_TRUE(t.movementActive);
    EXPECT_TRUE(held);
    step(2);
    EXPECT_FALSE(held);
}

TEST_F(Effects, TheImpactSoundObjectLastsTheClipPlusAFifth) {
    struct Case {
        bool withClip;
        int framesKept;
    };
    // A 1.3 s clip keeps it 1.5 s; without a clip the remover keeps its own 0.6 s.
    for (Case c : {Case{true, 90}, Case{false, 36}}) {
        engine::SceneObject& o = object("Impact Sound");
        o.setActive(false);
        auto& remover = o.addComponent<destroyGameObject>();
        // Switching off instead of destroying keeps o valid for the last check.
        remover.disableInsteadOfDestroyActive = true;
        auto& impact = o.addComponent<projectileImpactSystem>();
        impact.mainDestroyGameObject = &remover;
        Trelvik::Audio::AudioElement sound;
        // Multiplying before dividing keeps the sample count whole: 57330 samples at 44100 a
        // second are 1.3 s.
        if (c.withClip) sound.clip = engine::AudioClip::create("Hit", 44100 * 13 / 10, 1, 44100);
        impact.activateImpactElements({1, 2, 3}, sound);
        EXPECT_EQ(o.transform().position(), Vector3(1, 2, 3));
        // The end is bracketed by two frames on either side: for 90 frames the object is on at 88
        // and off at 92.
        step(c.framesKept - 2);
        EXPECT_TRUE(o.activeSelf()) << c.withClip;
        step(4);
        EXPECT_FALSE(o.activeSelf()) << c.withClip;
    }
}

TEST_F(Effects, StuckProjectilesGoNewestFirstAfterTheLastArrival) {
    auto& manager = objectWith<projectilesOnCharacterBodyManager>("Character");
    engine::Ref<engine::SceneObject> arrows[3];
    for (int i = 0; i < 3; ++i) {
        arrows[i] = &object("Arrow " + std::to_string(i));
        manager.addProjectileToCharacterBody(arrows[i].get());
        // No wait follows the third arrow, so the clock stands at its arrival when the countdown
        // begins.
        if (i < 2) step(60);
    }
    // Arrivals at 0, 1 and 2 s: removals at 7, 9 and 11 s, newest first.
    auto gone = [&](int i) { return !arrows[i]; };
    // The wait is 5 s from the last arrival, then 2 s for each further arrow. The checks fall
    // three frames before and after the 7 s mark, and the later ones keep that 0.05 s lead.
    step(5 * 60 - 3);
    EXPECT_FALSE(gone(2));
    step(6);
    EXPECT_TRUE(gone(2));
    EXPECT_FALSE(gone(1));
    step(2 * 60);
    EXPECT_TRUE(gone(1));
    EXPECT_FALSE(gone(0));
    // One destroyed elsewhere meanwhile is dropped without fuss.
    engine::Object::destroy(arrows[0].get());
    step(2 * 60);
    EXPECT_TRUE(manager.projectilesGameObjectList.empty());
}

}  // namespace
