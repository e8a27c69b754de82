// The proving ground's world gravity, played by the pilot through the power keys: fired at a
// loose crate the power turns nothing, fired at the wall it turns the world's gravity into the
// wall and the crates fall sideways against it, fired at the floor it turns gravity down again.
#include <string>

#include "content/levels/proving/powerGround/provingWorldGravity.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWorldGravity : public ProvingStationFixture {
  protected:
    ProvingWorldGravity() : ProvingStationFixture("world gravity") {}
};

TEST_F(ProvingWorldGravity, TheWallTurnsGravityTowardItAndTheFloorTurnsItBack) {
    playStation(content::kWorldGravityEnd);
    expectInOrder({
        "gravity (0.0, -9.8, 0.0), the crates 1.0..1.0 m from the wall",
        "press B: the power at a crate",
        "after the shot at the crate: gravity (0.0, -9.8, 0.0), the crates 1.0..1.0 m",
        "press B: the power at the wall",
        "the crates fall against the wall: gravity (9.8, 0.0, 0.0), the crates 0.",
        "press B: the power at the floor",
        "after the shot at the floor: gravity (0.0, -9.8, 0.0), the crates 0.",
        "back on the strip",
    });
    const engine::Vector3 g = engine::Physics::gravity();
    EXPECT_NEAR(g.y, -9.8f, 1e-3f);
    EXPECT_NEAR(g.x, 0, 1e-3f);
    // The crates lie on the floor by the wall.
    for (const char* name :
         {"Gravity Crate North", "Gravity Crate Middle", "Gravity Crate South"}) {
        engine::SceneObject* crate = engine::SceneObject::find(name);
        ASSERT_NE(crate, nullptr) << name;
        EXPECT_NEAR(crate->transform().position().y, 0.3f, 0.1f) << name;
    }
    expectOnStrip(player->transform().position());
}

}  // namespace
