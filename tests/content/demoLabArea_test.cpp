// The lab area of the compound, run in its level after the level's other areas: a pushed crate
// presses the plate that lifts a gate, the hack panel's row entered with the arrow keys lifts a
// second gate, the computer takes its typed password and opens the records room, the compass is
// brought before the camera and put back, the puzzle table's gear is dragged into its slot, and
// the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoLab.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoLabArea : public testing_support::DemoLevelFixture {
  protected:
    DemoLabArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoLabArea, ThePilotWorksTheLabsStationsAndReturnsToTheStrip) {
    // Before its window the lab is switched off (the scene's searches see only active objects).
    EXPECT_EQ(engine::SceneObject::find("Lab Area"), nullptr);
    runUntil(content::kLabStart + 0.1f);
    engine::Ref<engine::SceneObject> area = engine::SceneObject::find("Lab Area");
    ASSERT_NE(area.get(), nullptr);

    while (lineOf("lab: back on the strip") < 0 && content::levelTime() < content::kLabEnd) step(1);

    const std::vector<std::string> expected = {
        "lab: the crate presses the plate",
        "lab: the plate's gate is open",
        "lab: press E at the Hack Panel",
        "lab: the hack panel shows its row",
        "lab: the panel is hacked",
        "lab: the hack gate is open",
        "lab: left the hack panel",
        "lab: press E at the Lab Computer",
        "lab: type 3",
        "lab: type 7",
        "lab: press Return",
        "lab: the computer is unlocked",
        "lab: the records room door is open",
        "lab: left the computer",
        "lab: press E at the Old Compass",
        "lab: the compass is before the camera",
        "lab: press E to put the compass back",
        "lab: the compass is back on its pedestal",
        "lab: press E at the Puzzle Table",
        "lab: the mouse grabs the gear",
        "lab: the gear glides into its slot",
        "lab: the puzzle is solved",
        "lab: left the puzzle table",
        "lab: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("lab: the mouse missed the gear"), 0);

    for (const char* name : {"Plate Gate", "Hack Gate", "Records Door"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* door = engine::SceneObject::find(name);
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->getComponent<doorSystem>()->isDoorOpened());
    }
    engine::SceneObject* table = engine::SceneObject::find("Puzzle Table");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->getComponent<puzzleSystem>()->puzzleSolved);
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->canMove);
    EXPECT_FALSE(motor->usingDevice);
    expectOnStrip(runner->transform().position());

    // After its window the lab is switched off again.
    while (content::levelTime() < content::kLabEnd + 1) step(30);
    EXPECT_FALSE(area->activeSelf());
}

}  // namespace
