// The player's steps go with him into every level: in the harbour, reached through the level
// door and built again from a slot, a bandit with his back to him hears him run past, and does
// not hear him walk; a step on a marked patch sounds of its surface.
#include <gtest/gtest.h>

#include "content/characters/aiCharacterTemplate.h"
#include "content/player/playerFaction.h"
#include "content/player/playerFootsteps.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/senses/footStepSurfaceSystem.h"
#include "src/character/controller/playerController.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

class PlayerFootsteps : public testing_support::ArrivedInTheHarbour {
  protected:
    // A bandit three metres east of the player, facing further east: he cannot see him.
    findObjectivesSystem& listener() {
        factionSystem* table = factionSystem::Instance();
        const int bandits = table ? table->getFactionIndex(content::kBanditFaction) : 1;
        content::aiCharacterParts parts =
            content::buildAICharacter("Listener", content::kBanditFaction, bandits,
                                      player->transform().position() + Vector3(3, 0, 0), 90);
        parts.core->canHearNoises = true;
        // Past the two seconds a new decision core turns a deaf ear after it starts looking.
        step(150);
        return *parts.core;
    }
    // West along the open strip, away from the bandit, for a second.
    void moveWest(bool run) {
        keys().pressKey(KeyCode::A);
        if (run) keys().pressKey(KeyCode::LeftShift);
        step(60);
        keys().releaseKey(KeyCode::A);
        keys().releaseKey(KeyCode::LeftShift);
        step(2);
    }
};

TEST_F(PlayerFootsteps, TheMotorPacesTheStepsOfHisOwnManager) {
    auto* steps = part<footStepManager>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(part<playerController>()->stepManager.get(), steps);
    const float before = steps->lastFootstepTime;
    keys().pressKey(KeyCode::A);
    keys().pressKey(KeyCode::LeftShift);
    step(40);
    EXPECT_EQ(steps->currentFootStepStateName, "Running");
    EXPECT_GT(steps->lastFootstepTime, before) << "no step while running";
    keys().releaseKey(KeyCode::LeftShift);
    step(40);
    EXPECT_EQ(steps->currentFootStepStateName, "Walking");
    keys().releaseKey(KeyCode::A);
}

struct Pace {
    const char* name;
    bool run;
    bool heard;
};

class StepsHeard : public PlayerFootsteps, public ::testing::WithParamInterface<Pace> {};

TEST_P(StepsHeard, ByABanditWithHisBackToHim) {
    findObjectivesSystem& bandit = listener();
    ASSERT_FALSE(bandit.isOnSpotted());
    int noisesChecked = 0;
    bandit.useEventOnStartCheckNoise = true;
    bandit.eventOnStartCheckNoise.addListener([&noisesChecked] { ++noisesChecked; });
    moveWest(GetParam().run);
    EXPECT_EQ(noisesChecked > 0, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Paces, StepsHeard,
                         ::testing::Values(Pace{"Running", true, true},
                                           Pace{"Walking", false, false}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PlayerFootsteps, AStepOnAMetalPlateSoundsOfMetal) {
    engine::SceneObject& plate = engine::SceneObject::create("Test Metal Plate");
    plate.transform().setPosition(player->transform().position() + Vector3(-1, -0.005f, 0));
    plate.addComponent<engine::BoxCollider>(Vector3(4, 0.02f, 4));
    plate.addComponent<footStepSurfaceSystem>().surfaceName = "Metal";
    step(2);
    moveWest(false);
    EXPECT_EQ(part<footStepManager>()->currentSurfaceName, "Metal");
}

}  // namespace
