// A scripted sequence that freezes the demo player ends what its powers were doing: every ability
// is deactivated and a power aim ends, through the player's states manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/camera/pauseOrResumePlayerControllerAndCameraSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// An ability that writes its deactivations.
class recordedAbility : public abilityInfo {
  public:
    // Points at a vector owned by the test body and is dereferenced unchecked, so it has to be set
    // before anything deactivates the ability, and the vector has to outlive those calls.
    std::vector<std::string>* lines = nullptr;
    void deactivateAbility() override { lines->push_back(Name + " deactivated"); }
};

class CutsceneEndsPowers : public testing_support::DemoLevelFixture {};

TEST_F(CutsceneEndsPowers, theFreezeDeactivatesEveryAbilityAndEndsThePowerAim) {
    std::vector<std::string> lines;
    auto& abilities = player->addComponent<playerAbilitiesSystem>();
    for (const char* name : {"Dash", "Shield"}) {
        auto& ability = player->addComponent<recordedAbility>();
        ability.Name = name;
        ability.lines = &lines;
        // The list takes the component's address, not a copy. The order of adding, Dash and then
        // Shield, is also the order expected in the log further down.
        abilities.abilityInfoList.push_back(&ability);
    }
    auto& states = player->addComponent<playerStatesManager>();
    states.mainPlayerAbilitiesSystem = &abilities;
    auto* controller = player->getComponent<playerController>();
    states.playerManager = controller;
    player->getComponent<playerComponentsManager>()->mainPlayerStatesManager = &states;
    auto& freeze = objectWith<pauseOrResumePlayerControllerAndCameraSystem>("Cutscene");
    step(1);
    controller->setAimingPowersState(true);
    // Drops anything logged during the first frame or by the start of the aim, so the comparison
    // below sees only what the freeze itself caused.
    lines.clear();

    freeze.pauseOrPlayPlayerComponents(true);
    // Stops the test if the freeze has not found the player; the checks after it would then say
    // nothing about powers.
    ASSERT_TRUE(freeze.playerAssignedProperly);
    EXPECT_EQ(lines, (std::vector<std::string>{"Dash deactivated", "Shield deactivated"}));
    EXPECT_FALSE(controller->aimingPowers);
    freeze.pauseOrPlayPlayerComponents(false);
}

}  // namespace
