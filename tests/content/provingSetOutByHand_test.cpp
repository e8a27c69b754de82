// The proving ground played by hand: the characters a duel ground's station sets out for the
// player stand awake at their places from the level's first moments, with no script of the
// station's run to wake them, and the turn duel's manager waits for him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

struct Station {
    const char* name;
    std::vector<const char*> characters;
};

class ProvingSetOutByHand : public testing_support::DemoLevelFixture,
                            public testing::WithParamInterface<Station> {
  protected:
    ProvingSetOutByHand() : DemoLevelFixture(content::kProvingLevel) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        content::setLevelAreasOnly({GetParam().name});
        DemoLevelFixture::SetUp();
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        content::AreaDriver::setPlayedByHand(false);
    }
};

TEST_P(ProvingSetOutByHand, TheStationsCharactersStandAwakeFromTheStart) {
    step(30);
    // The station's script never ran: what stands there the station set out itself.
    const int scripted = lineOf("", GetParam().name);
    EXPECT_LT(scripted, 0) << lines[static_cast<std::size_t>(std::max(scripted, 0))];
    for (const char* name : GetParam().characters) {
        const engine::SceneObject* character = engine::SceneObject::find(name);
        ASSERT_NE(character, nullptr) << name << " is not there";
        EXPECT_TRUE(character->activeInHierarchy()) << name;
        if (const auto* sense = character->getComponent<findObjectivesSystem>()) {
            EXPECT_TRUE(sense->enabled()) << name << " does not look out for the player";
        }
    }
    if (std::string(GetParam().name) == "turn duel") {
        const auto* manager = engine::findObjectOfType<turnBasedCombatSystem>();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->turnBasedCombatEnabled) << "the duel's manager takes no fight";
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, ProvingSetOutByHand,
                         testing::Values(Station{"turn duel", {"Turn Duelist"}},
                                         Station{"companion orders", {"Vane", "Far Bandit"}},
                                         Station{"power caster", {"Power Caster"}}),
                         [](const testing::TestParamInfo<Station>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
