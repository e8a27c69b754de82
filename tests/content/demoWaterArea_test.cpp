// The water area of the harbour, run in its level alone: the boat floats and crosses the basin,
// the craft flies south over it, and the player rides the hoverboard: on with the use key, the
// lights switched on the board's panel with the mouse, east onto the rail that carries him to its
// end, a stop, off with the use key, and back to the strip. Then he drops into the basin from its
// west wall, swims (off its floor, the swim mode on), and climbs out with the rise key.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoWater.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoWaterArea : public testing_support::DemoLevelFixture {
  protected:
    DemoWaterArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoWaterArea, TheBoatFloatsTheCraftFliesAndThePlayerRidesTheRail) {
    // Before its window the basin is switched off (the scene's searches see only active objects).
    EXPECT_EQ(engine::SceneObject::find("Basin Water"), nullptr);
    runUntil(content::kWaterStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Basin Water"), nullptr);

    // What the player's motor and swim mode show while he is inside the basin's walls.
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* swimmer = runner->getComponent<swimSystem>();
    ASSERT_NE(swimmer, nullptr);
    auto* walker = runner->getComponent<playerController>();
    ASSERT_NE(walker, nullptr);
    int swimmingFrames = 0, framesOnTheFloor = 0, framesOutOfTheWater = 0;
    while (content::levelTime() < content::kWaterEnd - 1) {
        step(1);
        const engine::Vector3 at = runner->transform().position();
        if (std::fabs(at.x - 30) > 7.5f || std::fabs(at.z + 30) > 7.5f || at.y > 2) continue;
        if (swimmer->swimSystemActive && !swimmer->walkingOnWater) ++swimmingFrames;
        if (walker->isPlayerOnGround()) ++framesOnTheFloor;
        if (!swimmer->swimSystemActive) ++framesOutOfTheWater;
    }
    EXPECT_GT(swimmingFrames, 60);
    EXPECT_EQ(framesOnTheFloor, 0);
    EXPECT_EQ(framesOutOfTheWater, 0);

    const std::vector<std::string> expected = {
        "water: at the board: the use key",
        "water: on the board, its engine runs: yes",
        "water: the board's panel is up: click its lights switch",
        "water: the board's lights are on",
        "water: the rail takes the board",
        "water: the board leaves the rail at its end",
        "water: stopped at x",
        "water: off the board",
        "water: on the basin's west wall at height 2.4",
        "water: swimming in the basin",
        "water: at the north wall: the rise key",
        "water: climbing out: hanging from the north wall's edge at height 2.4",
        "water: out of the water on the north wall",
        "water: back on the strip",
    };
    // On a failure the area's lines tell what happened.
    struct Dump {
        ~Dump() {
            if (::testing::Test::HasFailure())
                for (const std::string& l : lines)
                    if (l.find("water: ") != std::string::npos) std::cout << l << "\n";
        }
    } dump;
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    for (const char* line : {"water: the boat floats at its waterline", "water: the boat crossed",
                             "water: the craft lifts off", "water: the craft flew over the basin",
                             "water: the craft hovers over the basin"}) {
        SCOPED_TRACE(line);
        EXPECT_GE(lineOf(line), 0);
    }
    EXPECT_GE(lineOf(", still afloat", "water"), 0);
    EXPECT_LT(lineOf("time is up", "water"), 0);
    EXPECT_LT(lineOf("missed the rail", "water"), 0);
    EXPECT_LT(lineOf("did not take the player", "water"), 0);
    EXPECT_LT(lineOf("was not reached", "water"), 0);

    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->isPlayerDriving());
    expectOnStrip(runner->transform().position());

    while (content::levelTime() < content::kWaterEnd + 1) step(30);
    EXPECT_EQ(engine::SceneObject::find("Basin Water"), nullptr);
}

}  // namespace
