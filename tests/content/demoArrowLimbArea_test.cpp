// The harbour's arrow-in-a-limb area played in its level: the bow is drawn and aimed at the
// bandit's left thigh with the arc of the shot shown, the arrow sticks in the thigh, sinks deeper
// and moves with the bandit as he limps away, and the pilot runs back onto the strip.
#include <string>
#include <vector>

#include "content/levels/harbour/demoArrowLimb.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoArrowLimbArea : public testing_support::DemoLevelFixture {
  protected:
    DemoArrowLimbArea() : DemoLevelFixture(content::kHarbourLevel) {}
    // The level builds and plays this area only, so its clock starts at the area's window.
    void SetUp() override {
        content::setLevelAreasOnly({"arrow in a limb"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DemoArrowLimbArea, TheArrowSticksInTheBanditsThighAndLimpsAwayWithHim) {
    runUntil(content::kArrowLimbEnd + 0.5f);
    const std::vector<std::string> expected = {
        "arrow in a limb: the bow is handed over",
        "arrow in a limb: stands facing the bandit on watch",
        "arrow in a limb: the mouse turns the view onto the bandit",
        "arrow in a limb: the bow is drawn",
        "arrow in a limb: the mouse aims at the bandit's left thigh",
        "arrow in a limb: the bow is drawn to aim: the arc of the shot is shown",
        "arrow in a limb: the arrow flies toward the arc's end",
        "arrow in a limb: the arrow sticks in the bandit's Left Thigh",
        "arrow in a limb: the bandit's health is 90",
        "arrow in a limb: the bow is put away",
        "arrow in a limb: the bandit turns away and limps east",
        "arrow in a limb: the bandit limps on with the arrow in his Left Thigh",
        "arrow in a limb: the arrow has sunk 0.1",
        "arrow in a limb: the bandit has limped 3.5 m; the arrow moved 3.8 m with him and is still "
        "in his Left Thigh, 0.00 m from its place in it",
        "arrow in a limb: the bow and the bandit are taken away",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_EQ(engine::SceneObject::find("Bandit On Watch"), nullptr) << "taken away at the end";
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    expectOnStrip(runner->transform().position());
}

}  // namespace
