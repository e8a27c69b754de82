// The proving ground's plated target, played by the pilot: a shot at the bare head only hurts
// the target; the panel's use puts on the target's "Plated" set of weak-spot settings, under
// which the head's plate takes the shots on its own pool, rings at each and falls off when shot
// through.
#include <string>

#include "content/levels/proving/eastGround/provingPlatedTarget.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingPlatedTarget : public ProvingStationFixture {
  protected:
    ProvingPlatedTarget() : ProvingStationFixture("plated target") {}
};

TEST_F(ProvingPlatedTarget, ThePanelPlatesTheHeadWhoseShotsThePlateTakesUntilItFalls) {
    playStation(content::kPlatedTargetEnd);
    expectInOrder({
        "the target stands with health 300, the plate's pool 100, rung 0, the plate on",
        // Bare, the head takes twice a round's 20 and nothing rings.
        "the bare head shot: health 260, the plate's pool 100, rung 0, the plate on",
        "press E at the Plating Panel",
        "the head plated: health 260, the plate's pool 100, rung 0, the plate on",
        // Plated, each hit also wears the plate's own pool and rings it; shot through, it falls.
        "plated shot 1: health 220, the plate's pool 60, rung 1, the plate on",
        "plated shot 2: health 180, the plate's pool 20, rung 2, the plate on",
        "plated shot 3: health 140, the plate's pool -20, rung 3, the plate off",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
