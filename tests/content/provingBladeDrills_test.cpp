// The proving ground's blade drills, played by the pilot through the blade drills' keys: the
// drill sabre's Mouse 5 strikes with its current extra action (the thrust, then, after Num Lock,
// the sweep), each an attack of its own whose damage the dummy takes, and the HUD's icon follows
// the action picked; sheathed, the icon goes and Mouse 5 does nothing. The stance blade attacks
// with its quick set and, after Num Lock, with its heavy one.
#include "content/levels/proving/provingBladeDrills.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBladeDrills : public ProvingStationFixture {
  protected:
    ProvingBladeDrills() : ProvingStationFixture("blade drills") {}
};

TEST_F(ProvingBladeDrills, ExtraActionsAndAttackSetsAreChosenAndUsedThroughTheirKeys) {
    playStation(content::kBladeDrillsEnd);
    expectInOrder({
        "the Drill Sabre is in hand",
        "drawn: the HUD shows the Thrust icon, the dummy's health 100",
        "press Mouse 5: the extra action",
        "after the thrust: the HUD shows the Thrust icon, the dummy's health 80",
        "press Num Lock: the next action",
        "the next action: the HUD shows the Sweep icon, the dummy's health 80",
        "press Mouse 5: the extra action",
        "after the sweep: the HUD shows the Sweep icon, the dummy's health 50",
        "press V, sheathe the Drill Sabre",
        "sheathed: the HUD shows no icon, the dummy's health 50",
        "after Mouse 5 with no blade: the HUD shows no icon, the dummy's health 50",
        "the Stance Blade is in hand",
        "drawn: the set Quick Stance (2 attacks), the dummy's health 100",
        "left mouse button, attack",
        "after the quick cut: the set Quick Stance (2 attacks), the dummy's health 92",
        "press Num Lock: the next set",
        "the next set: the set Heavy Stance (1 attacks), the dummy's health 92",
        "after the heavy cleave: the set Heavy Stance (1 attacks), the dummy's health 62",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
