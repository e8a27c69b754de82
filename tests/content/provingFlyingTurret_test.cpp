// The proving ground's flying turret, played by the pilot through the power keys and the
// turret's own keys: brought out in the player's hand and carried up to the dozing bandit, let go
// there with Keypad 1 it finds him and shoots him itself; taken back, it fires at the board the
// player looks at while Keypad 2 is held, goes back to its own targeting 2 s after the release and
// shoots the bandit again, and the power puts it away.
#include <string>

#include "content/levels/proving/eastYard/provingFlyingTurret.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingFlyingTurret : public ProvingStationFixture {
  protected:
    ProvingFlyingTurret() : ProvingStationFixture("flying turret") {}
};

TEST_F(ProvingFlyingTurret, LetGoItShootsTheBanditHeldItFiresWhereThePlayerLooks) {
    playStation(content::kFlyingTurretEnd);
    expectInOrder({
        "the dozing bandit's health 60, the board's 100",
        "press B: bring out the flying turret",
        "the turret comes out",
        "the turret is out, in the player's hand",
        // The bandit comes within its reach while it is in the player's hand.
        "by the dozing bandit: the turret is out, in the player's hand, at x 104.0, z -9.",
        "press Keypad 1: let the turret go",
        "the turret targets on its own",
        "on its own the turret shoots the bandit from 60",
        "press Keypad 1: take the turret",
        "the turret is in the player's hand",
        "hold Keypad 2: fire at the board",
        "let go of Keypad 2",
        "in the player's hand it took the board from 100",
        "the turret targets on its own, 2.",
        "the turret is out, on its own",
        "its own again, it shoots the bandit from",
        "press B: put the flying turret away",
        "the turret goes away",
        "the turret is put away",
        "back on the strip",
    });
}

// Played after the turncoat, whose deserter hunts the enemies in sight once the player leaves
// him: the hideout yard's sentry, set out only as his own station opens, is not drawn off his
// post into the turret's yard (where, within its reach, the turret took him for its target and
// never shot the bandit again), and the turret shoots the bandit both times.
class ProvingFlyingTurretAfterTheTurncoat : public ProvingStationFixture {
  protected:
    ProvingFlyingTurretAfterTheTurncoat()
        : ProvingStationFixture("flying turret", {"turncoat", "hideout yard"}) {}
};

TEST_F(ProvingFlyingTurretAfterTheTurncoat, NoOtherYardsSentryComesBetweenItAndTheBandit) {
    while (content::levelTime() < content::kFlyingTurretStart) step(1);
    if (engine::SceneObject* sentry = engine::SceneObject::find("Yard Sentry")) {
        EXPECT_LT(
            engine::Vector3::distance(sentry->transform().position(), engine::Vector3(95, 0, -21)),
            1.0f)
            << "the hideout yard's sentry has left his post before his station";
    }
    playStation(content::kFlyingTurretEnd);
    expectInOrder({"on its own the turret shoots the bandit from 60",
                   "its own again, it shoots the bandit from", "back on the strip"});
}

}  // namespace
