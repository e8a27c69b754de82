// The proving ground's place swap, played by the pilot through the power keys: fired at the
// crate on the ledge, the power puts the player on the ledge and the crate on the ground where
// he stood; fired back at the crate, it takes him down again and the crate up.
#include <string>

#include "content/levels/proving/powerGround/provingSwap.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSwap : public ProvingStationFixture {
  protected:
    ProvingSwap() : ProvingStationFixture("place swap") {}
};

TEST_F(ProvingSwap, TheSwapPutsThePlayerOnTheLedgeAndBackDown) {
    playStation(content::kSwapEnd);
    expectInOrder({
        "the crate on the ledge, 1.6 m up",
        "press N, next power",
        "press U, aim the power",
        "press B: the power at the crate on the ledge",
        "after the first swap: the player at x -47.0 y 1.6, the crate at x -40.0 y 0.3",
        "press B: the power at the crate",
        "after the second swap: the player at x -40.0 y 0.0, the crate at x -47.0 y 1.9",
        "back on the strip",
    });
    engine::SceneObject* crate = engine::SceneObject::find("Swap Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR(crate->transform().position().y, 1.95f, 0.1f);
    // The camera rig came along with the player on each swap: it follows him home.
    auto* registry = player->getComponent<playerComponentsManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->getPlayerCamera(), nullptr);
    const engine::Vector3 rig = registry->getPlayerCamera()->transform().position();
    EXPECT_LT(engine::Vector3::distance(rig, player->transform().position()), 2.0f);
    expectOnStrip(player->transform().position());
}

}  // namespace
