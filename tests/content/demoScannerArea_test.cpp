// The scanner grounds of the harbour, played alone: the visor marks and scans two bandits, a
// mine laid beside a barrel goes off by hand, gravity boots carry the player up a wall and back
// down, a grenade lands where its previewed arc ends, and the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoScanner.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoScannerArea : public testing_support::DemoLevelFixture {
  protected:
    DemoScannerArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoScannerArea, ThePilotScansLaysAMineWalksUpAWallAndThrowsAGrenade) {
    // Before its window the grounds are switched off.
    EXPECT_EQ(engine::SceneObject::find("Bandit Scout"), nullptr);
    runUntil(content::kScannerStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Bandit Scout"), nullptr);

    while (lineOf("back on the strip", "scanner") < 0 &&
           content::levelTime() < content::kScannerEnd)
        step(1);

    const std::vector<std::string> expected = {
        "the scan visor is on",
        "marked Bandit Scout, weak spots Death x1.5",
        "scanned Bandit Scout: Bandit Scout, \"Light armour; a head shot kills\"",
        "marked Bandit Gunner, weak spots x2 x0.5",
        "scanned Bandit Gunner: Bandit Gunner, \"Heavy vest; the legs are soft\"",
        "the scan visor is off",
        "laid a mine at",
        "the mine went off by hand: the barrel's health 100 -> 40",
        "gravity boots on",
        "the boots turned his gravity onto the wall",
        "walked up the wall to",
        "boots off: his gravity turned back and he is on the ground",
        "the preview's arc ends at (",
        "the grenade landed at",
        "back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, "scanner");
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("gave up", "scanner"), 0);
    const int landed = lineOf("the grenade landed at", "scanner");
    ASSERT_GE(landed, 0);
    // Within half a metre of where the preview's arc ended.
    const std::string& line = lines[static_cast<std::size_t>(landed)];
    const auto comma = line.rfind("), ");
    ASSERT_NE(comma, std::string::npos);
    EXPECT_LT(std::stof(line.substr(comma + 3)), 0.5f) << line;

    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    expectOnStrip(runner->transform().position());

    // After its window the grounds are switched off again.
    while (content::levelTime() < content::kScannerEnd + 1) step(30);
    EXPECT_EQ(engine::SceneObject::find("Bandit Scout"), nullptr);
}

}  // namespace
