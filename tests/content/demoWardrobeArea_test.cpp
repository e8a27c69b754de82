// The wardrobe of the outskirts, run in its level after the level's other areas: the aspect
// menu opened with its key and a jacket and a cap put on with the mouse, an armor vest picked up
// and worn from the inventory menu, a bandit's shot taking half the health with the vest on, and
// the bandit shot down into the ragdoll its builder made from its skeleton, and his loot picked up.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/demoWardrobe.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoWardrobeArea : public testing_support::DemoLevelFixture {
  protected:
    DemoWardrobeArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

TEST_F(DemoWardrobeArea, ThePlayerDressesWearsTheVestAndTheBanditsShotsHurtHalfAsMuch) {
    runUntil(content::kWardrobeStart);
    while (lineOf("wardrobe: leaving") < 0 && content::levelTime() < content::kWardrobeEnd) step(1);
    for (const std::string& line : lines)
        if (line.find("wardrobe") != std::string::npos) std::printf("%s\n", line.c_str());
    const std::vector<std::string> expected = {
        "wardrobe: the bandit's ragdoll builder made 11 bones",
        "wardrobe: L, the aspect menu",
        "wardrobe: the aspect menu is open",
        "wardrobe: click Field Jacket",
        "wardrobe: Field Jacket on",
        "wardrobe: click Cap",
        "wardrobe: Cap on",
        "wardrobe: L, close the aspect menu",
        "wardrobe: the armor vest is in the inventory: 1",
        "wardrobe: a bandit steps out and opens fire",
        "wardrobe: a bandit's shot took 2.0 health",
        "wardrobe: I, the inventory",
        "wardrobe: click Equip",
        "wardrobe: Armor Vest on",
        "wardrobe: bullet resistance 0.50",
        "wardrobe: a bandit's shot took 1.0 health with the vest on",
        "wardrobe: G, draw the weapon",
        "wardrobe: the bandit drops his loot: 2 pistol ammo, 1 canned food",
        "wardrobe: the bandit is down: 11 of 11 bones the ragdoll builder made hang limp",
        "wardrobe: picked up the loot: 2 more boxes of pistol ammo",
        "wardrobe: leaving: the bandit is down",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
}

}  // namespace
