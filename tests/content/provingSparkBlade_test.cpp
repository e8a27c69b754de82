// The proving ground's spark blade, played by the pilot through the use key and the attack
// button: the rack's blade, drawn, switches its range attacks on; each slash throws a spark from
// the tip that hurts the target 8 m away, and sheathed the blade throws nothing; its aim keys
// show the spark sight while the blade is drawn.
#include <string>

#include "content/levels/proving/strip/provingSparkBlade.h"

#include "engine/core/sceneObject.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSparkBlade : public ProvingStationFixture {
  protected:
    ProvingSparkBlade() : ProvingStationFixture("spark blade") {}
};

TEST_F(ProvingSparkBlade, EachSlashThrowsASparkThatHurtsTheTargetAndTheSheathedBladeNone) {
    playStation(content::kSparkBladeEnd);
    expectInOrder({
        "the target stands with the target's health 100",
        "press E at the Spark Blade Rack",
        "the spark blade is in hand, its range attacks on",
        "left mouse button, slash",
        "a spark leaves the blade's tip",
        "after slash 1: the target's health 80",
        "a spark leaves the blade's tip",
        "after slash 2: the target's health 60",
        "press V, sheathe the blade",
        "the blade is sheathed, its range attacks off",
        "after the empty-handed click: the target's health 40",
        "back on the strip",
    });
    EXPECT_GE(lineOf("melee: attack Spark Slash"), 0);
    // One spark per slash and one from the aim held a second, none from the click with the
    // blade put away.
    int sparks = 0;
    for (const std::string& line : lines)
        if (line.find("a spark leaves the blade's tip") != std::string::npos) ++sparks;
    EXPECT_EQ(sparks, 3);
    auto* ranges = player->getComponent<meleeWeaponRangeAttacksManager>();
    ASSERT_NE(ranges, nullptr);
    EXPECT_FALSE(ranges->rangeAttacksActive);
    // Off with the blade, the shooter is switched off too.
    simpleWeaponSystem* shooter =
        ranges->rangeWeaponSystemInfoList.front().mainSimpleWeaponSystem.get();
    ASSERT_NE(shooter, nullptr);
    EXPECT_FALSE(shooter->enabled());
    expectOnStrip(player->transform().position());
}

// The aim keys through the level's table: held AltGr aims while held, and held a second throws
// the spark (a short hold throws none); Break turns the aim on and off; the sight shows only
// while aiming, and with the blade sheathed Break does nothing.
TEST_F(ProvingSparkBlade, TheAimKeysShowTheSightAndTheHeldAimThrowsASpark) {
    playStation(content::kSparkBladeEnd);
    expectInOrder({
        "after slash 2: the target's health 60",
        "hold AltGr, aim",
        "the spark sight shows",
        "let go of AltGr",
        "the spark sight is hidden",
        "hold AltGr longer",
        "a spark leaves the blade's tip",
        "let go of AltGr",
        "after the held aim: the target's health 40",
        "press Break, aim",
        "the spark sight shows",
        "press Break, stop aiming",
        "the spark sight is hidden",
        "the blade is sheathed, its range attacks off",
        "press Break, no blade",
        "the spark sight is hidden",
        "back on the strip",
    });
    auto* ranges = player->getComponent<meleeWeaponRangeAttacksManager>();
    ASSERT_NE(ranges, nullptr);
    EXPECT_FALSE(ranges->aimingActive);
}

}  // namespace
