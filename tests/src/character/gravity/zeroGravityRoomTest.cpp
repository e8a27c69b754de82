// Room containment by the even-odd rule on a concave (L-shaped) prism: the notch of the L is
// outside, the arms inside, and the height markers bound the prism with their heights outside.
#include "engine/core/transform.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

class ZeroGravityRoom : public testing_support::SceneFixture {};

TEST_F(ZeroGravityRoom, TheConcavePrismKeepsItsNotchOutside) {
    auto& room = objectWith<zeroGravityRoomSystem>("L Room");
    // An L: 0..4 along x and z with the square 2..4 x 2..4 cut out.
    for (Vector3 corner : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 0, 2), Vector3(2, 0, 2),
                           Vector3(2, 0, 4), Vector3(0, 0, 4)}) {
        engine::SceneObject& p = object("Corner", &room.transform());
        p.transform().setPosition(corner);
        room.roomPointsList.push_back(&p.transform());
    }
    engine::SceneObject& low = object("Lowest", &room.transform());
    engine::SceneObject& high = object("Highest", &room.transform());
    high.transform().setPosition({0, 3, 0});
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    step();

    struct Probe {
        const char* what;
        Vector3 at;
        bool inside;
    };
    const Probe probes[] = {
        {"the corner arm", {1, 1, 1}, true},     {"the x arm", {3, 1, 1}, true},
        {"the z arm", {1, 1, 3}, true},          {"the notch", {3, 1, 3}, false},
        {"beyond the x arm", {5, 1, 1}, false},  {"the near border (half-open)", {1, 1, 0}, true},
        {"the far border", {1, 1, 4}, false},    {"the notch's inner edge", {2, 1, 3}, false},
        {"at the top marker", {1, 3, 1}, false}, {"at the bottom marker", {1, 0, 1}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(room.ContainsPoint({p.at.x, p.at.z}) && room.checkInsideFarthestPosition(p.at),
                  p.inside)
            << p.what;
}
