// The outskirts wardrobe saved and loaded back through the save hub's load, which builds the
// level again from the slot: the bandit shot down stays down (he neither stands nor drops his
// loot again) and his loot is as he left it, lying where it fell or taken; the bandit the window's
// end took away standing is not set out again either.
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/outskirts/demoWardrobe.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"
#include "src/items/pickups/pickUpObject.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class WardrobeBanditSaves : public level_saves::LevelAreaSaves {
  protected:
    WardrobeBanditSaves()
        : LevelAreaSaves(content::kOutskirtsLevel, "wardrobe", content::kWardrobeStart) {
        // On the strip, clear of the bandit, his loot and the vest.
        aside = Vector3(10, 0.02f, -2.5f);
    }
    static health* theBandit() { return character("Wardrobe Bandit"); }
    static size_t lootLying() {
        return lying(content::kPistolAmmo).size() + lying(content::kCannedFood).size();
    }
};

enum class Before { lootLying, lootTaken, leftStandingToTheEnd };

class WardrobeBanditCases : public WardrobeBanditSaves,
                            public ::testing::WithParamInterface<Before> {};

TEST_P(WardrobeBanditCases, TheBanditAndHisLootAreAsTheSaveLeftThem) {
    const Before before = GetParam();
    openTheArea();
    ASSERT_NE(theBandit(), nullptr);
    if (before == Before::leftStandingToTheEnd) {
        // The window's end takes him away, standing.
        runUntil(content::kWardrobeEnd + 0.5f);
        step(2);
        ASSERT_EQ(theBandit(), nullptr);
    } else {
        shootDown(theBandit()->sceneObject());
        ASSERT_TRUE(theBandit()->isDead());
        ASSERT_EQ(lootLying(), 3u) << "two boxes of pistol ammunition and a tin of food";
        if (before == Before::lootTaken) {
            takeAll(content::kPistolAmmo);
            takeAll(content::kCannedFood);
        }
    }
    walkTo(aside, 5);
    const std::vector<Vector3> ammoAt = placesOf(lying(content::kPistolAmmo));
    const std::vector<Vector3> foodAt = placesOf(lying(content::kCannedFood));
    ASSERT_EQ(ammoAt.size() + foodAt.size(), before == Before::lootLying ? 3u : 0u);
    const int ammo = carried(content::kPistolAmmo), food = carried(content::kCannedFood);

    saveAndLoadBack();
    EXPECT_EQ(theBandit(), nullptr) << "the bandit stands at the wardrobe again";
    EXPECT_EQ(SceneObject::find("Wardrobe Bandit Agent"), nullptr);
    for (const auto& [item, places] :
         {std::pair{content::kPistolAmmo, ammoAt}, std::pair{content::kCannedFood, foodAt}}) {
        const std::vector<Vector3> now = placesOf(lying(item));
        ASSERT_EQ(now.size(), places.size()) << item;
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_NEAR((now[i] - places[i]).magnitude(), 0, 0.05f) << item;
    }
    EXPECT_EQ(carried(content::kPistolAmmo), ammo);
    EXPECT_EQ(carried(content::kCannedFood), food);
    // Nothing falls again later in the window: there is no one to drop it.
    step(120);
    EXPECT_EQ(lootLying(), ammoAt.size() + foodAt.size());
}

INSTANTIATE_TEST_SUITE_P(, WardrobeBanditCases,
                         ::testing::Values(Before::lootLying, Before::lootTaken,
                                           Before::leftStandingToTheEnd),
                         [](const ::testing::TestParamInfo<Before>& info) {
                             switch (info.param) {
                                 case Before::lootLying:
                                     return std::string("LootLying");
                                 case Before::lootTaken:
                                     return std::string("LootTaken");
                                 default:
                                     return std::string("LeftStandingToTheEnd");
                             }
                         });

// Saved before the fight, the bandit is there again after the load, and shot down he still
// drops his loot.
TEST_F(WardrobeBanditSaves, ABanditSavedStandingStillDropsHisLootAfterTheLoad) {
    openTheArea();
    walkTo(aside, 5);
    saveAndLoadBack();
    ASSERT_NE(theBandit(), nullptr);
    shootDown(theBandit()->sceneObject());
    EXPECT_EQ(lootLying(), 3u);
}

}  // namespace
