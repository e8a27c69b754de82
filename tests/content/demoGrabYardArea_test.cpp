// The grab yard of the compound, run in its level after the level's other areas: the player
// carries a crate to the stand, whose mount point takes it, lifts a loose crate with the grab
// power and hurls it at the target wall, and walks back to the strip.
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoGrabYard.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoGrabYardArea : public testing_support::DemoLevelFixture {
  protected:
    DemoGrabYardArea() : DemoLevelFixture(content::kCompoundLevel) {}

    void TearDown() override {
        if (!HasFailure()) return;
        const int from = lineOf("grab yard: the player comes in");
        for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < lines.size(); ++i)
            std::cout << lines[i] << "\n";
    }
};

TEST_F(DemoGrabYardArea, ACrateIsCarriedOntoTheMountAndAnotherHurledByThePower) {
    EXPECT_EQ(engine::SceneObject::find("Grab Yard Area"), nullptr);
    while (lineOf("grab yard: back on the strip") < 0 &&
           content::levelTime() < content::kGrabYardEnd - 0.5f)
        step(1);

    const std::vector<std::string> expected = {
        "grab yard: the player comes in, the yard opens",
        "grab yard: press F at the crate",
        "grab yard: the crate is carried in both hands",
        "grab yard: press F at the stand, set the crate down",
        "grab yard: the crate is let go over the stand",
        "grab yard: the crate sits on the stand's mount point",
        "grab yard: press keypad 3, the grab power reaches out",
        "grab yard: the power lifts the loose crate",
        "grab yard: hold keypad 2 and let go, the power hurls the crate",
        "grab yard: the loose crate is launched",
        "grab yard: the thrown crate reaches the target wall",
        "grab yard: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The crate stays on its mount point after the player has left.
    engine::SceneObject* crate = engine::SceneObject::find("Yard Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->transform().parent(),
              &engine::SceneObject::find("Crate Stand Mount")->transform());
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    expectOnStrip(runner->transform().position());
}

}  // namespace
