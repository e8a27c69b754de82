// The paddock of the harbour, played in its level alone: the player calls the saddled wolf from
// the lane's foot (too far to come, it is put beside him), gets on it with the use key, rides it
// up the lane and back, gets off and walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoPaddock.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/vehicles/riders/wolfCharacterController.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoPaddockArea : public testing_support::DemoLevelFixture {
  protected:
    DemoPaddockArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoPaddockArea, ThePlayerCallsTheWolfRidesItUpTheLaneAndBack) {
    // Before its window the wolf is switched off (the scene's searches see only active objects).
    EXPECT_EQ(engine::SceneObject::find("Paddock Wolf"), nullptr);
    runUntil(content::kPaddockStart + 0.1f);
    engine::Ref<engine::SceneObject> wolf = engine::SceneObject::find("Paddock Wolf");
    ASSERT_NE(wolf.get(), nullptr);

    while (lineOf("paddock: back on the strip") < 0 && content::levelTime() < content::kPaddockEnd)
        step(1);

    const std::vector<std::string> expected = {
        "paddock: the wolf knows its rider: Player",
        "paddock: at the lane's foot, the wolf",
        "paddock: the wolf is called by Player",
        "paddock: the wolf stands",
        "paddock: beside the wolf: the use key",
        "paddock: on the wolf's saddle, the wolf ridden",
        "paddock: up the lane: the wolf walked 29 m north",
        "paddock: back down the lane",
        "paddock: stopped: the use key to get off",
        "paddock: got off the wolf",
        "paddock: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("paddock: time is up"), 0);
    EXPECT_LT(lineOf("not offered"), 0);

    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->driving);
    EXPECT_TRUE(motor->canMove);
    expectOnStrip(runner->transform().position());

    // After its window the wolf is switched off again.
    while (content::levelTime() < content::kPaddockEnd + 1) step(30);
    EXPECT_FALSE(wolf->activeSelf());
}

}  // namespace
