// Footsteps: the surface under a step picks its layer (by marker, else "Concrete"), the layer's
// clips play in turn, foot triggers keep the walk and run waits, state volume ranges are
// clamped, prints are capped, and steps make the current state's noise.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/senses/footStep.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/senses/footStepSurfaceSystem.h"
#include "src/combat/damage/noiseSignalListener.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;
using Foot = footStep::footType;

class Footsteps : public testing_support::SceneFixture {
  protected:
    footStepManager* steps = nullptr;
    footStep* left = nullptr;
    engine::SceneObject* grass = nullptr;
    engine::SceneObject* metal = nullptr;
    engine::SceneObject* plain = nullptr;
    engine::SceneObject* odd = nullptr;

    engine::SceneObject& ground(const char* name, const char* surface, float x) {
        auto& o = object(name);
        o.transform().setPosition({x, -0.5f, 0});
        o.addComponent<engine::BoxCollider>(Vector3(4, 1, 4));
        if (surface) o.addComponent<footStepSurfaceSystem>().surfaceName = surface;
        return o;
    }

    static footStepManager::footStepsLayer layer(const char* name, int clips) {
        footStepManager::footStepsLayer l;
        l.Name = name;
        l.poolSounds.resize(static_cast<std::size_t>(clips));
        return l;
    }

    void SetUp() override {
        noiseSignalListener::heard().clear();
        grass = &ground("Grass", "Grass", 0);
        metal = &ground("Metal", "Metal", 5);
        plain = &ground("Plain", nullptr, 10);
        odd = &ground("Odd", "Lava", 15);
        auto& walker = object("Walker");
        steps = &walker.addComponent<footStepManager>();
        steps->layer = ~0;
        steps->footSteps = {layer("Grass", 2), layer("Metal", 3), layer("Concrete", 1)};
        auto& foot = object("Left Foot", &walker.transform());
        left = &foot.addComponent<footStep>();
        left->layer = ~0;
        left->mainFootStepManager = steps;
        steps->leftFoot = &foot;
        steps->leftFootStep = left;
        step(1);
    }

    void pastTheFirstSecond() { step(62); }
    const Trelvik::Audio::AudioElement* clip(int layerIndex, int index) {
        return &steps->footSteps[static_cast<std::size_t>(layerIndex)]
                    .poolSoundsAudioElements[static_cast<std::size_t>(index)];
    }
};

// The surface lookup: the marker's name, "Concrete" without one, nothing for a name without a
// layer; nothing at all in the first second of play.
TEST_F(Footsteps, SurfaceLookup) {
    EXPECT_EQ(steps->getSound({}, grass, Foot::left), nullptr) << "first second";
    pastTheFirstSecond();
    struct Case {
        engine::SceneObject* ground;
        int layer;  // -1: no sound
    } cases[] = {{grass, 0}, {metal, 1}, {plain, 2}, {odd, -1}, {grass, 0}};
    for (const Case& c : cases) {
        const auto* sound = steps->getSound({}, c.ground, Foot::left);
        if (c.layer < 0) {
            EXPECT_EQ(sound, nullptr) << c.ground->name();
            continue;
        }
        ASSERT_NE(sound, nullptr) << c.ground->name();
        EXPECT_EQ(steps->footStepIndex, c.layer) << c.ground->name();
        EXPECT_EQ(steps->currentSurfaceName, c.ground == plain ? "Concrete" : c.ground->name());
    }
}

// A layer's clips play in turn from the second (1, 2, 0, 1); a random layer stays in range.
TEST_F(Footsteps, ClipsInTurn) {
    pastTheFirstSecond();
    for (int expected : {1, 2, 0, 1})
        EXPECT_EQ(steps->getSound({}, metal, Foot::left), clip(1, expected));
    steps->footSteps[1].randomPool = true;
    for (int i = 0; i < 10; ++i) {
        steps->getSound({}, metal, Foot::left);
        EXPECT_GE(steps->poolSoundIndex, 0);
        EXPECT_LT(steps->poolSoundIndex, 3);
    }
}

// A walking foot touching the ground twice within 0.4 s takes one step; running, within 0.1 s.
TEST_F(Footsteps, FootTriggerWaits) {
    pastTheFirstSecond();
    EXPECT_TRUE(left->checkStep(*grass));
    step(12);  // 0.2 s
    EXPECT_FALSE(left->checkStep(*grass));
    step(13);
    EXPECT_TRUE(left->checkStep(*grass));
    left->waitTimeBetweenWalkSteps = left->waitTimeBetwennRunSteps;  // as a running foot
    step(3);
    EXPECT_FALSE(left->checkStep(*grass));
    step(4);
    EXPECT_TRUE(left->checkStep(*grass));
    left->enableOrDisableFootStep(false);
    step(30);
    EXPECT_FALSE(left->checkStep(*grass));
}

// State volume ranges are clamped to the feet's clamps; an unknown state gives the default.
TEST_F(Footsteps, StateVolumeClamps) {
    steps->useFootStepStateList = true;
    steps->useFeetVolumeRangeClamps = true;
    footStepManager::footStepState walking;
    walking.Name = "Walking";
    walking.feetVolumeRange = {0.5f, 1.5f};
    steps->footStepStateList = {walking};
    steps->setFootStepState("Walking");
    EXPECT_EQ(left->volumeRange, engine::Vector2(0.5f, 1.2f));
    EXPECT_EQ(steps->currentFootStepStateName, "Walking");
    steps->setFootStepState("Flying");
    EXPECT_EQ(left->volumeRange, engine::Vector2(0.8f, 1.2f));
}

// A state may move on to another after a delay.
TEST_F(Footsteps, StateMovesOnAfterItsDelay) {
    steps->useFootStepStateList = true;
    footStepManager::footStepState landing, walking;
    landing.Name = "Landing";
    landing.setNewStateAfterDelay = true;
    landing.newStateDelay = 0.5f;
    landing.newStateName = "Walking";
    walking.Name = "Walking";
    steps->footStepStateList = {landing, walking};
    steps->setFootStepState("Landing");
    EXPECT_TRUE(steps->isDelayToNewStateActive());
    step(20);
    EXPECT_EQ(steps->currentFootStepStateName, "Landing");
    step(15);
    EXPECT_EQ(steps->currentFootStepStateName, "Walking");
    EXPECT_FALSE(steps->isDelayToNewStateActive());
}

// Steps make the current state's noise at the foot; hearers inside its radius get it.
TEST_F(Footsteps, StepsMakeTheStatesNoise) {
    auto& guard = object("Guard");
    guard.transform().setPosition({3, 0, 0});
    guard.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
    guard.addComponent<findObjectivesSystem>();
    steps->useFootStepStateList = true;
    steps->noiseDetectionLayer = ~0;
    steps->useNoiseMesh = false;
    footStepManager::footStepState running;
    running.Name = "Running";
    running.useNoise = running.useNoiseDetection = true;
    running.noiseRadius = 4;
    running.noiseID = 7;
    footStepManager::footStepState crouching;
    crouching.Name = "Crouching";
    steps->footStepStateList = {running, crouching};
    steps->setFootStepState("Running");
    pastTheFirstSecond();
    steps->getSound({}, grass, Foot::left);
    ASSERT_EQ(noiseSignalListener::heard().size(), 1u);
    EXPECT_EQ(noiseSignalListener::heard()[0].noiseID, 7);
    steps->setFootStepState("Crouching");
    steps->getSound({}, grass, Foot::left);
    EXPECT_EQ(noiseSignalListener::heard().size(), 1u);
}

// Prints: placed on the ground below the foot, at most three kept without pooling.
TEST_F(Footsteps, FootPrintCap) {
    auto& print = object("Print");
    steps->useFootPrints = true;
    steps->leftFootPrint = &print;
    steps->usePoolingSystemEnabled = false;
    steps->useFootPrintMaxAmount = true;
    steps->footPrintMaxAmount = 3;
    steps->maxFootPrintDistance = 2;
    left->transform().setLocalPosition({0, 0.1f, 0});
    pastTheFirstSecond();
    engine::Ref<engine::SceneObject> firstPrint;
    for (int i = 0; i < 4; ++i) {
        steps->getSound({}, grass, Foot::left);
        if (i == 0) firstPrint = steps->getFootPrints().front();
    }
    EXPECT_EQ(steps->getFootPrints().size(), 3u);
    step(1);
    EXPECT_FALSE(firstPrint);
    EXPECT_NEAR(steps->getFootPrints().back()->transform().position().y, 0.013f, 1e-3f);
}

}  // namespace
