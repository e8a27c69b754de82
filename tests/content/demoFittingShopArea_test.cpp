// The depot's fitting shop played in its level: the weapon wheel chooses the rifle, whose butt
// strikes the practice crate as a character action; the wheel chooses the pistol and the
// attachment editor fits the scope, which narrows the aim view and raises the damage of a shot;
// the wheel chooses the twin pistol, G draws the pair, the right and left hands fire in turn and
// H puts the pair away; the shop is taken away and the player runs back to the strip.
#include <string>
#include <vector>

#include "content/levels/depot/depotFittingShop.h"
#include "content/levels/depot/depotLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoFittingShopArea : public testing_support::DemoLevelFixture {
  protected:
    DemoFittingShopArea() : DemoLevelFixture(content::kDepotLevel) {}
    // The level builds and plays this area only, so its clock starts at the area's window.
    void SetUp() override {
        content::setLevelAreasOnly({"fitting shop"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DemoFittingShopArea, TheWheelTheRifleButtTheScopeAndThePairFiredInTurn) {
    runUntil(content::kFittingShopEnd + 0.5f);
    const std::vector<std::string> expected = {
        "fitting shop: a bench with a scope for the pistol, a twin pistol for the left hand",
        "fitting shop: stands at the bench",
        "fitting shop: the weapon wheel is open with 3 weapons",
        "fitting shop: the wheel closes with the Rifle chosen",
        "fitting shop: the rifle is drawn",
        "fitting shop: press / to strike with the rifle's butt",
        "fitting shop: the blow plays as an action: the rifle sits in the drawing hand (hands off "
        "the rifle)",
        "fitting shop: the rifle butt strikes the Practice Crate: its health 100 -> 75",
        "fitting shop: the blow is over and the rifle back in both hands",
        "fitting shop: the rifle is holstered",
        "fitting shop: the wheel closes with the Pistol chosen",
        "fitting shop: the pistol is drawn: aim view 50 degrees, damage multiplier 1.00",
        "fitting shop: click the slot SCOPE",
        "fitting shop: the scope is fitted in the editor: aim view 20 degrees, damage multiplier "
        "1.50",
        "fitting shop: the editor is closed and the pistol back in the hands",
        "fitting shop: aimed at the board through the scope",
        "fitting shop: the scoped shot takes 30 from the board (20 with the plain pistol)",
        "fitting shop: the pistol is holstered",
        "fitting shop: the wheel closes with the Twin Pistol chosen",
        "fitting shop: the pair is drawn: the Pistol in the right hand, the Twin Pistol in the left",
        "fitting shop: both pistols are aimed",
        // The pistol fired its scoped shot before.
        "fitting shop: the right hand fires: Pistol 10 rounds, Twin Pistol 12",
        "fitting shop: the left hand fires: Pistol 10 rounds, Twin Pistol 11",
        "fitting shop: the right hand fires: Pistol 9 rounds, Twin Pistol 11",
        "fitting shop: the left hand fires: Pistol 9 rounds, Twin Pistol 10",
        "fitting shop: the pair is put away and the pistol drawn alone",
        "fitting shop: the shop is taken away: the scope comes off (aim view 50 degrees, damage "
        "multiplier 1.00) and the twin pistol goes back",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_EQ(engine::SceneObject::find("Practice Crate"), nullptr) << "taken away at the end";
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* weapons = runner->getComponent<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_FALSE(weapons->getIKWeaponSystem("Twin Pistol")->weaponEnabled);
    EXPECT_FALSE(weapons->isUsingWeapons());
    while (content::levelTime() < content::kFittingShopEnd + 1) step(1);
    expectOnStrip(runner->transform().position());
}

}  // namespace
