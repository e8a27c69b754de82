// What the player drops from his inventory lies in the level and is kept by its saves: saved
// and loaded back through the save hub's load (which builds the level again from the slot), a
// dropped stack lies where it lay with all its units, and one taken back before the save is not
// there again. The course's storeroom drops its rope through the inventory menu's Drop all, as
// its scripted hands play it; the depot's loading bay drops a health kit the crate gave, through
// the inventory's drop by name: the levels share the one way a drop is kept.
#include <algorithm>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoStoreroom.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotLoadingBay.h"
#include "content/scenes/demoPilot.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class InventoryDropSaves : public level_saves::LevelAreaSaves {
  protected:
    using LevelAreaSaves::LevelAreaSaves;

    struct Lying {
        Vector3 at;
        int amount;
    };
    static std::vector<Lying> lyingNow(const char* item) {
        std::vector<Lying> found;
        for (pickUpObject* pickup : lying(item))
            found.push_back({pickup->transform().position(), pickup->amount});
        return found;
    }
    static int amountOf(const std::vector<Lying>& pickups) {
        int total = 0;
        for (const Lying& p : pickups) total += p.amount;
        return total;
    }

    // Walks away from the dropped pickups (the dropper does not take his drop back while he
    // stands on it), then over them.
    void takeBack(const char* item) {
        walkTo(aside, 30);
        takeAll(item);
    }
    // Saves aside, loads back, and checks that what lay there of `item` lies there again (the
    // same places, the same units) and that what was carried still is.
    void expectKeptThroughALoad(const char* item) {
        walkTo(aside, 5);
        const std::vector<Lying> before = lyingNow(item);
        const int held = carried(item);
        saveAndLoadBack();
        const std::vector<Lying> after = lyingNow(item);
        ASSERT_EQ(after.size(), before.size()) << item << " lying";
        // Each pickup that lay there lies there again, in whatever order the load made them.
        for (const Lying& was : before) {
            const auto again = std::find_if(after.begin(), after.end(), [&](const Lying& now) {
                return (now.at - was.at).magnitude() < 0.05f;
            });
            ASSERT_NE(again, after.end()) << item << " lying at " << was.at.x << ", " << was.at.z;
            EXPECT_EQ(again->amount, was.amount) << item;
        }
        EXPECT_EQ(carried(item), held) << item << " carried";
    }
};

class StoreroomDropSaves : public InventoryDropSaves, public ::testing::WithParamInterface<bool> {
  protected:
    StoreroomDropSaves()
        : InventoryDropSaves(content::kCourseLevel, "storeroom", content::kStoreroomStart) {
        // By the tins' empty spot, well clear of the stack dropped at the chest.
        aside = Vector3(43, 0.02f, 10.5f);
    }
    // The storeroom played by its pilot and its hands up to the rope's drop: the player picks up
    // the rope's three coils and drops the stack with the inventory menu's Drop all.
    void playToTheDrop() {
        auto* pilot = player->getComponent<content::DemoPilot>();
        ASSERT_NE(pilot, nullptr);
        pilot->setEnabled(true);
        const char* dropped = "the stack of 3 coils of rope is dropped";
        while (lineOf(dropped, "storeroom") < 0 && content::levelTime() < content::kStoreroomEnd)
            step(1);
        pilot->setEnabled(false);
        ASSERT_GE(lineOf(dropped, "storeroom"), 0) << "the storeroom's hands did not drop the rope";
    }
};

TEST_P(StoreroomDropSaves, TheDroppedRopeIsThereAfterALoadUntilItIsTakenBack) {
    const bool takenBack = GetParam();
    openTheArea();
    playToTheDrop();
    ASSERT_EQ(carried(content::kRope), 0);
    ASSERT_EQ(amountOf(lyingNow(content::kRope)), 3) << "the dropped stack";
    if (takenBack) {
        takeBack(content::kRope);
        ASSERT_EQ(carried(content::kRope), 3);
        ASSERT_TRUE(lyingNow(content::kRope).empty());
    }
    expectKeptThroughALoad(content::kRope);
    if (!takenBack) {
        // The stack lying again is the one to take: its three coils.
        takeBack(content::kRope);
        EXPECT_EQ(carried(content::kRope), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(, StoreroomDropSaves, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "TakenBack" : "LeftLying");
                         });

// Another level, another drop: a health kit the loading bay's crate gave, dropped by name (the
// drop the menu's buttons end in) away from where the player saves.
class LoadingBayDropSaves : public InventoryDropSaves {
  protected:
    LoadingBayDropSaves()
        : InventoryDropSaves(content::kDepotLevel, "loading bay", content::kLoadingBayStart) {}
};

TEST_F(LoadingBayDropSaves, AKitDroppedFromTheInventoryIsThereAfterALoad) {
    setOut();
    hitTheCrate();
    takeAll(content::kHealthKit);
    ASSERT_EQ(carried(content::kHealthKit), 2);
    walkTo(Vector3(3, 0.02f, 55), 5);
    player->getComponent<inventoryManager>()->dropObjectByName(content::kHealthKit, 1, true, false,
                                                               false);
    step(5);
    ASSERT_EQ(carried(content::kHealthKit), 1);
    ASSERT_EQ(lyingNow(content::kHealthKit).size(), 1u);
    expectKeptThroughALoad(content::kHealthKit);
    // Taken after the load, it is the one kit it was.
    takeAll(content::kHealthKit);
    EXPECT_EQ(carried(content::kHealthKit), 2);
}

}  // namespace
