// The watch post area of the compound, run in its level after the level's other areas: the
// player orders Guard Oren to follow and to wait, fires a shot that the bandit behind the wall
// hears and comes to look at, throws a grenade the lookout bandit runs from, stands in the
// turret's field while it fires at him, and walks back to the strip.
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoWatchPost.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/turrets/AITurret.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoWatchPostArea : public testing_support::DemoLevelFixture {
  protected:
    DemoWatchPostArea() : DemoLevelFixture(content::kCompoundLevel) {}

    // On a failure, the journal from the area's window on, to see what the characters did.
    void TearDown() override {
        if (!HasFailure()) return;
        const int from = lineOf("watch post: the bandits take their posts");
        for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < lines.size(); ++i)
            std::cout << lines[i] << "\n";
    }
};

TEST_F(DemoWatchPostArea, OrdersAShotHeardAGrenadeFledAndATurret) {
    while (lineOf("watch post: the area sleeps") < 0 &&
           content::levelTime() < content::kWatchPostEnd + 5)
        step(1);

    const std::vector<std::string> expected = {
        "watch post: the bandits take their posts",
        "watch post: press keypad 7, follow me",
        "watch post: the player orders Guard Oren to Follow",
        "watch post: press keypad 8, wait here",
        "watch post: the player orders Guard Oren to Wait",
        "watch post: left mouse button, fire a shot north of the wall",
        "watch post: the bandit behind the wall hears the shot and comes to look",
        "watch post: the bandit reaches the spot of the shot and looks about",
        "watch post: the bandit found nobody and goes back to his post",
        "watch post: the bandit is back at his post",
        "watch post: the area sleeps",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        EXPECT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The grenade: thrown, landed, fled from, and the flight over.
    const std::vector<std::string> grenade = {
        "watch post: press keypad 9, throw a grenade",
        "watch post: the player throws a grenade at the second bandit",
        "watch post: the grenade lands",
        "watch post: the second bandit hears the grenade land and runs from it",
        "watch post: the grenade goes off",
    };
    previous = lineOf("watch post: press keypad 8, wait here");
    for (const std::string& line : grenade) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_GE(lineOf("watch post: the second bandit stops running"), 0);
    EXPECT_GE(lineOf("watch post: the turret spots Player"), 0);
    EXPECT_LT(lineOf("watch post: the turret fired 0 shots"), 0);
    EXPECT_GE(lineOf("watch post: the turret's rounds cost the player"), 0);

    // The guard stayed where he was told to wait, nobody fought, and the player is back.
    engine::SceneObject* guard = engine::SceneObject::find("Guard Oren");
    ASSERT_NE(guard, nullptr);
    // He walked after the player and stopped when told to wait, short of the wall.
    const engine::Vector3 waited = guard->transform().position();
    EXPECT_GT(engine::Vector3::distance(engine::Vector3(waited.x, 0, waited.z),
                                        engine::Vector3(-4, 0, -19.5f)),
              2.0f);
    EXPECT_GT(waited.z, -24.0f);
    EXPECT_EQ(guard->getComponent<AINavMesh>()->getCurrentPartner(), nullptr);
    for (const char* name : {"Post Bandit", "Lookout Bandit"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* bandit = engine::SceneObject::find(name);
        ASSERT_NE(bandit, nullptr);
        EXPECT_FALSE(bandit->getComponent<health>()->isDead());
        EXPECT_LT(lineOf(std::string("ai: ") + name + " spotted"), 0);
    }
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->getComponent<health>()->isDead());
    expectOnStrip(runner->transform().position());
}

}  // namespace
