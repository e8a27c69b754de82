// The proving ground's wall runs, played by the pilot through the stick, the view and the jump
// key: the long wall's zone switches wall running on while the player is inside it, so the jump
// beside the wall starts a run along it; and walking into the tall wall's zone runs him up its
// face, his gravity turned toward it, until he lets go and is handed back the upright.
#include <string>

#include "content/levels/proving/northGround/provingWallRun.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/walls/wallRunningSystem.h"
#include "src/locomotion/walls/wallRunningZoneSystem.h"
#include "src/powers/gravityBoots/gravityWallRunSystem.h"
#include "src/powers/gravityBoots/gravityWallRunTriggerSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWallRuns : public ProvingStationFixture {
  protected:
    ProvingWallRuns() : ProvingStationFixture("wall runs") {}
};

TEST_F(ProvingWallRuns, TheZonesRunThePlayerAlongTheLongWallAndUpTheTallOne) {
    playStation(content::kWallRunsEnd);
    expectInOrder({
        "in the wall-running zone: wall running is on",
        "press Space beside the long wall",
        "wall run on the long wall, to his left",
        "m along the wall to its end",
        "out of the wall-running zone: wall running is off",
        "the gravity wall run: up the tall wall's face to 2.",
        "let go of the stick on the wall",
        "upright on the ground again",
        "out of the tall wall's zone: the gravity wall run is off",
        "back on the strip",
    });
    // The run takes him along most of the wall's 14 m, give or take a step of the clock.
    const std::string ran = lineWith("m along the wall to its end");
    ASSERT_NE(ran.find("ran "), std::string::npos) << ran;
    const float metres = std::stof(ran.substr(ran.find("ran ") + 4));
    EXPECT_GE(metres, 11) << ran;
    EXPECT_LE(metres, 14) << ran;
    EXPECT_FALSE(player->getComponent<wallRunningSystem>()->wallRunningEnabled);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingWallRuns, WithTheZonesOffThePlayerRunsNeitherWall) {
    engine::SceneObject::find("Wall Running Zone")
        ->getComponent<wallRunningZoneSystem>()
        ->wallRunningZoneActive = false;
    engine::SceneObject::find("Gravity Wall Run Zone")
        ->getComponent<gravityWallRunTriggerSystem>()
        ->wallRunningZoneActive = false;
    playStation(content::kWallRunsEnd);
    expectInOrder({
        "press Space beside the long wall",
        "no wall run",
        "no gravity wall run, highest ",
        "back on the strip",
    });
    EXPECT_EQ(lineOf("wall runs: in the wall-running zone"), -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
