// The player's ray power in a level, fired with its key at a bandit as a player aims: the look
// input turns the view onto the bandit, the power key fires the bolt along the view. A bandit in
// the open is hurt and takes the player for an enemy although he never saw him; one behind a
// wall is not touched. The course is built without its areas: the player every level builds is
// tried, with bandits of the test's own.
#include <algorithm>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

class RayPower : public testing_support::DemoLevelFixture {
  protected:
    playerComponentsManager* registry = nullptr;

    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        auto& factions =
            SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
        using relation = factionSystem::relationInfo::relationType;
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        factions.getFactionStringList();
        if (!player->getComponent<characterFactionManager>()) {
            auto& side = player->addComponent<characterFactionManager>();
            side.factionName = "Player";
            side.factionIndex = 0;
        }
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    // Turns the view onto `point` with the look input, as a hand on the mouse would.
    void aimAt(Vector3 point) {
        auto* router = player->getComponent<playerInputManager>();
        const engine::Transform& view = registry->getPlayerCamera()->getMainCamera()->transform();
        bool onIt = false;
        for (int i = 0; i < 600 && !onIt; ++i) {
            onIt = content::steerLookToward(*router, view, point);
            step(1);
        }
        content::releaseLook(*router);
        step(5);
        ASSERT_TRUE(onIt) << "the view never came onto the target";
    }
    void firePower() {
        keys().pressKey(KeyCode::T);
        step(1);
        keys().releaseKey(KeyCode::T);
        step(10);
    }
    static bool listsAsEnemy(const findObjectivesSystem& core, const SceneObject* who) {
        return std::any_of(core.enemies.begin(), core.enemies.end(),
                           [&](const engine::Ref<SceneObject>& e) { return e.get() == who; });
    }
};

// A bandit 20 m ahead, his back to the player, in the open or behind a wall.
TEST_F(RayPower, TheBoltHurtsABanditInTheOpenAndStopsAtAWall) {
    struct Case {
        const char* where;
        bool behindWall;
    };
    const Vector3 ahead = player->transform().position() + player->transform().forward() * 20;
    int index = 0;
    for (const Case c : {Case{"in the open", false}, Case{"behind a wall", true}}) {
        SCOPED_TRACE(c.where);
        const Vector3 at = ahead + player->transform().right() * (6.0f * index++);
        const float facing = player->transform().eulerAngles().y;
        content::aiCharacterParts bandit =
            content::buildAICharacter("Bandit Rook", "Bandits", 1, at, facing);
        SceneObject* wall = nullptr;
        if (c.behindWall) {
            wall = &SceneObject::create("Yard Wall");
            wall->transform().setPosition((player->transform().position() + at) * 0.5f +
                                          Vector3(0, 1.5f, 0));
            wall->transform().setRotation(player->transform().rotation());
            wall->addComponent<engine::BoxCollider>(Vector3(4, 3, 0.5f));
        }
        step(30);
        ASSERT_FALSE(listsAsEnemy(*bandit.core, player)) << "the bandit knew the player already";
        const float before = bandit.life->getCurrentHealthAmount();
        aimAt(at + Vector3(0, 1.2f, 0));
        firePower();
        const float after = bandit.life->getCurrentHealthAmount();
        if (c.behindWall) {
            EXPECT_FLOAT_EQ(after, before) << "the bolt went through the wall";
            EXPECT_FALSE(listsAsEnemy(*bandit.core, player));
        } else {
            EXPECT_LT(after, before) << "the bolt passed through the bandit";
            EXPECT_TRUE(listsAsEnemy(*bandit.core, player))
                << "the hurt bandit ignores his attacker";
        }
        SceneObject::destroy(bandit.body);
        if (wall) SceneObject::destroy(wall);
        step(5);
    }
}

}  // namespace
