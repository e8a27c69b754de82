// The hazard yard of the course, run in its level after the level's other areas: the pilot
// shoots the barrel into pieces, the turret's hits bring up the red damage overlay, the damage
// plate drains and the healing plate heals the player to full, the overlay fades, the pieces
// fade away, and the pilot runs back to the strip.
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoHazards.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoHazardsArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoHazardsArea, TheBarrelBreaksTheTurretHurtsAndThePlatesDrainAndHeal) {
    // Before its window the yard is not there.
    EXPECT_EQ(engine::SceneObject::find("Hazard Barrel"), nullptr);
    runUntil(content::kHazardsStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Hazard Barrel"), nullptr);
    while (lineOf("hazards: the yard is taken away") < 0 &&
           content::levelTime() < content::kHazardsEnd + 0.5f)
        step(1);

    const std::vector<std::string> expected = {
        "hazards: a barrel, a turret on a post",
        "hazards: at the barrel",
        "hazards: press G, draw the",
        "hazards: right mouse button, aim at the barrel",
        "hazards: left mouse button, shoot the barrel",
        "hazards: the barrel breaks into 6 pieces",
        "hazards: press G, holster",
        "hazards: the turret fires at the player",
        "hazards: the turret hits the player",
        "hazards: on the damage plate",
        "hazards: on the healing plate",
        "hazards: healed to full health",
        "hazards: the yard is taken away",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The laser sight's dot comes to rest on the barrel as the weapon is aimed at it.
    const int dot = lineOf("hazards: the laser sight's dot is on the Hazard Barrel");
    if (dot < 0)
        for (const std::string& line : lines)
            if (line.find("hazards: ") != std::string::npos) std::printf("%s\n", line.c_str());
    EXPECT_GT(dot, lineOf("hazards: right mouse button, aim at the barrel"));
    EXPECT_LT(dot, lineOf("hazards: the barrel breaks into"));
    EXPECT_GE(lineOf("hazards: the barrel's pieces are gone"), 0);
    // The overlay shows once the hits have taken enough health (how soon depends on the health
    // the player comes with) and fades after the healing.
    const int overlay = lineOf("hazards: the red damage overlay is on screen");
    EXPECT_GT(overlay, lineOf("hazards: the turret hits the player"));
    EXPECT_LT(overlay, lineOf("hazards: healed to full health"));
    EXPECT_GE(lineOf("hazards: the damage overlay has faded"), 0);
    EXPECT_LT(lineOf("hazards: the barrel still stands"), 0);

    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    health* h = runner->getComponent<health>();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->dead);
    // After its window the yard is gone and the player is back on the strip.
    while (content::levelTime() < content::kHazardsEnd + 0.5f) step(1);
    EXPECT_EQ(engine::SceneObject::find("Hazard Barrel"), nullptr);
    EXPECT_EQ(engine::SceneObject::find("Hazard Turret"), nullptr);
    expectOnStrip(runner->transform().position());
}

}  // namespace
