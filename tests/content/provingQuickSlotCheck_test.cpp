// The proving ground's quick-slot check played through the input layer and the pause menu: the
// health kit put on the quick bar switches its antidote on at once, and toxins fall; after the
// pause menu's Save then Load the level is built again with the kit on the bar and the antidote
// off, until the survival parameters' 2-second check of the bar switches it on again, with the
// bar untouched, and toxins fall again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/northEastGround/provingQuickSlotCheck.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "tests/content/provingStation.h"
#include "tests/support/testSaveFolder.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingQuickSlotCheck : public ProvingStationFixture {
  protected:
    ProvingQuickSlotCheck() : ProvingStationFixture("quick-slot check") {}
    testing_support::TestSaveFolder folder{"proving_quick_slot_check"};

    // The two toxin readings of a "toxins fall from A to B in 3 s" line after `after`.
    static void toxinsFall(const std::string& after, float& from, float& to) {
        const int start = lineOf("quick-slot check: " + after);
        ASSERT_GE(start, 0);
        const int at = lineOf("toxins fall from", "quick-slot check", start + 1);
        ASSERT_GE(at, 0);
        const std::string& line = lines[static_cast<size_t>(at)];
        ASSERT_EQ(std::sscanf(line.c_str() + line.find("from"), "from %f to %f", &from, &to), 2)
            << line;
    }
};

TEST_F(ProvingQuickSlotCheck, AfterALoadTheKitOnTheBarGetsItsAntidoteBackFromTheCheck) {
    playStation(content::kQuickSlotCheckEnd);
    expectInOrder({
        "Health Kit put in quick slot [4]",
        "on the bar: quick slot [4] holds Health Kit x1; the antidote is on",
        "press Escape, the pause menu",
        "click Save in the pause menu",
        "saved to slot 3",
        "click Load in the pause menu",
        "click Load",
        // The level built again: the kit is back on the bar, its antidote not yet.
        "after the load: quick slot [4] holds Health Kit x1; the antidote is off",
        "the antidote switches on again",
        "back on the strip",
    });
    // On the bar's change the antidote works at once; after the load only the check, every
    // 2 s, switches it on (no slot changed).
    const std::string again = lineWith("the antidote switches on again");
    float seconds = -1;
    ASSERT_EQ(std::sscanf(again.c_str() + again.find("again"), "again %f", &seconds), 1) << again;
    EXPECT_GT(seconds, 0.5f);
    EXPECT_LE(seconds, 2.1f);
    for (const char* when : {"on the bar", "after the load"}) {
        SCOPED_TRACE(when);
        float from = 0, to = 0;
        toxinsFall(when, from, to);
        // Some 2 % of the maximum a second, well beyond the toxins' own slow fall.
        EXPECT_GT(from, 20);
        EXPECT_LT(to, from - 4);
    }
    // The station leaves the bar and the survival effects as it found them.
    auto* stats = player->getComponent<Varnhold::SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    for (const auto& effect : stats->ЭффектыБыстрыхСлотов)
        EXPECT_NE(effect.НазваниеПредмета, content::kHealthKit);
    expectOnStrip(player->transform().position());
}

}  // namespace
