// The depot's armoury played alone: the pistol reloads from the ammunition boxes in the
// inventory (the inventory loses what the magazine gains), the rifle is dropped and lies on the
// floor, the marksman rifle is picked up from the floor and zooms through its sniper sight, and
// the player takes the spare rifle on the way back to the strip with the pistol selected.
#include <string>
#include <vector>

#include "content/levels/depot/depotArmoury.h"
#include "content/levels/depot/depotLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotArmouryArea : public testing_support::DemoLevelFixture {
  protected:
    DepotArmouryArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"armoury"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
    static int number(const std::string& line, const std::string& after) {
        const std::size_t at = line.find(after);
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + after.size()));
    }
};

TEST_F(DepotArmouryArea, ReloadsFromTheInventorySwapsRiflesAndZoomsThroughTheSight) {
    runUntil(content::kDepotArmouryEnd + 0.5f);
    const std::vector<std::string> expected = {
        "armoury: the rack hands over two boxes of Pistol Ammo",
        "armoury: at the firing line facing the target board",
        "armoury: press G, draw the Pistol",
        "armoury: right mouse button, aim the pistol",
        "armoury: left mouse button, shoot the board",
        "armoury: press R, reload the pistol (8/",
        "armoury: reloaded from the inventory: magazine 12",
        "armoury: right mouse button, stop aiming",
        "armoury: press G, holster the pistol",
        "armoury: press G, draw the Rifle",
        "armoury: press Backspace, drop the Rifle",
        "armoury: the Rifle is dropped, 1 weapon owned; it lies at",
        "armoury: picked up the Marksman Rifle from the floor, 2 weapons owned",
        "armoury: press G, draw the Marksman Rifle",
        "armoury: right mouse button, aim through the sniper sight",
        "armoury: sniper sight on, field of view",
        "armoury: left mouse button, one shot through the sight",
        "armoury: sight off, field of view",
        "armoury: took the rack's spare Rifle, 3 weapons owned",
        "armoury: back on the strip, the pistol selected",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The four rounds fired came out of the boxes in the inventory.
    const std::string& reload =
        lines[static_cast<std::size_t>(lineOf("reloaded from the inventory"))];
    const int before = number(reload, "Pistol Ammo ");
    const int after = number(reload, "-> ");
    EXPECT_EQ(before - after, 4) << reload;
    // The sight narrowed the view and gave it back.
    const std::string& zoom = lines[static_cast<std::size_t>(lineOf("sniper sight on"))];
    const int wide = number(zoom, "field of view "), narrow = number(zoom, "-> ");
    EXPECT_LT(narrow, wide) << zoom;
    EXPECT_EQ(number(lines[static_cast<std::size_t>(lineOf("sight off"))], "field of view "), wide);
    // The dropped rifle lies in the armoury.
    auto* weapons = player->getComponent<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    expectOnStrip(player->transform().position());
    EXPECT_EQ(lineOf("out of time"), -1);
}

}  // namespace
