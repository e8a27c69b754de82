// Each level played by hand: the characters and things an area or a station sets out for the
// player (its bandits, a companion, a villager, rifles to take up) stand at their places, awake,
// from the level's first moments, with no script of the area's run to wake them, and the turn
// duel's manager waits for him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/levels/compound/demoCompanion.h"
#include "content/levels/compound/demoHideout.h"
#include "content/levels/compound/demoTurnCombat.h"
#include "content/levels/course/demoVillager.h"
#include "content/levels/depot/depotArmoury.h"
#include "content/levels/harbour/demoShield.h"
#include "content/levels/proving/duelGround/provingCompanionOrders.h"
#include "content/levels/proving/duelGround/provingPowerCaster.h"
#include "content/levels/proving/duelGround/provingTurnDuel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

struct Station {
    const char* level;
    const char* name;
    float start;  // the area's window on the level's clock opens
    std::vector<const char*> characters;
};

class SetOutByHand : public testing_support::DemoLevelFixture,
                     public testing::WithParamInterface<Station> {
  protected:
    SetOutByHand() : DemoLevelFixture(GetParam().level) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        DemoLevelFixture::SetUp();
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void TearDown() override { content::AreaDriver::setPlayedByHand(false); }
};

TEST_P(SetOutByHand, WhatTheAreaSetsOutStandsFromTheStart) {
    step(30);
    // The whole level is built: its clock stands before the area's window.
    ASSERT_LT(content::levelTime(), GetParam().start);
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

INSTANTIATE_TEST_SUITE_P(
    Areas, SetOutByHand,
    testing::Values(
        Station{content::kCourseLevel, "villager", content::kVillagerStart, {"Villager Area"}},
        Station{content::kCompoundLevel,
                "turn combat",
                content::kTurnCombatStart,
                {"Turn Bandit 1", "Turn Bandit 2"}},
        Station{content::kCompoundLevel, "companion", content::kCompanionStart, {"Rook"}},
        Station{content::kCompoundLevel,
                "hideout",
                content::kHideoutStart,
                {"Cover Bandit", "Shock Bandit", "Blade Bandit"}},
        Station{content::kHarbourLevel, "shield", content::kShieldStart, {"Shield Bandit"}},
        Station{content::kDepotLevel,
                "armoury",
                content::kDepotArmouryStart,
                {"Armoury Marksman Rifle", "Armoury Spare Rifle"}},
        Station{content::kProvingLevel, "turn duel", content::kTurnDuelStart, {"Turn Duelist"}},
        Station{content::kProvingLevel,
                "companion orders",
                content::kCompanionOrdersStart,
                {"Vane", "Far Bandit"}},
        Station{
            content::kProvingLevel, "power caster", content::kPowerCasterStart, {"Power Caster"}}),
    [](const testing::TestParamInfo<Station>& info) {
        std::string name = std::string(info.param.level) + "_" + info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
