// The proving ground's tinker's yard, played by the pilot as a player meets it: walked through
// (the gate, the beacon pad, the flare pad), used with the use key (the lamp, the fan, the bar,
// the door, the cart, the balloon, the ghost crate, the dice, the hatch) and shoved (the crate
// that clanks). Each object's doing is checked where the player sees it: lights on and off,
// what turns and moves, what blocks his walk and what is gone.
#include <cmath>
#include <string>

#include "content/levels/proving/farWestGround/provingTinkerYard.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "src/core/physics/rotateObjects.h"
#include "src/mobile/scene/WaypointMovement.h"
#include "tests/content/provingStation.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using testing_support::ProvingStationFixture;

class ProvingTinkerYard : public ProvingStationFixture {
  protected:
    ProvingTinkerYard() : ProvingStationFixture("tinker yard") {}

    static bool active(const char* name) {
        SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    // Plays on until the station's line holding `text` is written.
    void playUntil(const std::string& text) {
        while (lineOf("tinker yard: " + text) < 0 && content::levelTime() < content::kTinkerYardEnd)
            step(1);
    }
};

TEST_F(ProvingTinkerYard, WalkedThroughUsedAndShovedEachObjectDoesWhatThePlayerSees) {
    // As set out: the Closed sign up, the tapes across, every light out, the bar away (its
    // switch's toggle took it down on the first frame), the door shut.
    step(2);
    EXPECT_TRUE(active("Yard Closed Sign"));
    EXPECT_FALSE(active("Yard Open Sign"));
    EXPECT_TRUE(active("Yard Entry Tapes"));
    EXPECT_FALSE(active("Yard Lamp Light"));
    EXPECT_FALSE(active("Yard Bar"));
    EXPECT_TRUE(active("Yard Flare Pad"));

    // The bar holds the walk: put up, it turns solid and the pilot stops short of it.
    playUntil("held by the bar at x ");
    auto* bar = SceneObject::find("Yard Bar")->getComponent<engine::BoxCollider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isTrigger());
    EXPECT_GT(player->transform().position().x, -192.3f);

    playStation(content::kTinkerYardEnd);
    expectInOrder({
        "before the gate: a radio plays in the yard",
        "the gate chimes",
        "the Closed sign goes out",
        "the Open sign lights",
        "the entry's tapes come down",
        "the welcome lamp lights",
        "the beacon lights",
        "the beacon goes out",
        "the flare burns",
        "the flare is out",
        "the flare pad is gone",
        "press E at the Yard Lamp",
        "the lamp lights",
        "a moth circles the lamp's head, 0.6 m out",
        "the fan stands still",
        "press E at the Yard Fan Switch",
        "the fan turns; the weathervane above it turns on its own",
        "press E at the Yard Bar Switch",
        "the bar is up",
        "the bar turns solid",
        "held by the bar at x ",
        "press E at the Yard Bar Switch",
        "the bar is away",
        "press E at the Yard Door Switch",
        "the door stands open",
        "the signpost points toward the door",
        "beyond the door the radio plays; the float bobs ",
        "press E at the Yard Cart Switch",
        "press E at the Yard Balloon Pump",
        "the balloon is 0.9 m across",
        "the pump's rod works up and down",
        "press E at the Yard Ghost Switch",
        "the ghost crate fades: ",
        "the ghost crate is gone",
        "press E at the Yard Dice Button",
        "the dice lights ",
        "press E at the Yard Hatch Lever",
        "the hatch's lid lies aside, the treasure shows",
        "the windlass turns",
        "the cart stands at the end of its track",
        "its flag rode along with it",
        "press E at the Yard Show Button",
        "the show's first lamp lights",
        "the show's second lamp lights",
        "the show's third lamp lights",
        "the crate clanks",
        "back on the strip",
    });
    // The gate's lantern lights a while after the Open sign.
    EXPECT_GT(lineOf("tinker yard: the gate's lantern lights"),
              lineOf("tinker yard: the Open sign lights"));
    // The float's bob is its whole travel, give or take a frame.
    const std::string bob = lineWith("the float bobs ");
    ASSERT_FALSE(bob.empty());
    EXPECT_NEAR(std::stof(bob.substr(bob.find("bobs ") + 5)), 0.5f, 0.05f);
    // The moth has flown round, the dice lit exactly one lamp.
    const int lit = active("Yard Dice Red Lamp") + active("Yard Dice Green Lamp") +
                    active("Yard Dice Blue Lamp");
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(SceneObject::find("Yard Ghost Crate"), nullptr);
    EXPECT_FALSE(active("Yard Flare Pad"));
    EXPECT_TRUE(SceneObject::find("Yard Fan")->getComponent<rotateObjects>()->rotationEnabled);
    SceneObject* swing = SceneObject::find("Yard Door Swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_NEAR(Quaternion::angle(swing->transform().localRotation(), Quaternion::identity()), 90,
                1);
    auto* cart = SceneObject::find("Yard Cart")->getComponent<WaypointMovement>();
    EXPECT_FALSE(cart->isMoving);
    EXPECT_NEAR(cart->transform().position().x, -197, 0.1f);
    expectOnStrip(player->transform().position());
}

// After the far west ground's other stations (the urn broken, the blade's bandit cut down, the
// snare walked over and bandaged), the yard is played through the same and ends on the strip.
class ProvingTinkerYardAfterTheFarWest : public ProvingStationFixture {
  protected:
    ProvingTinkerYardAfterTheFarWest()
        : ProvingStationFixture("tinker yard", {"shatter urn", "severing blade", "leg snare"}) {}
};

TEST_F(ProvingTinkerYardAfterTheFarWest, PlaysThroughAndEndsOnTheStrip) {
    playStation(content::kTinkerYardEnd);
    expectInOrder({
        "the gate chimes",
        "the Open sign lights",
        "held by the bar at x ",
        "the door stands open",
        "the ghost crate is gone",
        "the show's third lamp lights",
        "the crate clanks",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
