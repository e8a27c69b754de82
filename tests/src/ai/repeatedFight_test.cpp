// A small armed fight played in several engines one after another in one process. Whatever an
// engine leaves behind must not change the next one's game: with the shared random generator put
// back where it stood, a fight played after others ends exactly as it did the first time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

using engine::Vector3;

// Where the fight ends: each fighter's pose, hits taken, last damage time, sighting and ammunition.
struct FightEnd {
    std::vector<float> values;
    int hits = 0;
};

// Two factions in facing lines 16 m apart, shooting for four seconds in an engine of its own.
FightEnd playFight(int fighters) {
    using relation = factionSystem::relationInfo::relationType;
    engine::Engine engine;
    auto& ground = engine::SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
    engine::NavMeshGeometry geometry;
    geometry.addBox(Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine.system<engine::NavigationSystem>().setNavMeshData(
        engine::NavMeshBuilder::build(geometry, settings));
    auto& factions =
        engine::SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
    factions.factionList = {{"Red", false, false, false, {{"Blue", 1, relation::enemy}}},
                            {"Blue", false, false, false, {{"Red", 0, relation::enemy}}}};
    std::vector<content::aiCharacterParts> built;
    auto hitsTaken = std::make_shared<std::vector<int>>(fighters, 0);
    for (int i = 0; i < fighters; ++i) {
        const int side = i % 2, rank = i / 2;
        content::aiCharacterParts c = content::buildAICharacter(
            (side ? "Blue " : "Red ") + std::to_string(rank), side ? "Blue" : "Red", side,
            Vector3(2.0f * rank - fighters / 2.0f, 0, side ? 8.0f : -8.0f), side ? 180.0f : 0.0f);
        c.core->fovRadius = 20;
        c.life->healthAmount = c.life->maxHealthAmount = 1e9f;
        c.life->eventOnDamage.addListener([hitsTaken, i] { ++(*hitsTaken)[i]; });
        built.push_back(c);
    }
    engine.runFrames(240, 1.0f / 60.0f);
    FightEnd end;
    for (int i = 0; i < fighters; ++i) {
        const content::aiCharacterParts& c = built[i];
        const engine::Transform& at = c.body->transform();
        const engine::Quaternion turn = at.rotation();
        end.values.insert(end.values.end(), {at.position().x, at.position().y, at.position().z,
                                             turn.x, turn.y, turn.z, turn.w});
        end.values.push_back(static_cast<float>((*hitsTaken)[i]));
        end.values.push_back(c.life->lastDamageTime);
        end.values.push_back(c.core->onSpotted ? 1.0f : 0.0f);
        if (auto* weapons = c.body->getComponent<playerWeaponsManager>())
            if (playerWeaponSystem* w = weapons->getCurrentWeaponSystem())
                end.values.push_back(static_cast<float>(w->getRegularRemainAmmo()));
        end.hits += (*hitsTaken)[i];
    }
    return end;
}

TEST(RepeatedFight, AFightAfterOthersInTheSameProcessEndsAsItDidTheFirstTime) {
    const engine::RandomGenerator::State start = engine::Random::state();
    const FightEnd first = playFight(4);
    ASSERT_GT(first.hits, 0) << "the fighters shot each other";
    EXPECT_NE(engine::Random::state(), start) << "the fight drew from the shared generator";
    // A fight of another size in between, drawing on from where the first left the generator.
    playFight(2);
    engine::Random::setState(start);
    const FightEnd again = playFight(4);
    EXPECT_EQ(again.hits, first.hits);
    EXPECT_EQ(again.values, first.values);
}

}  // namespace
