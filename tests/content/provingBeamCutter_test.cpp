// The proving ground's beam cutter, played by the pilot through the weapon keys and the fire
// button: held, the beam burns the target at its rate and the HUD's laser dot shows where it
// meets; let go, the beam and the dot are gone and the target burns no more. Beside the sleep
// dart's pistol, as in the whole ground, the next-weapon key still reaches the cutter.
#include "content/levels/proving/southGround/provingBeamCutter.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBeamCutter : public ProvingStationFixture {
  protected:
    ProvingBeamCutter() : ProvingStationFixture("beam cutter") {}
};

TEST_F(ProvingBeamCutter, TheHeldBeamBurnsTheTargetAndTheHudDotMarksWhereItMeets) {
    playStation(content::kBeamCutterEnd);
    expectInOrder({
        "before: the target 100, the beam off, the HUD dot hidden",
        "press G, draw the Beam Cutter",
        "hold the left mouse button: the beam",
        "after 1 s of beam: the target 80, the beam on, the HUD dot shows",
        "let go of the left mouse button",
        "a second after letting go: the target 70, the beam off, the HUD dot hidden",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

// The whole ground gives the player the sleep dart's pistol as well: each weapon keeps a number
// key of its own, or the next-weapon key never comes to the cutter.
class ProvingBeamCutterBesideTheDartPistol : public ProvingStationFixture {
  protected:
    ProvingBeamCutterBesideTheDartPistol() : ProvingStationFixture("beam cutter", {"sleep dart"}) {}
};

TEST_F(ProvingBeamCutterBesideTheDartPistol, TheNextWeaponKeyReachesTheCutter) {
    playStation(content::kBeamCutterEnd);
    expectInOrder({
        "press G, draw the Beam Cutter",
        "after 1 s of beam: the target 80, the beam on, the HUD dot shows",
        "back on the strip",
    });
}

}  // namespace
