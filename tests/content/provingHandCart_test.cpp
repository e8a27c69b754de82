// The proving ground's hand cart, played by the pilot through the use key and the cart's get-off
// key: the use seats him and lets the cart roll, the get-off key is refused while the cart rolls
// faster than a walk and sets him down beside it once it stands.
#include <string>

#include "content/levels/proving/farNorth/provingHandCart.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/QRNVehicleConditionSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHandCart : public ProvingStationFixture {
  protected:
    ProvingHandCart() : ProvingStationFixture("hand cart") {}
};

TEST_F(ProvingHandCart, TheCartIsRiddenAndLeftOnlyOnceItHasSlowed) {
    engine::SceneObject* cart = engine::SceneObject::find("Hand Cart");
    ASSERT_NE(cart, nullptr);
    const float startX = cart->transform().position().x;
    playStation(content::kHandCartEnd);
    expectInOrder({
        "beside the cart: he stands on foot, under nothing, his motor on",
        "press E at the Hand Cart",
        "on the cart: he rides the cart, sitting under Hand Cart Seat, his motor off",
        "press Help while it rolls",
        "the get-off refused: he rides the cart, sitting under Hand Cart Seat",
        "the cart has stopped: he rides the cart",
        "press Help, get off",
        "off the cart: he stands on foot, under nothing, his motor on",
        "back on the strip",
    });
    // Shoved west as he got on, it rolled on and stopped by itself.
    EXPECT_LT(cart->transform().position().x, startX - 1);
    EXPECT_LT(cart->getComponent<engine::Rigidbody>()->velocity().magnitude(), 0.3f);
    EXPECT_FALSE(cart->getComponent<QRNSimpleRiderSystem>()->isBeingDrivenActive());
    EXPECT_FALSE(player->getComponent<playerController>()->driving);
    expectOnStrip(player->transform().position());
}

// Without the speed check the first press of the get-off key sets him down mid-roll.
TEST_F(ProvingHandCart, WithoutTheSpeedCheckHeGetsOffWhileItRolls) {
    engine::SceneObject::find("Hand Cart Get Off Check")
        ->getComponent<QRNVehicleConditionSystem>()
        ->checkMaxSpeedToGetOff = false;
    playStation(content::kHandCartEnd);
    expectInOrder({
        "press Help while it rolls",
        "the get-off refused: he stands on foot, under nothing, his motor on",
    });
}

}  // namespace

namespace {

// The sword booth before it has him draw his blade and sheathe it again: the cart, got off,
// does not draw it a second time.
class ProvingHandCartAfterTheSwordBooth : public ProvingStationFixture {
  protected:
    ProvingHandCartAfterTheSwordBooth()
        : ProvingStationFixture("hand cart", {"condition booths"}) {}
};

TEST_F(ProvingHandCartAfterTheSwordBooth, GettingOffDrawsNoBladeHeHadSheathed) {
    playStation(content::kHandCartEnd);
    ASSERT_GE(lineOf("condition booths: the sword sheathed"), 0);
    const int off = lineOf("hand cart: press Help, get off");
    const int down = lineOf("hand cart: off the cart");
    ASSERT_GE(off, 0);
    ASSERT_GT(down, off);
    for (int i = off; i <= down; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)].find("melee: grabbed"), std::string::npos)
            << lines[static_cast<size_t>(i)];
    EXPECT_GE(lineOf("hand cart: back on the strip"), 0);
}

}  // namespace
