// The lure: a signal to every character in range once the clock passes its rate, heard as a
// forced noise; a lure for the closest character picks that one and watches its navigation.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/senses/objectSignalForTargetToAI.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Places a lure and a guard on a floor and checks that the signal reaches the guard as a noise to
// look into. One test lets the clock send the signal to all, the other calls the detection
// directly for a single character. Both read the outcome from the guard's decision component.
class LureSignal : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* guard = nullptr;
    objectSignalForTargetToAI* lure = nullptr;

    void SetUp() override {
        // The box is 1 m thick and centred at y -0.5, so its top lies at y 0, where the guard
        // stands.
        auto& floor = object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
        auto& body = object("Guard");
        body.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& nav = body.addComponent<AINavMesh>();
        guard = &body.addComponent<findObjectivesSystem>();
        guard->AINavMeshManager = &nav;
        // The lure is about 6.7 m away (6 along x, 3 along z), far outside this radius, which
        // leaves the signal to account for the reaction.
        guard->fovRadius = 0.5f;
        auto& lureObject = object("Lure");
        lureObject.transform().setPosition({6, 0, 3});
        lure = &lureObject.addComponent<objectSignalForTargetToAI>();
        lure->layerDetection = ~0;
        lure->sendDetectionSignalRate = 2;
    }
};

TEST_F(LureSignal, aLureForAllIsHeardOnceTheClockPassesItsRate) {
    lure->activateDetectionAtStart = true;
    step(60);
    EXPECT_FALSE(guard->isCheckingNoise()) << "1 s: no signal yet";
    // 60 + 70 = 130 steps, about 2.17 s at 60 steps a second, which is just past the rate of 2.
    step(70);
    EXPECT_TRUE(guard->isCheckingNoise());
    lure->stopCheckSignalCoroutine();
    EXPECT_FALSE(lure->isSignalActive());
}

TEST_F(LureSignal, aLureForTheClosestPicksThatCharacterAndWatchesIt) {
    lure->checkToSendToSingleAI = true;
    step(2);
    // Called by hand, since two steps are far short of the signal rate.
    lure->checkToDetectAI();
    EXPECT_TRUE(lure->singleAIDetected);
    EXPECT_EQ(lure->currentAIDetected.get(), &guard->sceneObject());
    EXPECT_EQ(lure->currentFindObjectivesSystem.get(), guard);
    EXPECT_TRUE(guard->isCheckingNoise());
}

}  // namespace
