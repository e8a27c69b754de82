// Noise emitters: what they send to the hearers around (radius, loudness, id), collision noises
// scaled by impact speed, disarming after use, and the growing rings of the noise mesh manager.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collision.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/ai/senses/noiseSystem.h"
#include "src/combat/damage/noiseSignalListener.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class Noise : public testing_support::SceneFixture {
  protected:
    noiseSystem* emitter = nullptr;

    void SetUp() override {
        noiseSignalListener::heard().clear();
        auto& crate = object("Crate");
        emitter = &crate.addComponent<noiseSystem>();
        emitter->useNoise = true;
        emitter->useNoiseDetection = true;
        emitter->noiseDetectionLayer = ~0;
        emitter->noiseRadius = 3;
        emitter->noiseDecibels = 0.7f;
        emitter->noiseID = 2;
        emitter->useNoiseMesh = false;
    }

    // A hearer (a decision core with a body) at `x` metres along +x.
    engine::SceneObject& hearer(const char* name, float x) {
        auto& o = object(name);
        o.transform().setPosition({x, 0, 0});
        o.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        o.addComponent<findObjectivesSystem>();
        return o;
    }

    void hit(float speed) {
        engine::Collision c;
        c.relativeVelocity = {0, -speed, 0};
        emitter->onCollisionEnter(c);
    }
};

// The noise reaches every hearer inside its radius with its loudness, force flag and id; an
// offset moves the noise.
TEST_F(Noise, ReachesHearersInsideTheRadius) {
    hearer("Near", 2.5f);
    hearer("Far", 6);
    step(2);
    emitter->activateNoise();
    ASSERT_EQ(noiseSignalListener::heard().size(), 1u);
    const auto& n = noiseSignalListener::heard()[0];
    EXPECT_EQ(n.hearer->name(), "Near");
    EXPECT_FLOAT_EQ(n.noiseDecibels, 0.7f);
    EXPECT_EQ(n.noiseID, 2);
    EXPECT_FALSE(n.forceNoiseDetection);

    noiseSignalListener::heard().clear();
    emitter->useNoisePositionOffset = true;
    emitter->noisePositionOffset = {5, 0, 0};
    emitter->activateNoise();
    ASSERT_EQ(noiseSignalListener::heard().size(), 2u);
    EXPECT_EQ(noiseSignalListener::heard()[0].noisePosition, Vector3(5, 0, 0));
    // Disarmed, nothing is sent; the external call asks for the armed state too.
    noiseSignalListener::heard().clear();
    emitter->setUseNoiseState(false);
    emitter->activateNoise();
    emitter->activateNoiseExternally();
    EXPECT_TRUE(noiseSignalListener::heard().empty());
}

// A collision at 8 m/s with multiplier 1 and cap 5 widens that noise by 5 m; the next noise uses
// the plain radius again. Without `usedOnRigidbody` collisions make no noise.
TEST_F(Noise, CollisionSpeedWidensOneNoise) {
    hearer("Listener", 7);
    emitter->usedOnRigidbody = true;
    emitter->useRigidbodyCollisionSpeed = true;
    emitter->maxCollisionSpeedValue = 5;
    step(2);
    hit(8);
    EXPECT_FLOAT_EQ(emitter->collisionSpeed, 5);
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
    EXPECT_EQ(emitter->extraNoiseRadiusValue, 0);
    emitter->activateNoise();
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
    emitter->usedOnRigidbody = false;
    hit(8);
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
}

// With `enableOnlyUsedByPlayer` the emitter disarms after a noise until armed again.
TEST_F(Noise, DisarmsAfterUse) {
    hearer("Listener", 1);
    emitter->usedOnRigidbody = true;
    emitter->enableOnlyUsedByPlayer = true;
    step(2);
    hit(3);
    hit(3);
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
    emitter->setUseNoiseState(true);
    hit(3);
    EXPECT_EQ(noiseSignalListener::heard().size(), 2u);
}

// A ring of scale multiplier 4 at expand speed 2 from a unit template grows for about 2.6 s
// (the length of (3, 3, 3) at 2 per second) and is then removed; a second manager removes
// itself and rings go under the first one's parent.
TEST_F(Noise, RingsGrowAndDisappear) {
    auto& manager = objectWith<noiseMeshSystem>("Noise Mesh Manager");
    auto& ring = object("Ring");
    manager.noiseMeshPrefab = &ring;
    engine::Ref<engine::SceneObject> second = &object("Second Manager");
    second->addComponent<noiseMeshSystem>();
    EXPECT_EQ(noiseMeshSystem::Instance(), &manager);
    step(1);
    EXPECT_FALSE(second);

    emitter->useNoiseMesh = true;
    emitter->noiseRadius = 4;
    emitter->noiseExpandSpeed = 2;
    emitter->activateNoise();
    ASSERT_EQ(manager.noiseMeshesParent->childCount(), 1);
    engine::Ref<engine::SceneObject> copy = &manager.noiseMeshesParent->getChild(0)->sceneObject();
    EXPECT_EQ(copy->transform().position(), Vector3(0, 0.3f, 0));
    const float t0 = engine::Time::time();
    float gone = -1;
    for (int i = 0; i < 240 && gone < 0; ++i) {
        step(1);
        if (!copy) gone = engine::Time::time() - t0;
    }
    EXPECT_NEAR(gone, 3.0f * std::sqrt(3.0f) / 2.0f, 0.05f);
}

}  // namespace
