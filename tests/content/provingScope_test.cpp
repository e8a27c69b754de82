// The proving ground's scoped rifle, played by the pilot through the weapon keys: idle, the
// scope's camera is off and its picture hidden; aimed, the camera draws far out and the HUD
// shows its picture while the rounds hit the plate; lowered, both are off again.
#include "content/levels/proving/farSouthGround/provingScope.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingScope : public ProvingStationFixture {
  protected:
    ProvingScope() : ProvingStationFixture("scoped rifle") {}
};

TEST_F(ProvingScope, TheScopeDrawsOnlyWhileTheRifleIsAimed) {
    playStation(content::kScopeEnd);
    expectInOrder({
        "before: the scope's camera is off, its picture is hidden, the plate 100",
        "press G, draw the Scoped Rifle",
        "right mouse button, aim",
        "aimed: the scope's camera draws to 400 m, its picture shows, the plate 100",
        "left mouse button, fire",
        "after two shots: the scope's camera draws to 400 m, its picture shows, the plate 50",
        "press G, holster the weapon",
        "put away: the scope's camera is off, its picture is hidden, the plate 50",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
