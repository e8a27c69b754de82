// The proving ground's tall grass, played by the pilot: the guard spots the player in his
// sight and loses him once he crouches into the grass; standing up there shows him again, and
// the guard spots him once more.
#include <string>

#include "content/levels/proving/strip/provingGrass.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTallGrass : public ProvingStationFixture {
  protected:
    ProvingTallGrass() : ProvingStationFixture("tall grass") {}
};

TEST_F(ProvingTallGrass, ACrouchingPlayerInTheGrassIsLostToTheGuardAndStandingUpShowsHim) {
    playStation(content::kTallGrassEnd);
    expectInOrder({
        "out of sight: standing, visible to the guard, who targets nobody",
        "the guard spots the player",
        "in sight: standing, visible to the guard, who targets him",
        "press Left Control, crouch",
        "the guard loses the player",
        "crouched in the grass for 3 s: crouched, hidden to the guard, who targets nobody",
        "press Left Control, stand up",
        "the guard spots the player",
        "standing up in the grass: standing, visible to the guard, who targets him",
        "back on the strip",
    });
}

}  // namespace
