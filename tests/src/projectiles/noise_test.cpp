// Noise signals: every hearer collider inside the sphere hears the shot, in order; the closest
// collider alone answers the closest-only form, even when it is a wall.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/noiseSignalListener.h"
#include "src/combat/health/health.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// A body becomes a hearer only through its findObjectivesSystem; without one it is a plain
// obstacle with the same collider.
class Noise : public testing_support::SceneFixture {
  protected:
    // The list of heard noises is static and shared by all tests, so it is emptied first or the
    // counts would include earlier signals.
    void SetUp() override { noiseSignalListener::heard().clear(); }
    engine::SceneObject& body(const std::string& name, Vector3 at, bool hears) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 1.8f, 0.5f));
        if (hears) o.addComponent<findObjectivesSystem>();
        return o;
    }
};

// One body fails on each condition: the crate is in range but cannot hear, and the far guard can
// hear but stands 30 m away from a sphere of radius 10.
TEST_F(Noise, EveryHearerInsideTheSphereHearsItAndNothingOutside) {
    engine::SceneObject& guard = body("Guard", {3, 1, 0}, true);
    body("Crate", {2, 1, 0}, false);
    body("Far Guard", {30, 1, 0}, true);
    step(1);
    // A mask with every bit set lets all layers through, so only distance and hearing decide.
    applyDamage::sendNoiseSignal(10, {0, 1, 0}, LayerMask{~0}, 60, true, false, 4);
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(noiseSignalListener::heard().size(), 1u);
    const noiseSignalListener::heardNoise& n = noiseSignalListener::heard()[0];
    EXPECT_EQ(n.hearer.get(), &guard);
    EXPECT_EQ(n.noisePosition, Vector3(0, 1, 0));
    EXPECT_EQ(n.noiseDecibels, 60);
    EXPECT_TRUE(n.forceNoiseDetection);
    EXPECT_EQ(n.noiseID, 4);
}

// The closest collider is picked first and asked whether it hears only afterwards. From x 0 the
// wall is nearest, so the signal is lost although the guard is in range; from x 4 the guard is
// nearest and hears it.
TEST_F(Noise, TheClosestOnlyFormStopsAtAWallEvenWithAGuardBehindIt) {
    body("Wall", {1, 1, 0}, false);
    engine::SceneObject& guard = body("Guard", {3, 1, 0}, true);
    step(1);
    EXPECT_EQ(
        applyDamage::sendNoiseSignalToClosestAI(10, {0, 1, 0}, LayerMask{~0}, 60, false, false, 0),
        nullptr);
    EXPECT_TRUE(noiseSignalListener::heard().empty());
    EXPECT_EQ(
        applyDamage::sendNoiseSignalToClosestAI(10, {4, 1, 0}, LayerMask{~0}, 60, false, false, 0),
        &guard);
    // One entry in total, which belongs to the second signal.
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
}

}  // namespace

namespace {

// Enemies are found by tag and carry a separate aim point as a child object.
class SeekerSearch : public testing_support::SceneFixture {
  protected:
    health& enemy(const std::string& name, Vector3 at, float amount = 100) {
        engine::SceneObject& o = object(name);
        o.setTag("enemy");
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f));
        health& h = o.addComponent<health>();
        h.healthAmount = h.maxHealthAmount = amount;
        // The search answers with this aim point and not the enemy itself, so the tests compare
        // against it or go up to its parent.
        h.placeToShoot = &object(name + " Aim", &o.transform()).transform();
        return h;
    }
};

// Sight is tested from the first position and closeness from the later one. The covered enemy is
// 0.5 m from the latter and Near about 3.4 m, so Near can win only because the wall rules the
// other out.
TEST_F(SeekerSearch, TheClosestLivingEnemyInSightIsChosenAndTheShootersOwnBodyDoesNotBlock) {
    health& near = enemy("Near", {0, 1, 5});
    enemy("Far", {-3, 1, 20});
    health& covered = enemy("Covered", {3, 1, 4});
    engine::SceneObject& wall = object("Wall");
    // The line from (0, 0) to the covered enemy at (3, 4) crosses z 3.2 at x 2.4, the middle of
    // this wall.
    wall.transform().setPosition({2.4f, 1, 3.2f});
    wall.addComponent<engine::BoxCollider>(Vector3(0.6f, 3, 0.1f));
    engine::SceneObject& shooter = object("Shooter");
    auto& own = shooter.addComponent<engine::BoxCollider>(Vector3(0.6f, 3, 0.6f));
    // The shooter's box spans z 0.2 to 0.8, right across the line to Near. Without &own in the
    // call it would block the view.
    shooter.transform().setPosition({0, 1, 0.5f});
    step(1);
    const std::vector<std::string> tags{"enemy"};
    // The covered enemy is closest to the attacker but stands behind the wall.
    engine::SceneObject* target = applyDamage::setSeekerProjectileInfo(
        {0, 1, 0}, tags, false, false, nullptr, LayerMask{~0}, {3, 1, 3.5f}, true, &own);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, &near.placeToShoot->sceneObject());
    // A dead enemy is never chosen; with none left the answer is none.
    near.healthAmount = 0;
    // No damage is dealt here, so the flag is set by hand together with the health.
    near.dead = true;
    covered.sceneObject().setActive(false);
    target = applyDamage::setSeekerProjectileInfo({0, 1, 0}, tags, false, false, nullptr,
                                                  LayerMask{~0}, {0, 1, 4}, true, &own);
    ASSERT_NE(target, nullptr);
    // Far stands 3 m to the side, so the line to it passes Near's body, whose collider is still
    // there.
    EXPECT_EQ(target->transform().parent()->sceneObject().name(), "Far");
    // Far is still alive and in sight, so the null answer comes from the tag alone.
    EXPECT_EQ(applyDamage::setSeekerProjectileInfo({0, 1, 0}, {"friend"}, false, false, nullptr,
                                                   LayerMask{~0}, {0, 1, 4}, true, &own),
              nullptr);
}

}  // namespace
