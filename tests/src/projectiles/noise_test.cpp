// Noise signals: every hearer collider inside the sphere hears the shot, in order; the closest
// collider alone answers the closest-only form, even when it is a wall.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "src/ai/findObjectivesSystem.h"
#include "src/combat/applyDamage.h"
#include "src/combat/noiseSignalListener.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class Noise : public testing_support::SceneFixture {
  protected:
    void SetUp() override { noiseSignalListener::heard().clear(); }
    engine::SceneObject& body(const std::string& name, Vector3 at, bool hears) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>(Vector3(0.5f, 1.8f, 0.5f));
        if (hears) o.addComponent<findObjectivesSystem>();
        return o;
    }
};

TEST_F(Noise, EveryHearerInsideTheSphereHearsItAndNothingOutside) {
    engine::SceneObject& guard = body("Guard", {3, 1, 0}, true);
    body("Crate", {2, 1, 0}, false);
    body("Far Guard", {30, 1, 0}, true);
    step(1);
    applyDamage::sendNoiseSignal(10, {0, 1, 0}, LayerMask{~0}, 60, true, false, 4);
    ASSERT_EQ(noiseSignalListener::heard().size(), 1u);
    const noiseSignalListener::heardNoise& n = noiseSignalListener::heard()[0];
    EXPECT_EQ(n.hearer.get(), &guard);
    EXPECT_EQ(n.noisePosition, Vector3(0, 1, 0));
    EXPECT_EQ(n.noiseDecibels, 60);
    EXPECT_TRUE(n.forceNoiseDetection);
    EXPECT_EQ(n.noiseID, 4);
}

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
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
}

}  // namespace
