// The proving ground's shatter urn, played by the pilot with the attack key: the club's blow
// sets off the urn's shatter; the urn goes, its pieces are broken in turn, and the last pieces
// fall onto the ground with hulls and bodies of their own, their volumes the urn's, and vanish
// after the urn's delay.
#include <cmath>
#include <string>

#include "content/levels/proving/farWestGround/provingShatterUrn.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "src/combat/melee/slicing/runtimeShatterRecursive.h"
#include "tests/content/provingStation.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ProvingStationFixture;

class ProvingShatterUrn : public ProvingStationFixture {
  protected:
    ProvingShatterUrn() : ProvingStationFixture("shatter urn") {}
};

double volumeOf(const engine::Mesh& mesh) {
    const auto& v = mesh.vertices();
    const std::vector<int> t = mesh.triangles();
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        sum += Vector3::dot(v[static_cast<std::size_t>(t[i])],
                            Vector3::cross(v[static_cast<std::size_t>(t[i + 1])],
                                           v[static_cast<std::size_t>(t[i + 2])]));
    return sum / 6.0;
}

TEST_F(ProvingShatterUrn, TheClubsBlowShattersTheUrnAndItsPiecesInTurn) {
    SceneObject* urn = SceneObject::find("Clay Urn");
    ASSERT_NE(urn, nullptr);
    auto* shatter = SceneObject::find("Clay Urn Shatter")->getComponent<runtimeShatterRecursive>();
    ASSERT_NE(shatter, nullptr);
    // Play up to the strike's aftermath, then look at the pieces while they lie there.
    while (lineOf("shatter urn: the urn is ") < 0 && content::levelTime() < content::kShatterUrnEnd)
        step(1);
    EXPECT_FALSE(urn->activeSelf());
    const std::size_t count = shatter->objectsToShatter.size();
    EXPECT_GT(count, 8u);
    EXPECT_LE(count, 64u);
    double volume = 0;
    for (const engine::Ref<SceneObject>& ref : shatter->objectsToShatter) {
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->activeSelf());
        EXPECT_NE(ref->getComponent<engine::MeshCollider>(), nullptr);
        EXPECT_NE(ref->getComponent<engine::Rigidbody>(), nullptr);
        volume += volumeOf(*ref->getComponent<engine::MeshFilter>()->sharedMesh());
        // Fallen, not sunk through the ground.
        EXPECT_GT(ref->transform().position().y, -0.1f);
        EXPECT_LT(ref->transform().position().y, 1.5f);
    }
    EXPECT_NEAR(volume, 0.6 * 0.9 * 0.6, 0.005);

    playStation(content::kShatterUrnEnd);
    const std::string n = std::to_string(count);
    expectInOrder({
        "the club is in hand; the urn stands whole",
        "left mouse button, strike",
        "the blow shatters the urn, its pieces shatter in turn: " + n + " pieces fall",
        "the urn is gone; " + n + " pieces lie on the ground",
        "press V, sheathe the club",
        "0 pieces are left a while later",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
