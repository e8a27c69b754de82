// The proving ground's balance beam, played by the pilot through the stick and the view: the
// beam set down between its posts fits itself to them, its volume takes the player onto its
// path, and the path carries him along it and lets him off before the far post.
#include <string>

#include "content/levels/proving/tower/provingBeam.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBeam : public ProvingStationFixture {
  protected:
    ProvingBeam() : ProvingStationFixture("balance beam") {}
};

TEST_F(ProvingBeam, TheBeamFitsItselfBetweenItsPostsAndCarriesThePlayerAlongIt) {
    playStation(content::kBalanceBeamEnd);
    expectInOrder({
        "the beam has fitted itself between the posts: from z -26.2 to z -32.8, 6.6 m long",
        "on the balance beam",
        "off the beam's south end at z -32.",
        "back on the strip",
    });
    // The path held him at the beam's height all along it.
    EXPECT_NE(lineWith("off the beam's south end").find("having walked it no lower than 0.40 m"),
              std::string::npos);
    // The model and its volume stretch with the pivot: the span, a hundredth more and half a
    // metre.
    engine::SceneObject* start = engine::SceneObject::find("Portable Balance Beam Start");
    engine::SceneObject* end = engine::SceneObject::find("Portable Balance Beam End");
    engine::SceneObject* pivot = engine::SceneObject::find("Portable Balance Beam Pivot");
    ASSERT_TRUE(start && end && pivot);
    const float span =
        engine::Vector3::distance(start->transform().position(), end->transform().position());
    EXPECT_NEAR(pivot->transform().localScale().z, span * 1.01f + 0.5f, 1e-3f);
    EXPECT_NEAR(start->transform().position().y, 0.4f, 1e-3f);
    auto* mode = player->getComponent<walkOnBalanceSystem>();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->movementSystemActive);
    expectOnStrip(player->transform().position());
}

}  // namespace
